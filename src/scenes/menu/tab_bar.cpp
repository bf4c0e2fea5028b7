/*
 * Builds the bar of tabs along the bottom of a canvas. MenuCC gets the row and a recipe for a
 * single tab; the recipe sets both sizes, makes the picture, title and badge, and hands MenuOne
 * pointers to them. The row aligns its tabs to the bottom, so tabs of different heights share
 * their lower edge.
 */
#include "scenes/menu/tab_bar.h"

#include "engine/ui/canvas_group.h"
#include "meta/tabs/menu_cc.h"
#include "meta/tabs/menu_one.h"
#include "scenes/menu/menu_parts.h"
#include "scenes/theme/idle_motion.h"

namespace cog {
namespace {

using namespace theme;

/// Of the bar's width; the four other tabs share the rest.
constexpr float selectedShare = 0.27f;
constexpr float selectedHeight = 64;

/// A band of the tab between two shares of its height, so that it grows with the tab.
Place Between(float low, float high) {
    return {.anchorMin = {0, low}, .anchorMax = {1, high}, .sizeDelta = {-8, 0}};
}

void Tab(SceneObject& object, float barWidth) {
    auto& tab = object.Add<MenuOne>();
    tab.sizeBig = {barWidth * selectedShare, selectedHeight};
    // One big and four small tabs fill the bar exactly: at a width of 360, 97.2 + 4 * 65.7 = 360.
    // Another number of tabs needs another divisor.
    tab.sizeSmall = {barWidth * (1 - selectedShare) / 4, menu::tabBarHeight};
    Sized(tab.sizeSmall).ApplyTo(object);
    MakeButton(object).showsState = false;

    Plate(object, "Divider", "tabs/divider", At(align::bottomRight, {1.5f, 25}, {3, 40}));
    tab.bg_red = &Plate(object, "Selected", "tabs/selected", Stretch(Padding::Sides(-3)));
    tab.icon = &Picture(object, "Icon", {}, Between(0.29f, 0.94f));
    tab.tmpText = &Caption(object, "Title", "", font::body, Between(0.01f, 0.37f));

    Image& badge = Picture(*tab.icon, "Badge", "icons/attention", At(align::top, {19, -6}, {17, 17}));
    Throb(badge, 0.82f, 0.5f);
    tab.gob_cirkl = &badge.Object();
}

} // namespace

void AddTabBar(Parent canvas) {
    Image& bar = Plate(canvas, "Tab bar", "tabs/bar", BottomBand(0, menu::tabBarHeight));
    bar.GetRect().isTapTarget = true;
    bar.Object().Add<CanvasGroup>();

    LineLayout& row = Row(bar, "Tabs", Stretch());
    row.childAlignment = align::bottom;

    auto& menuCC = bar.Object().Add<MenuCC>();
    menuCC.TFM_parent = &row.Object();
    // The width is read here and captured by value, so a tab made later still uses the bar's width
    // at this moment.
    menuCC.prefab_MenuOne = {"Tab", [width = bar.GetRect().Size().x](SceneObject& tab) { Tab(tab, width); }};
}

} // namespace cog
