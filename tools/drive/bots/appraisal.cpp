/*
 * Prices card plays and dial positions on one scale, so that a bot can weigh them against each
 * other. OfPlay takes what GainOf expects from a card on a cell and subtracts its price, weighted
 * by how much each resource is wanted. OfBlock adds up what one pass brings on the cells of a
 * block. Both read the board, the purse and the open cards when they are called. The choice
 * between training and gathering is made once, in the constructor, so an appraisal suits one
 * moment and is built anew for each move.
 */
#include "drive/bots/appraisal.h"

#include "engine/injection/container.h"
#include "match/board/cell_mm.h"
#include "match/cells/hod_cell.h"
#include "match/settings/game_setting_mm.h"
#include "match/store/card_ui.h"
#include "match/timer/time_mm.h"
#include "progress/savers/card_saver.h"
#include "progress/savers/cell_saver.h"

#include <algorithm>

namespace cog {
namespace {

// Multiplied by the part of the phase that remains: at a progress of 0.75 there are 15 seconds
// left.
constexpr float buildSeconds = 60;
/// Four turns of a dial without turbines.
constexpr float secondsPerUnit = 8.3f;
/// A soldier of the first tier, and a cell to build on.
constexpr float unitWorth = 9;
constexpr float groundWorth = 5;

bool IsCamp(const CellOne& cell) {
    return cell.cellTable->isCellUnit;
}
bool IsField(const CellOne& cell) {
    return cell.cellTable->isCellRes;
}
bool IsProducer(const CellOne& cell) {
    return IsCamp(cell) || IsField(cell);
}
// Gives 0 for anything but a camp, so callers can add it up over the board without asking for the
// kind.
int RoomIn(const CellOne& cell) {
    return IsCamp(cell) ? cell.countUnitMax - cell.countUnitCurent : 0;
}

/// 0 for plain camps and towers, 1 for steel and 2 for magic.
int TierOf(TypeCell kind) {
    // Below Tower_1 the tens digit is the tier, so a value of 12 gives 1. From Tower_1 on it is
    // the last digit less one, so a value ending in 3 gives 2.
    const int number = static_cast<int>(kind);
    return kind >= TypeCell::Tower_1 ? number % 10 - 1 : number / 10 % 10;
}
// Tiers 0, 1 and 2 give 1, 1.6 and 2.2.
float StrengthOf(int tier) {
    return 1 + 0.6f * static_cast<float>(tier);
}

int CountAround(const CellOne& cell, bool (*test)(const CellOne&)) {
    const auto passes = [&](const CellOne* other) { return test(*other); };
    return static_cast<int>(std::ranges::count_if(cell.listFriend, passes) +
                            std::ranges::count_if(cell.listFriend_diagonal, passes));
}

/// How well the best block around a cell suits it, from 0 to 3: the dial should find its like there, and no
/// rock.
float Company(const CellOne& cell, bool (*isAlike)(const CellOne&)) {
    // Only the best block counts, since the dial stands on one at a time. A like cell, an empty
    // one and a locked one make 1 + 0.55 + 0 = 1.55.
    float best = 0;
    for (const auto& others : cell.listFriend_group4) {
        float company = 0;
        for (const CellOne* other : others)
            if (!other->isLock)
                company += isAlike(*other) || other->typeCell == TypeCell::Build_Turbine ? 1
                           : other->isEmpty                                              ? 0.55f
                                                                                         : 0.3f;
        best = std::max(best, company);
    }
    // Beacons count on all sides of the cell, not just in the best block. The cap keeps Siting
    // from rising above 1.
    const int beacons =
        CountAround(cell, [](const CellOne& other) { return other.typeCell == TypeCell::Sea_Beacon; });
    return std::min(best + static_cast<float>(beacons), 3.0f);
}

/// The share of its promise that a cell keeps in such company.
float Siting(const CellOne& cell, bool (*isAlike)(const CellOne&)) {
    // Runs from 0.55 without company to 1 with the full 3.
    return 0.55f + 0.15f * Company(cell, isAlike);
}

} // namespace

// IsTimeToTrain reads the board, so the board must stay declared before isTimeToTrain: members are
// set up in the order of their declaration.
Appraisal::Appraisal(const Container& services)
    : board(services.Resolve<CellMM>().Board(true)),
      cards(services.Resolve<CardSaver>()),
      cells(services.Resolve<CellSaver>()),
      resources(services.Resolve<ResSaver>()),
      isTimeToTrain(IsTimeToTrain(buildSeconds * (1 - services.Resolve<TimeMM>().MAIN_KOF01))) {}

// With 20 wood in the purse a unit of wood is worth 0.6, so a price of 10 wood takes off 0.6 * 10
// * 0.6 = 3.6.
float Appraisal::OfPlay(const CardUI& card, const CellOne& cell) const {
    float worth = GainOf(card, cell);
    for (const TypeRes resource : allResources)
        if (const int price = card.Price(resource); price > 0)
            worth -= 0.6f * static_cast<float>(price) * OfResource(resource);
    return worth;
}

// Each turbine adds one more turn in the same time, for the whole block: passes worth 2.4 in all
// bring 4.8 with one turbine.
float Appraisal::OfBlock(const CellGroupPoint& block) const {
    float worth = 0;
    float speed = 1;
    for (const CellOne* cell : block.cellOneS) {
        worth += OfPass(*cell);
        speed += cell->typeCell == TypeCell::Build_Turbine;
    }
    return worth * speed;
}

// Worth falls as the purse fills: wood is at 1.2 with none, 0.9 with 10, and stays at 0.06 from 38
// on. The floor keeps a full purse from making a resource worth less than nothing.
float Appraisal::OfResource(TypeRes resource) const {
    if (!HasUseFor(resource))
        return 0.2f;
    const bool isStaple = resource == TypeRes::Res_Wood || resource == TypeRes::Res_Food;
    const float plenty = static_cast<float>(Purse(resource)) / (isStaple ? 40.0f : 22.0f);
    return (isStaple ? 1.2f : 1.6f) * std::max(1 - plenty, 0.05f);
}

// A resource that the table lists twice counts twice.
float Appraisal::OfYield(const CellTable& field) const {
    float worth = 0;
    for (const TypeRes resource : field.plus_typeResS)
        worth += OfResource(resource);
    return worth;
}

// A camp with room is valued by its soldiers, at more than four times the rate once training is
// urgent: 6.4 instead of 1.44 for tier 1. A full camp falls through to the yield of its table.
float Appraisal::OfPass(const CellOne& cell) const {
    if (RoomIn(cell) > 0)
        return StrengthOf(TierOf(cell.typeCell)) * (isTimeToTrain ? 4 : 0.9f);
    return OfYield(*cell.cellTable);
}

// Cards that act on what is already there are settled in the switch. The rest are judged by the
// cell that they would build, where a table marked as a resource cell is taken for a field before
// the camp flag is looked at.
float Appraisal::GainOf(const CardUI& card, const CellOne& cell) const {
    switch (UseOf(card.typeCard)) {
    case CardUse::OnLock: return card.typeCard == TypeCard::Sea ? OfFlooding(cell) : OfClearing(cell);
    case CardUse::Blast: return OfBlasting(cell);
    case CardUse::SteelUpgrade:
    case CardUse::MagUpgrade:
        // Soldiers already in the camp count on top of its places: 3 places with 1 soldier give
        // 5.4 * 4 = 21.6.
        return 0.6f * unitWorth * static_cast<float>(cell.countUnitMax + cell.countUnitCurent);
    default: break;
    }
    const CellTable& built = cells.Get_CellTable(card.cardTable->typeCell);
    if (built.isCellRes)
        return OfField(built, cell);
    return built.isCellUnit ? OfCamp(built, cell) : OfBuilding(built.typeCell, cell);
}

// Each empty grass cell takes 4 off, so from six on clearing is not worth doing. Siting is applied
// twice, which makes the place matter more: 0.7 counts as 0.49.
float Appraisal::OfClearing(const CellOne& cell) const {
    const int spare = CountOf(TypeCell::Empty_Grass);
    return (22 - 4 * static_cast<float>(spare)) * Siting(cell, IsProducer) * Siting(cell, IsProducer);
}

// Each sea already on the board takes off 10, which soon outweighs a good site.
float Appraisal::OfFlooding(const CellOne& cell) const {
    const float worth = 12 * Siting(cell, IsField) + 1.5f * static_cast<float>(CountAround(cell, IsProducer));
    return worth - 10 * static_cast<float>(CountOf(TypeCell::Sea));
}

// Weighs the coins against the ground that is given up, which costs from 5 alone to 20 in full
// company. An occupied cell gives 0 and so is not chosen.
float Appraisal::OfBlasting(const CellOne& cell) const {
    if (!cell.isEmpty)
        return 0;
    const float ground = groundWorth * (1 + Company(cell, IsProducer));
    return 10 * OfResource(TypeRes::Res_Coin) - ground;
}

// A field card on a standing field has a flat worth that only the site changes; sources and ground
// matter just for new fields.
float Appraisal::OfField(const CellTable& field, const CellOne& cell) const {
    if (IsField(cell))
        return 14 * Siting(cell, IsField);
    // Each further source of a resource adds less, since the dial can stand on only one block.
    float worth = 0;
    for (const TypeRes resource : field.plus_typeResS)
        if (HasUseFor(resource)) {
            const bool isStaple = resource == TypeRes::Res_Wood || resource == TypeRes::Res_Food;
            // The first source adds 26. Further ones add 18, 10 and then 2 for wood and food, but
            // 12 and then 2 for the others.
            worth += std::max(26 - (isStaple ? 8 : 14) * static_cast<float>(Sources(resource)), 2.0f);
        }
    // A negative maxCountPlus marks a field without a limit.
    const bool isEndless = field.maxCountPlus < 0;
    return (isEndless ? worth + 10 : worth) * Siting(cell, IsField) - groundWorth;
}

// On a standing camp the tier is that of the cell as it is now, not of the card.
float Appraisal::OfCamp(const CellTable& camp, const CellOne& cell) const {
    if (IsCamp(cell))
        return unitWorth * StrengthOf(TierOf(cell.typeCell)) * Siting(cell, IsCamp);
    // An army wants some of each kind, and towers are lost without soldiers.
    const int camps = Count(IsCamp);
    if (camp.isTower && camps < 2)
        return 0;
    // The 2 keeps the division valid on a board without camps and softens the share early on: two
    // alike among two camps give 0.5, and so a factor of 0.9 instead of 1.2.
    const float sameness = static_cast<float>(CountOf(camp.typeCell)) / static_cast<float>(camps + 2);
    const float units = static_cast<float>(camp.maxCountPlus);
    return units * unitWorth * Siting(cell, IsCamp) * (1.2f - 0.6f * sameness) - groundWorth;
}

// A first turbine in full company is worth 27 - 5 = 22, a second one 12. The default case runs the
// other way and favours cells with poor surroundings.
float Appraisal::OfBuilding(TypeCell kind, const CellOne& cell) const {
    switch (kind) {
    case TypeCell::Sea_Beacon: return 9 * static_cast<float>(CountAround(cell, IsProducer));
    case TypeCell::Build_Turbine:
        return 9 * Company(cell, IsProducer) - groundWorth - 10 * static_cast<float>(CountOf(kind));
    default: return 20 - groundWorth * Company(cell, IsProducer); // The wheel needs no neighbours.
    }
}

// The camp with the most room needs a pass for each place, however many camps share a block; the
// total bounds the time when many camps wait. Rooms of 2, 2 and 1 need max(2, 5 / 2.5) = 2 turns,
// so training starts at 18.6 seconds.
bool Appraisal::IsTimeToTrain(float secondsLeft) const {
    constexpr float campsPerBlock = 2.5f;
    int most = 0;
    int total = 0;
    for (const CellOne* cell : board.cellOneS) {
        most = std::max(most, RoomIn(*cell));
        total += RoomIn(*cell);
    }
    return secondsLeft <=
           secondsPerUnit * std::max(static_cast<float>(most), static_cast<float>(total) / campsPerBlock) + 2;
}

// Steel and gems are wanted only while their upgrade card is open and a camp stands one tier
// below. The other resources always have a use.
bool Appraisal::HasUseFor(TypeRes resource) const {
    const auto hasCampOfTier = [&](int tier) {
        return Count([&](const CellOne& cell) { return IsCamp(cell) && TierOf(cell.typeCell) == tier; }) > 0;
    };
    switch (resource) {
    case TypeRes::Res_Steel: return IsOpen(TypeCard::UnitUpgrade_Steel) && hasCampOfTier(0);
    case TypeRes::Res_Gem: return IsOpen(TypeCard::UnitUpgrade_Mag) && hasCampOfTier(1);
    default: return true;
    }
}

int Appraisal::Count(const std::function<bool(const CellOne&)>& test) const {
    return static_cast<int>(
        std::ranges::count_if(board.cellOneS, [&](const CellOne* cell) { return test(*cell); }));
}

int Appraisal::CountOf(TypeCell kind) const {
    return static_cast<int>(std::ranges::count(board.cellOneS, kind, &CellOne::typeCell));
}

// Counts cells, so a field that lists the resource twice is still one source.
int Appraisal::Sources(TypeRes resource) const {
    return Count(
        [&](const CellOne& cell) { return std::ranges::count(cell.cellTable->plus_typeResS, resource) > 0; });
}

int Appraisal::Purse(TypeRes resource) const {
    return resources.Get_ResSave(resource).countRes;
}

bool Appraisal::IsOpen(TypeCard card) const {
    return cards.Get_CardSave(card).isOpenCard;
}

} // namespace cog
