#pragma once

namespace cog {

// The numbers are in the save files. A card, the cell it makes and the unit that grows there share theirs.

/// What the store sells.
enum class TypeCard {
    not_ = 0,
    Do_Expand = 51,
    Do_Dynamite = 52,
    Sea = 61,
    Sea_Beacon = 62,
    Sea_Fish = 63,
    Sea_Mine = 64,
    Build_Turbine = 71,
    Build_FortuneWheel = 72,
    Res_Tree = 110,
    Res_Tree_2 = 111,
    Res_Tree_3 = 112,
    Res_Sawmill = 113,
    Res_Wheat = 120,
    Res_Wheat_2 = 121,
    Res_Mill = 122,
    Res_Steel = 130,
    Unit_Sword = 201,
    Unit_Archer = 202,
    Unit_Shield = 203,
    UnitUpgrade_Steel = 210,
    UnitUpgrade_Mag = 220,
    Tower_1 = 301,
};

/// What a cell of the board can be.
enum class TypeCell {
    not_ = 0,
    Lock = 11,
    Empty_Grass = 51,
    Sea = 61,
    Sea_Beacon = 62,
    Sea_Fish = 63,
    Sea_Mine = 64,
    Build_Turbine = 71,
    Build_FortuneWheel = 72,
    Res_Tree = 110,
    Res_Tree_2 = 111,
    Res_Tree_3 = 112,
    Res_Sawmill = 113,
    Res_Wheat = 120,
    Res_Wheat_2 = 121,
    Res_Mill = 122,
    Res_Steel = 130,
    Unit_Sword = 201,
    Unit_Archer = 202,
    Unit_Shield = 203,
    Unit_Sword_Steel = 211,
    Unit_Archer_Steel = 212,
    Unit_Shield_Steel = 213,
    Unit_Sword_Mag = 221,
    Unit_Archer_Mag = 222,
    Unit_Shield_Mag = 223,
    Tower_1 = 301,
    Tower_Steel = 302,
    Tower_Mag = 303,
};

/// What camps and towers send into battle.
enum class TypeUnit {
    not_ = 0,
    Unit_Sword = 201,
    Unit_Archer = 202,
    Unit_Shield = 203,
    Unit_Sword_Steel = 211,
    Unit_Archer_Steel = 212,
    Unit_Shield_Steel = 213,
    Unit_Sword_Mag = 221,
    Unit_Archer_Mag = 222,
    Unit_Shield_Mag = 223,
    Tower_1 = 301,
    Tower_Steel = 302,
    Tower_Mag = 303,
};

/// What cards are paid with. The gem is not the menu's: it lasts for one match.
enum class TypeRes {
    not_ = 0,
    Res_Coin = 11,
    Res_Wood = 12,
    Res_Food = 13,
    Res_Steel = 14,
    Res_Gem = 15,
};

/// The badge by which a card in the store shows what it yields.
enum class TypeResResult {
    not_ = 0,
    Res_Coin = 11,
    Res_Wood = 12,
    Red_Food = 13,
    Res_Steel = 14,
    Res_Gem = 15,
    Uprgede = 101,
    Unit = 102,
    Tower = 103,
};

} // namespace cog
