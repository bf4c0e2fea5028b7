/*
 * Checks a list of observers that may change while it dispatches, the handles that take observers
 * out of it, and the managers that hold such handles. The first fixture uses bare listeners whose
 * names join into a string, which shows who was called and in what order; a listener can also run
 * one action in the middle of its call. The later tests go through components in a booted engine,
 * where enabling subscribes and disabling or destruction unsubscribes.
 */
#include "foundation/base/abstract_behaviour.h"
#include "foundation/base/abstract_service.h"
#include "support/allocation_counter.h"
#include "support/engine_test.h"

namespace cog {
namespace {

struct IOnPing : Hook<IOnPing> {};
struct IOnPong : Hook<IOnPong> {};

struct Listener final : Tracked, IOnPing {
    Listener(char name, std::string& heard) : name(name), heard(heard) {}

    void Do(IOnPing::Tag) override {
        heard += name;
        // The action is cleared before it runs, so a nested dispatch that reaches this listener
        // again does not start it a second time.
        if (once)
            std::exchange(once, nullptr)();
    }

    char name;
    std::string& heard;
    std::function<void()> once;
    ObserverHandle handle;
};

class ObserverListTest : public testing::Test {
protected:
    ObserverListTest() {
        for (Listener* listener : {&a, &b, &c})
            list.Add(listener->handle, *listener);
    }

    std::string Dispatch() {
        // The listeners share this string, so the result covers one outer dispatch together with
        // those nested in it.
        heard.clear();
        list.Dispatch();
        return heard;
    }

    std::string heard;
    Listener a{'a', heard}, b{'b', heard}, c{'c', heard}, d{'d', heard};
    // Declared last and so destroyed first, while the listeners and their handles still exist. The
    // string comes before the listeners because they hold a reference to it.
    ObserverList<IOnPing> list;
};

TEST_F(ObserverListTest, RemovalMovesTheLastObserverIntoTheGap) {
    // Of a, b, c the last fills place 0, which gives c, b. The handle of c has to learn its new
    // index, or its own disposal would remove the wrong observer.
    a.handle.Dispose();
    EXPECT_EQ(Dispatch(), "cb");
    EXPECT_EQ(c.handle.Index(), 0);
    c.handle.Dispose();
    EXPECT_EQ(Dispatch(), "b");
    b.handle.Dispose();
    EXPECT_EQ(list.ObserverCount(), 0);
}

TEST_F(ObserverListTest, ASpentHandleDoesNotRemoveItsSuccessor) {
    a.handle.Dispose();
    list.Add(d.handle, d);
    // By now the list is c, b, d and place 0 belongs to c. A handle that still acted on its old
    // index would remove c here.
    a.handle.Dispose();
    EXPECT_FALSE(a.handle);
    EXPECT_EQ(Dispatch(), "cbd");
}

TEST_F(ObserverListTest, ADispatchReachesThoseItBeganWith) {
    // Runs while a is being called. The dispatch under way still reaches b and leaves d out; the
    // list itself is already a, c, d, which the next dispatch shows.
    a.once = [&] {
        b.handle.Dispose();
        list.Add(d.handle, d);
    };
    EXPECT_EQ(Dispatch(), "abc");
    EXPECT_EQ(Dispatch(), "acd");
}

TEST_F(ObserverListTest, ANestedDispatchHasItsOwnSnapshotEvenIfItFails) {
    // Removing a turns the list into c, b, and d joins at the end, so the inner dispatch writes
    // "cbd" and fails at d. The outer one keeps its own a, b, c and goes on with c.
    b.once = [&] {
        a.handle.Dispose();
        list.Add(d.handle, d);
        heard += '(';
        EXPECT_THROW(list.Dispatch(), std::runtime_error);
        heard += ')';
    };
    d.once = [] { throw std::runtime_error("failed"); };
    EXPECT_EQ(Dispatch(), "ab(cbd)c");
}

TEST_F(ObserverListTest, TheUntypedAddIgnoresOtherHooks) {
    ObserverList<IOnPong> other;
    // A pointer selects the untyped overload. The listener has no pong hook, so nothing is added
    // and its handle stays empty.
    other.Add(d.handle, &d);
    EXPECT_FALSE(d.handle);
    static_cast<IObserverList&>(list).Add(d.handle, &d);
    EXPECT_EQ(Dispatch(), "abcd");
}

TEST_F(ObserverListTest, ListsAndManagersMayEndInEitherOrder) {
    {
        // Locals go in reverse order: the short-lived list ends with a subscription still open,
        // then the manager ends while the fixture's list lives on and must lose d.
        ObserverHandleManager manager;
        ObserverList<IOnPing> shortLived;
        manager.Observe(d.handle, shortLived, d);
        manager.Observe(list, d);
    }
    // The list behind this handle is gone, so disposal must leave everything else as it is.
    d.handle.Dispose();
    EXPECT_EQ(Dispatch(), "abc");
}

TEST_F(ObserverListTest, SteadyUseAllocatesNothing) {
    ObserverHandleManager manager;
    const auto use = [&] {
        manager.Observe(list, d);
        a.once = [this] { list.Dispatch(); };
        Dispatch();
        manager.Clear();
    };
    // Taken before the first use, which may still grow buffers. Its count above zero proves that
    // the counter notices allocations, so the zero of the second use means something.
    const AllocationCounter sinceColdStart;
    use();
    const AllocationCounter sinceWarm;
    use();
    EXPECT_EQ(sinceWarm.Count(), 0);
    EXPECT_GT(sinceColdStart.Count(), 0);
}

struct ISource {
    virtual ~ISource() = default;
    ObserverList<IOnPing> OnPing;
    ObserverList<IOnPong> OnPong;
};

struct Source : AbstractService<ISource>, ISource {};

struct Subscriber : AbstractBehaviour, IOnPing, IOnPong {
    void OnEnable() override {
        // Ping has no handle of its own and lasts until the component is disabled. Pong gets one,
        // so that it can be dropped alone.
        Observe(source->OnPing);
        Observe(pong, source->OnPong);
    }
    void Do(IOnPing::Tag) override { heard += "ping "; }
    void Do(IOnPong::Tag) override {
        heard += "pong ";
        // Leaves the list from inside its own call, so pong is heard once for each time the
        // component is enabled.
        Unobserve(pong);
    }

    Injected<ISource> source{this};
    ObserverHandle pong;
    std::string heard;
};

using ObservingTest = EngineTest;

TEST_F(ObservingTest, SubscriptionsLastWhileTheComponentIsEnabled) {
    // The subscriber is added before the service it injects, so the test also needs injection not
    // to depend on the order of components.
    SceneObject& scene = Boot([](SceneObject& root) {
        root.Add<Subscriber>();
        root.Add<Source>();
    });
    auto& subscriber = scene.Get<Subscriber>();
    const auto raiseTwice = [&] {
        for (int i = 0; i < 2; ++i) {
            subscriber.source->OnPing.Dispatch();
            subscriber.source->OnPong.Dispatch();
        }
        return std::exchange(subscriber.heard, {});
    };

    EXPECT_EQ(raiseTwice(), "ping pong ping ");
    subscriber.SetEnabled(false);
    EXPECT_EQ(raiseTwice(), "");
    subscriber.SetEnabled(true);
    EXPECT_EQ(raiseTwice(), "ping pong ping ");
    // The service is registered under its interface and not under its own type.
    EXPECT_EQ(scene.Context().TryResolve<Source>(), nullptr);
    // Observing with a component that lacks the hook throws, unlike the untyped Add of a list,
    // which ignores it.
    EXPECT_THROW(scene.Get<Source>().Observe(subscriber.source->OnPing), std::logic_error);
}

TEST_F(ObservingTest, ObserversAndTheirSceneMayGoInTheMiddleOfADispatch) {
    struct Wrecker : Subscriber {
        void Do(IOnPing::Tag) override { wreck(); }
        std::function<void()> wreck;
    };
    SceneObject& scene = Boot({}, [](SceneObject& root) { root.Add<Source>(); });
    const auto& ping = engine->Root().Get<Source>().OnPing;
    auto& wrecker = scene.AddChild("Wrecker").Add<Wrecker>();
    auto& victim = scene.AddChild("Victim").Add<Subscriber>();

    // The victim still hears this ping: it goes later in the frame, and its subscription with it,
    // which leaves the wrecker as the one observer.
    wrecker.wreck = [&] { victim.Object().Destroy(); };
    ping.Dispatch();
    EXPECT_EQ(victim.heard, "ping ");
    RunFrames();
    EXPECT_EQ(ping.ObserverCount(), 1);

    // The list belongs to a service on the root, so it outlives the scene and can be checked after
    // its last observer has gone with it.
    wrecker.wreck = [&] { engine->LoadScene(1); };
    ping.Dispatch();
    RunFrames();
    EXPECT_EQ(ping.ObserverCount(), 0);
}

} // namespace
} // namespace cog
