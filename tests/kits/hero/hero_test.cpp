/*
 * Drives a hero on flat ground by touch and watches its velocity and the facing of its model.
 * Joystick input reaches both the mover, which sets the body's velocity, and the turning part,
 * which rotates the model. The two are coupled: the further the model faces away from the wanted
 * direction, the slower the hero goes. Some tests drag a finger, others dispatch the joystick
 * event directly to give an exact vector.
 */
#include "foundation/helpers/matt.h"
#include "kits/hero/hero_mover.h"
#include "kits/hero/hero_rot.h"
#include "kits/kit_test.h"

namespace cog {
namespace {

// The collider and body sit on the hero itself and the turning part on its Model child, so the
// model can turn while the body's rotation is frozen.
class HeroTest : public KitTest {
protected:
    HeroTest() {
        BootKit([this](SceneObject& scene) {
            touch = &scene.Add<TouchManager>();
            scene.Add<DoMattManager>();
            AddGround(scene);
            hero = &scene.AddChild("Hero");
            hero->SetLocalPosition({0, 0.5f, 0});
            // Friction with the ground would slow the body below the speed that the mover gives
            // it.
            hero->Add<SphereCollider3D>().material.friction = 0;
            body = &hero->Add<Body3D>();
            body->isRotationFrozen = true;
            hero->Add<Hero_PL_Std>();
            mover = &hero->Add<HeroMover_Std>();
            mover->myRigidbody = body;
            mover->maxSpeed = 4;
            rot = &hero->AddChild("Model").Add<HeroRot_Std>();
        });
    }

    /// Drags the finger far enough for a full deflection.
    void Steer(Vector2 direction) {
        const Vector2 centre = ScreenSize() / 2.0f;
        Press(centre);
        Move(centre + direction * 250.0f);
    }

    TouchManager* touch = nullptr;
    SceneObject* hero = nullptr;
    Body3D* body = nullptr;
    HeroMover_Std* mover = nullptr;
    HeroRot_Std* rot = nullptr;
};

TEST_F(HeroTest, FollowsTheJoystickAndStopsWhenItIsReleased) {
    Steer({1, 0});
    RunSeconds(0.25f);
    EXPECT_NEAR(mover->speed01_now, 0.5f, 0.04f);
    RunSeconds(1);
    EXPECT_THAT(body->velocity, IsAt({4, 0, 0}, 0.05f));
    EXPECT_THAT(rot->Object().Forward(), IsAt({1, 0, 0}));
    EXPECT_GT(hero->Position().x, 3);

    Release();
    RunSeconds(0.25f);
    EXPECT_GT(body->velocity.x, 0.5f);
    RunSeconds(0.15f);
    EXPECT_THAT(body->velocity, IsAt({0, 0, 0}, 0.01f));
    EXPECT_THAT(rot->Object().Forward(), IsAt({1, 0, 0}));
}

TEST_F(HeroTest, StandsStillUntilItHasTurnedFarEnough) {
    Steer({0, -1});
    // Straight back is a half turn away, and beyond 90 degrees the speed factor is 0.
    RunSeconds(0.25f);
    EXPECT_THAT(hero->Position(), IsAt({0, 0.5f, 0}, 0.01f));
    RunSeconds(1);
    EXPECT_THAT(body->velocity, IsAt({0, 0, -4}, 0.05f));
}

TEST_F(HeroTest, TheTurnTableScalesTheVelocity) {
    // With the turning part stopped, the model keeps facing heading 0, so each heading is also the
    // angle between the two. With both fades off, the velocity settles within four frames.
    rot->StopComponent();
    mover->isUseFadeUP_Speed01 = mover->isUseFade_Direction2 = false;
    for (const auto& [heading, factor] :
         {std::pair{14.f, 1.f}, {52.5f, 0.6f}, {-89.99f, 0.2f}, {91.f, 0.f}}) {
        touch->OnTouchJoystick2.Dispatch(Matt::Get_vectorFromCorner_up0(heading) * 0.5f, Vector2(0));
        RunFrames(4);
        // Half deflection at maxSpeed 4 gives 2, so heading 52.5 expects 2 * 0.6 = 1.2.
        EXPECT_NEAR(glm::length(body->velocity), 2 * factor, 0.02f) << heading;
    }
}

TEST_F(HeroTest, CanSnapItsFacingAndSwingItsDirectionRound) {
    rot->isUseTern = false;
    mover->isUseFade_Direction2_Line_OR_Round = false;
    touch->OnTouchJoystick2.Dispatch(Vector2(-1, 0), Vector2(0));
    EXPECT_THAT(rot->Object().Forward(), IsAt({-1, 0, 0}));
    RunFrames(10);
    // Ten frames at 6 degrees each make 60. A straight-line fade from (0, 1) to (-1, 0) would
    // shorten the vector on the way, to about 0.71 at its middle.
    EXPECT_NEAR(Matt::Get_cornerFromVektor(mover->direction2_now), -60, 0.01f);
    EXPECT_NEAR(glm::length(mover->direction2_now), 1, 1e-5f);
    RunFrames(10);
    EXPECT_EQ(mover->direction2_now, Vector2(-1, 0));
}

TEST_F(HeroTest, StoppedPartsForgetWhatTheyAreAsked) {
    mover->StopComponent();
    rot->StopComponent();
    touch->OnTouchJoystick2.Dispatch(Vector2(1, 0), Vector2(0));
    mover->StartComponent();
    rot->StartComponent();
    RunSeconds(1);
    EXPECT_THAT(hero->Position(), IsAt({0, 0.5f, 0}, 0.01f));
    EXPECT_THAT(rot->Object().Forward(), IsAt({0, 0, 1}));
}

// A tracker that lived on would turn a freed object, which the sanitizers catch.
TEST_F(HeroTest, ItsTrackerEndsWithItInTheMiddleOfATurn) {
    Steer({0, -1});
    RunFrames(5);
    // The Ref becomes empty once the object is gone, whereas the plain pointer hero must not be
    // used after Destroy.
    const Ref<SceneObject> doomed = hero;
    hero->Destroy();
    RunSeconds(1);
    EXPECT_FALSE(doomed);
}

} // namespace
} // namespace cog
