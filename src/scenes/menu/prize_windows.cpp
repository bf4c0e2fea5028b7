/*
 * Builds two windows that fill the screen: one presents a new card or other content, the other
 * opens a chest and shows what was in it. Both begin with Spotlight, which covers the menu, and
 * lay their pictures over it. In the chest window the backdrop itself is the button, and the
 * prizes are built invisible and handed to Wind_OpenChest together with their texts.
 */
#include "scenes/menu/prize_windows.h"

#include "engine/ui/canvas_group.h"
#include "foundation/base/button_action.h"
#include "meta/cards/wind_new_content.h"
#include "meta/chests/wind_open_chest.h"
#include "progress/savers/chest_saver.h"
#include "scenes/menu/card_tile.h"
#include "scenes/menu/menu_parts.h"
#include "scenes/theme/idle_motion.h"

namespace cog {
namespace {

using namespace theme;

/// Lifts the lid of the chest in a picture when its button is tapped.
class LidOpener final : public ButtonAction {
public:
    // Must be set before the first tap, as OnClick uses it unchecked. AddChestOpening does so as
    // it adds the component.
    Image* chest = nullptr;

private:
    // The picture tells which chest it is: its sprite is looked up in the chest tables, and the
    // level found there names the open picture, so level 3 gives chests/chest_03_open. A sprite
    // that is in no table is left alone.
    void OnClick() override {
        for (const ChestTable& table : chestSaver->Get_ChestTableS())
            if (table.sprite == chest->sprite)
                chest->sprite = Sprite::Find(fmt::format("chests/chest_{:02}_open", table.lvlChest));
    }

    Injected<ChestSaver> chestSaver{this};
};

/// Hides the menu, and turns rays of light about a point `height` above the middle.
Image& Spotlight(Canvas& canvas, float height) {
    Image& backdrop = Dimmer(canvas);
    // Replaces the dimmer's own colour, so that the menu is hidden and not merely darkened.
    backdrop.color = palette::inset;
    Picture(backdrop, "Glow", "shapes/glow", Centre({0, height}, {640, 640}), palette::mage);
    const Color light = palette::cream.WithAlpha(0.45f);
    Spin(Picture(backdrop, "Rays", "shapes/rays", Centre({0, height}, {620, 620}), light), -12);
    Picture(backdrop, "Core", "shapes/glow", Centre({0, height}, {190, 190}), palette::cream.WithAlpha(0.8f));
    return backdrop;
}

// Shared by the prize groups and the card tiles, so that a tile fills its group exactly.
const Vector2 prizeTileSize{94, 122};

// A group starts transparent and lets taps through, because the prizes lie over the backdrop,
// whose button has to keep receiving them.
CanvasGroup& PrizeGroup(Canvas& canvas, std::string name, Vector2 position) {
    auto& group = Node(canvas, std::move(name), Centre(position, prizeTileSize)).Add<CanvasGroup>();
    group.alpha = 0;
    group.blocksRaycasts = false;
    return group;
}

// Writes the group and the text into the fields passed by reference. The plates are 104 wide and
// sit at -58 and 58, so 12 units stay free between them.
void AddCurrencyPrize(Canvas& canvas, const char* name, Art icon, float x, CanvasGroup*& group, Text*& text) {
    group = &PrizeGroup(canvas, name, {x, 172});
    Image& plate = Plate(*group, "Plate", "ui/panel_blue", Sized({104, 112}));
    Picture(plate, "Glow", "shapes/glow", Centre({0, 14}, {96, 96}));
    Picture(plate, "Icon", icon, Centre({0, 14}, {70, 70}));
    text = &Caption(plate, "Amount", "", Lettering(23), BottomBand(9, 28, 8));
}

void AddCardPrize(Canvas& canvas, float x, CanvasGroup*& group, Text*& text) {
    group = &PrizeGroup(canvas, "Card", {x, 44});
    AddSimpleCardTile(*group, "Tile", Sized(prizeTileSize));
    // The counter hangs from the tile's lower edge: it is 24 high and placed 23 below, so it
    // overlaps the tile by one unit.
    const Amount points = Counter(*group, "Points", "icons/card_points", Bottom({4, -23}, {70, 24}));
    text = &points.label;
}

} // namespace

void AddNewContentWindow(SceneObject& windows) {
    auto [wind, canvas] = MenuWindow<Wind_NewContent>(windows, TypeWindMeta::Wind_NewContent);
    constexpr float height = 55;
    Spotlight(canvas, height);
    const Sign title = Ribbon(canvas, "Title", "", Hue::Gold, Centre({0, 222}, {300, 73}));
    PopUpWithState(title.plate);
    wind.tmpTitle = &title.label;
    wind.card_v1 = &AddSimpleCardTile(canvas, "Card", Centre({0, height}, {106, 138}));
    // The icon takes the same centre as the card above, and the component gets a pointer to each.
    wind.image_icon = &Picture(canvas, "Icon", {}, Centre({0, height}, {150, 150}));

    Image& note = Plate(canvas, "Description", "ui/panel_cream", Centre({0, -122}, {290, 84}));
    wind.gobDescription = &note.Object();
    wind.tmpDescription =
        &Caption(note, "Text", "", Lettering(15).Plain().Wrapped(), Stretch({14, 8, 14, 13}));

    Button& next = TextButton(canvas, "Continue", "Continue", Hue::Green, Centre({0, -222}, {180, 54}));
    CloseWindowWith(next);
    wind.gobContinue = &next.Object();
}

void AddChestOpening(SceneObject& windows) {
    auto [wind, canvas] = MenuWindow<Wind_OpenChest>(windows, TypeWindMeta::Wind_OpenChest);
    const Vector2 chestPlace{0, -158};
    Image& backdrop = Spotlight(canvas, -40);
    PopUpWithState(Ribbon(canvas, "Title", "Rewards", Hue::Gold, Centre({0, 270}, {256, 62})).plate);
    wind.imageMainChest = &Picture(canvas, "Chest", {}, Centre(chestPlace, {216, 192}));
    Throb(Caption(canvas, "Hint", "Tap to continue", font::large, Centre({0, -282}, {240, 24})), 0.92f, 0.7f);

    backdrop.Object().name = "ChestReveal";
    // A tap anywhere should count, so the button is the whole backdrop. It shows no pressed state,
    // which would otherwise tint the entire screen.
    wind.butonMain = &backdrop.Object().Add<Button>();
    wind.butonMain->showsState = false;
    backdrop.Object().Add<LidOpener>().chest = wind.imageMainChest;

    // Two nodes without size mark the ends of a path. The first has the chest's own centre, so it
    // must move along with the chest.
    wind.RT_START = &UiRect::Of(Node(canvas, "Start", Centre(chestPlace, {})));
    wind.RT_FINISH = &UiRect::Of(Node(canvas, "Finish", Centre({0, 90}, {})));
    AddCurrencyPrize(canvas, "Gems", "icons/gem_large", -58, wind.group_Gem, wind.text_Gem);
    AddCurrencyPrize(canvas, "Hammers", "icons/hammer_large", 58, wind.group_Hamer, wind.text_Hamer);
    // The first card takes the middle, for the sake of a chest that holds only one.
    AddCardPrize(canvas, 0, wind.group_Card1, wind.text_Card1);
    // Cards are 94 wide and 106 apart, which leaves gaps of 12.
    AddCardPrize(canvas, -106, wind.group_Card2, wind.text_Card2);
    AddCardPrize(canvas, 106, wind.group_Card3, wind.text_Card3);
}

} // namespace cog
