/*
 * Checks labels that follow objects in the world, shown on a canvas in pixels. The manager keeps
 * one label per target, moves it on request or on each frame, and removes it along with the
 * target. Its state is on the stack only while there are labels.
 */
#include "feedback/feedback_test.h"
#include "feedback/followers/follower_manager.h"

namespace cog {
namespace {

using namespace theme;
constexpr TypeUIFollower kind = TypeUIFollower::stdInt;

class FollowersTest : public FeedbackTest {
protected:
    FollowersTest() {
        Stage([&](SceneObject& scene) {
            manager = &scene.AddChild("Followers").Add<UIFollowerManager>();
            MakeLayer(manager->Object().AddChild("State"))
                .canvas.Object()
                .AddChild("Label", [](SceneObject& label) {
                    auto& element = label.Add<OneFollowerElem>();
                    element._typeUIFollower = kind;
                    element._countPool = 1;
                    // The label hangs one world unit above its target. One unit is 18 pixels here,
                    // so a target at the origin has its label at (270, 480 + 18).
                    element._offsetMir = {0, 1, 0};
                    element.BindText(Caption(label, "Text", "", font::body));
                });
        });
    }

    std::vector<Text*> Shown() { return manager->Object().FindAllInChildren<Text>(); }

    UIFollowerManager* manager = nullptr;
};

TEST_F(FollowersTest, ALabelMovesWhenAskedOrAlwaysAndGoesWithItsTarget) {
    SceneObject& target = engine->Scene().AddChild("Target");
    manager->CreateUIFollower(target, kind);
    target.SetPosition({5, 0, 0});
    RunFrames();
    // The target has moved by 5 units but the label stays until UpdatePos is called, which then
    // shifts it by 5 * 18 = 90 pixels to 360.
    EXPECT_THAT(manager->GetPosPixel(target), IsAt(Vector2(270, 498)));
    manager->UpdatePos(target);
    EXPECT_THAT(manager->GetPosPixel(target), IsAt(Vector2(360, 498)));

    manager->SetUpdatePosAlways(true);
    target.SetPosition({-5, 0, 0});
    RunFrames();
    EXPECT_THAT(manager->GetPosPixel(target), IsAt(Vector2(180, 498)));

    target.Destroy();
    RunFrames(2);
    EXPECT_TRUE(Shown().empty());
    EXPECT_FALSE(IsPushed("Followers"));
}

TEST_F(FollowersTest, ASecondLabelReplacesTheFirstAndAnchorsAreLentAgain) {
    // Given a point instead of an object, the manager supplies an anchor object to follow and
    // returns it. Asking for another label on that anchor replaces the first, so only one is
    // shown.
    SceneObject& anchor = manager->CreateUIFollower(Vector3(1, 2, 0), kind);
    manager->CreateUIFollower(anchor, kind);
    manager->UpdateParam(anchor, "7", 0);
    ASSERT_EQ(Shown().size(), 1u);
    EXPECT_EQ(Shown()[0]->GetText(), "7");

    manager->DeleteUIFollower(anchor);
    EXPECT_FALSE(IsPushed("Followers"));
    // A target without a label gives the zero position instead of an error.
    EXPECT_EQ(manager->GetPosPixel(anchor), Vector2(0));
    // The addresses are compared: the anchor freed by the deletion is handed out again for the new
    // point.
    EXPECT_EQ(&manager->CreateUIFollower(Vector3(0), kind), &anchor);
}

} // namespace
} // namespace cog
