#pragma once

namespace cog {

/// What can fly over the battle.
enum class TypeUIFly {
    not_ = 0,
    Res_Coin = 11,
    Res_Wood = 12,
    Red_Food = 13,
    Res_Steel = 14,
    Res_Gem = 15,
    iconMan = 51,
    LevelsUp = 101,
    UnitText = 102,
    TowerText = 103,
};

/// The battle's counters, as places to fly to.
enum class TypeUIFly_target {
    not_ = 0,
    Target_Res_Coin = 11,
    Target_Res_Wood = 12,
    Target_Red_Food = 13,
    Target_Res_Steel = 14,
    Target_Res_Gem = 15,
};

/// What can fly over the menu.
enum class TypeUIFlyMeta { not_ = 0, gem = 1, hamer = 2, Chest = 10 };

/// The menu's counters, as places to fly to.
enum class TypeUIFlyMeta_target { not_ = 0, target_Gem = 1, target_Hamer = 2 };

} // namespace cog
