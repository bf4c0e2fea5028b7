/*
 * Draws small scenes and reads single pixels back, to check how sprites, masks, trails and tracks
 * are ordered, cut and coloured. A test changes a renderer's fields and asks ColorAt, which takes
 * a new picture at each call, so the change shows without further steps. The last test puts the
 * kinds of renderer into one scene and counts its draw calls and memory allocations.
 */
#include "engine/graphics/camera.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/line_renderer.h"
#include "engine/graphics/sprite_mask.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/graphics/track_renderer.h"
#include "engine/graphics/trail_renderer.h"
#include "support/allocation_counter.h"
#include "support/engine_test.h"
#include "support/screenshot.h"

namespace cog {
namespace {

constexpr Color green{0, 1, 0, 1};
constexpr Color blue{0, 0, 1, 1};

/// An empty black world before a camera.
class WorldDrawingTest : public EngineTest {
protected:
    // The scene is a member with an initialiser, so it is already booted here.
    WorldDrawingTest() { scene.AddChild("Camera").Add<Camera>().Object().SetPosition({0, 0, -10}); }

    static SceneObject& Spot(SceneObject& parent, Vector2 position) {
        SceneObject& object = parent.AddChild("Spot");
        object.SetLocalPosition({position, 0});
        return object;
    }

    /// A plain square, 4 units across.
    static SpriteRenderer& Square(SceneObject& parent, Color color, Vector2 position = {}) {
        auto& square = Spot(parent, position).Add<SpriteRenderer>(Sprite::White());
        square.color = color;
        square.size = Vector2(4);
        return square;
    }

    SpriteRenderer& Show(std::string_view name, Vector2 position) {
        return Spot(scene, position).Add<SpriteRenderer>(Sprite::Find(name));
    }

    // The point is in world units and goes through the main camera, so tests need not know the
    // size of the screen.
    static Color ColorAt(Vector2 point) {
        return TakePicture().At(Camera::Main()->WorldToScreen({point, 0}));
    }

    SceneObject& scene = Boot();
};

TEST_F(WorldDrawingTest, LayerCountsBeforeOrderBeforeDepthBeforeAge) {
    SpriteRenderer& first = Square(scene, colors::red);
    SpriteRenderer& second = Square(scene, green);
    // With all else equal the sprite added later is on top.
    EXPECT_EQ(ColorAt({0, 0}), green);
    // The camera stands at z = -10, so z = -1 is nearer than 0 and beats the later sprite.
    first.Object().SetPosition({0, 0, -1});
    EXPECT_EQ(ColorAt({0, 0}), colors::red);
    first.sortingOrder = -1;
    EXPECT_EQ(ColorAt({0, 0}), green);
    // Ground lies below the default layer, so green falls behind red although its order, 0, is
    // higher than -1.
    second.sortingLayer = SortingLayer::Ground;
    EXPECT_EQ(ColorAt({0, 0}), colors::red);

    first.Object().SetActive(false);
    EXPECT_EQ(ColorAt({0, 0}), green);
    second.Object().Destroy();
    RunFrames();
    EXPECT_EQ(ColorAt({0, 0}), colors::black);
}

TEST_F(WorldDrawingTest, LowerFigureIsInFrontWithAllItsParts) {
    const auto figure = [&](Color body, Color head, float y) -> SceneObject& {
        SceneObject& root = Spot(scene, {0, y});
        // The group makes body and head sort as one. Without it the second figure's head, created
        // last, would cover the first one's.
        root.Add<SortingGroup>().sortingLayer = SortingLayer::Unit;
        Square(root, body);
        Square(root, head, {0, 3});
        return root;
    };
    SceneObject& walker = figure(colors::red, green, 0);
    figure(blue, colors::white, 1);
    EXPECT_EQ(ColorAt({0, 0}), colors::red);
    // Within a figure the later part wins: the body reaches up to 2 and the head begins at 1, so
    // 1.5 shows the head.
    EXPECT_EQ(ColorAt({0, 1.5f}), green);
    EXPECT_EQ(ColorAt({0, 4}), green);

    // At 1.5 the walker is now higher than the other figure at 1, so the order turns round for
    // bodies and heads alike.
    walker.SetPosition({0, 1.5f, 0});
    EXPECT_EQ(ColorAt({0, 0}), blue);
    EXPECT_EQ(ColorAt({0, 4}), colors::white);
}

TEST_F(WorldDrawingTest, MaskedSpriteShowsOnlyInTheNearestMaskOfItsRange) {
    // Both masks have the same range. The square at 0 must be cut by the one lying over it and not
    // by the one at -8.
    for (const float x : {-8.0f, 0.0f}) {
        auto& mask = Spot(scene, {x, 0}).Add<SpriteMask>();
        mask.size = Vector2(2);
        mask.backSortingOrder = 10;
        mask.frontSortingOrder = 19;
    }
    SpriteRenderer& square = Square(scene, green);
    square.isMasked = true;
    for (const auto& [order, inside] :
         {std::pair(10, colors::black), {11, green}, {19, green}, {20, colors::black}}) {
        square.sortingOrder = order;
        EXPECT_EQ(ColorAt({0.9f, -0.9f}), inside) << order;
        EXPECT_EQ(ColorAt({1.1f, 0}), colors::black) << order;
    }
}

TEST_F(WorldDrawingTest, RadialFillEmptiesClockwiseAndFlipsWithTheSprite) {
    SpriteRenderer& square = Square(scene, green);
    // One point in each quarter, starting at the upper right, where the emptying begins.
    const std::array<Vector2, 4> clockwise{{{1, 1.5f}, {1, -1.5f}, {-1, -1.5f}, {-1, 1.5f}}};
    for (int gone = 0; gone <= 4; ++gone) {
        square.fillAmount = 1 - gone * 0.25f;
        for (int quarter = 0; quarter < 4; ++quarter)
            EXPECT_EQ(ColorAt(clockwise[quarter]), quarter < gone ? colors::black : green) << gone << quarter;
    }
    // The quarter that remains is the upper left one, which the flip moves to the upper right.
    square.fillAmount = 0.25f;
    square.flipX = true;
    EXPECT_EQ(ColorAt(clockwise[0]), green);
}

TEST_F(WorldDrawingTest, FlashWhitensTheShapeAndNothingAroundIt) {
    SpriteRenderer& gear = Show("dial/gear_gold", {0, 0});
    // A point close to the corner of the sprite's rectangle, where the round gear is transparent.
    // It must stay black, so the flash may change the colour but not the coverage.
    const Vector2 corner = gear.LocalRect().max * 0.95f;
    EXPECT_NE(ColorAt({0.6f, 0}), colors::white);
    gear.flashAmount = 1;
    EXPECT_EQ(ColorAt({0.6f, 0}), colors::white);
    EXPECT_EQ(ColorAt(corner), colors::black);
}

TEST_F(WorldDrawingTest, TrailFollowsItsObjectAndFadesAway) {
    auto& trail = Spot(scene, {0, 0}).Add<TrailRenderer>();
    trail.startWidth = trail.endWidth = 1;
    for (int x = 0; x < 8; ++x) {
        // One frame per step lets the trail take up each position on its way from 0 to 7.
        trail.Object().SetPosition({x, 0, 0});
        RunFrames();
    }
    EXPECT_EQ(ColorAt({0.5f, 0.3f}), colors::white);
    RunSeconds(trail.lifetime * 1.5f);
    EXPECT_EQ(ColorAt({5, 0}), colors::black);

    // Without clearing, the jump from 7 to -8 could be joined by a band across 0, where the next
    // check looks.
    trail.Clear();
    trail.Object().SetPosition({-8, 0, 0});
    RunFrames(2);
    EXPECT_EQ(ColorAt({0, 0}), colors::black);
}

TEST_F(WorldDrawingTest, TrackScrollsTowardsItsStartAndRepeats) {
    auto& track = scene.Add<TrackRenderer>();
    track.sprite = Sprite::Find("shapes/disc");
    track.width = 4;
    // The middle point splits the path into pieces of 7 and 9 units, so the pattern must run on
    // across the joint by length.
    track.path = {{-8, 0}, {-1, 0}, {8, 0}};
    // Near the belt's edge only the middle of each disc shows.
    for (const auto& [offset, discAt] : {std::pair(0.0f, 2.0f), {0.25f, 1.0f}, {-2.25f, 3.0f}}) {
        track.textureOffset = offset;
        EXPECT_EQ(ColorAt({discAt, 1.7f}), colors::white) << offset;
        EXPECT_EQ(ColorAt({discAt - 2, 1.7f}), colors::black) << offset;
    }
}

TEST_F(WorldDrawingTest, EveryRendererTogetherIsOneDrawCallAndAllocatesNothing) {
    Show("field/ground", {0, 0}).sortingLayer = SortingLayer::Background;
    Show("arenas/arena_07", {-4, 16});
    for (int i = 0; i < 4; ++i) {
        // Scales from 1 down to 1/4 bring in the smaller copies of the sprite too.
        Show("cells/res_mill_player", {10, 22 - i * 5}).Object().SetLocalScale(1.0f / (1 + i));
        Show("cells/unit_sword_player", {i * 7 - 11, 2}).flashAmount = i / 3.0f;
        Show("board/tile_face", {i * 7 - 11, -4}).fillAmount = 0.9f - i * 0.24f;
    }
    Show("ui/button_green", {-7, -10}).size = Vector2(13, 4);
    Show("units/arrow", {3, -10}).flipY = true;
    Show("fx/explosion", {9, -10}).isAdditive = true;

    auto& line = scene.Add<LineRenderer>();
    line.points = {{-13, -17, 0}, {-8, -14, 0}, {-3, -17, 0}};
    line.endWidth = 1.5f;
    line.endColor = colors::red;
    auto& track = Spot(scene, {7, -20}).Add<TrackRenderer>();
    track.sprite = Sprite::Find("dial/track");
    track.isLoop = true;
    for (float degrees = 0; degrees < 360; degrees += 10)
        track.path.push_back(FromEuler({0, 0, degrees}) * Vector3(5, 0, 0));
    auto& trail = Spot(scene, {0, 0}).Add<TrailRenderer>();
    trail.startWidth = 1;
    trail.endColor = colors::white.WithAlpha(0);

    const auto runFrames = [&] {
        // Sixty frames of 12 degrees are two full circles, so the second run starts where the
        // first did and repeats its path.
        for (int frame = 0; frame < 60; ++frame) {
            trail.Object().SetPosition(Vector3(-8, -22, 0) +
                                       FromEuler({0, 0, frame * 12}) * Vector3(3, 0, 0));
            RunFrames();
            engine->Get<Graphics>().BuildFrame();
        }
    };
    // The first run lets buffers grow to the size they need. Counting starts after it, so only
    // allocations that go on in a steady state make the test fail.
    runFrames();
    const AllocationCounter allocations;
    runFrames();
    EXPECT_EQ(allocations.Count(), 0);
    EXPECT_EQ(CountDrawCalls(), 1);
    SaveScreenshot("world_renderers");
}

} // namespace
} // namespace cog
