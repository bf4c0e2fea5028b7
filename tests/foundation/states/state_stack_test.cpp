/*
 * Checks a stack of scene states: which are shown, which is topmost, which get updates or only the
 * pause hook, and how canvases follow. Each state has a witness that writes the state's name and
 * the hook into one of two shared logs, one for notices and one for the passes of a frame. A push
 * or pop shows or hides at once, but the news of a new topmost state waits for the next pass, so
 * tests run a frame before they look for it.
 */
#include "engine/graphics/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "foundation/states/canvas_animator.h"
#include "foundation/states/canvas_controller.h"
#include "foundation/states/state_buttons.h"
#include "support/allocation_counter.h"
#include "support/engine_test.h"

namespace cog {
namespace {

/// Writes its state's notices, and the hooks of its passes, into two logs.
struct Witness : AbstractBehaviour,
                 IOnUpdate,
                 IOnUpdateDuringPause,
                 IOnFixedUpdate,
                 IOnLateUpdate,
                 IOnRareUpdate,
                 IOnStateActivate,
                 IOnStateDeactivate,
                 IOnStateBecomeTopmost,
                 IOnStateResignTopmost,
                 IOnStateSortingOrderChanged {
    Witness(std::string& notices, std::string& passes) : notices(notices), passes(passes) {}

    void OnEnable() override {
        Observe(state->OnUpdate);
        Observe(state->OnUpdateDuringPause);
        Observe(state->OnFixedUpdate);
        Observe(state->OnLateUpdate);
        Observe(state->OnRareUpdate);
        Observe(state->OnActivate);
        Observe(state->OnDeactivate);
        Observe(state->OnBecomeTopmost);
        Observe(state->OnResignTopmost);
        Observe(state->OnSortingOrderChanged);
    }

    void Do(IOnUpdate::Tag, float) override {
        Note(passes, "update");
        // Cleared before it runs, so the action changes the stack once, in the middle of a pass.
        if (onNextUpdate)
            std::exchange(onNextUpdate, nullptr)();
    }
    void Do(IOnUpdateDuringPause::Tag, float) override { Note(passes, "pause"); }
    void Do(IOnFixedUpdate::Tag) override { Note(passes, "fixed"); }
    void Do(IOnLateUpdate::Tag, float) override { Note(passes, "late"); }
    void Do(IOnRareUpdate::Tag, float) override { Note(passes, "rare"); }
    void Do(IOnStateActivate::Tag) override { Note(notices, "show"); }
    void Do(IOnStateDeactivate::Tag) override { Note(notices, "hide"); }
    void Do(IOnStateBecomeTopmost::Tag) override { Note(notices, "top"); }
    void Do(IOnStateResignTopmost::Tag) override { Note(notices, "resign"); }
    void Do(IOnStateSortingOrderChanged::Tag, int order) override { Note(notices, std::to_string(order)); }

    void Note(std::string& log, std::string_view what) {
        log.append(Object().name).append(":").append(what) += ' ';
    }

    Injected<ISceneState> state{this};
    std::string& notices;
    std::string& passes;
    std::function<void()> onNextUpdate;
};

class StateStackTest : public EngineTest {
protected:
    /// States A to D, of which A and B are the initial ones.
    void Start(Recipe more = {}) {
        Boot([&](SceneObject& scene) {
            stack = &scene.Add<SceneStateManager>();
            for (auto [state, name] : {std::pair{&a, "A"}, {&b, "B"}, {&c, "C"}, {&d, "D"}}) {
                SceneObject& object = scene.AddChild(name);
                // Gives the state a context of its own, so that the witness injects the state
                // beside it and not one of the other three.
                object.MakeContext();
                *state = &object.Add<SceneState>();
                object.Add<Witness>(notices, passes);
            }
            stack->InitialStates = {a, b};
            // Runs once the four states exist, so an extra recipe may use the pointers to them.
            if (more)
                more(scene);
        });
        // Lets the first pass send the notices about the initial states.
        Frame();
    }

    // Ends the engine while the logs still exist. It belongs to the base class and would otherwise
    // outlive them, and witnesses could write into destroyed strings as the scene goes.
    ~StateStackTest() override { engine.reset(); }

    /// The hooks of one frame; a frame of no time has neither physics nor a rare pass.
    std::string Frame(float seconds = 0) {
        passes.clear();
        engine->RunFrame(seconds);
        return passes;
    }

    std::string TakeNotices() { return std::exchange(notices, {}); }

    SceneStateManager* stack = nullptr;
    SceneState *a = nullptr, *b = nullptr, *c = nullptr, *d = nullptr;
    std::string notices;
    std::string passes;
};

TEST_F(StateStackTest, VisibilityChangesAtOnceAndTheRestAtTheNextPass) {
    Start();
    // The number is the place in the stack, counted from 0. A stays at 0 and gets no notice.
    EXPECT_EQ(TakeNotices(), "A:show B:show B:top B:1 ");

    stack->Push(*c);
    EXPECT_EQ(TakeNotices(), "C:show ");
    Frame();
    EXPECT_EQ(TakeNotices(), "C:top B:resign C:2 ");

    stack->Pop(*c);
    EXPECT_EQ(TakeNotices(), "C:resign C:hide ");
    // C resigned as it was popped, but B takes over only with the next pass, so in between no
    // state is current.
    EXPECT_EQ(stack->CurrentState(), nullptr);
    Frame();
    EXPECT_EQ(TakeNotices(), "B:top ");

    // Pushed and popped between two passes, D is shown and hidden but never topmost. Bringing a
    // state to the top that is not in the stack does nothing.
    stack->Push(*d);
    stack->Pop(*d);
    stack->GoTop(*d);
    Frame();
    EXPECT_EQ(TakeNotices(), "D:show D:hide ");
}

TEST_F(StateStackTest, GoTopSwapsAndPushMayInsert) {
    Start();
    stack->Push(*d);
    // Inserting at 2 gives A, B, C, D. GoTop then swaps B with D, which gives A, D, C, B, and the
    // passes run from the top down.
    stack->Push(*c, 2);
    stack->GoTop(*b);
    EXPECT_EQ(Frame(), "B:update C:pause D:pause A:pause B:late ");
    EXPECT_THROW(stack->Push(*c, 5), std::out_of_range);
}

TEST_F(StateStackTest, UpdatesReachDownAsFarAsTheStatesAllow) {
    Start();
    stack->Push(*c);
    // C lets updates through to B, but B does not pass them on, so A gets the pause hook. A's own
    // flag has nothing below it to reach.
    c->updateParentState = true;
    a->updateParentState = true;
    Frame(0.09f);
    // The two frames add up to 0.11 seconds, past the tenth of a second at which a rare pass is
    // due.
    EXPECT_EQ(Frame(0.02f), "C:fixed B:fixed C:update B:update A:pause C:rare B:rare C:late B:late ");
}

TEST_F(StateStackTest, APassWalksTheStackItBeganWith) {
    Start();
    // The update pass under way still reaches A, which has been popped, and leaves out C. The late
    // pass of the same frame already walks the new stack, where C is on top.
    b->Object().Get<Witness>().onNextUpdate = [&] {
        stack->Pop(*a);
        stack->Push(*c);
    };
    EXPECT_EQ(Frame(), "B:update A:pause C:late ");
}

TEST_F(StateStackTest, ALongFrameIsPaidOffOneRareUpdateAtATime) {
    Start();
    std::vector<bool> fired;
    // 0.33 seconds owe three rare passes, and each frame pays one. The fourth frame ends at 0.36,
    // before the next is due at 0.4.
    for (float seconds : {0.33f, 0.01f, 0.01f, 0.01f})
        fired.push_back(Frame(seconds).find("rare") != std::string::npos);
    EXPECT_THAT(fired, testing::ElementsAre(true, true, true, false));
}

TEST_F(StateStackTest, ADestroyedStateLeavesTheStack) {
    Start();
    b->Object().Destroy();
    // The state goes during this frame, so the hooks are compared in the one after it.
    Frame();
    EXPECT_EQ(Frame(), "A:update A:late ");
    EXPECT_TRUE(a->IsTopmost());
}

TEST_F(StateStackTest, PassesAllocateNothing) {
    Start();
    // Keeps the log itself from growing while allocations are counted. The run before the counter
    // lets the buffers of the passes reach their size.
    passes.reserve(10'000);
    RunSeconds(0.2f);
    const AllocationCounter counter;
    RunSeconds(0.5f);
    EXPECT_EQ(counter.Count(), 0);
}

class CanvasControllerTest : public StateStackTest {
protected:
    /// Makes state C a window with a button that closes it, and gives B a button that opens it.
    void AddWindow(SceneObject& scene) {
        SceneObject& window = c->Object();
        auto& controller = window.Add<CanvasController>();
        controller.Canvas = canvas = &window.Add<Canvas>(RenderMode::ScreenCamera);
        controller.CanvasGroup = group = &window.Add<CanvasGroup>();
        controller.EditorCamera = canvas->camera = scene.AddChild("Camera").Add<Camera>();
        SceneObject& close = window.AddChild("Close");
        close.Add<Button>();
        // Names no state: it closes whichever is current, here the window it belongs to.
        close.Add<PopCurrentStateButton>();

        b->Object().Add<Canvas>();
        SceneObject& open = b->Object().AddChild("Open");
        open.Add<Button>();
        open.Add<PushStateButton>().State = c;
    }

    void TapCentre() {
        // The same tap opens and closes the window, since it lands on whichever button is
        // reachable: the one of B while the window is hidden, then the one inside the window.
        Tap(ScreenSize() / 2.0f);
        RunFrames();
    }

    Canvas* canvas = nullptr;
    CanvasGroup* group = nullptr;
};

TEST_F(CanvasControllerTest, TheCanvasFollowsItsState) {
    Start([&](SceneObject& scene) { AddWindow(scene); });
    EXPECT_EQ(group->alpha, 0);
    // The canvas was made for a camera, but by now it draws as an overlay and no camera is the
    // main one.
    EXPECT_EQ(canvas->renderMode, RenderMode::ScreenOverlay);
    EXPECT_EQ(Camera::Main(), nullptr);

    TapCentre();
    EXPECT_EQ(group->alpha, 1);
    // The canvas takes the state's place in the stack as its sorting order.
    EXPECT_EQ(canvas->sortingOrder, 2);

    TapCentre();
    EXPECT_EQ(group->alpha, 0);
    // An invisible window that still caught taps would block the button of B below it.
    EXPECT_FALSE(group->blocksRaycasts);
}

TEST_F(CanvasControllerTest, TheLaterFadeWins) {
    Start([&](SceneObject& scene) {
        AddWindow(scene);
        scene.Add<FadeCanvasAnimator>().DisappearDuration = 0.1f;
    });
    stack->Push(*c);
    RunSeconds(0.5f);
    EXPECT_NEAR(group->alpha, 0.75f, 0.05f);
    // The window is still fading in. Its fade-out takes 0.1 seconds, so if the first fade went on
    // beside it, alpha would climb again after reaching 0.
    stack->Pop(*c);
    RunSeconds(1);
    EXPECT_EQ(group->alpha, 0);
}

} // namespace
} // namespace cog
