/*
 * Plays sounds from two lists of audio sources, those waiting and those at work. A play first
 * reclaims what has stopped, then moves a waiting source, or a new one if none waits, to the
 * working list and starts it. Stopping a sound leaves its source in the working list, so it can
 * serve again only after the next play has reclaimed it.
 */
#include "foundation/sound/sound_manager.h"

#include "engine/runtime/engine.h"
#include "engine/tween/tween.h"
#include "foundation/helpers/list_extensions.h"

namespace cog {
namespace {

constexpr int initialSources = 20;
constexpr float defaultMaxDistance = 10;

// The template is made from the object that holds the source itself, however deep below the
// service, because AddSource looks for the source on the copy's own object.
Template SourceTemplate(const SceneObject& service) {
    for (const SceneObject* child : service.Children())
        if (const auto* source = child->FindInChildren<AudioSource>(Search::All))
            return source->Object().AsTemplate();
    return {"Source", [](SceneObject& object) { object.Add<AudioSource>(); }};
}

// The earlier fade has to go first, as two of them would write the same volume.
Tween FadeTo(AudioSource& source, float volume, float seconds) {
    tween::Kill(source);
    return tween::Field(source, source.volume, volume, seconds);
}

} // namespace

void SoundManager::MakeSound(DataSoundPeremen kind, float volume) {
    MakeSound(kind, ListenerPosition(), defaultMaxDistance, volume);
}

void SoundManager::MakeSound(DataSoundPeremen kind, Vector3 posMir, float maxDistance, float volume) {
    Sound(kind, posMir, maxDistance, false, volume);
}

AudioSource* SoundManager::MakeSoundLoop(DataSoundPeremen kind, float volume, float during) {
    return MakeSoundLoop(kind, ListenerPosition(), defaultMaxDistance, volume, during);
}

AudioSource* SoundManager::MakeSoundLoop(DataSoundPeremen kind, Vector3 posMir, float maxDistance,
                                         float volume) {
    return Sound(kind, posMir, maxDistance, true, volume);
}

AudioSource* SoundManager::MakeSoundLoop(DataSoundPeremen kind, Vector3 posMir, float maxDistance,
                                         float volume, float during) {
    // Started at volume 0, so that nothing is heard before the fade sets in. Null for a kind
    // without clips is passed on.
    AudioSource* source = MakeSoundLoop(kind, posMir, maxDistance, 0);
    if (source)
        FadeTo(*source, volume, during);
    return source;
}

void SoundManager::StopSound(DataSoundPeremen kind) {
    for (const MyAudio& audio : myAudio_workS)
        if (audio.dataSoundPeremen == kind && audio.audioSource)
            audio.audioSource->Stop();
}

void SoundManager::StopSoundLoop(AudioSource* source) {
    if (!source)
        return;
    // The caller may have hung the source on an object of its own; back under the service it no
    // longer goes down with that object.
    source->Object().SetParent(Object());
    source->Stop();
}

void SoundManager::StopSoundLoop(AudioSource* source, float dur) {
    // The parent stays as it is while the sound fades; Reclaim brings the source back later.
    if (source && source->IsPlaying())
        FadeTo(*source, 0, dur).OnComplete([source] { source->Stop(); });
}

void SoundManager::Init() {
    // Runs once, at wake or at the first play, whichever comes first.
    if (std::exchange(isInit, true))
        return;
    for (const SoundOne& sound : SoundOneS) {
        // Two entries of one kind with two and three clips leave five to pick from.
        Clips& clips = dict_SoundOneS[sound.dataSoundPeremen];
        clips.insert(clips.end(), sound.audioClip.begin(), sound.audioClip.end());
    }
    audioSource_main = SourceTemplate(Object());
    for (int i = 0; i < initialSources; ++i)
        AddSource();
}

AudioSource* SoundManager::Sound(DataSoundPeremen kind, Vector3 position, float maxDistance, bool isLoop,
                                 float volume) {
    Init();
    const auto entry = dict_SoundOneS.find(kind);
    // Decided before a source is taken, so a kind without clips uses none up.
    if (entry == dict_SoundOneS.end() || entry->second.empty())
        return nullptr;
    const Clips& clips = entry->second;

    // Reclaiming comes first, so the pool grows only when no stopped source is left: with all
    // twenty still playing, the next sound adds another.
    Reclaim();
    if (audioSource_wait.empty())
        AddSource();
    AudioSource* source = audioSource_wait.back();
    audioSource_wait.pop_back();
    myAudio_workS.push_back({kind, source});

    source->Object().SetActive(true);
    source->Object().SetPosition(position);
    // A reused source still has the settings of its last sound, so each one used here is set again
    // before it plays.
    source->clip = clips.size() == 1 ? clips.front() : Rand::Arr(clips);
    source->isLoop = isLoop;
    source->volume = volume;
    source->maxDistance = maxDistance;
    source->Play();
    return source;
}

void SoundManager::Reclaim() {
    // Backwards, so that a removal disturbs only places that have been looked at already.
    for (int i = static_cast<int>(myAudio_workS.size()) - 1; i >= 0; --i) {
        AudioSource* source = myAudio_workS[i].audioSource.Get();
        if (source && source->IsPlaying())
            continue;
        ListExtensions::RemoveAtOptimized(myAudio_workS, i);
        // A source destroyed with its object is only struck off the list.
        if (!source)
            continue;
        // A fade left running would change, or stop, the source's next sound.
        tween::Kill(*source);
        source->Object().SetParent(Object());
        audioSource_wait.push_back(source);
    }
}

void SoundManager::AddSource() {
    SceneObject& copy =
        Object().Context().Instantiate(audioSource_main, Vector3(0), glm::identity<Quaternion>(), &Object());
    audioSource_wait.push_back(&copy.Get<AudioSource>());
}

Vector3 SoundManager::ListenerPosition() {
    // The listener is looked up again only when there is none yet or the last one was destroyed.
    // Without one, sounds play at the origin.
    if (!audioListener)
        audioListener = Engine::Current().Root().FindInChildren<AudioListener>();
    return audioListener ? audioListener->Object().Position() : Vector3(0);
}

} // namespace cog
