/*
 * Drops, pushes and shoots bodies in a 3D world and checks where they come to rest and which
 * contacts and triggers they report. Place makes an object with a collider, Drop gives that object
 * a body, and Record adds the names an event passes on to one shared list. The remaining tests
 * cover layers that ignore each other and sphere queries.
 */
#include "engine/mesh/primitives.h"
#include "engine/physics3d/physics3d.h"
#include "support/engine_test.h"
#include "support/near.h"

namespace cog {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Physics3DTest : public EngineTest {
protected:
    Physics3DTest() {
        Boot();
        // The scene must be booted before anything can be placed in it. With a height of 1 and its
        // centre at -0.5, the ground has its top at y = 0.
        ground = &Place<BoxCollider3D>("Ground", {0, -0.5f, 0});
        ground->size = {100, 1, 100};
    }

    template <class Shape>
    Shape& Place(std::string name, Vector3 position) {
        SceneObject& object = engine->Scene().AddChild(std::move(name));
        object.SetPosition(position);
        return object.Add<Shape>();
    }

    static Body3D& Drop(Collider3D& collider) { return collider.Object().Add<Body3D>(); }

    void Record(Event<Collider3D&>& event) {
        // The scene's root owns the handler, so it does not depend on any of the colliding
        // objects.
        event.Add(engine->Scene(), [this](Collider3D& other) { heard.push_back(other.Object().name); });
    }

    BoxCollider3D* ground = nullptr;
    std::vector<std::string> heard;
};

TEST_F(Physics3DTest, EveryShapeLandsOnceAndComesToAFullStop) {
    auto& sheet = Place<MeshCollider3D>("Sheet", {0, 1, 0});
    sheet.SetMesh(primitives::Sheet({20, 20}, 3));
    auto& hull = Place<MeshCollider3D>("Hull", {2, 3, 1});
    hull.SetMesh(primitives::Box());
    auto& scaled = Place<BoxCollider3D>("Box", {-2, 3, 1});
    // Half a unit doubled by the scale gives the same 1 unit as the other shapes, so all three
    // rest at the same height.
    scaled.size = Vector3(0.5f);
    scaled.Object().SetLocalScale(2);
    const std::vector<Body3D*> bodies{&Drop(hull), &Drop(scaled),
                                      &Drop(Place<SphereCollider3D>("Ball", {0, 3, 1}))};
    Record(sheet.onContact);

    RunSeconds(5);
    // Each name may appear once only: a body that settles or trembles on the sheet must not count
    // as landing again.
    EXPECT_THAT(heard, testing::UnorderedElementsAre("Hull", "Box", "Ball"));
    for (const Body3D* body : bodies) {
        EXPECT_NEAR(body->Object().Position().y, 1.5f, 0.05f) << body->Describe();
        // The comparison is exact, so a resting body must truly stop and not creep on at a tiny
        // speed.
        EXPECT_EQ(body->velocity, Vector3(0)) << body->Describe();
    }

    // Bodies at rest have to notice that their support is gone and fall the last unit to the
    // ground.
    sheet.Object().Destroy();
    RunSeconds(2);
    for (const Body3D* body : bodies)
        EXPECT_NEAR(body->Object().Position().y, 0.5f, 0.05f) << body->Describe();
}

TEST_F(Physics3DTest, ImpulsesCountMassAndFrictionFollowsTheMaterial) {
    auto& ice = Place<BoxCollider3D>("Ice", {0, 0.5f, 0});
    ice.material.friction = 0;
    Body3D& slider = Drop(ice);
    Body3D& scraper = Drop(Place<BoxCollider3D>("Wood", {3, 0.5f, 0}));
    for (Body3D* body : {&slider, &scraper}) {
        body->mass = 2;
        // An impulse of 8 on a mass of 2 gives a speed of 4.
        body->AddImpulse({0, 0, 8});
    }
    RunSeconds(2);
    EXPECT_THAT(slider.velocity, IsAt({0, 0, 4}, 0.05f));
    // Friction stops a body after v * v / (2 * friction * g), here 16 / (2 * 0.6 * 9.81), about
    // 1.36 units. The mass cancels out.
    EXPECT_NEAR(scraper.Object().Position().z, 4 * 4 / (2 * 0.6f * 9.81f), 0.2f);
}

TEST_F(Physics3DTest, AKinematicBodyStaysPutAndPushesOthers) {
    Body3D& pusher = Drop(Place<BoxCollider3D>("Pusher", {0, 0.7f, 0}));
    pusher.SetKinematic(true);
    // A kinematic body ignores impulses just as it ignores gravity, so it stays at 0.7 above the
    // ground.
    pusher.AddImpulse({0, 50, 0});
    Body3D& crate = Drop(Place<BoxCollider3D>("Crate", {1.5f, 0.5f, 0}));
    RunSeconds(3);
    for (int i = 0; i < 100; ++i) {
        // A hundred moves of 0.03 bring the pusher to x = 3 and its face to 3.5, which puts the
        // crate's centre at about 4.
        pusher.Object().SetPosition(pusher.Object().Position() + Vector3(0.03f, 0, 0));
        RunFrames();
    }
    EXPECT_THAT(pusher.Object().Position(), IsAt({3, 0.7f, 0}));
    EXPECT_GT(crate.Object().Position().x, 3.9f);
}

TEST_F(Physics3DTest, ABodyHearsOfItsChildCollidersAndMayLeaveInsideTheCallback) {
    SceneObject& object = engine->Scene().AddChild("Shell");
    Body3D& body = object.Add<Body3D>();
    auto& tip = Place<SphereCollider3D>("Tip", {0, -1, 0});
    // The parent is still at the origin, so the tip hangs 1 unit below it and is the first part to
    // reach the ground.
    tip.Object().SetParent(object);
    Place<BoxCollider3D>("Tail", {0, 1, 0}).Object().SetParent(object);
    Record(ground->onContact);
    Record(body.onContact);
    // Added after the recording handler, so the contact is noted before the object switches itself
    // off.
    body.onContact.Add(body, [&](Collider3D&) { object.SetActive(false); });

    for (int shot = 0; shot < 2; ++shot) {
        heard.clear();
        object.SetPosition({0, 3, 0});
        object.SetActive(true);
        RunSeconds(1);
        // The ground hears of the child collider that touched it, not of the object with the body.
        // The second shot shows that a body switched off inside its own callback can be used
        // again.
        EXPECT_THAT(heard, testing::UnorderedElementsAre("Tip", "Ground"));
    }
}

TEST_F(Physics3DTest, ATriggerReportsEachEntryAndStopsNothing) {
    auto& zone = Place<BoxCollider3D>("Zone", {0, 3, 0});
    zone.isTrigger = true;
    zone.size = Vector3(3);
    Body3D& ball = Drop(Place<SphereCollider3D>("Ball", {0, 6, 0}));
    Record(zone.onTriggerEnter);
    Record(ball.onTriggerEnter);
    RunSeconds(2);
    // The trigger is told before the body that entered it. The ball passes through and ends below
    // the zone, whose lower side is at 1.5.
    EXPECT_THAT(heard, ElementsAre("Ball", "Zone"));
    EXPECT_NEAR(ball.Object().Position().y, 0.5f, 0.05f);

    // Having left the zone, the ball counts as entering anew, which adds two more reports.
    ball.Object().SetPosition({0, 3, 0});
    RunFrames(3);
    EXPECT_EQ(heard.size(), 4u);
}

TEST_F(Physics3DTest, AFastBodyOfAnyShapeStopsAtAThinSurface) {
    auto& sheet = Place<MeshCollider3D>("Sheet", {0, 10, 0});
    sheet.SetMesh(primitives::Sheet({20, 20}, 3));
    auto& pane = Place<BoxCollider3D>("Pane", {30, 10, 0});
    pane.size = {20, 0.05f, 20};
    // The sheet has no body at all while the pane has a kinematic one, so both kinds of obstacle
    // are tried.
    Drop(pane).SetKinematic(true);

    for (Collider3D* surface : std::array<Collider3D*, 2>{&sheet, &pane}) {
        heard.clear();
        Record(surface->onContact);
        const Vector3 above = surface->Object().Position() + Vector3(0, 7, 1);
        auto& hull = Place<MeshCollider3D>("Hull", above + Vector3(2, 0, 0));
        hull.SetMesh(primitives::Box());
        const std::array bodies{&Drop(hull), &Drop(Place<BoxCollider3D>("Box", above - Vector3(2, 0, 0))),
                                &Drop(Place<SphereCollider3D>("Ball", above))};
        for (Body3D* body : bodies) {
            body->Object().SetLocalScale(0.3f);
            // At this speed the 7 units to the surface take 0.035 s, and a body that slipped
            // through would soon be far below.
            body->velocity = {0, -200, 0};
        }
        RunSeconds(0.5f);
        // A superset is enough, as a body may bounce and touch the surface more than once.
        EXPECT_THAT(heard, testing::IsSupersetOf({"Hull", "Box", "Ball"})) << surface->Describe();
        for (const Body3D* body : bodies)
            EXPECT_GT(body->Object().Position().y, 10) << body->Describe() << " on " << surface->Describe();
    }
}

TEST_F(Physics3DTest, AFastBodyIsNotHeldBackByTheGroundItSlidesOnNorByItsFollower) {
    ground->material.friction = 0;
    // Box and ball reach 0.5 each way, so 1.2 between the centres leaves a gap of 0.2. The
    // follower would run into the leader if either were slowed.
    const std::array bodies{&Drop(Place<BoxCollider3D>("Leader", {-40, 0.5f, 0})),
                            &Drop(Place<SphereCollider3D>("Follower", {-41.2f, 0.5f, 0}))};
    for (Body3D* body : bodies)
        body->velocity = {150, 0, 0};
    RunSeconds(0.51f);
    // Half a second at 150 is 75 units: -40 becomes 35 and -41.2 becomes 33.8.
    EXPECT_NEAR(bodies[0]->Object().Position().x, 35, 0.1f);
    EXPECT_NEAR(bodies[1]->Object().Position().x, 33.8f, 0.1f);
}

TEST_F(Physics3DTest, SeparatedLayersPassThroughEachOther) {
    Body3D& ghost = Drop(Place<SphereCollider3D>("Ghost", {0, 1, 0}));
    ghost.Object().layer = 31;
    Physics3D::Current().SeparateLayers(0, 31);
    ghost.velocity = {0, -100, 0};
    RunSeconds(0.11f);
    // About 0.1 s of movement at 100 takes the ball from 1 to -9, far below the ground's top at 0.
    // The ground stays on layer 0.
    EXPECT_LT(ghost.Object().Position().y, -8.9f);
}

TEST_F(Physics3DTest, ASphereQueryFindsWhatOverlapsNowOnItsLayers) {
    auto& zone = Place<BoxCollider3D>("Zone", {1, 5, 0});
    zone.isTrigger = true;
    zone.Object().layer = 6;
    auto& ball = Place<SphereCollider3D>("Ball", {0, 5, 0});
    // Its bounds overlap those of the query, but it does not.
    Place<SphereCollider3D>("Corner", {1.2f, 6.2f, 1.2f});

    Physics3D& physics = Physics3D::Current();
    std::array<Collider3D*, 4> found;
    // Triggers are found as well as solid colliders, and no frame has to run before the query.
    EXPECT_THAT(physics.OverlapSphere({0, 5, 0}, 1, found), ElementsAre(&zone, &ball));
    // The span limits the number of results: with room for one, the search ends with the zone.
    EXPECT_THAT(physics.OverlapSphere({0, 5, 0}, 1, std::span(found).first(1)), ElementsAre(&zone));
    // The radius of 9 takes in the ground and both balls, so only the mask keeps them out.
    EXPECT_THAT(physics.OverlapSphere({0, 5, 0}, 9, found, Physics3D::MaskOf(6)), ElementsAre(&zone));
    zone.Object().SetActive(false);
    ball.Object().SetPosition({9, 9, 9});
    // Neither change is followed by a frame, so the query itself has to take account of the object
    // switched off and the one moved away.
    EXPECT_THAT(physics.OverlapSphere({0, 5, 0}, 1, found), IsEmpty());
}

} // namespace
} // namespace cog
