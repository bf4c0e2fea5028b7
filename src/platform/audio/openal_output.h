#pragma once

#include "engine/audio/audio_output.h"

#include <span>

namespace cog {

/// Sound through OpenAL. The device is opened by the first play; if that fails, the game is simply silent.
class OpenAlOutput : public AudioOutput {
public:
    /// `Loopback` mixes only when asked to, into `Render`.
    enum class Device { Default, Loopback };
    static constexpr int loopbackRate = 44100;

    explicit OpenAlOutput(Device kind = Device::Default);
    ~OpenAlOutput() override;
    OpenAlOutput(const OpenAlOutput&) = delete;
    OpenAlOutput& operator=(const OpenAlOutput&) = delete;

    VoiceId Play(std::shared_ptr<const AudioClip> clip, const VoiceSettings& settings) override;
    void Adjust(VoiceId voice, const VoiceSettings& settings) override;
    void Stop(VoiceId voice) override;
    void SetListener(const ListenerPose& pose) override;

    /// The loopback device's next samples, left and right in turn.
    void Render(std::span<std::int16_t> stereo);

private:
    struct Connection;

    struct Voice {
        VoiceId id = 0;
        unsigned source = 0;
    };

    struct Buffer {
        std::shared_ptr<const AudioClip> clip;
        unsigned name = 0;
    };

    void Open();
    bool IsOpen() const;
    unsigned BufferOf(std::shared_ptr<const AudioClip> clip);
    /// Null when the device has no more.
    Voice* IdleVoice();
    const Voice* FindVoice(VoiceId id) const;

    Device kind;
    /// Null until the first play.
    std::unique_ptr<Connection> connection;
    ListenerPose listener;
    VoiceId lastId = 0;
    std::vector<Voice> voices;
    std::vector<Buffer> buffers;
};

} // namespace cog
