/*
 * Checks a sound service that picks a clip by kind and plays it on a source from a pool. The
 * fixture boots a scene with a listener and a service whose one child source serves as the
 * template. Tests look at the sources they are handed or at the platform's list of played sounds,
 * and run time forward to let clips end and fades progress.
 */
#include "foundation/sound/sound_manager.h"
#include "support/engine_test.h"

#include <set>

namespace cog {
namespace {

using enum DataSoundPeremen;

// Makes a new clip for each call, so clips can be told apart by their address.
std::shared_ptr<const AudioClip> OneSecond() {
    auto clip = std::make_shared<AudioClip>();
    clip->samples.resize(clip->sampleRate);
    return clip;
}

class SoundManagerTest : public EngineTest {
protected:
    // Runs before the next member, which searches this scene for the service.
    SceneObject& scene = Boot([](SceneObject& root) {
        root.AddChild("Ears").Add<AudioListener>().Object().SetLocalPosition({1, 2, 3});
        SceneObject& service = root.AddChild("Sound");
        // One kind is listed twice, and its clips must add up to four. carDrive has an entry
        // without clips.
        service.Add<SoundManager>().SoundOneS = {{coint, {OneSecond(), OneSecond()}},
                                                 {forest, {OneSecond()}},
                                                 {coint, {OneSecond(), OneSecond()}},
                                                 {carDrive, {}}};
        service.AddChild("Source", [](SceneObject& source) {
            source.Add<AudioSource>();
            source.SetActive(false);
        });
    });
    ISoundManager& sound = scene.GetInChildren<ISoundManager>();
};

TEST_F(SoundManagerTest, ThePoolGrowsOnlyWhileEverySourceIsPlaying) {
    // Counts inactive sources too, and takes off one for the template.
    const auto copies = [&] { return scene.FindAllInChildren<AudioSource>(Search::All).size() - 1; };
    EXPECT_EQ(copies(), 20);
    for (int round = 0; round < 2; ++round) {
        // One sound more than the 20 sources adds a copy. After 1.1 seconds the one-second clips
        // are over, so the second round gets by with the same 21.
        for (int i = 0; i < 21; ++i)
            sound.MakeSound(coint);
        EXPECT_EQ(copies(), 21);
        RunSeconds(1.1f);
    }

    std::set<const AudioClip*> clips;
    for (const auto& played : platform.audio.sounds)
        clips.insert(played.clip.get());
    // The 42 sounds of both rounds must have used each of the four clips.
    EXPECT_EQ(clips.size(), 4);
    // Without a position of its own a sound plays where the listener is.
    EXPECT_EQ(platform.audio.sounds.back().settings.position, Vector3(1, 2, 3));
    EXPECT_EQ(platform.audio.sounds.back().settings.maxDistance, 10);
}

TEST_F(SoundManagerTest, ALoopFadesInAndOut) {
    AudioSource* loop = sound.MakeSoundLoop(forest, 0.8f, 2);
    EXPECT_EQ(loop->volume, 0);
    RunSeconds(2.1f);
    EXPECT_FLOAT_EQ(loop->volume, 0.8f);

    sound.StopSoundLoop(loop, 1);
    // 0.9 seconds into a one-second fade a tenth of 0.8 is left, about 0.08. At 1.1 seconds the
    // source has stopped.
    RunSeconds(0.9f);
    EXPECT_TRUE(loop->IsPlaying());
    EXPECT_LT(loop->volume, 0.1f);
    RunSeconds(0.2f);
    EXPECT_FALSE(loop->IsPlaying());
}

TEST_F(SoundManagerTest, AFadeLeavesAReclaimedSourceAlone) {
    const AudioSource* other = sound.MakeSoundLoop(coint, Vector3(0), 5);
    AudioSource* loop = sound.MakeSoundLoop(forest, Vector3(0), 5);
    sound.StopSoundLoop(loop, 1);
    // Frees the source while its fade still has a second to run. The next loop gets the same
    // source, and the old fade must neither lower its volume nor stop it.
    sound.StopSound(forest);
    ASSERT_EQ(sound.MakeSoundLoop(coint, Vector3(0), 5, 0.5f), loop);
    RunSeconds(2);
    EXPECT_TRUE(loop->IsPlaying() && other->IsPlaying());
    EXPECT_EQ(loop->volume, 0.5f);
}

TEST_F(SoundManagerTest, AKindWithoutClipsIsSilent) {
    // One kind has an entry without clips, the other has no entry. Both give null, and both ways
    // to stop a loop must accept that.
    for (const DataSoundPeremen kind : {carDrive, NewNLevel}) {
        AudioSource* loop = sound.MakeSoundLoop(kind, 1, 1);
        EXPECT_EQ(loop, nullptr);
        sound.StopSoundLoop(loop, 1);
        sound.StopSoundLoop(loop);
    }
    EXPECT_TRUE(platform.audio.sounds.empty());
}

} // namespace
} // namespace cog
