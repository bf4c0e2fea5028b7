/*
 * Checks mesh renderers from their materials to the finished picture: when a material is copied,
 * when a box counts as visible, how solids, glass and sprites cover each other, and how a texture
 * lies on a face. The boxes start with one shared material, and the perspective camera stays at
 * the origin looking along positive z, so points on that axis fall on the middle of the picture.
 */
#include "engine/graphics/camera.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/mesh/mesh_renderer.h"
#include "engine/mesh/primitives.h"
#include "support/engine_test.h"
#include "support/screenshot.h"

namespace cog {
namespace {

class MeshRendererTest : public EngineTest {
protected:
    MeshRendererTest() {
        Boot().AddChild("Camera").Add<Camera>().projection = Camera::Projection::Perspective;
    }

    MeshRenderer& AddBox() { return AddMesh(engine->Scene().AddChild("Box"), primitives::Box(), shared); }

    const SharedMaterial shared = MakeMaterial();
};

TEST_F(MeshRendererTest, AnOwnMaterialIsCopiedOnceAndChangesNoOtherObject) {
    MeshRenderer& first = AddBox();
    Material& own = first.OwnMaterial();
    own.color = colors::red;
    EXPECT_EQ(&first.OwnMaterial(), &own);
    EXPECT_EQ(shared->color, colors::white);

    MeshRenderer& second = AddBox();
    // The second box now holds the first one's own material. It does not own that copy, so asking
    // for its own must make another and leave the first box red.
    second.SetMaterials(first.Materials());
    second.OwnMaterial().color = colors::black;
    EXPECT_EQ(own.color, colors::red);
    // Setting a material ends the ownership of the earlier copy. The next request has to copy
    // again, or changes would reach all users of the shared one.
    first.SetMaterial(shared);
    EXPECT_NE(&first.OwnMaterial(), shared.get());
}

TEST_F(MeshRendererTest, ReportsEnteringAndLeavingTheViewWithoutBeingDrawn) {
    MeshRenderer& box = AddBox();
    std::string changes;
    box.onBecameVisible.Add(box, [&] { changes += '+'; });
    box.onBecameInvisible.Add(box, [&] { changes += '-'; });
    // In turn: behind the camera, ahead, cut by the upper edge, just above it, too far away, and
    // around the camera itself. Only a change is reported, so the first place adds nothing.
    const std::pair<Vector3, bool> places[] = {{{0, 0, -5}, false}, {{0, 0, 10}, true},    {{0, 6, 10}, true},
                                               {{0, 7, 10}, false}, {{0, 0, 1001}, false}, {{0, 0, 0}, true}};
    for (const auto& [place, isVisible] : places) {
        box.Object().SetPosition(place);
        RunFrames();
        EXPECT_EQ(box.IsVisible(), isVisible) << place.y << ", " << place.z;
    }
    // The box is visible at this point. Disabling it sends no '-', but being seen after enabling
    // counts as entering again, which adds the last '+'.
    box.SetEnabled(false);
    box.SetEnabled(true);
    RunFrames();
    EXPECT_EQ(changes, "+-++");
}

TEST_F(MeshRendererTest, DrawsLitAndByDepthWithGlassOverSolidsAndSpritesOverAll) {
    const auto place = [this](Vector3 position, const MaterialLook& look) -> SceneObject& {
        MeshRenderer& box = AddBox();
        box.SetMaterial(MakeMaterial(look));
        box.Object().SetPosition(position);
        return box.Object();
    };
    const auto seenAt = [](Vector3 point) {
        return TakePicture().At(Vector2(Camera::Main()->WorldToScreen(point)));
    };

    // The glass is created first and is nearest, so it mixes correctly only if transparent boxes
    // are drawn after the solids.
    SceneObject& glass = place({0, 0, 3}, {.color = {0, 0, 1, 0.4f}, .isLit = false, .isTransparent = true});
    // This material is not transparent, so its alpha of 0 must not matter: the box shows as full
    // red.
    place({0, 0, 5}, {.color = colors::red.WithAlpha(0), .isLit = false});
    // The negative scale mirrors the box and reverses the winding of its triangles. Its front face
    // at z = 19 must still be seen.
    place({0, 0, 20}, {.isLit = false}).SetLocalScale({-20, 2, 2});
    place({0, -2, 5}, {});
    const Color mixed = seenAt({0, 0, 1});
    // Blue with alpha 0.4 over red leaves 1 - 0.4 = 0.6 of the red.
    EXPECT_NEAR(mixed.r, 0.6f, 0.01f);
    EXPECT_NEAR(mixed.b, 0.4f, 0.01f);
    glass.SetActive(false);
    EXPECT_EQ(seenAt({0, 0, 1}), colors::red);
    EXPECT_EQ(seenAt({5, 0, 19}), colors::white);
    EXPECT_GT(seenAt({0, -1.5f, 5}).g, seenAt({0, -2, 4.5f}).g + 0.2f) << "the top faces the sun";

    SceneObject& badge = engine->Scene().AddChild("Badge");
    badge.SetPosition({0, 0, 4});
    badge.Add<SpriteRenderer>().sprite = Sprite::White();
    EXPECT_EQ(seenAt({0, 0, 1}), colors::white);
}

TEST_F(MeshRendererTest, ATextureLiesOnAFaceAsItsSpriteWouldShow) {
    // The width at which sprites too are drawn from their finest copy.
    platform.screenSize = {1080, 1080};
    const Sprite art = Sprite::Find("cells/tower_1_enemy");
    Camera::Main()->projection = Camera::Projection::Orthographic;
    MeshRenderer& box = AddBox();
    box.SetMaterial(MakeMaterial({.texture = art, .isLit = false}));
    box.Object().SetPosition({0, 0, 5});
    box.Object().SetLocalScale({art.WorldSize() * 3.0f, 1});
    // The picture is taken before the same object is turned into a sprite, because both need the
    // same place on the screen.
    const Screenshot onMesh = TakePicture();

    box.SetEnabled(false);
    box.Object().SetLocalScale(3);
    // A sprite hangs from its pivot while a box is centred, so the object moves by the pivot's
    // distance from the middle. A pivot at 0.5 needs no shift; one at 0 moves it down or left by
    // half the size.
    box.Object().SetPosition({(art.Pivot() - 0.5f) * art.WorldSize() * 3.0f, 5});
    box.Object().Add<SpriteRenderer>().sprite = art;
    const Screenshot asSprite = TakePicture();

    float green = 0;
    float difference = 0;
    for (int x = 0; x < onMesh.Size().x; x += 4) {
        for (int y = 0; y < onMesh.Size().y; y += 4) {
            green += asSprite.At({x, y}).g;
            difference += std::abs(onMesh.At({x, y}).g - asSprite.At({x, y}).g);
        }
    }
    // The limit is relative to the green in the sprite's picture, so black surroundings do not
    // dilute the error. Two empty pictures would fail as well, since 0 is not less than 0.
    EXPECT_LT(difference, 0.1f * green);
}

} // namespace
} // namespace cog
