/*
 * Puts up the scenery around a battle: ground, flowers, trees and camps in one group, and river,
 * outposts, sentries and farm in others that can be taken away separately. Everything is a sprite
 * placed in art units from the centre of its group. Pieces without an offset, such as the trees
 * and outposts, rely on the pivot of their sprite to bring them to their place. What covers what
 * is decided by the list of depths and not by the order of calls.
 */
#include "scenes/battle/scenery.h"

#include "engine/runtime/engine.h"
#include "scenes/battle/stage.h"
#include "scenes/theme/idle_motion.h"

#include <fmt/format.h>

namespace cog {
namespace {

using namespace stage;

constexpr Depth ground{SortingLayer::Background, 0};
constexpr Depth flowers{SortingLayer::Background, 1};
constexpr Depth river{SortingLayer::Background, 4};
constexpr Depth waves{SortingLayer::Background, 5};
constexpr Depth camps{SortingLayer::Background, 9};
constexpr Depth trees{SortingLayer::Background, 10};
constexpr Depth buildings{SortingLayer::Background, 11};
constexpr Depth farSentry{SortingLayer::Background, 12};
// The archer stands lower on the stage, at 425 against 475, and so is drawn over the other sentry.
constexpr Depth nearSentry{SortingLayer::Background, 13};

void AddFlowers(SceneObject& land) {
    constexpr const char* kinds[] = {"field/flowers_white", "field/flowers_gold", "field/flowers_pink"};
    constexpr Vector2 beds[] = {{-190, 700},  {150, 690},   {190, 540},   {-290, 500}, {-90, 560},
                                {110, 420},   {-200, 310},  {310, 220},   {-455, 130}, {455, -150},
                                {-455, -200}, {270, -310},  {-220, -370}, {150, -500}, {-270, -510},
                                {200, -650},  {-110, -880}, {230, -900},  {-300, -820}};
    // The kinds take turns: white, gold, pink, then white again for the fourth bed. Inserting a
    // bed therefore changes the colours of those after it.
    for (std::size_t i = 0; i < std::size(beds); ++i)
        Prop(land, "Flowers", kinds[i % std::size(kinds)], flowers, beds[i]);
}

/// They keep just inside the armies' health bars, on a screen tall enough to have room for them.
void AddCamps(SceneObject& land) {
    const Vector2 screen = ScreenSize();
    // Half the visible height in art units, taking the stage's width to fill the screen. The stage
    // is 1080 units wide, so this is 540 * y / x. A 9:16 screen gives 960 and gets no camps; one
    // of 1080 x 2340 gives 1170, with camps at 835 and -1040.
    const float edge = width * artUnitsPerWorldUnit / 2 * screen.y / screen.x;
    if (edge < 1105)
        return;
    Prop(land, "Camp", "field/camp_enemy", camps, {0, edge - 335});
    Prop(land, "Camp", "field/camp_player", camps, {0, 130 - edge});
}

void AddRiver(SceneObject& land) {
    Prop(land, "River", "field/river", river);
    constexpr Vector2 wavelets[] = {{-510, 356}, {-425, 352}, {-335, 340},
                                    {300, 317},  {390, 338},  {480, 348}};
    // No two keep the same time, or the river would seem to slide as one piece.
    float seconds = 1.3f;
    for (const Vector2& place : wavelets) {
        // The times run from 1.3 to 2.15 seconds in steps of 0.17. Sway gets its distance in world
        // units, hence the conversion.
        Sway(Prop(land, "Wavelet", "field/wavelet", waves, place), World({22, 0}), seconds);
        seconds += 0.17f;
    }
}

void AddSentries(SceneObject& land) {
    Throb(Prop(land, "Sentry", "field/sentry_sword", farSentry, {325, 475}), 0.95f, 0.6f);
    Throb(Prop(land, "Sentry", "field/sentry_archer", nearSentry, {395, 425}), 0.95f, 0.7f);
}

} // namespace

void AddBackground(SceneObject& scene) {
    SceneObject& land = scene.AddChild("Background");
    Prop(land, "Ground", "field/ground", ground);
    AddFlowers(land);
    AddCamps(land);
    for (const char* corner : {"upper_left", "upper_right", "lower_left", "lower_right"})
        Prop(land, "Trees", fmt::format("field/trees_{}", corner), trees);
}

void AddBorderland(SceneObject& land) {
    AddRiver(land);
    for (const char* outpost : {"field/outpost_left", "field/outpost_right"})
        Prop(land, "Outpost", outpost, buildings);
    AddSentries(land);
}

void AddHomestead(SceneObject& land) {
    Prop(land, "Homestead", "field/homestead", buildings);
}

} // namespace cog
