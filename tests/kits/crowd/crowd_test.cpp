/*
 * Runs the crowd kit in a small scene with a chain of running zones near the origin and a walking
 * zone far off, the sole place in view. Tests move a tagged player through the zones to release
 * pedestrians, or create them through the manager, then let time pass and check where they went
 * and whether they returned. Pauses between releases follow the platform's wall clock, while
 * movement and waits follow the frames.
 */
#include "engine/graphics/camera.h"
#include "engine/runtime/layers.h"
#include "kits/crowd/passer.h"
#include "kits/crowd/passer_look.h"
#include "kits/kit_test.h"

namespace cog {
namespace {

// Builds the bones by name, each nested in the one before, down to the hand ends under which the
// tests look for weapon and shield.
void Model(SceneObject& model) {
    model.Add<AnimationController>();
    SceneObject& chest = model.AddChild("BN_Hip").AddChild("BN_Spine01").AddChild("BN_Spine02");
    for (const std::string side : {"L_", "R_"}) {
        SceneObject* bone = &chest;
        for (const char* part : {"Shoulder", "UpperArm", "ForeArm", "Hand"})
            bone = &bone->AddChild("BN_" + side + part);
        bone->AddChild("ND_" + side + "HandEnd");
    }
    SceneObject& skin = model.AddChild("Skin");
    // Red is the mark by which the walking test tells that a shield has taken on the material of
    // its bearer.
    AddMesh(skin, primitives::Box(), MakeMaterial(colors::red));
    skin.Add<Passer_look>();
}

Template Prop(const char* name) {
    return {name, [](SceneObject& object) { AddMesh(object, primitives::Box()); }};
}

void MarkedTrigger(SceneObject& object, const char* tag) {
    object.tag = tag;
    object.layer = Layers::Named(crowd::layerName);
    object.Add<BoxCollider3D>().isTrigger = true;
}

void Pedestrian(SceneObject& object) {
    MarkedTrigger(object, crowd::passerTag);
    auto& passer = object.Add<Passer>();
    passer.ModelS = {{"Model", Model}};
    passer.PrefabBonusSword = passer.PrefabBonusSpear = passer.PrefabBonusAxe = Prop("Weapon");
    passer.PrefabBonusShit = Prop("Shield");
}

void Corpse(SceneObject& object) {
    object.Add<Body3D>();
    object.Add<Dead>();
}

/// Runners go from `start` by `middle` to `end`. The camera sees only the surroundings of `park`.
class CrowdTest : public KitTest {
protected:
    // outside lies in none of the zones, and the park is far enough from the runners to keep the
    // two groups apart.
    static constexpr Vector3 outside{-20, 0, 0}, parkCentre{0, 0, 100};

    CrowdTest() {
        BootKit([this](SceneObject& scene) {
            manager = &scene.Add<PasserManager>();
            corpses = &scene.Add<DeadManager>();
            scene.AddChild("Passers").Add<PasserFactory>().PrefabPasser = {"Passer", Pedestrian};
            scene.AddChild("Corpses").Add<DeadFactory>().PrefabDead = {"Dead", Corpse};
            camera = &scene.AddChild("Camera").Add<Camera>();
            // Looks along z at the park from 20 units away, which leaves the runners near the
            // origin behind the camera.
            camera->Object().SetLocalPosition(parkCentre - Vector3(0, 0, 20));
            player = &scene.AddChild("Player");
            player->SetLocalPosition(outside);
            player->tag = crowd::playerViewTag;
            player->Add<SphereCollider3D>();

            start = &AddZone<ZonaPasser>(scene, {0, 1, 0}, "");
            middle = &AddZone<ZonaPasser>(scene, {15, 1, 0}, "");
            end = &AddZone<ZonaPasser>(scene, {15, 1, 15}, "");
            // Two friends to choose from; the tests expect the runners to pick middle.
            start->FriendZonaPasser = {&AddZone<ZonaPasser>(scene, {-8, 1, 0}, ""), middle};
            middle->FriendZonaPasser = {end};
            start->transformPlayer = middle->transformPlayer = player;
            park = &AddZone<ZonaPasserWalk>(scene, parkCentre, crowd::walkZoneTag);
            // Turns the 2 by 6 footprint so that its long side lies along x: 3 units either way in
            // x and 1 in z.
            park->Object().SetLocalEuler({0, 90, 0});
        });
    }

    template <class Zone>
    static Zone& AddZone(SceneObject& scene, Vector3 position, const char* tag) {
        SceneObject& object = scene.AddChild("Zone");
        object.SetLocalPosition(position);
        object.SetLocalScale({2, 4, 6});
        MarkedTrigger(object, tag);
        return object.Add<Zone>();
    }

    /// Steps into the zone and out again, after a wait by the wall clock.
    void Visit(const Component& zone, double secondsLater = 0) {
        // The clock moves on before the player enters, so the pause is judged with the wait
        // included. The frames at each position let the trigger notice the entry and the exit.
        platform.AdvanceUtc(secondsLater);
        for (const Vector3& position : {zone.Object().Position(), outside}) {
            player->SetPosition(position);
            RunFrames(2);
        }
    }

    /// A release may be of nobody, so it takes several to be sure.
    std::size_t ReleasedByVisits(const Component& zone, double secondsBetween, int visits = 8) {
        // Counts by difference, so nobody may return while the visits go on.
        const std::size_t before = Out().size();
        for (int i = 0; i < visits; ++i)
            Visit(zone, secondsBetween);
        return Out().size() - before;
    }

    // Finds those still under way. Pedestrians that have returned no longer show up here, though
    // ListPasser keeps them until Del.
    std::vector<Passer*> Out() const { return engine->Scene().FindAllInChildren<Passer>(); }

    // Sets a pedestrian walking without a visit, and so without the chance that a release is of
    // nobody.
    AbstractPasser& Walker() {
        AbstractPasser& passer = manager->Creat();
        passer.Walk(*park);
        return passer;
    }

    PasserManager* manager = nullptr;
    DeadManager* corpses = nullptr;
    Camera* camera = nullptr;
    SceneObject* player = nullptr;
    ZonaPasser *start = nullptr, *middle = nullptr, *end = nullptr;
    ZonaPasserWalk* park = nullptr;
};

TEST_F(CrowdTest, AZoneReleasesForThePlayerAloneAndThenPausesByTheWallClock) {
    // This zone has no friends to send runners to.
    EXPECT_EQ(ReleasedByVisits(*end, 20), 0u);
    player->tag = "Stranger";
    EXPECT_EQ(ReleasedByVisits(*start, 20), 0u);
    player->tag = crowd::playerViewTag;
    // More than nine from eight visits means that one release can be of several.
    EXPECT_GT(ReleasedByVisits(*start, 20), 9u);
    // Eight waits of 2.4 add up to 19.2 seconds, still within the pause that waits of 20 get past.
    EXPECT_EQ(ReleasedByVisits(*start, 2.4), 0u);
}

TEST_F(CrowdTest, RunnersGoFromZoneToZoneAndReturnAtTheEnd) {
    ReleasedByVisits(*start, 20, 3);
    const std::vector<Passer*> runners = Out();
    ASSERT_FALSE(runners.empty());
    for (const Passer* runner : runners) {
        // The finish may be anywhere in the zone, whose corners are sqrt(1 + 9), about 3.16, from
        // its centre.
        EXPECT_THAT(runner->pointFinish, IsAt({15, 0, 0}, 3.2f));
        EXPECT_THAT(runner->Object().Forward(),
                    IsAt(Normalized(runner->pointFinish - runner->Object().Position()), 1e-3f));
        EXPECT_GE(runner->Object().GetInChildren<AnimationController>().GetInteger("Run"), 1);
        // Just the skin: runners carry neither weapon nor shield.
        EXPECT_EQ(runner->Object().FindAllInChildren<MeshRenderer>().size(), 1u);
    }
    RunSeconds(8.5f);
    EXPECT_TRUE(Out().empty());
    EXPECT_EQ(manager->ListPasser.Count(), std::ssize(runners));
    for (Passer* runner : runners) {
        EXPECT_THAT(runner->Object().Position(), IsAt({15, 0, 15}, 3.7f));
        EXPECT_NO_THROW(manager->Del(*runner));
    }
    EXPECT_EQ(manager->ListPasser.Count(), 0);
}

TEST_F(CrowdTest, AZoneWithoutABestFriendReleasesNobodyAndEndsTheRun) {
    // The player stands in the one friend that middle has, which leaves it no zone to send anybody
    // to.
    player->SetPosition(end->Object().Position());
    for (int i = 0; i < 8; ++i)
        middle->CreatPasser();
    EXPECT_TRUE(Out().empty());

    AbstractPasser& runner = manager->Creat();
    // Started by hand towards middle, the runner finds no onward zone there and stops instead of
    // going on to end.
    runner.Run(*start, *middle);
    RunSeconds(4);
    EXPECT_FALSE(runner.IsRunning());
    EXPECT_THAT(runner.Object().Position(), IsAt({15, 0, 0}, 3.7f));
}

TEST_F(CrowdTest, WalkersKeepToTheirZoneAndShowTheirProps) {
    ASSERT_GT(ReleasedByVisits(*park, 20, 12), 4u);
    RunSeconds(12);
    ASSERT_GT(Out().size(), 4u);
    for (const Passer* walker : Out()) {
        const Vector3 offset = glm::abs(walker->Object().Position() - parkCentre);
        // The half sides of the turned zone, with a little slack for rounding in z.
        EXPECT_TRUE(offset.x <= 3 && offset.z <= 1.001f);
        EXPECT_EQ(walker->Object().GetInChildren<AnimationController>().GetInteger(
                      walker->isBonusShit ? "WalkShit" : "Walk"),
                  1);
        const auto holds = [&](const char* hand) {
            return walker->Object().FindObject(hand)->FindInChildren<MeshRenderer>();
        };
        EXPECT_EQ(holds("ND_R_HandEnd") != nullptr, walker->bonus != Passer::Bonus::not_);
        const MeshRenderer* shield = holds("ND_L_HandEnd");
        // A bare left hand counts as no shield; a shield must have the red of the skin.
        EXPECT_EQ(shield && shield->Materials().at(0)->color == colors::red, walker->isBonusShit);
    }
}

TEST_F(CrowdTest, APedestrianReturnsWhenAWaitEndsWithItOutOfView) {
    const AbstractPasser& unseen = manager->Creat();
    const AbstractPasser& seen = Walker();
    // Just short of the wait's end, so even the pedestrian out of view is still there.
    RunSeconds(9.9f);
    EXPECT_TRUE(unseen.IsRunning());
    RunSeconds(3);
    EXPECT_FALSE(unseen.IsRunning());

    // The second disappearance does not restart the wait.
    for (const float turn : {180.f, 0.f, 180.f}) {
        // Hidden, seen and hidden again for 3.3 seconds each makes 9.9 since the first
        // disappearance. The last 0.3 passes the end of the wait, whereas a restarted wait would
        // have run for just 3.6.
        camera->Object().SetLocalEuler({0, turn, 0});
        RunSeconds(3.3f);
    }
    EXPECT_TRUE(seen.IsRunning());
    RunSeconds(0.3f);
    EXPECT_FALSE(seen.IsRunning());
}

TEST_F(CrowdTest, ABlastFlingsCorpsesAndSilencesTheWalkZone) {
    AbstractPasser& victim = Walker();
    victim.Object().Add<SphereCollider3D>();
    // Two units to the right of the blast, so the corpse is thrown along x.
    victim.Object().SetPosition(parkCentre + Vector3(2, 0, 0));
    const AbstractPasser& distant = manager->Creat();

    manager->BigBoom(parkCentre);
    EXPECT_FALSE(victim.IsRunning());
    EXPECT_TRUE(distant.IsRunning());
    ASSERT_EQ(corpses->ListDead.Count(), 1);
    AbstractDead& corpse = *corpses->ListDead.Items().front();
    RunSeconds(0.5f);
    // From 2 to 12 in half a second is 20 units per second, and the drop of 1.25 is free fall over
    // the same time.
    EXPECT_THAT(corpse.Object().Position(), IsAt(parkCentre + Vector3(12, -1.25f, 0), 0.5f));
    EXPECT_EQ(ReleasedByVisits(*park, 20), 0u);

    corpses->Del(corpse);
    // The old reference is read after this, so the test counts on Creat handing out the same
    // corpse, with its former velocity cleared.
    corpses->Creat(parkCentre, Vector3(0));
    EXPECT_THAT(corpse.Object().Get<Body3D>().velocity, IsAt({0, 0, 0}));
}

} // namespace
} // namespace cog
