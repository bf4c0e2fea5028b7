/*
 * Builds the two armies for a battle, keeps track of who is in them, and takes them away
 * afterwards. Units grown on the boards become lists of types, which are shuffled, split into
 * forward, archer and tower lines, and spawned to march to their places. One pair of lists holds
 * the whole armies and receives the orders to fight and stop; the other leaves out towers and
 * serves the health totals and the search for the nearest unit.
 */
#include "match/army/unit_mm.h"

#include "engine/injection/container.h"
#include "engine/tween/tween.h"
#include "foundation/helpers/list_extensions.h"
#include "foundation/store/data_main_manager.h"
#include "match/army/pos_battle_unit_mm.h"
#include "match/board/cell_mm.h"
#include "match/board/cell_one.h"
#include "match/units/unit_one.h"
#include "progress/savers/cell_saver.h"
#include "progress/savers/unit_saver.h"

#include <limits>

namespace cog {

namespace {

constexpr float slotJitter = 0.6f;
/// From how far beyond its place a unit marches in.
constexpr float marchLength = 60;

float TotalHealth(const std::vector<UnitOne*>& units) {
    float total = 0;
    for (const UnitOne* unit : units)
        total += unit->health;
    return total;
}

} // namespace

void UnitMM::PodgotovkaBattle(float during) {
    std::vector<TypeUnit> enemies = GrownOn(*cellMM->cellGroup_enemy);
    // A newcomer's first battle must have someone to fight.
    if (enemies.empty() && dataMainManager->GetInt(DataMainPeremen::nLevel) == 1)
        enemies = {TypeUnit::Unit_Sword, TypeUnit::Unit_Sword, TypeUnit::Unit_Archer, TypeUnit::Unit_Archer};
    Deploy(GrownOn(*cellMM->cellGroup_my), std::move(enemies), during);
}

void UnitMM::Deploy(std::vector<TypeUnit> mine, std::vector<TypeUnit> enemies, float during) {
    // This forgets the previous units without destroying them, so `EndBattle` has to come before a
    // new deployment.
    ClearLists();
    // Shuffled before the split, since places are handed out in order and the order of the cells
    // would otherwise decide who stands where.
    ListExtensions::Randomizer(mine);
    ListExtensions::Randomizer(enemies);
    const Lines my = LinesOf(mine);
    const Lines enemy = LinesOf(enemies);

    SpawnLine(my.forward, *TFM_lineMy_Sword, true, during);
    SpawnLine(my.archers, *TFM_lineMy_Archer, true, during);
    SpawnLine(my.towers, *TFM_lineMy_Tower, true, during);
    SpawnLine(enemy.forward, *TFM_lineEnemy_Sword, false, during);
    SpawnLine(enemy.archers, *TFM_lineEnemy_Archer, false, during);
    SpawnLine(enemy.towers, *TFM_lineEnemy_Tower, false, during);
}

void UnitMM::GoBattle() {
    isFighting = true;
    for (const auto* army : {&listMy_all, &listEnemy_all})
        for (UnitOne* unit : *army)
            unit->GoFight();
}

void UnitMM::StopBattle() {
    isFighting = false;
    for (const auto* army : {&listMy_all, &listEnemy_all})
        for (UnitOne* unit : *army)
            unit->GoStop();
}

// Works through the children, where `SpawnLine` puts the units, and spares those that are not
// units.
void UnitMM::EndBattle() {
    // The fallen are in no list any more.
    for (SceneObject* child : Object().Children())
        if (child->Find<UnitOne>())
            child->Destroy();
    ClearLists();
}

// Leaves the object itself alone. Striking off a unit that is in no list does nothing.
void UnitMM::DilUnit(UnitOne& unitOne) {
    for (auto* list : {&listMy_all, &listEnemy_all, &listMy_Unit, &listEnemy_Unit})
        std::erase(*list, &unitOne);
}

float UnitMM::GetHP_allMy() const {
    return TotalHealth(listMy_Unit);
}

float UnitMM::GetHP_allEnemy() const {
    return TotalHealth(listEnemy_Unit);
}

// Returns null when nobody qualifies, and the first in the list on a tie. `isFuture` also passes
// over units whose `isAlive_future` is false.
UnitOne* UnitMM::FindCloseUnit(Vector2 pos2, bool isMy, bool isFuture) const {
    UnitOne* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    for (UnitOne* unit : isMy ? listMy_Unit : listEnemy_Unit) {
        if (unit->isTower || (isFuture && !unit->isAlive_future))
            continue;
        if (const float distance = SquaredLength(unit->Get_pos2() - pos2); distance < best) {
            nearest = unit;
            best = distance;
        }
    }
    return nearest;
}

std::vector<TypeUnit> UnitMM::GrownOn(const CellGroup& board) const {
    std::vector<TypeUnit> army;
    for (const CellOne* cell : board.cellOneS) {
        // The count must be above zero, because `insert` would take a negative one as a huge size.
        // A cell with 3 units adds its type three times.
        if (cell->typeCell == TypeCell::not_ || cell->countUnitCurent <= 0)
            continue;
        if (const TypeUnit type = cellSaver->Get_CellTable(cell->typeCell).plus_typeUnit;
            type != TypeUnit::not_)
            army.insert(army.end(), cell->countUnitCurent, type);
    }
    return army;
}

UnitMM::Lines UnitMM::LinesOf(const std::vector<TypeUnit>& army) const {
    Lines lines;
    for (const TypeUnit type : army) {
        const UnitTable& table = unitSaver->Get_UnitTable(type);
        // The tower flag wins over the archer flag when a type has both.
        Line& line = table.isLineTower ? lines.towers : table.isLineArcher ? lines.archers : lines.forward;
        line.push_back(&table);
    }
    return lines;
}

void UnitMM::SpawnLine(const Line& line, const SceneObject& anchor, bool isMy, float during) {
    const std::vector<Vector2>& slots = posBattleUnitMM->GetListPos(static_cast<int>(line.size()));
    const Vector3 march(0, isMy ? marchLength : -marchLength, 0);
    for (std::size_t i = 0; i < line.size(); ++i) {
        const UnitTable& table = *line[i];
        // The jitter is part of the place, so start and goal shift together and the march runs
        // straight along y. For a place at y = 5, my unit starts at -55 and an enemy at 65.
        const Vector3 place = anchor.Position() + Vector3(slots[i], 0) + Rand::Vector3Rounnd_z0(slotJitter);
        SceneObject& object =
            diContainer->Instantiate(table.prefabUnit, place - march, glm::identity<Quaternion>(), &Object());
        auto& unit = object.Get<UnitOne>();
        unit.Init(isMy, table.typeUnit);
        tween::Move(object, place, during);

        (isMy ? listMy_all : listEnemy_all).push_back(&unit);
        if (!table.isLineTower)
            (isMy ? listMy_Unit : listEnemy_Unit).push_back(&unit);
    }
}

void UnitMM::ClearLists() {
    for (auto* list : {&listMy_all, &listEnemy_all, &listMy_Unit, &listEnemy_Unit})
        list->clear();
}

} // namespace cog
