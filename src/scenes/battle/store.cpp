/*
 * Builds the card store: a node that carries the two service components, and below it the wares,
 * with a row for cards and the reroll button. Card and Slot are not called here but handed to
 * CardStoreMM as recipes. While a card is built, its helpers store pointers to the new widgets in
 * its CardUI, so those widgets must live as long as the card does.
 */
#include "scenes/battle/store.h"

#include "match/store/but_reroll.h"
#include "match/store/card_mm.h"
#include "match/store/card_store_mm.h"
#include "match/store/card_ui.h"
#include "scenes/theme/theme.h"

namespace cog {
namespace {

using namespace theme;

// Three cards with gaps of 4.7 take 271.3 of the row's 276 units. The row ends at 280 of 360, and
// the reroll button begins at 284.
const Vector2 cardSize{87.3f, 92};

// The free, single and double prices share the same foot, and each has an object of its own so
// that it can be shown without the others.
void AddPrices(CardUI& card) {
    SceneObject& foot = Node(card, "Prices", Bottom({0, 7}, {80, 17}));
    const Lettering figures{12};
    card.GOB_priceFree = &Caption(foot, "Free", "FREE", figures.Tinted(palette::go)).Object();

    const Amount only = Price(foot, "One", {}, figures, Sized({80, 17}));
    card.GOB_price1 = &only.object;
    card.price1_text = &only.label;
    card.price1_Image = &only.icon;

    card.GOB_price2 = &Node(foot, "Two");
    for (std::size_t slot = 0; slot < 2; ++slot) {
        // Slot 0 is the left price. Centred at -19 and 18 with a width of 38, both stay inside the
        // foot's 80.
        const Amount price =
            Price(*card.GOB_price2, "Price", {}, figures, Centre({slot == 0 ? -19 : 18, 0}, {38, 17}));
        card.price2_text[slot] = &price.label;
        card.price2_Image[slot] = &price.icon;
    }
}

void AddResultBadge(CardUI& card) {
    card.GOB_Result = &Plate(card, "Result", "ui/pill_white", TopLeft({61, 49}, {22, 17})).Object();
    card.image_Result = &Picture(*card.GOB_Result, "Icon", {}, Sized({15, 15}));
    // The three sprites are looked up once here, so the badge's icon, which starts empty, can be
    // changed without another search.
    card.spriteUpgrege = Sprite::Find("icons/upgrade");
    card.spriteUnit = Sprite::Find("icons/unit");
    card.spriteTower = Sprite::Find("icons/tower");
}

void Card(SceneObject& object) {
    Sized(cardSize).ApplyTo(object);
    object.Add<CanvasGroup>();
    auto& card = object.Add<CardUI>();
    Plate(card, "Back", "ui/card");
    card.imageMask = &Plate(card, "Face", "ui/card_face");
    card.imageScenery = &Plate(card, "Scenery", {});
    card.spriteLand = Sprite::Find("ui/card_light_grass");
    card.spriteSea = Sprite::Find("ui/card_light_sea");
    card.imageIcon = &Picture(card, "Icon", {}, Top({-2, 17}, {50, 50}));
    card.title = &Caption(card, "Title", "", Lettering(10), Top({0, 2.5f}, {78, 14}));
    AddResultBadge(card);
    AddPrices(card);
    // Added last, to lie over the card's other parts. The negative margins let it stand out by 3
    // units at the left, top and right, and by 1 at the bottom.
    card.GOB_activ = &Plate(card, "Selection", "ui/selection", Stretch({-3, -3, -3, -1})).Object();
}

// Shows nothing, but has the size of a card, so it keeps exactly a card's room in the row.
void Slot(SceneObject& object) {
    Sized(cardSize).ApplyTo(object);
}

void AddReroll(SceneObject& store) {
    Button& button = PlateButton(store, "Reroll", Hue::Green, Right({6, 0}, {70, 78}));
    Picture(Face(button), "Icon", "icons/reroll", Top({0, 6}, {38, 38}));
    Caption(Face(button), "Text", "Reroll", font::body, BottomBand(4, 18));

    auto& reroll = button.Object().Add<ButReroll>();
    // The disc spans 3 to 46 from the top and the icon 6 to 44, so the disc hides the icon
    // whenever it is shown.
    const Image& badge = Picture(Face(button), "Rest", "shapes/disc", Top({0, 3}, {43, 43}), palette::inset);
    reroll.GOB_bgTime = &badge.Object();
    reroll.text_time = &Caption(badge, "Seconds", "10", font::heading);
}

} // namespace

void AddStore(Parent canvas) {
    SceneObject& services = Node(canvas, "Store");
    services.Add<CardMM>();
    auto& store = services.Add<CardStoreMM>();
    store.PlaceForStore = {"Slot", Slot};
    store.prefabCard_UI = {"Card", Card};
    store.GOB_contStore = &Node(services, "Wares", Bottom({0, 1.5f}, {360, cardSize.y}));
    store.TFM_Bottom = &Row(*store.GOB_contStore, "Cards", Left({4, 0}, {276, cardSize.y}), 4.7f).Object();
    AddReroll(*store.GOB_contStore);
    // Only the wares are switched off. The services sit on the parent, which stays active.
    store.GOB_contStore->SetActive(false);
}

} // namespace cog
