#pragma once

#include "engine/core/math.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace cog {

/// A recorded sound: one channel, so that it can be placed in the world.
struct AudioClip {
    std::vector<std::int16_t> samples;
    int sampleRate = 44100;

    float Seconds() const { return float(samples.size()) / float(sampleRate); }
};

/// How one playing sound is heard. It fades evenly with distance, to silence at `maxDistance`.
struct VoiceSettings {
    Vector3 position;
    float volume = 1;
    float maxDistance = 10;
    bool isLoop = false;
};

struct ListenerPose {
    Vector3 position;
    Vector3 forward{0, 0, 1};
    Vector3 up{0, 1, 0};
};

/// Names one play of a clip; never 0, and never used again.
using VoiceId = std::uint64_t;

/// The platform's loudspeaker. It is only told things, so a game runs the same with or without one.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;

    virtual VoiceId Play(std::shared_ptr<const AudioClip> clip, const VoiceSettings& settings) = 0;
    /// These two ignore a voice that has ended.
    virtual void Adjust(VoiceId voice, const VoiceSettings& settings) = 0;
    virtual void Stop(VoiceId voice) = 0;
    virtual void SetListener(const ListenerPose& pose) = 0;
};

} // namespace cog
