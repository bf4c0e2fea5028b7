/*
 * Checks a pool of objects lent out by a manager that lists the live ones. Creat takes one from
 * the factory's pool and Del gives it back, after which the same object may serve again, so
 * anything tied to an earlier use must end with that use.
 */
#include "engine/tween/tween.h"
#include "kits/kit_test.h"
#include "kits/pooling/eee.h"

namespace cog {
namespace {

class PoolingTest : public KitTest {
protected:
    PoolingTest() {
        BootKit([this](SceneObject& scene) {
            manager = &scene.Add<EEEManager>();
            home = &scene.AddChild("Pool");
            home->Add<EEEFactory>().PrefabEEE = {"EEE", [](SceneObject& object) { object.Add<EEE>(); }};
        });
    }

    AbstractEEE& Create() {
        manager->Creat();
        // Relies on Creat adding the new object at the end of the list.
        return *manager->ListEEE.Items().back();
    }

    EEEManager* manager = nullptr;
    SceneObject* home = nullptr;
};

TEST_F(PoolingTest, GrowsByOneWhenExhaustedAndTakesEverythingBack) {
    EXPECT_EQ(home->Children().size(), 100u);
    // One more than the 100 made in advance, each moved out of the pool's object so that its
    // return there can be seen.
    for (int i = 0; i < 101; ++i)
        Create().Object().SetParent(engine->Scene());
    EXPECT_EQ(manager->ListEEE.Count(), 101);

    for (AbstractEEE* eee : manager->ListEEE.Items()) {
        EXPECT_TRUE(eee->IsRunning() && eee->pool);
        manager->Del(*eee);
        EXPECT_FALSE(eee->IsRunning() || eee->pool);
    }
    EXPECT_EQ(manager->ListEEE.Count(), 0);
    EXPECT_EQ(home->Children().size(), 101u);
}

TEST_F(PoolingTest, DeletesOnlyWhatIsLiveAndRefusesASecondReturn) {
    // Made by the factory directly, so the manager does not list it and Del leaves it running.
    AbstractEEE& foreign = engine->Scene().Context().Resolve<AbstractEEE::Factory>().Create();
    manager->Del(foreign);
    EXPECT_TRUE(foreign.IsRunning());

    AbstractEEE& eee = Create();
    manager->Del(eee);
    EXPECT_NO_THROW(manager->Del(eee));
    // Del ignores what is no longer listed, but a direct Dispose finds no pool to return to and
    // throws.
    EXPECT_THROW(eee.Dispose(), std::logic_error);
}

TEST_F(PoolingTest, ATimerOfOneUseNeverReachesTheNext) {
    AbstractEEE& eee = Create();
    tween::After(eee.ThisUse(), 1, [&] { manager->Del(eee); });
    manager->Del(eee);
    // Without the same object coming back, the timer would have nothing to hit and the test would
    // show nothing.
    ASSERT_EQ(&Create(), &eee);
    RunSeconds(2);
    EXPECT_TRUE(eee.IsRunning());
}

} // namespace
} // namespace cog
