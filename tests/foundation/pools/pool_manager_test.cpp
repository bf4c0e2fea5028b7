/*
 * Checks a pool that makes hidden copies of template children, places them when they are taken and
 * hides them when they are given back. Start builds a pool for the element type under test, and
 * Take asks for the same kind at the same point each time, so the tests differ in what happens
 * between taking and returning. Elements with an effect, a trail or a line are also checked for
 * what they do to the component on their child part.
 */
#include "engine/graphics/line_renderer.h"
#include "engine/graphics/trail_renderer.h"
#include "engine/particles/particle_emitter.h"
#include "foundation/pools/pool_elements.h"
#include "support/allocation_counter.h"
#include "support/engine_test.h"

namespace cog {
namespace {

constexpr TypePool kind = TypePool::arrow1;

class PoolManagerTest : public EngineTest {
protected:
    /// A pool of two copies of a rotated template with these components.
    template <class Element, class... Others>
    void Start(int templates = 1) {
        // Each extra component type goes on a child of its own, so the element has to find it
        // below itself and not on its own object.
        const auto recipe = [](SceneObject& object) {
            object.SetLocalEuler({0, 0, 90});
            auto& element = object.Add<Element>();
            element._typePool = kind;
            element._countPool = 2;
            (object.AddChild("Part").Add<Others>(), ...);
        };
        Boot([&](SceneObject& scene) {
            pool = &scene.AddChild("Pool").Add<PoolManager>();
            // A child without an element, which the pool must leave alone.
            pool->Object().AddChild("Not a template");
            for (int i = 0; i < templates; ++i)
                pool->Object().AddChild("Template", recipe);
        });
    }

    SceneObject& Take() { return pool->Get_element(kind, {1, 2, 3}); }

    PoolManager* pool = nullptr;
};

TEST_F(PoolManagerTest, HandsOutTheLastGivenBackAndGrowsByOne) {
    Start<OnePoolElem>();
    // The plain child, the template and two copies make 4. The search below finds no element
    // because they are all inactive.
    EXPECT_EQ(pool->Object().Children().size(), 4);
    EXPECT_EQ(pool->Object().FindInChildren<OnePoolElem>(), nullptr);

    SceneObject& first = Take();
    Take();
    // Both copies are out, so this call adds a fifth child.
    SceneObject& third = Take();
    EXPECT_EQ(pool->Object().Children().size(), 5);
    EXPECT_TRUE(third.IsActiveInHierarchy());
    EXPECT_EQ(first.Position(), Vector3(1, 2, 3));
    // The template is turned by 90 degrees, but a copy is handed out upright.
    EXPECT_EQ(first.Up(), Vector3(0, 1, 0));

    // Moved elsewhere and given back last, it must return under the pool and be the next one out.
    first.SetParent(engine->Scene());
    pool->DoHide(third);
    pool->DoHide(first);
    EXPECT_EQ(first.Parent(), &pool->Object());
    EXPECT_FALSE(first.IsActive());
    EXPECT_EQ(&Take(), &first);

    const AllocationCounter counter;
    pool->DoHide(Take());
    EXPECT_EQ(counter.Count(), 0);
}

TEST_F(PoolManagerTest, ReportsMisuse) {
    // Two templates of the same kind give one error.
    Start<OnePoolElem>(2);
    EXPECT_EQ(TakeErrors().size(), 1);
    EXPECT_THROW(pool->Get_element(TypePool::arrow2, {}), std::out_of_range);
    EXPECT_THROW(pool->DoHide(engine->Scene()), std::out_of_range);
}

TEST_F(PoolManagerTest, AnEffectPlaysAndReturnsInRealTime) {
    Start<PSPoolElem, ParticleEmitter>();
    // With game time stopped the effect must still end, here between 0.9 and 1.1 real seconds.
    Time::SetScale(0);
    SceneObject& effect = Take();
    EXPECT_TRUE(effect.GetInChildren<ParticleEmitter>().IsPlaying());
    RunSeconds(0.9f);
    EXPECT_TRUE(effect.IsActive());
    RunSeconds(0.2f);
    EXPECT_FALSE(effect.IsActive());
}

TEST_F(PoolManagerTest, ATrailComesBackEmpty) {
    Start<TrailPoolElem, TrailRenderer>();
    SceneObject& arrow = Take();
    RunFrames();
    arrow.SetPosition({9, 9, 0});
    RunFrames();
    ASSERT_FALSE(arrow.GetInChildren<TrailRenderer>().Points().empty());
    pool->DoHide(arrow);
    // The copy given back last comes out first, so this is the same trail, and its points must
    // have been cleared.
    EXPECT_TRUE(Take().GetInChildren<TrailRenderer>().Points().empty());
}

TEST_F(PoolManagerTest, ALineJoinsTwoPoints) {
    Start<LinePoolElem, LineRenderer>();
    SceneObject& line = Take();
    line.Get<LinePoolElem>().Set_line(Vector3(1), Vector3(2));
    EXPECT_EQ(line.GetInChildren<LineRenderer>().points, (std::vector{Vector3(1), Vector3(2)}));
}

} // namespace
} // namespace cog
