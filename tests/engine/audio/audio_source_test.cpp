/*
 * Plays a silent clip of 500 samples at 1000 per second, thus 0.5 s long, through a headless audio
 * platform that records each sound. One test times a single play, the other changes the source and
 * listener during a loop and reads what the platform was told.
 */
#include "engine/audio/audio_source.h"
#include "support/engine_test.h"

namespace cog {
namespace {

class AudioSourceTest : public EngineTest {
protected:
    AudioSourceTest() { source.clip = std::make_shared<AudioClip>(std::vector<std::int16_t>(500), 1000); }

    SceneObject& scene = Boot();
    AudioSource& source = scene.AddChild("Source").Add<AudioSource>();
};

TEST_F(AudioSourceTest, AOneShotEndsAfterItsLengthInRealTime) {
    // With game time standing still, only real time can bring the sound to its end.
    Time::SetScale(0);
    source.Play();
    RunSeconds(0.45f);
    EXPECT_TRUE(source.IsPlaying());
    RunSeconds(0.1f);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, ALoopFollowsItsSourceAndListenerUntilItsSceneEnds) {
    SceneObject& ears = scene.AddChild("Ears");
    ears.Add<AudioListener>();
    source.isLoop = true;
    source.Play();
    // Twice the clip's length, so the sound is still there only because it loops.
    RunSeconds(1);
    source.volume = 0.25f;
    source.Object().SetPosition({1, 2, 3});
    ears.SetPosition({0, 0, -10});
    // Volume and positions were set after Play, and a frame has to run before the platform's
    // record is compared with them.
    RunFrames();

    const HeadlessAudio::Sound& sound = platform.audio.sounds.at(0);
    EXPECT_EQ(sound.settings.volume, 0.25f);
    EXPECT_EQ(sound.settings.position, Vector3(1, 2, 3));
    EXPECT_EQ(platform.audio.listener.position.z, -10);
    EXPECT_FALSE(sound.wasStopped);
    UnloadScene();
    EXPECT_TRUE(sound.wasStopped);
}

} // namespace
} // namespace cog
