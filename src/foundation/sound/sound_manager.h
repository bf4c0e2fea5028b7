#pragma once

#include "engine/audio/audio_source.h"
#include "foundation/base/abstract_service.h"

#include <map>

namespace cog {

enum class DataSoundPeremen : std::int32_t {
    not_ = 0,
    CreatePlace = 10,
    UpLvlCar1 = 11,
    UpLvlCar2 = 12,
    NewNLevel = 13,
    MultiTapUP = 14,
    coint = 21,
    forest = 22,
    carDrive = 23,
};

/// Plays sounds by kind, at the listener unless given a position. A kind without clips plays nothing, and
/// its loop is null. A loop's source is the caller's until it stops.
class ISoundManager {
public:
    virtual ~ISoundManager() = default;

    virtual void MakeSound(DataSoundPeremen kind, float volume = 1) = 0;
    virtual void MakeSound(DataSoundPeremen kind, Vector3 posMir, float maxDistance, float volume = 1) = 0;

    /// The forms with `during` fade in from silence over so many seconds.
    virtual AudioSource* MakeSoundLoop(DataSoundPeremen kind, float volume, float during) = 0;
    virtual AudioSource* MakeSoundLoop(DataSoundPeremen kind, Vector3 posMir, float maxDistance,
                                       float volume = 1) = 0;
    virtual AudioSource* MakeSoundLoop(DataSoundPeremen kind, Vector3 posMir, float maxDistance, float volume,
                                       float during) = 0;

    /// Stops every sound of this kind, loops included.
    virtual void StopSound(DataSoundPeremen kind) = 0;
    virtual void StopSoundLoop(AudioSource* source) = 0;
    /// Fades out over `dur` seconds, then stops.
    virtual void StopSoundLoop(AudioSource* source, float dur) = 0;
};

/// Plays from a growing pool of sources: copies of the first audio source below it, or plain ones if it has
/// none. A source that has stopped is reclaimed at the next play.
class SoundManager : public AbstractService<ISoundManager>, public ISoundManager {
public:
    using Clips = std::vector<std::shared_ptr<const AudioClip>>;

    /// Clips that a play of the kind picks from; entries of one kind add up.
    struct SoundOne {
        DataSoundPeremen dataSoundPeremen;
        Clips audioClip;
    };

    void MakeSound(DataSoundPeremen kind, float volume) override;
    void MakeSound(DataSoundPeremen kind, Vector3 posMir, float maxDistance, float volume) override;
    AudioSource* MakeSoundLoop(DataSoundPeremen kind, float volume, float during) override;
    AudioSource* MakeSoundLoop(DataSoundPeremen kind, Vector3 posMir, float maxDistance,
                               float volume) override;
    AudioSource* MakeSoundLoop(DataSoundPeremen kind, Vector3 posMir, float maxDistance, float volume,
                               float during) override;
    void StopSound(DataSoundPeremen kind) override;
    void StopSoundLoop(AudioSource* source) override;
    void StopSoundLoop(AudioSource* source, float dur) override;

    void OnWake() override { Init(); }

    std::vector<SoundOne> SoundOneS;

private:
    struct MyAudio {
        DataSoundPeremen dataSoundPeremen;
        /// The caller may have put it on an object that was then destroyed.
        Ref<AudioSource> audioSource;
    };

    void Init();
    AudioSource* Sound(DataSoundPeremen kind, Vector3 position, float maxDistance, bool isLoop, float volume);
    void Reclaim();
    void AddSource();
    Vector3 ListenerPosition();

    bool isInit = false;
    std::map<DataSoundPeremen, Clips> dict_SoundOneS;
    Template audioSource_main;
    std::vector<AudioSource*> audioSource_wait;
    std::vector<MyAudio> myAudio_workS;
    Ref<AudioListener> audioListener;
};

} // namespace cog
