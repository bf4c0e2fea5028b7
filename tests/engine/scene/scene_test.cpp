/*
 * Drives a booted scene frame by frame and checks the order of component steps, destruction, scene
 * loads, injection, pooling, poses and pointer input. In the tests of order, Diarist components
 * write into the one diary that the fixture owns, and hooks set on them change the tree in the
 * middle of a step. Taking the diary also empties it, so an expectation covers only what happened
 * since the last take.
 */
#include "engine/injection/pool.h"
#include "support/engine_test.h"

namespace cog {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

/// Writes each step it takes into a shared diary, as "object step".
class Diarist : public Component {
public:
    explicit Diarist(std::vector<std::string>& diary) : diary(diary) {}

    void OnWake() override { Note("wake", onWake); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnFrame() override { Note("frame", onFrame); }
    void OnDisable() override { Note("disable", onDisable); }
    void OnDestroy() override { Note("destroy", onDestroy); }
    bool StartsFirst() const override { return startsFirst; }

    std::function<void()> onWake, onFrame, onDisable, onDestroy;
    bool startsFirst = false;

private:
    // The entry goes in before the hook runs, so whatever the hook sets off is noted after the
    // step that caused it.
    void Note(const std::string& step, const std::function<void()>& then = {}) {
        diary.push_back(Object().name + ' ' + step);
        if (then)
            then();
    }

    std::vector<std::string>& diary;
};

// Install reads the id later than Add returns, so a recipe may still set it on the component it
// has just added.
struct Service : Installer {
    void Install(Container& container) override { container.Bind<Service>(*this, id); }
    std::string id;
};

// Without a binding for `service` the build throws, while a missing `spare` only leaves that field
// empty.
struct Client : Component {
    Injected<Service> service{this};
    OptionalInjected<Service> spare{this, "spare"};
};

struct Pooled : Component {
    void OnSpawned(int value, ObjectPool&) { argument = value; }
    void OnDespawned() { argument = 0; }
    int argument = 0;
};

class SceneTest : public EngineTest {
protected:
    // Ending the engine destroys the scene, and its diarists still write as they go. Members of
    // this class are destroyed before those of the base, so without the reset they would write
    // into a diary that is already gone.
    ~SceneTest() override { engine.reset(); }

    Diarist& AddDiarist(SceneObject& parent, std::string name) {
        return parent.AddChild(std::move(name)).Add<Diarist>(diary);
    }
    std::vector<std::string> TakeDiary() { return std::exchange(diary, {}); }

    std::vector<std::string> diary;
};

TEST_F(SceneTest, ASubtreeWakesWhollyBeforeItIsEnabledAndStepsInHierarchyOrder) {
    SceneObject& scene = Boot([&](SceneObject& root) {
        // "late" is a child of "a" and is switched off before the scene wakes, so it stays out of
        // the diary until it is activated below.
        AddDiarist(AddDiarist(root, "a").Object(), "late").Object().SetActive(false);
        Diarist& b = AddDiarist(root, "b");
        b.startsFirst = true;
        // This enables "b" from the wake of "a", when "b" has not woken yet. "b enable" must still
        // come after "b wake", and only once.
        root.FindObject("a")->Get<Diarist>().onWake = [&b] { b.SetEnabled(true); };
    });
    EXPECT_THAT(TakeDiary(), ElementsAre("a wake", "b wake", "a enable", "b enable"));
    RunFrames();
    // `startsFirst` moves only the start of "b" forward; frames keep to the hierarchy, where "a"
    // comes first.
    EXPECT_THAT(TakeDiary(), ElementsAre("b start", "a start", "a frame", "b frame"));
    scene.FindObject("late")->SetActive(true);
    RunFrames();
    EXPECT_THAT(TakeDiary(),
                ElementsAre("late wake", "late enable", "late start", "a frame", "late frame", "b frame"));
}

TEST_F(SceneTest, DestructionWaitsForTheEndOfTheFrameAndReferencesOutliveIt) {
    SceneObject& scene = Boot();
    Diarist& killer = AddDiarist(scene, "a");
    const Ref<Diarist> victim = AddDiarist(scene, "b");
    RunFrames();
    TakeDiary();

    // The hook stays set, so it follows the reference again in the last frame of this test, when
    // its target is dead.
    killer.onFrame = [&] { victim->Object().Destroy(); };
    RunFrames();
    EXPECT_THAT(TakeDiary(), ElementsAre("a frame", "b frame", "b disable", "b destroy"));

    AddDiarist(scene, "takes the freed slot");
    EXPECT_FALSE(victim);
    RunFrames();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Test/a"))) << "following the dead reference is logged";
    EXPECT_EQ(diary.back(), "takes the freed slot frame") << "and the frame goes on";
}

TEST_F(SceneTest, AChildHandedBackByItsDyingParentLivesOn) {
    SceneObject& scene = Boot();
    // The child is moved out once while its parent is being disabled and once while it is being
    // destroyed, the last moments at which it can still be saved.
    for (const auto step : {&Diarist::onDisable, &Diarist::onDestroy}) {
        Diarist& holder = AddDiarist(scene, "holder");
        SceneObject& borrowed = AddDiarist(holder.Object(), "borrowed").Object();
        holder.*step = [&] { borrowed.SetParent(scene); };
        holder.Object().Destroy();
        RunFrames();
        EXPECT_THAT(TakeDiary(), Not(Contains("borrowed destroy")));
        RunFrames();
        EXPECT_THAT(TakeDiary(), ElementsAre("borrowed frame"));
        // Silences this round's child, which would otherwise add a second "borrowed frame" to the
        // next round.
        borrowed.SetActive(false);
    }
}

TEST_F(SceneTest, ALoadReplacesTheSceneAndSparesTheSurvivingContext) {
    Boot([&](SceneObject& root) { AddDiarist(root, "scene"); },
         [&](SceneObject& root) { AddDiarist(root, "kept"); });
    RunFrames();
    TakeDiary();
    const auto load = engine->LoadScene("Empty");
    RunFrames();
    EXPECT_TRUE(load->isDone);
    // The old scene goes before components get their frame, so there is no "scene frame", and the
    // kept context already steps in the same frame.
    EXPECT_THAT(TakeDiary(), ElementsAre("scene disable", "scene destroy", "kept frame"));
    EXPECT_THROW(engine->LoadScene(2), std::out_of_range);
}

// The surviving context binds a Service too, so a client under "inner" could be given either one.
// The client outside gets the surviving one and finds no "spare", because bindings of an inner
// context don't reach outwards.
TEST_F(SceneTest, TheNearestContextWinsAndCopiesAreInjectedToo) {
    SceneObject& scene = Boot(
        [](SceneObject& root) {
            root.AddChild("outside").Add<Client>();
            SceneObject& inner = root.AddChild("inner");
            inner.MakeContext();
            inner.AddChild("inside", [](SceneObject& object) { object.Add<Client>(); });
            inner.AddChild("service").Add<Service>();
            inner.Add<Service>().id = "spare";
        },
        [](SceneObject& root) { root.Add<Service>(); });

    const Client& outside = scene.FindObject("outside")->Get<Client>();
    EXPECT_EQ(outside.service.Get(), engine->Root().Find<Service>());
    EXPECT_FALSE(outside.spare);

    const SceneObject& inside = *scene.FindObject("inside");
    const Client& copy = inside.Context().Instantiate(inside.AsTemplate()).Get<Client>();
    EXPECT_EQ(copy.service->Object().name, "service");
    EXPECT_EQ(copy.spare->Object().name, "inner");
}

TEST_F(SceneTest, AMissingBindingNamesBothTypes) {
    EXPECT_THAT([&] { Boot([](SceneObject& root) { root.Add<Client>(); }); },
                testing::ThrowsMessage<std::logic_error>(AllOf(HasSubstr("Client"), HasSubstr("Service"))));
}

// The second Create comes while the first item is still out, so the pool has to hold two, and both
// count as free once returned. Moving the first item away beforehand shows that Despawn also puts
// it back under the pool and deactivates it.
TEST_F(SceneTest, APoolGrowsByUseAndRefusesASecondReturn) {
    using Factory = PooledFactory<Pooled, int>;
    SceneObject& scene = Boot([](SceneObject& root) {
        root.AddChild("pool").Add<PoolInstaller<Factory, 1>>().prefab = {
            "item", [](SceneObject& item) { item.Add<Pooled>(); }};
    });
    auto& factory = scene.Context().Resolve<Factory>();
    Pooled& first = factory.Create(1);
    Pooled& second = factory.Create(2);
    EXPECT_EQ(second.argument, 2);

    first.Object().SetParent(scene);
    factory.Despawn(first);
    factory.Despawn(second);
    EXPECT_EQ(factory.FreeCount(), 2);
    EXPECT_EQ(first.Object().Parent()->name, "pool");
    EXPECT_FALSE(first.Object().IsActive());
    EXPECT_THROW(factory.Despawn(first), std::logic_error);
}

TEST_F(SceneTest, WorldPosesFollowTheParentAndSurviveReparenting) {
    SceneObject& scene = Boot();
    SceneObject& parent = scene.AddChild("parent");
    SceneObject& child = parent.AddChild("child");
    child.SetLocalPosition({1, 0, 0});
    EXPECT_EQ(child.Position(), Vector3(1, 0, 0));

    parent.SetLocalEuler({0, 0, 90});
    parent.SetLocalScale(2);
    // The parent's turn takes (1, 0, 0) to (0, 1, 0) and its scale makes that (0, 2, 0). Under the
    // unturned, unscaled scene the same pose needs those numbers as local values, and a local
    // scale of 2.
    EXPECT_LT(glm::distance(child.Position(), Vector3(0, 2, 0)), 1e-5f);
    child.SetParent(scene);
    EXPECT_LT(glm::distance(child.LocalPosition(), Vector3(0, 2, 0)), 1e-5f);
    EXPECT_EQ(child.LocalScale(), Vector3(2));

    // One rotation can be written as several sets of angles. The set given must come back, with
    // 300 and not -60.
    child.SetEuler({20, 130, 300});
    EXPECT_LT(glm::distance(child.Euler(), Vector3(20, 130, 300)), 1e-3f);
}

// All three events arrive before a frame runs. They are handed out one a frame, since a press and
// release merged into one frame would hide the flick from components that look at the pointer once
// a frame.
TEST_F(SceneTest, AFlickBetweenTwoFramesIsSeenAsPressMoveAndRelease) {
    Boot();
    engine->input.PressPointer({1, 1});
    engine->input.MovePointer({5, 5});
    engine->input.ReleasePointer();
    const Pointer& pointer = engine->input.GetPointer();
    RunFrames();
    EXPECT_TRUE(pointer.wasPressed && pointer.position == Vector2(1, 1));
    RunFrames();
    EXPECT_TRUE(pointer.isHeld && pointer.position == Vector2(5, 5));
    RunFrames();
    EXPECT_TRUE(pointer.wasReleased);
}

} // namespace
} // namespace cog
