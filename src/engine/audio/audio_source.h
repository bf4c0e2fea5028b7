#pragma once

#include "engine/audio/audio_output.h"
#include "engine/scene/component.h"

namespace cog {

/// Plays a clip at its object's position, in real time. It follows changes of position, volume and reach
/// while it plays, and stops when it stops running.
class AudioSource : public Component {
public:
    /// Starts the clip from its beginning. Does nothing without a clip or while not running.
    void Play();
    void Stop();
    bool IsPlaying() const;

    void OnDisable() override { Stop(); }

    std::shared_ptr<const AudioClip> clip;
    float volume = 1;
    float maxDistance = 10;
    /// Read by `Play`.
    bool isLoop = false;

private:
    friend class AudioMixer;

    VoiceSettings Settings() const;

    VoiceId voice = 0;
    double endTime = 0;
};

/// The ears of the scene, usually on its camera. Of several, the one enabled last hears.
class AudioListener : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace cog
