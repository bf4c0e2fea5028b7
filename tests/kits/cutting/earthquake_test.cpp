/*
 * Raises a round bump in a flat sheet and reads single vertices back, to check its shape over
 * time, what it lifts and how it ends. The fixture boots the quake service and the ground; after
 * Bump, frames must run before HeightAt shows a change.
 */
#include "kits/cutting/cutting_scene.h"
#include "kits/cutting/earthquake.h"
#include "kits/kit_test.h"

namespace cog {
namespace {

/// Ground with a vertex at each whole x and z from -4 to 4.
class EarthquakeTest : public KitTest {
protected:
    EarthquakeTest() {
        BootKit([this](SceneObject& scene) {
            quake = &scene.Add<SplitManager_Earthquake3d>();
            ground = &AddSolid(scene.AddChild("Ground"), primitives::Sheet({8, 8}, 8));
        });
    }

    /// Rises to 3 at x = 1 within a second, and takes nine to settle.
    void Bump() { quake->NewMesh_Anim(*ground, {1, 7, 0}, 2, 3, 10, Curve::Line(0, 1)); }
    // Rows of nine vertices follow one another, so index 40 is the middle of the sheet and x = 1
    // is index 41.
    float HeightAt(int x) const { return ground->Get<MeshHolder>().GetMesh().vertices.at(4 * 9 + 4 + x).y; }

    SplitManager_Earthquake3d* quake = nullptr;
    SceneObject* ground = nullptr;
};

TEST_F(EarthquakeTest, ABumpRisesByItsCurveCarriesWhatLiesOnItAndSettles) {
    SceneObject& crate = engine->Scene().AddChild("Crate");
    crate.SetPosition({1, 0.5f, 0});
    crate.Add<BoxCollider3D>();
    crate.Add<Body3D>().isRotationFrozen = true;
    RunSeconds(3);

    Bump();
    RunSeconds(1);
    EXPECT_NEAR(HeightAt(1), 3, 0.02f);
    // One unit out of a radius of 2 leaves half the height, 3 * (1 - 1/2) = 1.5; x = -1 lies on
    // the radius and stays at 0.
    EXPECT_NEAR(HeightAt(2), 1.5f, 0.02f);
    EXPECT_EQ(HeightAt(-1), 0);
    EXPECT_GT(crate.Position().y, 1.5f);
    RunSeconds(9.1f);
    EXPECT_EQ(HeightAt(1), 0);
}

TEST_F(EarthquakeTest, ASecondBumpTakesTheFirstAsItsRestAndEndsWithItsObject) {
    Bump();
    RunSeconds(1);
    Bump();
    RunSeconds(10.1f);
    EXPECT_NEAR(HeightAt(1), 3, 0.02f);

    Bump();
    ground->Destroy();
    RunFrames(3);
}

TEST_F(EarthquakeTest, APatchLeavesOutWhatTouchesTheEdgeOfItsSquare) {
    SceneObject& patch = engine->Scene().AddChild("Patch", [](SceneObject& object) { AddSolid(object, {}); });
    // The square spans x -1 to 3 and z -3 to 1. Strictly inside lie x 0 to 2 and z -2 to 0, which
    // make four cells of six indices.
    quake->NewMesh(*ground, patch, {1, 7, -1}, 2);
    EXPECT_EQ(patch.Get<MeshHolder>().GetMesh().triangles.size(), 4u * 6);
    EXPECT_EQ(patch.Get<MeshCollider3D>().LocalBounds(), (Bounds{{0, 0, -2}, {2, 0, 0}}));
}

} // namespace
} // namespace cog
