/*
 * Paints the moving sky behind the menu on a canvas ordered below the scene states. AddSky lays
 * down the background first, then gears, clouds, a bank of cloud along the bottom and sparkles.
 * The helpers give each picture its motion as they create it, so nothing here has to run again
 * afterwards.
 */
#include "scenes/menu/sky.h"

#include "scenes/theme/idle_motion.h"
#include "scenes/theme/theme.h"

namespace cog {
namespace {

using namespace theme;

constexpr int behindEveryState = -1;

void Gear(Parent sky, Vector2 corner, Vector2 offset, float size, float degreesPerSecond) {
    Spin(Picture(sky, "Gear", "menu/sky_gear", At(corner, offset, Vector2(size))), degreesPerSecond);
}

void Cloud(Parent sky, Art art, Vector2 anchor, Vector2 offset, float zoom, float drift) {
    Image& cloud = Picture(sky, "Cloud", art, At(anchor, offset, art.sprite.CanvasSize() * zoom));
    // The time grows with the distance, so all clouds keep the same pace: a drift of 14 takes 6.3
    // and one of -18 takes 8.1. The sign only sets the direction, hence the absolute value.
    Sway(cloud, {drift, 0}, 0.45f * std::abs(drift));
}

void Sparkle(Parent sky, Vector2 shift, float size, float seconds) {
    Throb(Picture(sky, "Sparkle", "menu/sparkle", Centre(shift, Vector2(size))), 0.2f, seconds);
}

} // namespace

void AddSky(SceneObject& scene) {
    Canvas& sky = ScreenCanvas(scene, "Sky", behindEveryState);
    // Both are drawn large enough for the usual screens, and stretch to cover any other.
    const Vector2 cover = glm::max(sky.GetRect().Size(), Sprite::Find("menu/sky").CanvasSize());
    Plate(sky, "Blue", "menu/sky", Sized(cover));

    Gear(sky, align::topLeft, {20, -140}, 87, 6);
    // This gear and the next overlap slightly and turn in opposite directions, the smaller one
    // faster, as if their teeth met: 67 times 8 is close to 37 times 14. Change a size and its
    // speed together.
    Gear(sky, align::topRight, {-17, -133}, 67, -8);
    Gear(sky, align::topRight, {-52, -102}, 37, 14);

    Cloud(sky, "menu/cloud_1", align::left, {38, 133}, 0.85f, 14);
    Cloud(sky, "menu/cloud_2", align::right, {-36, 123}, 0.75f, -18);
    Cloud(sky, "menu/cloud_3", align::bottomLeft, {13, 263}, 1.3f, 12);
    Cloud(sky, "menu/cloud_1", align::bottomRight, {-10, 270}, 1.3f, -16);
    // As wide as the background, so the bank reaches both edges on a wide screen too.
    Plate(sky, "Cloud bank", "menu/cloud_bank", Bottom({0, 0}, {cover.x, 253}));

    Sparkle(sky, {-92, 140}, 13, 1.1f);
    Sparkle(sky, {97, 133}, 10, 0.8f);
    Sparkle(sky, {88, -28}, 9, 1.4f);
}

} // namespace cog
