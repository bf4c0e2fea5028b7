/*
 * Fires projectiles at targets of different kinds and checks what becomes of both. The manager
 * takes a bullet from its factory and steers it; a contact leads to an order that depends on the
 * target's kind, after which the bullet may burst, fade, be removed or fly on, and the target may
 * be told where it was hit. Pools hold a single bullet, so a later shot reuses the earlier object
 * and shows whether any old state is left. Bullet2 is a simpler kind that flies straight and ends
 * near its finish.
 */
#include "kits/fire_kit_test.h"
#include "kits/projectiles/bullet2.h"
#include "kits/projectiles/bullets.h"
#include "kits/projectiles/target_bullet.h"

namespace cog {
namespace {

using enum WhereTargetBullet;
using testing::ElementsAre;

/// Remembers where it was hit.
struct Witness : TargetBullet {
    void BulletGoal(Vector3 posBullet, AbstractBullet&) override { hits.push_back(posBullet); }
    std::vector<Vector3> hits;
};

// Builds the same red ball for every variant, so that differences between the tests' results come
// from the bullet component alone.
template <class Variant>
void Ball(SceneObject& object) {
    auto& renderer = AddMesh(object, primitives::Sphere(0.2f, 4), MakeMaterial(colors::red));
    object.Add<SphereCollider3D>().radius = 0.2f;
    object.Add<Body3D>();
    [[maybe_unused]] auto& bullet = object.Add<Variant>();
    if constexpr (std::is_same_v<Variant, Bullet_moreMat_iskra>) {
        bullet._rendererS = {&renderer};
        object.AddChild("Sparks")
            .Add<ParticleEmitter>(ParticleStyle{.rate = 10, .lifetime = 0.1f})
            .playsOnEnable = true;
    }
}

// The mesh hangs on a child so that it can shift against the body, and the tip is a separate
// object that marks where the arrow strikes.
void Arrow(SceneObject& object) {
    auto& collider = object.Add<SphereCollider3D>();
    collider.radius = 0.2f;
    // A trigger reports contacts without being pushed back, which lets the arrow pass through
    // things.
    collider.isTrigger = true;
    object.Add<Body3D>();
    auto& arrow = object.Add<Bullet_strela>();
    arrow.meshChild = &object.AddChild("Mesh");
    arrow._renderer = &AddMesh(*arrow.meshChild, primitives::Box(), MakeMaterial(colors::red));
    // The second material is the one that ColorOf reads, since it takes the last.
    arrow._renderer->SetMaterial(MakeMaterial(colors::red), 1);
    arrow.pointFire = &object.AddChild("Tip");
    arrow.pointFire->SetLocalPosition({0, 0, 0.3f});
}

/// Shots go from `muzzle` along x, at targets whose near face is at x = 4.5.
class BulletTest : public FireKitTest {
protected:
    static constexpr Vector3 muzzle{0, 5, 0}, mark{5, 5, 0}, beyond{8, 5, 0};

    // Can be called several times in a test. Each call boots a new scene and sets manager anew, so
    // targets and bullets must be fetched again afterwards.
    void BootWith(Recipe variant) {
        BootKit([=, this](SceneObject& scene) {
            AddFireBursts(scene);
            AddGround(scene);
            manager = &scene.Add<BulletManager>();
            auto& factory = scene.AddChild("Bullets").Add<BulletFactory>();
            factory.poolSize = 1;
            factory.prefab = {"Bullet", variant};
        });
    }

    /// The collider is on a child, as on any figure of several parts.
    template <class Target = Witness>
    Target& AddTarget(WhereTargetBullet kind, Vector3 position = mark) {
        const auto recipe = [=](SceneObject& object) {
            object.SetLocalPosition(position);
            // Kinematic, so that a hit does not move the target and the expected positions stay
            // valid.
            object.Add<Body3D>().SetKinematic(true);
            object.AddChild("Part").Add<BoxCollider3D>();
            object.Add<Target>().whereTargetBullet = kind;
        };
        return engine->Scene().AddChild("Target", recipe).template Get<Target>();
    }

    SteeredBullet& Shoot(Vector3 finish = beyond, SceneObject* parent = nullptr) {
        manager->Shot(muzzle, finish, parent);
        // The newest bullet is at the end of the list. The cast throws if the variant is not a
        // SteeredBullet.
        return dynamic_cast<SteeredBullet&>(*manager->ListActivBullet.Items().back());
    }

    static Color ColorOf(const AbstractBullet& bullet) {
        return bullet.Object().GetInChildren<MeshRenderer>().Materials().back()->color;
    }

    BulletManager* manager = nullptr;
};

TEST_F(BulletTest, EachVariantReactsToWhatItHits) {
    struct Reaction {
        WhereTargetBullet kind;
        // The flags for bursts and hits are compared with counts, so true stands for exactly one.
        // A removed bullet is expected to keep its colour, as it had no time to fade.
        bool bursts, isRemoved, fades, tells = true;
    };
    const std::vector<Reaction> ball = {{not_, false, false, true},
                                        {needDel, false, true, false},
                                        {ignor, false, false, true},
                                        {enemyStaticElive, true, true, false},
                                        {objectStaticDie, true, true, false}};
    const std::pair<Recipe, std::vector<Reaction>> variants[] = {
        {Ball<Bullet_moreMat>, ball},
        {Ball<Bullet_oneMat>, ball},
        {Ball<Bullet_moreMat_iskra>, ball},
        {Ball<Bullet_granatomet>,
         {{wall, true, true, false}, {ignor, true, true, false}, {needDel, false, true, false}}},
        {Arrow,
         {{wall, false, false, true},
          {needDel, false, true, false},
          {objectStaticElive, true, false, false},
          {objectStaticDie, true, true, false},
          {ignor, false, false, false, false}}},
    };
    for (const auto& [variant, reactions] : variants)
        for (const Reaction& expected : reactions) {
            BootWith(variant);
            const Witness& target = AddTarget(expected.kind);
            const AbstractBullet& bullet = Shoot();
            SCOPED_TRACE(testing::Message() << bullet.Describe() << " on " << int(expected.kind));
            // At 10 units a second a ball of radius 0.2 touches the face at x = 4.5 after about
            // 0.43 seconds, which leaves time for a fade to show.
            RunSeconds(0.6f);
            EXPECT_EQ(Bursts().size(), expected.bursts);
            EXPECT_EQ(manager->ListActivBullet.Count(), !expected.isRemoved);
            EXPECT_EQ(ColorOf(bullet) != colors::red, expected.fades);
            // The sizes are checked as well because Each also accepts an empty list.
            EXPECT_EQ(target.hits.size(), expected.tells);
            EXPECT_THAT(target.hits, testing::Each(IsAt({4.5f, 5, 0}, 0.35f)));
            EXPECT_THAT(Bursts(), testing::Each(IsAt({4.5f, 5, 0}, 0.35f)));
        }
}

TEST_F(BulletTest, AFastShotHitsAThinWallAndOnlyAnArrowGoesThroughWhatIsToBeIgnored) {
    for (const auto& [variant, passesCurtain] :
         {std::pair<Recipe, bool>{Ball<Bullet_oneMat>, false}, {Arrow, true}}) {
        BootWith(variant);
        // At 60 frames a second this is 2.5 units a frame, far more than the 0.05 thickness of the
        // walls, so checking positions once a frame would miss them.
        manager->speed_bullet = 150;
        const Witness& curtain = AddTarget(ignor);
        const Witness& fence = AddTarget(wall, {10, 5, 0});
        for (const Witness* target : {&curtain, &fence})
            target->Object().SetLocalScale({0.05f, 4, 4});
        Shoot({100, 5, 0});
        RunSeconds(0.3f);
        const Witness& hit = passesCurtain ? fence : curtain;
        EXPECT_THAT(hit.hits, ElementsAre(IsAt(hit.Object().Position(), 0.3f)));
        // The ball must stop at the curtain and the arrow must not report it, so one hit is
        // expected in total.
        EXPECT_EQ(curtain.hits.size() + fence.hits.size(), 1u);
    }
}

TEST_F(BulletTest, ArcsToASinkingAimThenLeavesItsCarrierAndFalls) {
    BootWith(Ball<Bullet_moreMat>);
    manager->offset_up = 4;
    manager->speed_down = 0.08f;
    SceneObject& carrier = engine->Scene().AddChild("Carrier");
    const SteeredBullet& bullet = Shoot({10, 5, 0}, &carrier);
    const Body3D& body = bullet.Object().Get<Body3D>();
    // The aim is raised by 4 and has already sunk by one step of 0.08 at launch, hence 3.92.
    EXPECT_THAT(body.velocity, IsAt(glm::normalize(Vector3(10, 3.92f, 0)) * 10.0f));
    RunSeconds(0.8f);
    EXPECT_EQ(bullet.Object().Parent(), &carrier);
    EXPECT_LT(body.velocity.y, 0);
    EXPECT_FALSE(body.usesGravity);

    RunSeconds(3.5f);
    // By now the bullet has left the carrier and lies on the ground, its centre one radius of 0.2
    // above it, faded from red to white.
    EXPECT_EQ(bullet.Object().Parent(), &engine->Scene());
    EXPECT_NEAR(bullet.GetPos().y, 0.2f, 0.05f);
    EXPECT_EQ(ColorOf(bullet), colors::white);
}

TEST_F(BulletTest, ASpentProjectileHeedsOnlyRemovalAndComesBackAsNew) {
    BootWith(Ball<Bullet_moreMat_iskra>);
    // Both targets stand far off the path, so that they can be hit just by the direct calls below.
    Witness& enemy = AddTarget(enemyDinamicElive, {0, 0, 50});
    Witness& bin = AddTarget(needDel, {0, 0, 60});
    SteeredBullet& bullet = Shoot(muzzle);
    const auto& sparks = bullet.Object().GetInChildren<ParticleEmitter>();
    // Ordering the reaction to a wall by hand spends the bullet without a collision.
    bullet.Order(wall);
    RunSeconds(1.7f);
    EXPECT_FALSE(sparks.IsPlaying());

    // A spent bullet ignores the enemy and stays listed. The needDel target removes it but is not
    // told of a hit, and after the removal a further call does nothing.
    manager->BulletHitTarget(bullet, enemy.Object());
    EXPECT_EQ(manager->ListActivBullet.Count(), 1);
    manager->BulletHitTarget(bullet, bin.Object());
    manager->BulletHitTarget(bullet, enemy.Object());
    EXPECT_TRUE(enemy.hits.empty() && bin.hits.empty() && Bursts().empty());

    ASSERT_EQ(&Shoot(), &bullet);
    EXPECT_TRUE(bullet.isActiv && sparks.IsPlaying());
    EXPECT_EQ(ColorOf(bullet), colors::red);
}

TEST_F(BulletTest, ABurstCutsAFadeOffForGood) {
    BootWith(Ball<Bullet_oneMat>);
    SteeredBullet& bullet = Shoot();
    bullet.Order(wall);
    RunSeconds(0.5f);
    // The burst comes while the fade is still running and sends the bullet back to the pool.
    EXPECT_TRUE(bullet.Order(enemyStaticDie));
    ASSERT_EQ(&Shoot({100, 5, 0}), &bullet);
    // Long enough for the old fade to have finished, while the new shot has covered 20 of its 100
    // units.
    RunSeconds(2);
    EXPECT_TRUE(bullet.isActiv);
    EXPECT_EQ(ColorOf(bullet), colors::red);
}

TEST_F(BulletTest, AGrenadeKnocksAwayWhatStandsInItsBlast) {
    BootWith(Ball<Bullet_granatomet>);
    // The scenery has a collider but no target component, and still sets the grenade off, at about
    // x = 4.3.
    engine->Scene().AddChild("Scenery", [](SceneObject& object) {
        object.SetLocalPosition(mark);
        object.Add<BoxCollider3D>();
    });
    // The near box begins 0.9 - 0.5 = 0.4 to the side of the path, beyond the ball's radius of
    // 0.2, so it is the blast that reaches it. The far one begins at 0.7 and is out of reach.
    const auto& near = AddTarget<TargetBullet_fly>(wall, {4.3f, 5, 0.9f}).Object().Get<Body3D>();
    const Witness& far = AddTarget(wall, {4.3f, 5, -1.2f});
    EXPECT_THAT(Shoot().Object().Forward(), IsAt({1, 0, 0}));
    RunSeconds(0.5f);
    EXPECT_EQ(Bursts().size(), 1u);
    EXPECT_FALSE(near.IsKinematic());
    EXPECT_GT(near.velocity.z, 7);
    EXPECT_TRUE(far.hits.empty());
}

TEST_F(BulletTest, AnArrowSticksInItsTargetButPastItsAimHitsNothing) {
    BootWith(Arrow);
    const Witness& enemy = AddTarget(enemyStaticElive);
    auto& arrow = dynamic_cast<Bullet_strela&>(Shoot());
    RunSeconds(1);
    EXPECT_THAT(arrow.Object().Position(), IsAt({4.4f, 5, 0}, 0.15f));
    // The hit is reported at the tip, not at the arrow's own position.
    EXPECT_THAT(enemy.hits, ElementsAre(IsAt(arrow.pointFire->Position())));
    EXPECT_THAT(arrow.meshChild->LocalPosition(), IsAt({0, 0, 0.2f}));

    manager->DelBullet(arrow);
    // This aim lies before the target. Once past it the arrow flies on through the enemy to x = 10
    // without a second hit, and its mesh is back in place from the last use.
    ASSERT_EQ(&Shoot({2, 5, 0}), &arrow);
    EXPECT_THAT(arrow.meshChild->LocalPosition(), IsAt({0, 0, 0}));
    RunSeconds(1);
    EXPECT_THAT(arrow.Object().Position(), IsAt({10, 5, 0}, 0.25f));
    EXPECT_EQ(enemy.hits.size(), 1u);
}

TEST_F(BulletTest, AStraightProjectileEndsOnTheFirstFrameNearItsFinish) {
    SceneObject& scene = BootKit([](SceneObject& root) {
        root.Add<Bullet2Manager>();
        root.AddChild("Pool").Add<Bullet2Factory>().prefab = {
            "Bullet", [](SceneObject& object) { object.Add<Bullet2_std>(); }};
    });
    auto& straight = scene.Get<Bullet2Manager>();
    straight.Shot({1, 0, 0}, {1, 0, 10.25f});
    // Start and finish coincide, so this shot ends within the first frames instead of dividing by
    // its zero length.
    straight.Shot({3, 3, 3}, {3, 3, 3});
    AbstractBullet2& bullet = *straight.ListActivBullet2.Items().front();
    EXPECT_EQ(straight.ListActivBullet2.Count(), 2);
    // At 0.5 units a frame, 19 frames cover 9.5 of the 10.25. The 0.75 left is not yet near
    // enough, but the 0.25 left after the next frame is.
    RunFrames(19);
    EXPECT_THAT(straight.ListActivBullet2.Items(), ElementsAre(&bullet));
    EXPECT_THAT(bullet.Object().Position(), IsAt({1, 0, 9.5f}, 1e-3f));
    RunFrames();
    EXPECT_FALSE(bullet.IsRunning());
    // The bullet has already ended, and reporting a hit for it again must do no harm.
    EXPECT_NO_THROW(straight.Bullet2HitTarget(bullet));
}

} // namespace
} // namespace cog
