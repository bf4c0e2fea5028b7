#pragma once

namespace cog {

// The numbers are in the save files.

/// The value is the arena's number.
enum class TypeArena {
    not_ = 0,
    Arena_1__1 = 1,
    Arena_2__1 = 2,
    Arena_3__1 = 3,
    Arena_4__1 = 4,
    Arena_5__2 = 5,
    Arena_6__2 = 6,
    Arena_7__2 = 7,
    Arena_8__2 = 8,
    Arena_9__3 = 9,
    Arena_10__3 = 10,
    Arena_11__3 = 11,
    Arena_12__3 = 12,
    Arena_13__4 = 13,
    Arena_14__4 = 14,
    Arena_15__4 = 15,
    Arena_16__4 = 16,
    Arena_17 = 17,
    Arena_18 = 18,
    Arena_19 = 19,
    Arena_20 = 20,
    Arena_21 = 21,
};

/// The value is the chest's level.
enum class TypeChest {
    not_ = 0,
    Chest_1 = 1,
    Chest_2 = 2,
    Chest_3 = 3,
    Chest_4 = 4,
    Chest_5 = 5,
    Chest_6 = 6,
    Chest_7 = 7,
    Chest_8 = 8,
    Chest_9 = 9,
    Chest_10 = 10,
};

/// The value is the slot's number.
enum class TypeChestSlot { not_ = 0, ChestSlot_1 = 1, ChestSlot_2 = 2, ChestSlot_3 = 3, ChestSlot_4 = 4 };

/// How far the chest in a slot has come: waiting, its timer running, ready.
enum class StatusChest { not_ = 0, closed = 1, processOpen = 2, needOpen = 3 };

/// The value is the league's level.
enum class TypeLiga {
    not_ = 0,
    Liga_1 = 1,
    Liga_2 = 2,
    Liga_3 = 3,
    Liga_4 = 4,
    Liga_5 = 5,
    Liga_6 = 6,
    Liga_7 = 7,
    Liga_8 = 8,
    Liga_9 = 9,
    Liga_10 = 10,
    Liga_11 = 11,
    Liga_12 = 12,
    Liga_13 = 13,
    Liga_14 = 14,
    Liga_15 = 15,
    Liga_16 = 16,
};

/// The tabs of the menu.
enum class TypeMenu {
    not_ = 0,
    Soon = 100,
    Store = 200,
    Cards = 300,
    Battle = 400,
    Events = 500,
    Rank = 600
};

/// The cards that the menu shows: the cell kinds, by their numbers, less the locked and the empty one.
enum class TypeCardMeta {
    not_ = 0,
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

} // namespace cog
