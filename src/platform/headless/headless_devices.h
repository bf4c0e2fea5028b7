#pragma once

#include "engine/audio/audio_output.h"
#include "engine/runtime/haptics.h"
#include "platform/publisher/offline_quillet.h"

#include <utility>
#include <vector>

namespace cog {

/// Keeps every sound it was asked for, in order, and makes none.
class HeadlessAudio : public AudioOutput {
public:
    struct Sound {
        std::shared_ptr<const AudioClip> clip;
        VoiceSettings settings;
        bool wasStopped = false;
    };

    VoiceId Play(std::shared_ptr<const AudioClip> clip, const VoiceSettings& settings) override {
        sounds.push_back({std::move(clip), settings});
        return sounds.size();
    }
    void Adjust(VoiceId voice, const VoiceSettings& settings) override {
        sounds.at(voice - 1).settings = settings;
    }
    void Stop(VoiceId voice) override { sounds.at(voice - 1).wasStopped = true; }
    void SetListener(const ListenerPose& pose) override { listener = pose; }

    std::vector<Sound> sounds;
    ListenerPose listener;
};

/// Keeps the presets that were played while it was open.
class HeadlessHaptics : public Haptics {
public:
    void Open() override { isOpen = true; }
    void Play(HapticPreset preset) override {
        if (isOpen)
            played.push_back(preset);
    }
    void Close() override { isOpen = false; }

    bool isOpen = false;
    std::vector<HapticPreset> played;
};

/// Keeps the events instead of logging them, and can keep its subscribers waiting.
class HeadlessQuillet : public OfflineQuillet {
public:
    void SubscribeOnInitFinishedEvent(InitFinished callback) override {
        waiting.push_back(std::move(callback));
        if (isReady)
            FinishInit();
    }

    void FinishInit() {
        isReady = true;
        for (InitFinished& callback : std::exchange(waiting, {}))
            OfflineQuillet::SubscribeOnInitFinishedEvent(std::move(callback));
    }

    /// While this is false, subscribers wait for `FinishInit`.
    bool isReady = true;
    /// Such as "game started: level 2" and "game finished: level 2, complete true, score 10".
    std::vector<std::string> events;

private:
    void Report(std::string event) override { events.push_back(std::move(event)); }

    std::vector<InitFinished> waiting;
};

} // namespace cog
