#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace cog {

/// The keys of the store. Their numbers are in the save file.
enum class DataMainPeremen {
    not_ = 0,
    nLevel = 10, ///< The player's level; level 1 plays the tutorial.

    Difficult_kofIncomeGold_enemy = 201, ///< The factor on the opponent's income.
    Difficult_maxSecondWaitEnemy = 203,  ///< The opponent's longest pause, in seconds.
    USER_countWinPodrjt = 204,           ///< Wins in a row.

    COMBAT_LifeMy = 10001,
    COMBAT_LifeEnemy = 10002,
    COMBAT_LifeMax = 10003,
    COMBAT_NameMy = 10011,
    COMBAT_NameEnemy = 10012,
    COMBAT_CupMy = 10021,
    COMBAT_CupEnemy = 10022,
    COMBAT_AvatarIndexMy = 10031,
    COMBAT_AvatarIndexEnemy = 10032,
    COMBAT_numberArena = 10051, ///< The arena that the match was started from, or -1.
    COMBAT_isPlayStart = 10052,
    COMBAT_isPlayEnd = 10053,
    COMBAT_isHaveReward_win = 10054,  ///< A won match waits to be settled.
    COMBAT_isHaveReward_loss = 10055, ///< A lost match waits to be settled.
    COMBAT_STAT_countWin = 10101,
    COMBAT_STAT_countLost = 10102,

    META_AvataCountOpen = 11021,
    META_Key = 11031,
    META_Gem = 11032,
    META_Hamer = 11033,
    META_Experience = 11034,
    META_CupOnlyPlus = 11035, ///< The cups ever won; a loss takes none of these.
};

enum class DataMainType { Int = 0, Bool = 1, String = 2, Float = 3, Long = 4 };

/// A value of one of the `DataMainType`s, in their order, or no value.
using DataValue = std::variant<std::monostate, int, bool, std::string, float, std::int64_t>;

inline bool IsOfType(const DataValue& value, DataMainType type) {
    return value.index() == static_cast<std::size_t>(type) + 1;
}

/// The value as a label shows it; empty for no value.
std::string ToText(const DataValue& value);

/// What the store knows about one key.
struct DataMainSablon {
    std::string_view name;
    DataMainType type = DataMainType::Int;
    DataValue defaultFist;
    /// The key's constant of the check code; 0 turns the check off.
    std::int16_t shifr = 0;
    bool isLimit = false;
    DataValue minValue;
    DataValue maxValue;
};

/// The table of keys.
struct DataMain {
    /// Every key but `not_`.
    static const std::map<DataMainPeremen, DataMainSablon>& dictionary();
    /// Null for a key without an entry.
    static const DataMainSablon* Find(DataMainPeremen key);
};

} // namespace cog
