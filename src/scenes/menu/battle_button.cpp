/*
 * Builds the battle button with two faces in the same place, one plain and one with a price in
 * gems. ButPVP gets the CanvasGroup of each face, through which it can show one and hide the
 * other.
 */
#include "scenes/menu/battle_button.h"

#include "engine/ui/canvas_group.h"
#include "meta/arenas/but_pvp.h"
#include "scenes/theme/theme.h"

namespace cog {
namespace {

using namespace theme;

/// One of the button's two faces, with the crossed swords on it.
CanvasGroup& BattleFace(Parent plate, std::string name) {
    // Both faces fill the same area, so they must not show together.
    SceneObject& face = Node(plate, std::move(name), Stretch({12, 3, 12, 12}));
    Picture(face, "Swords", "icons/swords_large", Left({0, 0}, {40, 40}));
    return face.Add<CanvasGroup>();
}

} // namespace

void AddBattleButton(Parent parent, const Place& place) {
    Image& plate = Plate(parent, "Battle", "ui/button_battle", place);
    plate.disabledSprite = InHue("ui/button", Hue::Grey);
    plate.Object().Add<CanvasGroup>();

    auto& battle = plate.Object().Add<ButPVP>();
    battle.buttonThis = &MakeButton(plate);

    battle.group_notfee = &BattleFace(plate, "Free");
    // The left margin of 42 clears the swords, which are 40 wide; the other face keeps the same
    // margin.
    Caption(*battle.group_notfee, "Text", "BATTLE", Lettering(28), Stretch({.left = 42}));

    battle.group_fee = &BattleFace(plate, "Fee");
    SceneObject& words = Node(*battle.group_fee, "Words", Stretch({.left = 42}));
    Caption(words, "Text", "BATTLE", Lettering(21), TopBand(1, 25));
    Image& tag = Plate(words, "Tag", "ui/pill_white", Bottom({0, 1}, {68, 20}));
    battle.textPrice = &Price(tag, "Price", "icons/gem", Lettering(14), Sized({60, 18})).label;
}

} // namespace cog
