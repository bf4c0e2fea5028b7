/*
 * Checks that cards, cells and resources open in a workable order along the experience scale. The
 * OpensAt overloads reduce each entry to one number, and the rules compare those numbers.
 * CheckUnlocks goes through cards, upgrades and resources, then makes sure that each promised
 * milestone brings a card. Kinds are looked up with TableOf, which dereferences its result
 * unchecked, so the lists must already be complete.
 */
#include "progress/tables/rules.h"

namespace cog::rules {
namespace {

/// Where the menu's experience bar promises a new card.
constexpr std::array cardMilestones{40, 60, 80, 120, 140, 160, 180, 220, 240, 260, 280, 325, 350, 375};
// The lowest int, so that whatever is open from the start passes each \"no sooner than\"
// comparison without a case of its own.
constexpr int atFirst = INT_MIN;

int ResourceMilestone(TypeRes resource) {
    switch (resource) {
    case TypeRes::Res_Coin: return 100;
    case TypeRes::Res_Steel: return 200;
    case TypeRes::Res_Gem: return 300;
    default: return atFirst;
    }
}

// An entry that the starting save already holds open counts as open at first, whatever its
// experienceForOpen says. The overloads for cells and resources follow the same rule.
int OpensAt(const CardTable& card) {
    return card.CardSaveBegin.isOpenCard ? atFirst : card.experienceForOpen;
}
int OpensAt(const CellTable& cell) {
    return cell.CellSaveBegin.isOpenCell ? atFirst : cell.experienceForOpen;
}
int OpensAt(const ResTable& resource) {
    return resource.ResSaveBegin.isOpenRes ? atFirst : resource.experienceForOpen;
}

/// The cell that a card is played on, where that has to be unlocked first.
TypeCell GroundOf(TypeCard card) {
    using enum TypeCard;
    // A card without a special ground falls back to plain grass, whose opening then goes through
    // the same comparison in CheckCardNeeds.
    switch (card) {
    case Sea_Beacon:
    case Sea_Fish:
    case Sea_Mine: return TypeCell::Sea;
    case Res_Tree_2:
    case Res_Tree_3: return TypeCell::Res_Tree;
    case Res_Wheat_2: return TypeCell::Res_Wheat;
    default: return TypeCell::Empty_Grass;
    }
}

/// A card that turns one kind of camp or tower into a stronger one.
struct Upgrade {
    TypeCard card;
    TypeCell from;
    TypeCell to;
};

// Each row is one step of a chain: the steel rows end in the kinds that the magic rows start from.
// Building the array in a lambda keeps the enum's names out of the rest of the namespace.
constexpr auto upgrades = [] {
    using enum TypeCell;
    constexpr TypeCard steel = TypeCard::UnitUpgrade_Steel;
    constexpr TypeCard magic = TypeCard::UnitUpgrade_Mag;
    return std::to_array<Upgrade>({
        {steel, Unit_Sword, Unit_Sword_Steel},
        {steel, Unit_Archer, Unit_Archer_Steel},
        {steel, Unit_Shield, Unit_Shield_Steel},
        {steel, Tower_1, Tower_Steel},
        {magic, Unit_Sword_Steel, Unit_Sword_Mag},
        {magic, Unit_Archer_Steel, Unit_Archer_Mag},
        {magic, Unit_Shield_Steel, Unit_Shield_Mag},
        {magic, Tower_Steel, Tower_Mag},
    });
}();

int OpensAt(const GameTables& tables, TypeCell kind) {
    return OpensAt(TableOf(tables.cells, &CellTable::typeCell, kind));
}

/// Whether a card can pay the player a resource without being a field of it.
bool PaysOut(TypeCard card, TypeRes resource) {
    return card == TypeCard::Build_FortuneWheel ||
           (card == TypeCard::Do_Dynamite && resource == TypeRes::Res_Coin);
}

void CheckCardNeeds(const GameTables& tables, const CardTable& card) {
    const Subject require = About(card);
    // All the rules below compare against this one number: whatever the card depends on must open
    // at the same experience or earlier.
    const int opens = OpensAt(card);
    require(opens != neverOpens, "every card opens some time");
    // A locked resource has no counter for the prize to fly to.
    for (const ResTable& resource : tables.resources)
        require(!PaysOut(card.typeCard, resource.typeRes) || OpensAt(resource) <= opens,
                "it opens no sooner than the resources it pays");
    // The test for not_ comes first, so a card that stands for no cell is never looked up. The
    // others need equality: a cell kind that opened earlier or later than its card would fail.
    require(card.typeCell == TypeCell::not_ || OpensAt(tables, card.typeCell) == opens,
            "it opens together with its cell kind");
    require(OpensAt(tables, GroundOf(card.typeCard)) <= opens,
            "it opens no sooner than the cell it is played on");
    // Only resources with a price other than zero count, so a card may open before a resource that
    // it doesn't cost.
    for (const ResTable& resource : tables.resources)
        require(card.Price(resource.typeRes) == 0 || OpensAt(resource) <= opens,
                "it opens no sooner than the resources it costs");
}

void CheckUpgrade(const GameTables& tables, const Upgrade& upgrade) {
    const CardTable& card = TableOf(tables.cards, &CardTable::typeCard, upgrade.card);
    const CellTable& cell = TableOf(tables.cells, &CellTable::typeCell, upgrade.to);
    // The later of the two needs decides. If the card opens at 160 and the kind it starts from at
    // 180, the result may open at 180 or later, but not at 160.
    About(cell)(OpensAt(cell) >= std::max(OpensAt(card), OpensAt(tables, upgrade.from)),
                "it opens no sooner than its upgrade card and the kind that it is made from");
    // One match among the card's rows is enough. A card that opens at 120 needs some result that
    // opens at exactly 120, while its other results may come later; otherwise the card would
    // arrive with nothing new to make.
    const auto opensWithCard = [&](const Upgrade& other) {
        return other.card == upgrade.card && OpensAt(tables, other.to) == OpensAt(card);
    };
    About(card)(std::ranges::any_of(upgrades, opensWithCard),
                "it opens together with a kind that it upgrades to");
}

void CheckResourceOpening(const GameTables& tables, const ResTable& resource) {
    const Subject require = About(resource);
    require(OpensAt(resource) == ResourceMilestone(resource.typeRes),
            "wood and food are open at first; coins, steel and gems open at 100, 200 and 300");
    // The minimum over all cells that yield the resource. Fields that open at 100 and 180 give
    // 100, and a field open from the start gives atFirst, which is what wood and food need.
    int firstEarned = neverOpens;
    for (const CellTable& cell : tables.cells)
        if (std::ranges::count(cell.plus_typeResS, resource.typeRes) > 0)
            firstEarned = std::min(firstEarned, OpensAt(cell));
    require(firstEarned == OpensAt(resource), "it opens together with the first field that yields it");
}

/// Whether the menu shows a new card at this experience: it announces cell kinds, and the dynamite.
bool AnnouncesCardAt(const GameTables& tables, int experience) {
    return OpensAt(TableOf(tables.cards, &CardTable::typeCard, TypeCard::Do_Dynamite)) == experience ||
           std::ranges::any_of(EnumValues<TypeCardMeta>(), [&](TypeCardMeta card) {
               // The cast relies on each TypeCardMeta value having the same number as the cell
               // kind it announces.
               return OpensAt(tables, static_cast<TypeCell>(card)) == experience;
           });
}

} // namespace

void CheckUnlocks(const GameTables& tables) {
    for (const CardTable& card : tables.cards)
        CheckCardNeeds(tables, card);
    for (const Upgrade& upgrade : upgrades)
        CheckUpgrade(tables, upgrade);
    for (const ResTable& resource : tables.resources)
        CheckResourceOpening(tables, resource);
    // This works one way only: each milestone must bring a card, but a card that opens between
    // milestones breaks no rule here.
    for (const int experience : cardMilestones)
        Subject{"cells.json", "the list"}(AnnouncesCardAt(tables, experience),
                                          fmt::format("a new card opens at {} experience", experience));
}

} // namespace cog::rules
