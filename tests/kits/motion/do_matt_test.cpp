/*
 * Checks the trackers that carry a number, angle, point or direction towards a target and report
 * through a callback. A tracker is created by the manager, given a start, speed and callback, and
 * then sent off with Set_need. Some tests step it by hand with Update(1), so that a step equals
 * the speed; the others let the manager advance it with the frames.
 */
#include "kits/kit_test.h"
#include "kits/motion/do_matt_manager.h"

namespace cog {
namespace {

using testing::ElementsAre;

class DoMattTest : public KitTest {
protected:
    DoMattTest() {
        BootKit([this](SceneObject& scene) { manager = &scene.Add<DoMattManager>(); });
    }

    auto Recorder() {
        return [this](float value) { heard.push_back(value); };
    }

    DoMattManager* manager = nullptr;
    std::vector<float> heard;
};

TEST_F(DoMattTest, AnAngleGoesTheShortWayAndEndsOnTheTargetsOwnNumber) {
    const struct {
        float from, to, speed;
        std::vector<float> reports;
    } cases[] = {
        {350, 10, 5, {355, 360, 365, 370, 10}}, {10, 350, 15, {-5, 350}}, {0, 360, 5, {360}}, {7, 7, 0, {7}}};
    for (const auto& [from, to, speed, reports] : cases) {
        heard.clear();
        const auto angle = manager->Create_DoMatt_angle();
        angle->Init(from, speed, Recorder());
        angle->Set_need(to);
        for (int i = 0; i < 10; ++i)
            angle->Update(1);
        EXPECT_EQ(heard, reports);
    }
}

TEST_F(DoMattTest, PointsGoStraightAndDirectionsKeepTheirLength) {
    const auto point = manager->Create_DoMatt_vector3();
    point->Init({0, 0, 0}, 5, [](Vector3) {});
    point->Set_need({6, 0, 8});
    const auto opposite = manager->Create_DoMatt_rot();
    opposite->Init({0, 0, 2}, glm::half_pi<float>(), [](Vector3) {});
    opposite->Set_need({0, 0, -2});
    const auto longer = manager->Create_DoMatt_rot();
    longer->Init({0, 0, 1}, glm::quarter_pi<float>(), [](Vector3) {});
    longer->Set_need({3, 0, 0});

    RunFrames(60);
    // After 60 frames, one second, the point has gone 5 of its 10 units and the direction with the
    // longer target has turned 45 of its 90 degrees.
    EXPECT_THAT(point->posNow, IsAt({3, 0, 4}, 1e-3f));
    // Both ways round are equally short for a half turn, so just the height of z and the length
    // are checked.
    EXPECT_NEAR(opposite->posNow.z, 0, 1e-3f);
    EXPECT_NEAR(glm::length(opposite->posNow), 2, 1e-5f);
    EXPECT_THAT(longer->posNow, IsAt({0.7071f, 0, 0.7071f}, 1e-3f));

    RunSeconds(1.1f);
    EXPECT_FALSE(point->isNeedMove || opposite->isNeedMove);
    EXPECT_THAT(longer->posNow, IsAt({1, 0, 0}));
    // The direction keeps length 1 and so cannot equal a target of length 3: it faces the right
    // way but still counts as moving.
    EXPECT_TRUE(longer->isNeedMove);
}

TEST_F(DoMattTest, OnlyAStartFromRestWaitsOutTheDelay) {
    const auto number = manager->Create_DoMatt_float();
    number->Set_Start(0, 1, Recorder());
    number->Set_Delay(1.5f);
    for (const float target : {9.f, 9.f, 2.f, 0.f, 0.f}) {
        number->Set_need(target);
        number->Update(1);
    }
    // The first update spends 1 of the 1.5 seconds, the second uses up the rest and steps to 1,
    // and the third arrives at 2. The turn back to 0 then starts from rest, so the fourth waits
    // again and the fifth steps to 1.
    EXPECT_THAT(heard, ElementsAre(1, 2, 1));
}

TEST_F(DoMattTest, OnlyAStartFromRestFadesTheSpeedIn) {
    const auto number = manager->Create_DoMatt_float();
    number->Set_Start(0, 1, Recorder());
    number->Set_Fade(1);
    number->Set_need(100);
    RunSeconds(1.1f);
    // The fade covers two thirds of a unit in its second, where a linear one would cover half, and
    // the last 0.1 seconds run at full speed.
    EXPECT_NEAR(number->posNow, 2.0f / 3 + 0.1f, 0.03f);
    number->Set_need(50);
    EXPECT_EQ(number->fade_speed01, 1);

    number->Set_stop();
    EXPECT_EQ(number->posNeed, number->posNow);
    number->Set_need(50);
    RunFrames(2);
    EXPECT_THAT(number->fade_speed01, testing::AllOf(testing::Gt(0), testing::Lt(0.1f)));
}

TEST_F(DoMattTest, ACallbackMayCreateAndDisposeOfTrackers) {
    auto first = manager->Create_DoMatt_float();
    const auto second = manager->Create_DoMatt_float();
    second->Set_Start(0, 1, [](float) { ADD_FAILURE() << "ticked after its disposal"; });
    second->Set_need(1);
    first->Set_Start(0, 1, [&](float) {
        second->Dispose();
        // Emptying the variable before the call means that the tracker disposes of itself from
        // within its own callback with no handle left in the test.
        std::exchange(first, nullptr)->Dispose();
        for (int i = 0; i < 20; ++i) {
            const auto made = manager->Create_DoMatt_float();
            made->Set_Start(1, 1, Recorder());
            made->Set_need(1);
        }
    });
    first->Set_need(1);

    RunFrames();
    // Trackers made during a frame do not report in that same frame. Later each reports its
    // arrival once, although the local handles are long gone.
    EXPECT_TRUE(heard.empty());
    RunFrames(5);
    EXPECT_EQ(heard.size(), 20u);
}

} // namespace
} // namespace cog
