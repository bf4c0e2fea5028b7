/*
 * Runs bodies and colliders in a 2D world and checks both where they end up and which contacts
 * they report. Disc builds the usual body and makes it write its events into a shared list;
 * ReportsAfter runs time on and hands over what was added. Contacts may be ended from inside a
 * report or by the end of the scene, and each begin still needs its end.
 */
#include "engine/physics2d/body2d.h"
#include "engine/physics2d/collider2d.h"
#include "engine/runtime/layers.h"
#include "engine/tween/tween.h"
#include "support/engine_test.h"

namespace cog {
namespace {

using testing::IsEmpty;
using testing::UnorderedElementsAre;

class Body2DTest : public EngineTest {
protected:
    // Ending the scene reports contacts, which needs `reports`.
    ~Body2DTest() override { engine.reset(); }

    /// A disc of radius 0.5 that notes what it is told, as "a+b" for a begin and "a-b" for an end.
    Body2D& Disc(const std::string& name, Vector2 position, BodyType type = BodyType::Dynamic) {
        SceneObject& object = scene.AddChild(name);
        object.SetPosition({position, 3});
        object.Add<CircleCollider2D>();
        Body2D& body = object.Add<Body2D>(type);
        // The name is captured by value because the handlers go on being called long after Disc
        // has returned.
        const auto note = [&](const char* sign) {
            return [this, name, sign](SceneObject& other) { reports.push_back(name + sign + other.name); };
        };
        body.onContactBegin.Add(body, note("+"));
        body.onContactEnd.Add(body, note("-"));
        body.onTriggerBegin.Add(body, note(" enters "));
        return body;
    }

    std::vector<std::string> ReportsAfter(float seconds) {
        RunSeconds(seconds);
        // The list is left empty, so the next call returns only newer reports.
        return std::exchange(reports, {});
    }

    SceneObject& scene = Boot();
    // Members of this class are destroyed before those of the base, so the engine has to be gone
    // before this list is.
    std::vector<std::string> reports;
};

TEST_F(Body2DTest, IsDrawnAtAnEvenPaceBetweenSteps) {
    scene.SetLocalPosition({4, 0, 0});
    scene.SetLocalScale(2);
    Body2D& body = Disc("a", {0, 0});
    body.SetVelocity({6, 0});
    // A few frames first, so that the measured ones all lie in steady motion.
    RunFrames(3);
    for (int frame = 0; frame < 20; ++frame) {
        const float before = body.Object().Position().x;
        RunFrames();
        ASSERT_NEAR(body.Object().Position().x - before, 6 * frameTime, 1e-4f);
    }
    // The drawn object and the simulated body may differ by what the body covers in one physics
    // step. The moved and doubled parent must not affect the speed in world units.
    EXPECT_NEAR(body.Position().x, body.Object().Position().x, 6 * Time::physicsStep + 1e-4f);
    EXPECT_EQ(body.Object().Position().z, 3);
}

TEST_F(Body2DTest, FollowsATweenAndStaysWhereItEnded) {
    Body2D& body = Disc("a", {0, -60}, BodyType::Kinematic);
    // The tween ends at x = 2, which is 0.9 from this disc. Two radii add up to 1, so the discs
    // touch only near the end of the move.
    Disc("b", {2.9f, 5});
    tween::Move(body.Object(), {2, 5, 0}, 0.5f);
    tween::RotateLocal(body.Object(), {0, 0, 90}, 0.5f);
    RunFrames(7);
    // While a tween leads a kinematic body, body and object agree after each frame, with no lag
    // between them.
    EXPECT_EQ(body.Position(), Vector2(body.Object().Position()));
    EXPECT_THAT(ReportsAfter(1), testing::Contains("a+b"));
    EXPECT_EQ(body.Position(), Vector2(2, 5));
    EXPECT_EQ(body.Object().Position(), Vector3(2, 5, 0));
    EXPECT_NEAR(body.Object().Euler().z, 90, 1e-3f);
}

TEST_F(Body2DTest, MassSurvivesChangesOfTypeAndShape) {
    Body2D& heavy = Disc("heavy", {2, 0}, BodyType::Kinematic);
    // The mass is set while the body is kinematic and must still count after it becomes dynamic.
    heavy.SetMass(15);
    RunFrames(2);
    heavy.SetType(BodyType::Dynamic);
    Disc("light", {0, 0}).SetVelocity({8, 0});
    RunSeconds(0.5f);
    // Without a bounce both move on together: 8 * 1 / (1 + 15) = 0.5 for a light disc of mass 1. A
    // lost mass of 15 would give a much higher speed.
    EXPECT_NEAR(heavy.Velocity().x, 0.5f, 0.01f);
}

TEST_F(Body2DTest, TriggersAndIgnoredLayersLetBodiesThrough) {
    Layers::SetCollides("Ghost", "Default", false);
    Disc("trigger", {2, 0}, BodyType::Kinematic).Object().Get<Collider2D>().SetTrigger(true);
    // The layer is changed after the collider has been added, so the change has to reach a shape
    // that already exists.
    Disc("ghost", {4, 0}).Object().layer = Layers::Named("Ghost");
    SceneObject& wall = scene.AddChild("wall");
    wall.SetPosition({8, 0, 0});
    wall.SetLocalScale(2);
    wall.Add<Body2D>(BodyType::Static);
    wall.Add<BoxCollider2D>();
    Body2D& runner = Disc("a", {0, 0});
    runner.SetVelocity({10, 0});
    // The match is exact, so it also shows that the ghost caused no report. The wall was not made
    // by Disc and notes nothing itself.
    EXPECT_THAT(ReportsAfter(1), UnorderedElementsAre("a enters trigger", "trigger enters a", "a+wall"));
    // The doubled wall begins at 8 - 1 = 7, and the disc's radius of 0.5 stops its centre at 6.5.
    // Unhindered it would have come to 10.
    EXPECT_NEAR(runner.Position().x, 6.5f, 0.05f);
}

TEST_F(Body2DTest, EveryWayOfLeavingEndsTheContactEvenFromItsOwnReport) {
    const std::function<void(SceneObject&)> ways[] = {
        [](SceneObject& object) { object.SetActive(false); },
        [](SceneObject& object) { object.Destroy(); },
        [](SceneObject& object) { object.Get<Body2D>().DestroyComponent(); },
        [](SceneObject& object) { object.Get<Collider2D>().DestroyComponent(); },
        [](SceneObject& object) { object.SetPosition({50, 50, 0}); },
        [](SceneObject& object) {
            object.Get<Collider2D>().SetTrigger(true);
            object.Get<Body2D>().SetType(BodyType::Kinematic);
        }};
    float y = 0;
    for (const auto& leave : ways) {
        // Each pair gets its own height, out of reach of the discs left over from earlier rounds.
        y += 5;
        // At 0.999 apart, discs of radius 0.5 overlap by a hair and touch without having to move.
        Disc("b", {0.999f, y});
        Body2D& a = Disc("a", {0, y});
        // This handler is added after the noting one, so "a+b" is written before the other disc
        // leaves. Both sides must still hear of the begin and the end.
        a.onContactBegin.Add(a, [&](SceneObject& other) { leave(other); });
        EXPECT_THAT(ReportsAfter(0.2f), testing::IsSupersetOf({"a+b", "b+a", "a-b", "b-a"})) << y;
    }
}

TEST_F(Body2DTest, ASceneUnloadsInTheMiddleOfACrush) {
    for (int i = 0; i < 30; ++i) {
        // Six to a row and 0.6 apart, discs overlap their neighbours beside, above and aslant
        // (about 0.85), which makes up to 89 pairs, each reported from both sides.
        Body2D& body = Disc("a", {i % 6 * 0.6f, i / 6 * 0.6f});
        // Ending one contact destroys the other disc, which ends more contacts while the scene is
        // being taken down.
        body.onContactEnd.Add(body, [](SceneObject& other) { other.Destroy(); });
    }
    RunFrames(2);
    UnloadScene();
    EXPECT_GT(std::ranges::count(reports, "a+a"), 60);
    // Each begin is matched by one end, even for discs destroyed in the middle of the unloading.
    EXPECT_EQ(std::ranges::count(reports, "a+a"), std::ranges::count(reports, "a-a"));
    reports.clear();
    EXPECT_THAT(ReportsAfter(0.1f), IsEmpty());
}

TEST_F(Body2DTest, AColliderWithoutABodyIsAnArea) {
    SceneObject& object = scene.AddChild("Area");
    object.SetPosition({10, 0, 5});
    object.SetLocalScale(2);
    object.SetLocalEuler({0, 0, 90});
    const auto& box = object.Add<BoxCollider2D>(Vector2(4, 1));
    const auto& circle = object.Add<CircleCollider2D>(1.0f);
    // Doubled and turned by 90 degrees, the box covers x from 9 to 11 and y from -4 to 4, and the
    // circle has radius 2. No frame has run, and the object's depth plays no part.
    EXPECT_TRUE(box.Contains({10, 3.9f}) && circle.Contains({11.9f, 0}));
    // (11.5, 1.5) is about 2.12 from the centre, inside the circle's bounding square but outside
    // the circle.
    EXPECT_FALSE(box.Contains({11.9f, 0}) || circle.Contains({11.5f, 1.5f}));
}

} // namespace
} // namespace cog
