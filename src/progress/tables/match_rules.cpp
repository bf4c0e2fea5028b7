/*
 * Checks the content of a match entry by entry: CheckMatch hands each card, cell, unit and
 * resource to its own checker, which pairs every condition with a sentence saying what must hold.
 * Card prices are also held against what the tutorial gives the player. Cards, cells and units are
 * tied together by equal enum numbers, so renumbering one kind can break the rules here.
 */
#include "progress/tables/rules.h"

namespace cog::rules {
namespace {

/// What the tutorial makes sure that the player has when it asks for one of its cards.
struct Purse {
    int wood = 0;
    int food = 0;
};

// A purse of 0 and 0 means that the tutorial uses the card and it must be free; nullopt means that
// the tutorial does not use it, and then CheckPrices wants it closed at first.
std::optional<Purse> TutorialPurse(TypeCard card) {
    using enum TypeCard;
    switch (card) {
    case Res_Tree:
    case Res_Wheat: return Purse{0, 0};
    case Do_Expand: return Purse{10, 10};
    case Unit_Sword:
    case Unit_Archer:
    case Unit_Shield: return Purse{12, 12};
    case Tower_1: return Purse{20, 0};
    default: return std::nullopt;
    }
}

void CheckPrices(const CardTable& card) {
    const Subject require = About(card);
    int prices = 0;
    for (const TypeRes resource : EnumValues<TypeRes>()) {
        require(card.Price(resource) >= 0, "no price is negative");
        // The comparison adds 1 when true, so prices of 5, 0 and 3 count as two.
        prices += card.Price(resource) > 0;
    }
    require(prices <= 2, "a card shows at most two prices");

    const std::optional<Purse> purse = TutorialPurse(card.typeCard);
    // Holds in both directions: a card added to the tutorial needs a case in TutorialPurse as well
    // as isOpenCard in its first record.
    require(card.CardSaveBegin.isOpenCard == purse.has_value(),
            "exactly the tutorial's cards are open at first");
    // Tower_1, with a purse of 20 wood and 0 food, may cost 20 wood but not 21, and no food at
    // all.
    if (purse)
        require(
            card.price_wood <= purse->wood && card.price_food <= purse->food && card.price_coin == 0 &&
                card.price_steel == 0 && card.price_gem == 0,
            fmt::format("the tutorial can pay {} wood, {} food and nothing else", purse->wood, purse->food));
}

void CheckCard(const CardTable& card) {
    using enum TypeCard;
    const Subject require = About(card);
    require(!card.title.empty() && !card.description.empty() && card.mainSprite && card.bgColor.a > 0,
            "it has a title, a description, a picture and a colour");
    require(card.chanceVipast >= 1, "it can be drawn");
    require(card.isExpand == (card.typeCard == Do_Expand || card.typeCard == Sea),
            "the cards that open a locked cell, and only those, have isExpand");
    // The cast can yield a number that TypeCell lacks. EnumName is then empty, and the card must
    // carry not_.
    const auto namesake = static_cast<TypeCell>(card.typeCard);
    require(card.typeCell == (EnumName(namesake).empty() ? TypeCell::not_ : namesake),
            "it makes the cell kind of its own number, if there is one");
    CheckPrices(card);
}

void CheckCell(const CellTable& cell) {
    const Subject require = About(cell);
    require(!cell.name_Cell.empty() && !cell.description_Cell.empty() && cell.mainSprite_my &&
                cell.mainSprite_enemy && cell.bgColor.a > 0,
            "it has a name, a description, a picture for each side and a colour");

    // The same matching by number as for cards: a cell whose number is also a unit's must grow
    // that unit, and any other must have not_.
    const auto namesake = static_cast<TypeUnit>(cell.typeCell);
    const bool growsUnits = !EnumName(namesake).empty();
    require(cell.isCellUnit == growsUnits && cell.plus_typeUnit == (growsUnits ? namesake : TypeUnit::not_),
            "a camp or tower, and nothing else, grows the unit of its own number");
    if (growsUnits)
        require(cell.maxCountPlus == 3 && cell.maxLvl == 3,
                "it holds 3 units and reaches level 3, as its card says 3-5");

    // A list holding just not_ is not empty, so the count is needed to refuse it.
    require(cell.isCellRes == !cell.plus_typeResS.empty() &&
                std::ranges::count(cell.plus_typeResS, TypeRes::not_) == 0,
            "a field, and nothing else, yields resources");
    // A negative maxCountPlus marks the endless stock of Sea_Fish; 0 is refused for every field.
    if (cell.isCellRes)
        require(cell.typeCell == TypeCell::Sea_Fish ? cell.maxCountPlus < 0 : cell.maxCountPlus > 0,
                "fish are endless, and every other field has a stock");

    // Endless fish fail the test for a positive count and so cannot be upgraded. Build_Turbine is
    // named so that it qualifies even without isCellRes.
    const bool hasStock =
        (cell.isCellRes || cell.typeCell == TypeCell::Build_Turbine) && cell.maxCountPlus > 0;
    require(hasStock || !cell.CellSaveBegin.isCanProkachka,
            "only a card whose level adds to a stock can be upgraded");
    require(cell.CellSaveBegin.lvlCell == 1, "it starts at level 1");
}

void CheckUnit(const UnitTable& unit) {
    const Subject require{"units.json", EnumName(unit.typeUnit)};
    require(unit.stat_damage > 0 && unit.stat_hp > 0 && unit.stat_HitsSecond > 0,
            "it has damage, health and speed");
    require(unit.stat_CritChance == 0, "no hit is critical");
    // Each flag adds 0 or 1, so a sum of 1 refuses a unit with no line as well as one with two.
    require(unit.isLineForword + unit.isLineArcher + unit.isLineTower == 1, "it stands in one line");
}

void CheckResource(const ResTable& resource) {
    const Subject require = About(resource);
    require(resource.mySprite && resource.typeUIFly != TypeUIFly::not_ &&
                resource.typeUIFly_target != TypeUIFly_target::not_,
            "it has an icon, a fly and a counter to fly to");
}

} // namespace

void CheckMatch(const GameTables& tables) {
    std::ranges::for_each(tables.cards, CheckCard);
    std::ranges::for_each(tables.cells, CheckCell);
    std::ranges::for_each(tables.units, CheckUnit);
    std::ranges::for_each(tables.resources, CheckResource);
}

} // namespace cog::rules
