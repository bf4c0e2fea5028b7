/*
 * Builds the player's and the enemy's boards as two zones with the same grid of cells, the enemy's
 * drawn smaller. AddBoards gives the CellMM service both zones and the aim mark. AddCell builds
 * one cell and fills the pointers of its CellOne with the pictures, number plate, shutter and
 * highlight it creates, so those objects must live as long as the cell.
 */
#include "scenes/battle/boards.h"

#include "engine/graphics/sprite_mask.h"
#include "match/board/cell_mm.h"
#include "match/cells/hod_cell_cc.h"
#include "scenes/battle/scenery.h"
#include "scenes/battle/stage.h"

#include <fmt/format.h>

namespace cog {
namespace {

using namespace stage;
using namespace theme;

constexpr float tileSize = 152;
constexpr float pictureSize = 144;

TypeCell TutorialKind(Vector2Int index) {
    // Top row first. '#' is locked, '.' grass, 'T' a tree and 'W' wheat.
    constexpr std::string_view rows[board::side] = {
        "##.##", //
        "#....", //
        "#TW.#", //
        "#..##", //
        "#####",
    };
    // The text runs from the top down while y grows upwards, so the row is flipped. Cell (1, 2)
    // reads row 4 - 2 = 2, character 1, which is the tree; the wheat is in the centre at (2, 2).
    switch (rows[board::side - 1 - index.y][index.x]) {
    case '.': return TypeCell::Empty_Grass;
    case 'T': return TypeCell::Res_Tree;
    case 'W': return TypeCell::Res_Wheat;
    default: return TypeCell::Lock;
    }
}

/// The cell gives each of these its sorting order, within the range of its mask.
void AddPictures(CellOne& cell, SceneObject& content) {
    // The mask is a little larger than the icon, 152 against 144, so it cuts only what goes beyond
    // the tile.
    content.Add<SpriteMask>().size = World(Vector2(tileSize));
    cell.bg0_SpriteRenderer = &Prop(content, "Base", "board/tile_base", {SortingLayer::Ground, 2});
    cell.bg_SpriteRenderer = &Prop(content, "Face", "board/tile_face", {});
    cell.icon_SpriteRenderer = &Prop(content, "Icon", {}, {}, {0, 3});
    // A child of the icon, so that the dark overlay follows each move or scaling of it.
    cell.iconBlack_SpriteRenderer = &Prop(*cell.icon_SpriteRenderer, "Overlay", {}, {});
    cell.iconBlack_SpriteRenderer->color = palette::ink.WithAlpha(0.42f);
    for (SpriteRenderer* picture : {cell.icon_SpriteRenderer, cell.iconBlack_SpriteRenderer}) {
        picture->size = World(Vector2(pictureSize));
        picture->isMasked = true;
    }
    cell.white_SpriteRenderer = &Prop(content, "Flash", "board/tile_white", {});
}

void AddNumber(CellOne& cell, SceneObject& content, float scale) {
    cell.narrowPlate = Sprite::Find("board/pill");
    cell.widePlate = Sprite::Find("board/pill_wide");
    cell.alertPlate = Sprite::Find("board/pill_pale");
    cell.infoPlate = &Prop(content, "Plate", {}, {.order = board::numberOrder}, {0, -54});
    // Scales the plate together with its text, which hangs below it.
    cell.infoPlate->Object().SetLocalScale(scale);
    cell.text_info = &WorldCaption(*cell.infoPlate, "Number", "", Lettering(10).Plain(colors::white),
                                   SortingLayer::Default, board::numberOrder + 1);
}

void AddCell(SceneObject& grid, Vector2Int index, float numberScale) {
    // The integer division gives 2, so index 2 is the centre. Indices 0 and 4 lie at -312 and 312
    // from it.
    const Vector2 offset = Vector2(index - board::side / 2) * board::pitch;
    auto& cell = Spot(grid, fmt::format("Cell_{}_{}", index.x, index.y), offset).Add<CellOne>();
    cell.typeCell_tutorial = TutorialKind(index);
    Spot(cell, "Behaviours").Add<HodCellCC>();

    // A fixed pattern instead of chance, so that the locked tiles vary but look the same in each
    // match. Cell (1, 2) gives 3 + 4 + 2 = 9, then 1 + 9 % 4 = 2. The result stays within 1 to 4.
    const int variant = 1 + (index.x * 3 + index.y * 2 + index.x * index.y) % 4;
    Prop(cell, "Wilderness", fmt::format("board/tile_locked_{}", variant), {SortingLayer::Ground, 1});
    cell.GOB_cont = &Spot(cell, "Content");
    AddPictures(cell, *cell.GOB_cont);
    AddNumber(cell, *cell.GOB_cont, numberScale);

    // Shutter and highlight belong to the cell, not to its content, so hiding the content leaves
    // them alone.
    cell.GOB_zaslon = &Prop(cell, "Shutter", "board/shutter", {.order = board::shutterOrder}).Object();
    cell.GOB_zaslon->SetActive(false);
    cell.sellect_SpriteRenderer =
        &Prop(cell, "Highlight", "board/highlight", {.order = board::highlightOrder});
    cell.sellect_SpriteRenderer->color = Color::Hex(0xFFD98A);
    cell.sellect_SpriteRenderer->isAdditive = true;
}

SceneObject& AddZone(SceneObject& boards, std::string name, Vector2 centre, Art frame, float scale) {
    SceneObject& zone = Spot(boards, std::move(name), centre);
    Prop(zone, "Frame", frame, {SortingLayer::Ground, 0});
    SceneObject& grid = Spot(zone, "Grid");
    // Only the grid is scaled, not the zone or its frame. Scales multiply down the tree: on the
    // enemy's board the numbers get about 1.31 of their own, and 0.582 * 1.31 shows them at about
    // 0.76 of full size. At scale 1 nothing changes.
    grid.SetLocalScale(scale);
    // The numbers of a small board shrink less than its cells, to stay legible.
    const float numberScale = 1 / std::sqrt(scale);
    for (int y = 0; y < board::side; ++y)
        for (int x = 0; x < board::side; ++x)
            AddCell(grid, {x, y}, numberScale);
    return zone;
}

} // namespace

void AddBoards(SceneObject& scene) {
    SceneObject& boards = scene.AddChild("Boards");
    auto& service = boards.Add<CellMM>();
    service.TFM_zonaMy = &AddZone(boards, "PlayerZone", board::playerCentre, "board/frame_player", 1);
    service.TFM_zonaEnemy =
        &AddZone(boards, "EnemyZone", board::enemyCentre, "board/frame_enemy", board::enemyScale);
    service.aim = &Prop(boards, "Aim", "board/aim", {.order = board::aimOrder}).Object();
    service.aim->SetActive(false);
    // The opposite offset cancels the zone's own position, so the scenery is laid out from the
    // origin of the boards while still belonging to its zone. Both zone pointers have to be set by
    // this point.
    AddBorderland(Spot(*service.TFM_zonaEnemy, "Borderland", -board::enemyCentre));
    AddHomestead(Spot(*service.TFM_zonaMy, "Homeland", -board::playerCentre));
}

} // namespace cog
