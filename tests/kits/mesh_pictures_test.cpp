// Each test checks that its kit's work shows on the screen, and leaves a picture for a person to look at.

#include "engine/graphics/camera.h"
#include "engine/mesh/mesh_scene.h"
#include "kits/cutting/cutting_scene.h"
#include "kits/cutting/earthquake.h"
#include "kits/floors/sand_manager.h"
#include "kits/floors/sea_manager.h"
#include "kits/fracture/fracture_scene.h"
#include "kits/kit_test.h"
#include "support/screenshot.h"

namespace cog {
namespace {

// Each test boots a view, takes a picture, lets the kit do its work and requires more than 5
// percent of the pixels to differ. Whatever is not the kit's own work has to be in place before
// the first picture, or it would count as change.
class MeshPicturesTest : public KitTest {
protected:
    // Set before any test boots its scene, so that both pictures of a test have this size.
    MeshPicturesTest() { platform.screenSize = {720, 540}; }

    /// Boots a scene whose camera looks at `focus` from `eye`.
    SceneObject& BootView(Vector3 eye, Vector3 focus, const Recipe& recipe) {
        return BootKit([=](SceneObject& scene) {
            auto& camera = scene.AddChild("Camera").Add<Camera>();
            camera.projection = Camera::Projection::Perspective;
            camera.fieldOfView = 45;
            // The widest floor, the 2000-wide sheet under the sand, has its farthest corner about
            // 1630 from that test's camera, so it is not clipped.
            camera.farDistance = 3000;
            camera.background = Color::Hex(0xA9D6F5);
            camera.Object().SetPosition(eye);
            // The direction must not be zero, so eye and focus have to differ.
            camera.Object().SetRotation(LookRotation(focus - eye));
            recipe(scene);
        });
    }

    // Returns the object rather than the renderer that AddMesh gives, since the floor managers are
    // handed objects. The main parts start from an empty mesh, so what shows there does not come
    // from this helper.
    static SceneObject& AddFloorPart(SceneObject& scene, Mesh mesh, Color color) {
        return AddMesh(scene.AddChild("Floor"), std::move(mesh), MakeMaterial(color)).Object();
    }

    /// Gentle slopes show best in a low sun.
    void LowerTheSun() { engine->Get<MeshScene>().sunDirection = {0.9f, -0.4f, 0.1f}; }

    /// Keeps the picture, and says how much of it differs from `before`.
    static float ChangedShare(const Screenshot& before, std::string_view name) {
        // The picture is saved before anything is compared, so it is there to look at even when
        // the check fails.
        const Screenshot after = SaveScreenshot(name);
        float changed = 0;
        for (int x = 0; x < after.Size().x; ++x)
            for (int y = 0; y < after.Size().y; ++y)
                changed += before.At({x, y}) != after.At({x, y});
        // Both pictures must be equally large, as `before` is read at the coordinates of the later
        // one. At 720 by 540 there are 388,800 pixels, so a share of 0.05 is 19,440 of them.
        return changed / static_cast<float>(after.Size().x * after.Size().y);
    }
};

TEST_F(MeshPicturesTest, Fracture) {
    SceneObject& scene = BootView({-7, 8, -13}, {0, 2, -1}, [](SceneObject& root) {
        AddGround(root);
        AddFractureKit(root);
    });
    SceneObject& dome = scene.AddChild("Dome");
    // A radius of 3 at this height lets the dome just touch the ground, whose top is at y = 0.
    dome.SetPosition({0, 3, 0});
    AddMesh(dome, primitives::Sphere(3, 24), MakeMaterial(Color::Hex(0xE08A54)));
    auto& target = dome.Add<BreakObTarget>();
    target.isNeedDelOb = false;
    target.typeBackWallStand = TypeBackWall::fat;
    target.countPowerBox = 3;
    target.lengthPowerBox = 1.1f;
    const Screenshot whole = TakePicture();

    auto& manager = scene.Get<BreakObManager>();
    // Measured from the dome's centre the point is (-1, 1, -2.6), about 2.96 long, so it lies just
    // under the surface on the side that faces the camera.
    manager.BreakObject(dome, {-1, 4, -2.6f});
    // The push towards the camera, along negative z, carries the fragments clear of the dome, so
    // that the hole and the pieces both show.
    for (const AbstractBreakOb* fragment : manager.ListActivBreakOb.Items())
        fragment->Object().GetInChildren<Body3D>().AddVelocity({1.5f, 1, -3});
    RunSeconds(3);
    EXPECT_GT(ChangedShare(whole, "kits-fracture"), 0.05f);
}

TEST_F(MeshPicturesTest, Split) {
    SceneObject& scene = BootView({-4, 4, -6}, {0.6f, 0, 0}, [](SceneObject& root) { AddSplitKit(root); });
    SceneObject& melon =
        AddSolid(scene.AddChild("Melon"), primitives::Sphere(1.5f, 24), MakeMaterial(Color::Hex(0x4CA64C)));
    auto& target = melon.Add<SplitTarget>();
    target.MaterialSplit = MakeMaterial(Color::Hex(0xF2545B));
    const Screenshot whole = TakePicture();

    auto& manager = scene.Get<SplitManager>();
    // Both cuts are made on the same target, along different axes. The returned parts are moved
    // aside, and the second is tilted too, to bring the cut faces into view.
    manager.Cat_2part(target, KordinataSplit::XXX, 0.4f).SetPosition({2.2f, 0, -0.8f});
    SceneObject& top = manager.Cat_2part(target, KordinataSplit::YYY, 0.3f);
    top.SetPosition({-0.6f, 0.9f, 2});
    top.SetEuler({75, 20, 0});
    EXPECT_GT(ChangedShare(whole, "kits-split"), 0.05f);
}

TEST_F(MeshPicturesTest, Bump) {
    SceneObject& scene =
        BootView({-4, 8, -15}, {}, [](SceneObject& root) { root.Add<SplitManager_Earthquake3d>(); });
    // The sheet is finely divided because a bump can only show where there are vertices to move.
    SceneObject& ground = AddSolid(scene.AddChild("Ground"), primitives::Sheet({14, 14}, 40),
                                   MakeMaterial(Color::Hex(0xB08D62)));
    const Screenshot flat = TakePicture();

    scene.Get<SplitManager_Earthquake3d>().NewMesh_Anim(ground, {}, 5, 3, 1, {{0, 0}, {1, 1}});
    RunSeconds(0.1f);
    EXPECT_GT(ChangedShare(flat, "kits-bump"), 0.05f);
}

TEST_F(MeshPicturesTest, Sand) {
    SceneObject& scene = BootView({-60, 110, -230}, {}, [](SceneObject& root) {
        auto& sand = root.Add<SandManager>();
        sand.GOB_sandMain = &AddFloorPart(root, {}, Color::Hex(0xEBCB8B));
        // Just beneath the frame, where it fills the gaps between that and the dunes.
        sand.GOB_sandBG = &root.AddChild("Background");
        // The sheet hangs on a child, so its drop of 0.5 holds wherever the parent is moved.
        AddFloorPart(*sand.GOB_sandBG, primitives::Sheet({2000, 2000}), Color::Hex(0xD9B877))
            .SetLocalPosition({0, -0.5f, 0});
    });
    // Done before the first picture, so that the change of light is not counted as the kit's work.
    LowerTheSun();
    const Screenshot centred = TakePicture();
    scene.Get<SandManager>().NewCenter(20, 20);
    EXPECT_GT(ChangedShare(centred, "kits-sand"), 0.05f);
}

TEST_F(MeshPicturesTest, Sea) {
    SceneObject& scene = BootView({-2, 5, -11}, {1, 0, 0}, [](SceneObject& root) {
        auto& sea = root.Add<SeaManager>();
        sea.GOB_seaMain = &AddFloorPart(root, {}, Color::Hex(0x3D9BD9));
        sea.GOB_seaBG = &AddFloorPart(root, primitives::Sheet({1000, 1000}), Color::Hex(0x3489C4));
    });
    LowerTheSun();
    const Screenshot calm = TakePicture();
    scene.Get<SeaManager>().NewCenter(2, 0);
    // Unlike the sand, which is pictured straight after its new centre is set, the sea is given a
    // second to run.
    RunSeconds(1);
    EXPECT_GT(ChangedShare(calm, "kits-sea"), 0.05f);
}

} // namespace
} // namespace cog
