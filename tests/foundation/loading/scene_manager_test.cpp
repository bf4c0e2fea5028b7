/*
 * Boots an engine with a scene loader on the root and checks the order of its hooks, how it copes
 * with observers that fail or vanish, which requests it refuses, and the cover that hides a
 * switch. Witnesses write the hooks they receive into one shared log, so a single string shows who
 * was called and when. A load is spread over frames, so the tests request one and then run frames
 * or seconds before they look at the scene index.
 */
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "foundation/loading/loading_screen.h"
#include "foundation/loading/scene_load_buttons.h"
#include "support/engine_test.h"

namespace cog {
namespace {

// The begin hook spans a frame, so the log shows whether the loader waits for one observer before
// it calls the next: "begin( ) begin( ) " if it does, overlapping brackets if not.
struct LoadWitness : AbstractBehaviour,
                     IOnBeginSceneLoad,
                     IOnCurrentSceneUnload,
                     IOnSceneLoadProgress,
                     IOnEndSceneLoad {
    explicit LoadWitness(std::string& log) : log(log) {}

    void OnEnable() override {
        Observe(loader->OnBeginSceneLoad);
        Observe(loader->OnCurrentSceneUnload);
        Observe(loader->OnSceneLoadProgress);
        Observe(loader->OnEndSceneLoad);
    }
    Task Do(IOnBeginSceneLoad::Tag) override {
        log += "begin( ";
        co_await NextFrame();
        // Throws after the await, so the failure comes up in a later frame and not inside
        // LoadSceneAsync. The bracket then stays open in the log.
        if (fails)
            throw std::runtime_error("failed");
        log += ") ";
    }
    void Do(IOnCurrentSceneUnload::Tag) override { log += "unload "; }
    void Do(IOnSceneLoadProgress::Tag, float progress) override { log += fmt::format("{} ", progress); }
    Task Do(IOnEndSceneLoad::Tag) override {
        // Writes the scene that is current by then, so "end2" also shows that the hook comes after
        // the switch.
        log += fmt::format("end{} ", Engine::Current().SceneIndex());
        co_return;
    }

    Injected<ISceneManager> loader{this};
    std::string& log;
    bool fails = false;
};

struct Forwarder : Component {
    void OnWake() override { loader->LoadSceneAsync(1); }

    Injected<ISceneManager> loader{this};
};

class SceneManagerTest : public EngineTest {
protected:
    SceneManagerTest() {
        // The manager sits on the root, which outlives the scenes, so this pointer stays good
        // across loads. Indices follow the list: Start is 0, Menu 1, Battle 2 and Forward 3.
        Boot(SceneCatalog{[this](SceneObject& root) { loader = &root.Add<SceneManager>(); },
                          {{"Start"}, {"Menu"}, {"Battle"}, {"Forward", [](SceneObject& scene) {
                                                                 scene.Add<Forwarder>();
                                                             }}}});
    }

    LoadWitness& AddWitness() { return engine->Root().Add<LoadWitness>(log); }

    Image& AddCover() {
        const auto cover = [](SceneObject& object) {
            Image* image = object.Add<LoadingScreen>().image = &object.Add<Image>();
            // Starts clear, so alpha seen later comes from the loading screen.
            image->color = colors::clear;
        };
        return engine->Root().AddChild("Cover", cover).Get<Image>();
    }

    SceneManager* loader = nullptr;
    std::string log;
};

TEST_F(SceneManagerTest, AwaitsItsObserversOneByOne) {
    AddWitness();
    AddWitness();
    loader->LoadSceneAsync("Battle");
    // The first hook runs up to its await inside the call, before a frame has passed.
    EXPECT_EQ(log, "begin( ");
    RunFrames(10);
    EXPECT_EQ(log, "begin( ) begin( ) unload unload 1 1 end2 end2 ");
}

TEST_F(SceneManagerTest, GoesOnPastObserversThatFailOrAreDestroyed) {
    AddWitness().fails = true;
    LoadWitness& goneInItsTurn = AddWitness();
    LoadWitness& goneBeforeItsTurn = AddWitness();
    loader->LoadSceneAsync(1);
    // The second "begin( " in the log comes from the witness that goes while it waits. The third
    // goes before it is reached, so only the first, which failed but still exists, gets the later
    // hooks.
    goneInItsTurn.DestroyComponent();
    goneBeforeItsTurn.DestroyComponent();
    RunFrames(10);
    EXPECT_EQ(log, "begin( begin( unload 1 end1 ");
    EXPECT_EQ(TakeErrors().size(), 1);
}

TEST_F(SceneManagerTest, RefusesRequestsUntilTheSceneIsReplaced) {
    AddWitness();
    loader->LoadSceneAsync(1);
    // Asks for scene 2 in each frame up to the switch. An accepted request would add a second
    // "begin( " to the log or end in scene 2.
    while (engine->SceneIndex() == 0) {
        loader->LoadSceneAsync(2);
        RunFrames();
    }
    RunFrames(10);
    EXPECT_EQ(log, "begin( ) unload 1 end1 ");
}

TEST_F(SceneManagerTest, AMissingSceneIsReportedAndDoesNotBlockLaterLoads) {
    loader->LoadSceneAsync(9);
    EXPECT_EQ(TakeErrors().size(), 1);
    const auto button = [](SceneObject& object) {
        object.Add<Button>();
        object.Add<SceneLoadButton_int>().n_SceneName = 2;
    };
    engine->Scene().AddChild("Go", button).Get<Button>().onClick.Raise();
    RunFrames();
    EXPECT_EQ(engine->SceneIndex(), 2);
}

TEST_F(SceneManagerTest, TheCoverHidesEverySwitchEvenWhenTheNewSceneLoadsAnother) {
    const Image& cover = AddCover();
    loader->LoadSceneAsync("Forward");
    // The checks fall at 0.9, 1.8 and 3.3 seconds: before the first switch, after it with the
    // cover still opaque for the second load, and after that one with the cover clear again.
    RunSeconds(0.9f);
    EXPECT_EQ(engine->SceneIndex(), 0);
    RunSeconds(0.9f);
    EXPECT_EQ(engine->SceneIndex(), 3);
    EXPECT_EQ(cover.color.a, 1);
    RunSeconds(1.5f);
    EXPECT_EQ(engine->SceneIndex(), 1);
    EXPECT_EQ(cover.color.a, 0);
}

} // namespace
} // namespace cog
