/*
 * Sets off bursts beside a burning stand, and lays stains, then looks at the scene just before and
 * just after something should end. The bursts have a parent of their own, so Bursts does not count
 * the stand. Both tests go through managers that take their objects from a factory's prefab.
 */
#include "kits/effects/kljksa.h"
#include "kits/fire_kit_test.h"

namespace cog {
namespace {

using testing::ElementsAre;
using FireAndStainsTest = FireKitTest;

TEST_F(FireAndStainsTest, EachBurstPulsesAndLastsTwoSecondsWhileAStandBurnsOn) {
    SceneObject& scene = BootKit([this](SceneObject& root) {
        AddFireBursts(root);
        root.Add<FireStandManager>();
        root.AddChild("Stands").Add<FireStandFactory>().prefab = {"Stand", [](SceneObject& object) {
                                                                      object.Add<FireStand>();
                                                                      object.Add<ParticleEmitter>(
                                                                          ParticleStyle{.rate = 10});
                                                                  }};
    });
    scene.Get<FireStandManager>().FireStand({7, 0, 0});
    for (int i = 0; i < 5; ++i)
        fire->FireBoom({1, 0, 0});
    RunSeconds(1);
    fire->FireBoom({2, 0, 0});
    RunSeconds(0.9f);
    EXPECT_EQ(Bursts().size(), 6u);
    EXPECT_EQ(platform.haptics.played, std::vector(6, HapticPreset::SoftImpact));
    RunSeconds(0.2f);
    // At 2.1 seconds the first five are past their two seconds, while the sixth is 1.1 seconds
    // old.
    EXPECT_THAT(Bursts(), ElementsAre(IsAt({2, 0, 0})));

    RunSeconds(5);
    EXPECT_TRUE(Bursts().empty());
    const auto& stand = scene.GetInChildren<ParticleEmitter>();
    EXPECT_TRUE(stand.IsPlaying());
    EXPECT_THAT(stand.Object().Position(), IsAt({7, 0, 0}));
}

TEST_F(FireAndStainsTest, StainsHaveTheirOwnColourAndHeadingAndLastFiveSeconds) {
    SceneObject& scene = BootKit([](SceneObject& root) {
        root.Add<KljksaManager>();
        root.AddChild("Stains").Add<KljksaFactory>().prefab = {
            "Stain", [shared = MakeMaterial()](SceneObject& object) {
                // Pitched by 90 degrees, the sheet lies flat with its forward axis pointing down.
                object.SetLocalEuler({90, 0, 0});
                AddMesh(object, primitives::Sheet(), shared);
                object.Add<Kljksa>();
            }};
    });
    auto& manager = scene.Get<KljksaManager>();
    manager.Creat({1, 2, 3}, {4, 5, 6}, {2, 0.5f, -1});
    Kljksa& first = scene.GetInChildren<Kljksa>();
    // The prefab's material is made once and shared, so a colour written straight into it would
    // show on both stains. Black on this one must not reach the first.
    manager.Creat({1, 2, 3}, {1, 1, 1}, {0, 0, 0});
    const SceneObject& stain = first.Object();
    EXPECT_EQ(stain.Get<MeshRenderer>().Materials().at(0)->color, (Color{2, 0.5f, -1, 0}));
    EXPECT_THAT(stain.Position(), IsAt({1, 2, 3}));
    EXPECT_THAT(stain.LocalScale(), IsAt({4, 5, 6}));
    EXPECT_THAT(stain.Forward(), IsAt({0, -1, 0}));
    // The search now has to find the newer stain; if it found the first, this would compare a
    // stain with itself.
    EXPECT_NE(stain.Right(), scene.GetInChildren<Kljksa>().Object().Right());

    manager.Del(first);
    // Del comes right after the stain is made, yet it lasts its time: still running at 4.9
    // seconds, gone at 5.1.
    RunSeconds(4.9f);
    EXPECT_TRUE(first.IsRunning());
    RunSeconds(0.2f);
    EXPECT_EQ(scene.FindInChildren<Kljksa>(), nullptr);
}

} // namespace
} // namespace cog
