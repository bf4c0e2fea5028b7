/*
 * Checks how a subject moves, turns and touches others under 2D physics. Its recipe switches on
 * all the parts the tests use, which then command it through the cs_ members and read back
 * velocity, facing or contact after running frames.
 */
#include "foundation/subjects/game_subject.h"
#include "support/engine_test.h"

namespace cog {
namespace {

class GameSubjectTest : public EngineTest {
protected:
    GameSubject& AddSubject(Vector3 position) {
        const auto recipe = [position](SceneObject& object) {
            object.SetLocalPosition(position);
            object.Add<Body2D>();
            object.Add<CircleCollider2D>();
            auto& added = object.Add<GameSubject>();
            added.isInitAwake = added.isRigidbody2D = added.isCollider2D = true;
            added.isRot = added.isMove = added.isTouch = true;
            added.speedMove = 5;
        };
        return scene.AddChild("Subject", recipe).Get<GameSubject>();
    }

    /// The subject's velocity after one physics step.
    Vector2 Step() {
        engine->RunFrame(Time::physicsStep);
        return subject.cs_Rigidbody2D->myRigidbody2D->Velocity();
    }

    // Declared before subject, since members are initialised in this order and AddSubject needs
    // the booted scene.
    SceneObject& scene = Boot();
    GameSubject& subject = AddSubject({0, 0, 0});
};

TEST_F(GameSubjectTest, DrivesTowardsItsTargetAndCoastsWhenStopped) {
    // The target is where the subject already stands, so there is no direction to normalise and
    // the velocity must be zero.
    subject.cs_Move->MoveToTarget({0, 0});
    EXPECT_EQ(Step(), Vector2(0));
    subject.cs_Move->MoveToTarget({0, 100});
    EXPECT_FLOAT_EQ(Step().y, 5);
    // A speed of zero does not brake: the body keeps its 5 until StopMove, after which one step
    // takes it to 4.
    subject.speedMove = 0;
    EXPECT_FLOAT_EQ(Step().y, 5);
    subject.cs_Move->StopMove();
    EXPECT_FLOAT_EQ(Step().y, 4);

    // Starting anew ends the slowing as well, so the velocity stays at 4.
    subject.UnInit();
    subject.Init();
    EXPECT_FLOAT_EQ(Step().y, 4);
    subject.cs_Rigidbody2D->Set_Rigidbody2D_Kinematic();
    EXPECT_EQ(Step(), Vector2(0));
}

TEST_F(GameSubjectTest, TurnsItsTopTowardsAPointUntilDisposed) {
    const auto facingAfter = [&](Vector2 point) {
        subject.cs_Rot->LookToTarget(point, 0.1f);
        // Twice the turning time, so the turn is over when the facing is read.
        RunSeconds(0.2f);
        return subject.Object().Up();
    };
    EXPECT_NEAR(facingAfter({100, 1}).y, 1, 1e-4f);
    EXPECT_NEAR(facingAfter({-5, 0}).x, -1, 1e-4f);

    subject.cs_Rot->LookToTarget({0, 5}, 0.1f);
    // Cuts off the turn just ordered, so the top still points left.
    subject.UnInit();
    RunSeconds(0.2f);
    EXPECT_NEAR(subject.Object().Up().x, -1, 1e-4f);
}

TEST_F(GameSubjectTest, KnowsWhatItTouchesWhileBothAreSolid) {
    GameSubject& other = AddSubject({2, 0, 0});
    other.cs_Rigidbody2D->Set_Rigidbody2D_Kinematic();
    subject.cs_Move->MoveToTarget({2, 0});
    Step();
    EXPECT_FALSE(subject.cs_Touch->IS_touch(other.Object()));
    // At speed 5 this allows 2.5 units, more than the 2 between the centres, so the two are sure
    // to meet.
    RunSeconds(0.5f);
    EXPECT_TRUE(subject.cs_Touch->IS_touch(other.Object()));

    // The two still lie side by side, but a body that is no longer solid ends the contact.
    other.cs_Collider2D->Set_BodyPhysical_NO();
    RunSeconds(0.1f);
    EXPECT_FALSE(subject.cs_Touch->IS_touch(other.Object()));
}

} // namespace
} // namespace cog
