/*
 * Brings the game to a quiet build phase and gives tests the means to rearrange it. SetUp prepares
 * the saved progress first and then calls NewMatch, which a test may call again for a fresh
 * battle. Cells are changed through Put, on which Fill and LayOutGroundForEveryCard are built.
 */
#include "match/board/build_phase_test.h"

#include "foundation/store/data_main_manager.h"
#include "match/settings/camera_mm.h"
#include "progress/combat/combat_manager.h"
#include "progress/kinds/scene_index.h"

namespace cog {

void BuildPhaseTest::SetUp() {
    GameTest::SetUp();
    SceneCatalog catalog = GameCatalog();
    // An empty start scene does nothing of its own, so the test decides when the battle is loaded.
    catalog.scenes[scene_index::start].recipe = [](SceneObject&) {};
    Start(std::move(catalog));

    Service<ICombatManager>().COMBAT_isInit = true;
    // At level 1 an empty enemy board would be lent an army.
    Service<IDataMainManager>().SetDataMain(DataMainPeremen::nLevel, 2, false);
    for (CardSave& card : Service<CardSaver>().Get_CardSaveS())
        card.isOpenCard = true;
    for (CellSave& cell : Service<CellSaver>().Get_CellSaveS())
        cell.isOpenCell = true;
    for (ResSave& resource : Service<ResSaver>().Get_ResSaveS())
        resource.isOpenRes = true;
    NewMatch();
}

void BuildPhaseTest::NewMatch() {
    session.Game().LoadScene(scene_index::battle);
    session.RunFrames();
    WaitFor("the build phase", [this] { return Service<GameSettingMM>().isHod_Build; });
    Service<EnemyMM>().ProcessGame_stop();
    Dial().FinishProcess();
}

// Locking has its own path because SetCell refuses Lock with an exception and leaves a locked cell
// as it is. The result refers to the board's own cell, so a later Put at the same index shows
// through it.
CellOne& BuildPhaseTest::Put(TypeCell kind, Vector2Int index, bool isMy) {
    CellOne& cell = Cell(index, isMy);
    if (kind == TypeCell::Lock)
        cell.SetLock();
    else
        cell.SetUnLock(kind);
    return cell;
}

void BuildPhaseTest::Fill(TypeCell kind, bool isMy) {
    for (const CellOne* cell : Boards().Board(isMy).cellOneS)
        Put(kind, cell->posIndex, isMy);
}

void BuildPhaseTest::LayOutGroundForEveryCard(bool isMy) {
    using enum TypeCell;
    // This has to come first, as it overwrites the whole board.
    Fill(Empty_Grass, isMy);
    // It leaves the corner beside it out of the dial's reach, which is where the opponent uses dynamite.
    Put(Lock, {1, 1}, isMy);
    // Fills column 4 from Sea in row 0 to Unit_Archer_Steel in row 4.
    for (int row = 0; const TypeCell kind : {Sea, Res_Tree, Res_Wheat, Unit_Sword, Unit_Archer_Steel})
        Put(kind, {4, row++}, isMy);
}

void BuildPhaseTest::SetPurse(int count) {
    for (const TypeRes resource : allResources)
        Purse(resource) = count;
    Service<ResSaver>().Save();
}

// The result is in the coordinates that the session's Press, Move and Drag take.
Vector2 BuildPhaseTest::PixelOf(Vector2Int index) {
    return session.Flipped(Vector2(Service<CameraMM>().mainCamera->WorldToScreen(Cell(index).Get_pos3())));
}

} // namespace cog
