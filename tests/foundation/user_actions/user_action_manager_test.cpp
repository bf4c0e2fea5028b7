/*
 * Checks that the manager finds one active action per kind by searching the scene, and that it
 * throws for a missing kind or for two active actions of the same kind.
 */
#include "foundation/user_actions/user_action_manager.h"
#include "support/engine_test.h"

namespace cog {
namespace {

struct CardAction : UserAction {
    TypeUserAction Get_TypeUserAction() const override { return TypeUserAction::Card; }
    bool IS_Action() const override { return false; }
};

using UserActionManagerTest = EngineTest;

TEST_F(UserActionManagerTest, RegistersOneActiveActionOfEachKind) {
    SceneObject& scene = Boot([](SceneObject& root) {
        root.Add<UserActionManager>();
        // Inactive at boot, so it does not compete with "Drag" for the same kind.
        root.AddChild("Spare").Add<CardAction>().Object().SetActive(false);
        root.AddChild("Drag").Add<CardAction>();
    });
    auto& actions = scene.Get<IUserActionManager>();
    EXPECT_EQ(actions.Get_UserAction(TypeUserAction::Card).Object().name, "Drag");
    EXPECT_THROW(actions.Get_UserAction(TypeUserAction::not_), std::out_of_range);

    // Now two active actions share a kind, and repeating Init must refuse them.
    scene.FindObject("Spare")->SetActive(true);
    EXPECT_THROW(actions.Init(), std::logic_error);
}

} // namespace
} // namespace cog
