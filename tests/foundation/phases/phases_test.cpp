/*
 * Checks two state machines: a manager that moves between the phase components of a scene, and a
 * game that starts once and ends for good. Phases write a sign and their object's name when they
 * are entered, left or disposed of, and the fixture adds a mark for each change notice, so one
 * string holds the whole sequence. The fixture itself observes both machines.
 */
#include "foundation/phases/game_states.h"
#include "foundation/phases/hod_manager.h"
#include "support/engine_test.h"

namespace cog {
namespace {

/// Phase `N` gives way to phase `N + 1` only.
template <int N>
struct Phase : Hod {
    Phase(std::string& log, bool first) : log(log), first(first) {}

    bool isFirst() const override { return first; }
    bool isPlayGame() const override { return false; }
    void Enter() override { log += "+" + Object().name; }
    void Exit() override { log += "-" + Object().name; }
    void Dispose() override { log += "~" + Object().name; }
    void TrySwichHod(HodKind wanted) override {
        // Decided at compile time, so phases other than the first ignore such requests. Phase<1>
        // also ignores one for its own type.
        if constexpr (N == 1)
            if (wanted.Is<Phase<2>>())
                hodManager->SwitchHod<Phase<2>>();
    }

    std::string& log;
    bool first;
};

class PhasesTest : public EngineTest, public IOnChangeHod, public IOnChangeGameState {
protected:
    void Do(IOnChangeHod::Tag, Hod& current) override { log += "!" + current.Object().name; }
    void Do(IOnChangeGameState::Tag, IGameState& current) override {
        log += dynamic_cast<Win_GameState*>(&current) ? "win " : "other ";
    }

    std::string log;
    ObserverHandleManager observers;
};

TEST_F(PhasesTest, RunsTheActivePhasesOneAtATime) {
    auto& manager = Boot([&](SceneObject& scene) {
                        scene.Add<HodManager>();
                        // Claims to be first and comes first, but is inactive, so the manager
                        // passes it over: neither its start nor its disposal reaches the log.
                        scene.AddChild("x").Add<Phase<1>>(log, true).Object().SetActive(false);
                        scene.AddChild("a").Add<Phase<2>>(log, false);
                        scene.AddChild("b").Add<Phase<1>>(log, true);
                        scene.AddChild("c").Add<Phase<2>>(log, true);
                    }).Get<HodManager>();
    observers.Observe(manager.OnChangeHod, *this);
    RunFrames();

    // A request is put to the current phase, which refuses it. A direct switch asks nobody, but
    // throws when the scene has no phase of that type.
    manager.TrySwichHod<Phase<1>>();
    EXPECT_THROW(manager.SwitchHod<Phase<3>>(), std::logic_error);
    EXPECT_EQ(log, "+b");
    // Both a and c match; the earlier one, a, is taken.
    manager.TrySwichHod<Phase<2>>();
    EXPECT_TRUE(manager.IsCurrentHod<Phase<2>>());
    // Switching to the current phase leaves and enters it again, with another notice.
    manager.SwitchHod<Phase<2>>();
    UnloadScene();
    // Unloading leaves the current phase first and then disposes of the active ones in scene
    // order, c included, although it was never entered.
    EXPECT_EQ(log, "+b-b+a!a-a+a!a-a~a~b~c");
}

TEST_F(PhasesTest, FailsToStartWithoutAFirstPhase) {
    Boot([&](SceneObject& scene) {
        scene.Add<HodManager>();
        scene.AddChild("a").Add<Phase<1>>(log, false);
    });
    // The missing first phase is reported as an error instead of an exception. Nothing was
    // entered, so the log has no exit, only the disposal.
    RunFrames();
    EXPECT_EQ(TakeErrors().size(), 1);
    UnloadScene();
    EXPECT_EQ(log, "~a");
}

TEST_F(PhasesTest, AGameBeginsRunsAndEndsForGood) {
    auto& machine = Boot([](SceneObject& scene) { scene.Add<GameStateMachine>(); }).Get<IGameStateMachine>();
    observers.Observe(machine.OnChangeGameState, *this);
    EXPECT_THROW(machine.CurrentGameState().WinGame(), std::logic_error);

    machine.CurrentGameState().StartGame();
    // The second start changes nothing and sends no notice, hence the single "other " in the log.
    machine.CurrentGameState().StartGame();
    EXPECT_TRUE(machine.data().isGame);
    machine.CurrentGameState().WinGame();
    // After a win both calls are ignored, so the game can neither start again nor turn into a
    // loss.
    machine.CurrentGameState().StartGame();
    machine.CurrentGameState().LostGame();
    EXPECT_FALSE(machine.data().isGame);
    EXPECT_EQ(log, "other win ");
}

} // namespace
} // namespace cog
