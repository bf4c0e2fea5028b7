/*
 * Describes the stored values in one table: for each key its name, type, default, check code
 * constant and limits. Entry derives the name from the key and the type from the default, so the
 * table states neither. Find is the lookup for keys that may have no entry, and ToText turns a
 * value of whatever type into text.
 */
#include "foundation/store/data_main.h"

#include "engine/core/enum_names.h"
#include "engine/core/overloaded.h"

#include <fmt/format.h>

#include <climits>

namespace cog {
namespace {

/// The key's type is that of its default.
template <DataMainPeremen Key>
std::pair<DataMainPeremen, DataMainSablon> Entry(DataValue byDefault, std::int16_t shifr, DataValue min = {},
                                                 DataValue max = {}) {
    // Index 0 is the empty value, so the types count from the alternative after it and must keep
    // the order of the variant. A default must therefore never be empty.
    const auto type = static_cast<DataMainType>(byDefault.index() - 1);
    // Limits count only if the minimum has the type of the default: for 0.6f a minimum of 0.5f
    // does, while a plain 0 would not.
    return {Key, {EnumName<Key>(), type, byDefault, shifr, IsOfType(min, type), min, max}};
}

} // namespace

// An empty value gives empty text. Flags have their own case because fmt would write them in lower
// case.
std::string ToText(const DataValue& value) {
    return std::visit(Overloaded{[](std::monostate) { return std::string(); },
                                 [](bool flag) { return std::string(flag ? "True" : "False"); },
                                 [](const auto& other) { return fmt::format("{}", other); }},
                      value);
}

// Built at the first call and never changed after, so the pointers from Find stay valid while the
// program runs. A key belongs here once, as the map keeps a single entry for it.
const std::map<DataMainPeremen, DataMainSablon>& DataMain::dictionary() {
    using enum DataMainPeremen;
    // The default, the constant of the check code, and the limits if there are any.
    static const std::map<DataMainPeremen, DataMainSablon> entries{
        Entry<nLevel>(1, 21411),
        Entry<Difficult_kofIncomeGold_enemy>(0.6f, 9370, 0.5f, 1.5f),
        Entry<Difficult_maxSecondWaitEnemy>(6.0f, 25306, 2.0f, 6.0f),
        Entry<USER_countWinPodrjt>(0, 12748),
        Entry<COMBAT_LifeMy>(0, 27056),
        Entry<COMBAT_LifeEnemy>(0, 23624),
        Entry<COMBAT_LifeMax>(0, 31882),
        Entry<COMBAT_NameMy>("Player94324", 28574),
        Entry<COMBAT_NameEnemy>("Player85332", 25244),
        Entry<COMBAT_CupMy>(0, 22365, 0, INT_MAX),
        Entry<COMBAT_CupEnemy>(10, 31222, 0, INT_MAX),
        Entry<COMBAT_AvatarIndexMy>(3, 18368),
        Entry<COMBAT_AvatarIndexEnemy>(3, 1950),
        Entry<COMBAT_numberArena>(-1, 28536),
        Entry<COMBAT_isPlayStart>(false, 16257),
        Entry<COMBAT_isPlayEnd>(false, 26426),
        Entry<COMBAT_isHaveReward_win>(false, 31911),
        Entry<COMBAT_isHaveReward_loss>(false, 9160),
        Entry<COMBAT_STAT_countWin>(0, 22265),
        Entry<COMBAT_STAT_countLost>(0, 2699),
        Entry<META_AvataCountOpen>(7, 30520),
        Entry<META_Key>(0, 6139),
        Entry<META_Gem>(0, 4709),
        Entry<META_Hamer>(0, 13182),
        Entry<META_Experience>(0, 16370),
        Entry<META_CupOnlyPlus>(0, 29457),
    };
    return entries;
}

// Null for a key that the table lacks.
const DataMainSablon* DataMain::Find(DataMainPeremen key) {
    const auto entry = dictionary().find(key);
    return entry == dictionary().end() ? nullptr : &entry->second;
}

} // namespace cog
