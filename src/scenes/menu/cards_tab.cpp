/*
 * Fills the cards window with one scrolling list of card tiles, sorted into three titled families.
 * AddCardsTab opens the page, sinks a well into it and puts the list inside. AddFamily then
 * appends a heading and a grid of tiles to that list, so the order of the calls is the order on
 * screen.
 */
#include "scenes/menu/cards_tab.h"

#include "scenes/menu/card_tile.h"
#include "scenes/menu/menu_parts.h"
#include "scenes/menu/tab_page.h"

namespace cog {
namespace {

using namespace theme;

void AddFamily(LayoutGroup& list, const char* title, Art icon, std::initializer_list<TypeCardMeta> cards) {
    Image& heading = Plate(list, title, "ui/row", Sized({0, 26}));
    Picture(heading, "Icon", icon, Left({6, 1}, {22, 22}));
    Caption(heading, "Text", title, font::body.Left(), Left({33, 1}, {220, 20}));

    const Vector2 tileSize{75, 104};
    GridLayout& grid = Grid(list, "Tiles", Sized({}), tileSize, {3, 4}, 4);
    for (const TypeCardMeta card : cards) {
        Card_v2& tile = AddFullCardTile(grid, fmt::format("Card_{}", EnumName(card)), Sized(tileSize));
        // The tile gets its card and both flags while it is being built, so whoever lists a card
        // above need not touch the tile again.
        tile.isNeedInit = tile.isCanClick = true;
        tile.init_TypeCardMeta = card;
    }
}

} // namespace

void AddCardsTab(SceneObject& windows) {
    const TabPage page = AddTabPage(MenuWindow(windows, TypeWindMeta::Menu_Cards).canvas, "Cards");
    Image& well = Well(page.body, "Well", Stretch());
    LayoutGroup& list = ScrollList(well, "List", Stretch(3), 5, Padding::All(3)).items;
    // The cast is unchecked and holds only while ScrollList lays its items out with a LineLayout.
    // The grids are added with no size of their own, so the list has to set their height.
    static_cast<LineLayout&>(list).controlsChildHeight = true;

    using enum TypeCardMeta;
    AddFamily(list, "Resources", "icons/wood",
              {Res_Tree, Res_Wheat, Res_Tree_2, Res_Wheat_2, Res_Tree_3, Res_Sawmill, Res_Mill, Res_Steel});
    AddFamily(list, "Army", "icons/swords",
              {Unit_Sword, Unit_Archer, Unit_Shield, Tower_1, Unit_Sword_Steel, Unit_Archer_Steel,
               Unit_Shield_Steel, Tower_Steel, Unit_Sword_Mag, Unit_Archer_Mag, Unit_Shield_Mag, Tower_Mag});
    AddFamily(list, "Sea and Machines", "icons/star",
              {Sea, Sea_Fish, Sea_Beacon, Sea_Mine, Build_Turbine, Build_FortuneWheel});
}

} // namespace cog
