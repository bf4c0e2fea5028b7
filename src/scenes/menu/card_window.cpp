/*
 * Builds the window that shows one card, from top to bottom: the card with its description, a
 * column of statistics and the upgrade offer. AddCardWindow makes the frame, turns it into a
 * growing column with FitToContents and only then adds the contents. The parts are stored in
 * Wind_CardOne, which also gets the template for a statistic's row and the icons.
 */
#include "scenes/menu/card_window.h"

#include "engine/ui/canvas_group.h"
#include "meta/cards/stat_std.h"
#include "meta/cards/wind_card_one.h"
#include "scenes/menu/card_tile.h"
#include "scenes/menu/menu_parts.h"

namespace cog {
namespace {

using namespace theme;

constexpr float innerWidth = 280;

void StatRow(SceneObject& object) {
    Sized({innerWidth, 32}).ApplyTo(object);
    auto& stat = object.Add<Stat_STD>();
    Plate(stat, "Plate", "ui/row");
    stat.myImage = &Picture(stat, "Icon", {}, Left({5, 1}, {26, 26}));
    stat.tmp_title =
        &Caption(stat, "Title", "", Lettering(12).Left().Tinted(palette::muted), Left({36, 1}, {112, 20}));

    // The text is as wide as its content and the row is aligned right, so a longer value reaches
    // further left and the gain keeps its place.
    LineLayout& value = Row(stat, "Value", Right({9, 1}, {120, 22}), 5);
    value.childAlignment = align::right;
    stat.tmp_text = &FittedCaption(value, "Text", "", font::body);
    const Sign gain = Pill(value, "Gain", "", InHue("ui/pill", Hue::Green), Sized({38, 19}));
    stat.GOB_plus = &gain.plate.Object();
    stat.tmp_plus = &gain.label;
}

/// Has the frame stack up what is added to it from now on, and be just as tall as that.
void FitToContents(Image& frame) {
    // The children present now, such as the title and the close button, keep their own places.
    // This must therefore run after Window and before any content is added, or the content would
    // be left out of the column.
    for (SceneObject* fixture : frame.Object().Children())
        fixture->Add<LayoutElement>().ignoresLayout = true;
    auto& column = frame.Object().Add<LineLayout>(LayoutAxis::Vertical);
    // With the head, the statistics and the offer in it, the column adds 36 + 20 of padding and
    // two gaps of 8, so 72 to their heights.
    column.padding = {.top = 36, .bottom = 20};
    column.spacing = 8;
    column.controlsChildHeight = true;
    frame.Object().Add<SizeFitter>(false, true);
}

void AddCardAndDescription(Wind_CardOne& wind, Image& frame) {
    SceneObject& head = Node(frame, "Head", Sized({innerWidth, 146}));
    // Card and description take 106 + 166 of the 280, which leaves 8 between them.
    wind.card_v2 = &AddFullCardTile(head, "Card", Left({0, 0}, {106, 146}));
    wind.card_v2->isHideDopInfo = true;
    // AddFullCardTile has already made the tile a button, so there is one to fetch.
    wind.card_v2->Object().Get<Button>().showsState = false;
    Image& note = Plate(head, "Description", "ui/well_cream", Right({0, 0}, {166, 144}));
    wind.text_description = &Caption(note, "Text", "", Lettering(14).Plain().Wrapped(), Stretch(11));
}

void AddUpgradeButton(Wind_CardOne& wind, Image& frame) {
    // Button and price lie under this one node, so hiding it removes the whole offer.
    wind.GOB_Upgrade = &Node(frame, "Offer", Sized({innerWidth, 54}));
    wind.buttonUpgrade = &PlateButton(*wind.GOB_Upgrade, "Upgrade", Hue::Green, Stretch(Padding::Sides(40)));
    wind.buttonUpgrade->Object().Add<CanvasGroup>();
    SceneObject& face = Face(*wind.buttonUpgrade);
    Caption(face, "Text", "Upgrade", Lettering(18), Left({8, 0}, {96, 28}));
    // A price out of reach is red, which would be lost on the button's green.
    const Image& tag = Plate(face, "Tag", "ui/pill_white", Right({5, 0}, {76, 28}));
    wind.textPriceUpgrade = &Price(tag, "Price", "icons/gem", font::large, Sized({70, 22})).label;
}

} // namespace

void AddCardWindow(SceneObject& windows) {
    auto [wind, canvas] = MenuWindow<Wind_CardOne>(windows, TypeWindMeta::Wind_CardOne);
    // The extra 38 leaves 19 on either side of the contents. The height of 400 gives way to the
    // fitted one.
    const WindowParts parts = Window(canvas, "", {innerWidth + 38, 400});
    CloseWindowWith(*parts.close);
    FitToContents(parts.frame);
    wind.text_title = &parts.title;

    AddCardAndDescription(wind, parts.frame);
    // Starts with no height and grows with the rows that are put into it.
    wind.TFM_conteinerStat = &Column(parts.frame, "Stats", Sized({innerWidth, 0}), 3).Object();
    wind.Prefab_StatStd = {"Stat", StatRow};
    // Pairs a statistic's key with its icon. The two names can differ: "Sbor" uses
    // stats/gather_rate.
    wind.oneIconS = {
        {"Damage", Sprite::Find("stats/damage")},
        {"Health", Sprite::Find("stats/health")},
        {"AttackSpeed", Sprite::Find("stats/attack_speed")},
        {"CriticalHit", Sprite::Find("stats/critical_hit")},
        {"MaxUnits", Sprite::Find("stats/max_units")},
        {"MaxRes", Sprite::Find("stats/max_resources")},
        {"Sbor", Sprite::Find("stats/gather_rate")},
        {"CountBonus", Sprite::Find("stats/boost_count")},
    };
    AddUpgradeButton(wind, parts.frame);
}

} // namespace cog
