/*
 * Plays clips from scene objects through the platform's output. Playing sources and enabled
 * listeners register with one mixer, which at the layout stage drops finished sources, then passes
 * on the listener's pose and the sources' settings. The real clock decides whether a source still
 * plays; the output is never asked.
 */
#include "engine/audio/audio_source.h"

#include "engine/runtime/engine.h"

#include <algorithm>
#include <cmath>

namespace cog {
namespace {

AudioOutput& Output() {
    return Engine::Current().platform.Audio();
}

} // namespace

/// Keeps the platform's output told where the listener and the playing sources are.
class AudioMixer : public System {
public:
    static AudioMixer& Current() { return Engine::Current().Get<AudioMixer>(); }

    void OnStage(Stage stage) override {
        if (stage != Stage::Layout || sources.empty())
            return;
        std::erase_if(sources, [](const AudioSource* source) { return !source->IsPlaying(); });
        PlaceListener();
        for (const AudioSource* source : sources)
            Output().Adjust(source->voice, source->Settings());
    }

    void PlaceListener() const {
        if (listeners.empty())
            return;
        const SceneObject& ears = listeners.back()->Object();
        Output().SetListener({ears.Position(), ears.Forward(), ears.Up()});
    }

    std::vector<const AudioSource*> sources;
    std::vector<const AudioListener*> listeners;
};

void AudioSource::Play() {
    // Ends the earlier voice first, so a source has one voice at most and is listed only once.
    Stop();
    if (!clip || !IsRunning())
        return;
    // The infinite end also marks the voice as looping for `Settings`, so changing `isLoop`
    // meanwhile has no effect.
    endTime = isLoop ? HUGE_VAL : Time::RealNow() + clip->Seconds();
    // The mixer does not update the listener while nothing plays, so its pose may be out of date.
    AudioMixer::Current().PlaceListener();
    AudioMixer::Current().sources.push_back(this);
    voice = Output().Play(clip, Settings());
}

void AudioSource::Stop() {
    if (voice == 0)
        return;
    Output().Stop(std::exchange(voice, 0));
    std::erase(AudioMixer::Current().sources, this);
}

bool AudioSource::IsPlaying() const {
    return voice != 0 && Time::RealNow() < endTime;
}

VoiceSettings AudioSource::Settings() const {
    return {Object().Position(), std::clamp(volume, 0.0f, 1.0f), maxDistance, std::isinf(endTime)};
}

void AudioListener::OnEnable() {
    AudioMixer::Current().listeners.push_back(this);
}

void AudioListener::OnDisable() {
    std::erase(AudioMixer::Current().listeners, this);
}

} // namespace cog
