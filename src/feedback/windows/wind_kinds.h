/*
 * Names the kinds under which the two scenes' window services register and find their windows.
 * `WindManager` files each window under its `typeWind`, `WindMetaMM` under its `typeWindMeta`, and
 * opening, closing and parameter updates then go through that key. The enums are separate types,
 * so a number may stand in both with different meanings: 1001 is `Meta_Shop` in one and
 * `Wind_Chest` in the other. Every value is written out, so a new entry shifts no other.
 */
#pragma once

namespace cog {

/// The battle scene's windows.
enum class TypeWind {
    not_ = 0,
    std = 1,
    top = 2,
    BottomBuild = 11,
    Start_ShowAllCart = 12,
    Start_WaitingOpponent = 13,
    Battle_ProcessBattleHP = 14,
    WinArena = 15,
    WinArena2 = 16,
    LossArena2 = 17,
    Game_TimeSliderBattle = 51,
    Game_Law = 101,
    Game_Shop = 102,
    DamageToEnemies = 201,
    GameInfoTopCard = 202,
    Meta_Shop = 1001,
    Meta_Cards = 1101,
    Meta_ChooseSlot = 1102,
    Meta_NewCard = 1103,
    Meta_Card_one = 1104,
    Meta_Battle = 1201,
    Meta_Battle_SetName = 1202,
    Meta_Battle_SetAvatar = 1203,
    Meta_FindOpponent = 1204,
    Meta_InfoArena = 1205,
    Meta_InfoFaction = 1206,
    Meta_CheckBeforBattle = 1207,
    Meta_NoInter = 1208,
    Meta_Chest = 1210,
    Meta_OpenChest = 1211,
    Meta_Profile = 1212,
    Meta_Base = 1213,
    Meta_Setting = 1214,
    Meta_Events = 1301,
    Meta_Ranks = 1302,
    Meta_RanksMini = 1303,
    Meta_Collect = 1401,
};

/// The menu scene's windows.
enum class TypeWindMeta {
    not_ = 0,
    Menu_Soon = 100,
    Menu_Store = 200,
    Menu_Cards = 300,
    Wind_CardOne = 301,
    Wind_NewContent = 302,
    Menu_Battle = 400,
    Menu_Events = 500,
    Menu_Rank = 600,
    Wind_RankMini = 601,
    Wind_Chest = 1001,
    Wind_OpenChest = 1002,
    Wind_Profile = 1011,
    Wind_SetUserName = 1012,
    FindOpponent = 1100,
    NoInter = 1101,
};

} // namespace cog
