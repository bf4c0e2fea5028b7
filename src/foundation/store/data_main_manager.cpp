/*
 * Keeps one typed value per key in a map and mirrors that map to a file. Writes pass through
 * SetDataMain, which checks the type, applies the limits, stores the value beside its check code
 * and then tells the observers; adding and subtracting compute a new value and hand it on there.
 * Reads judge the stored entry afresh and fall back to the key's default. Install has to come
 * before other calls, since loading replaces the whole map.
 */
#include "foundation/store/data_main_manager.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace cog {
namespace {

// Continuation bytes have exactly one leading 1 bit and count nothing; the lead of a four-byte
// character counts twice, for its surrogate pair. The two bytes C3 A9 give 1, and the four bytes
// F0 9F 98 80 give 2.
int Utf16Length(std::string_view utf8) {
    int units = 0;
    for (const unsigned char byte : utf8)
        units += (std::countl_one(byte) != 1) + (std::countl_one(byte) == 4);
    return units;
}

// A string is coded by its length alone. Bool, Float and Long values get 0 even when the key has a
// constant, and IsSound then expects 0.
std::int16_t CheckCode(const DataMainSablon& sablon, const DataValue& value) {
    if (sablon.shifr == 0)
        return 0;
    if (const int* number = std::get_if<int>(&value))
        return DataMainManager::Get_kodData(sablon.shifr, *number);
    if (const std::string* text = std::get_if<std::string>(&value))
        return DataMainManager::Get_kodData(sablon.shifr, Utf16Length(*text));
    return 0;
}

bool IsSound(const DataMainSablon& sablon, const StoreEntry& entry) {
    const float* real = std::get_if<float>(&entry.v);
    return IsOfType(entry.v, sablon.type) && !(real && std::isnan(*real)) &&
           (sablon.shifr == 0 || entry.s == CheckCode(sablon, entry.v));
}

enum class Sign { Plus, Minus };

template <std::signed_integral T>
T Combine(T a, Sign sign, T b) {
    T result;
    // Overflow can only happen in the direction of a's own sign, so that sign picks the end to
    // stop at: 2147483647 + 1 stays 2147483647.
    if (sign == Sign::Plus ? __builtin_add_overflow(a, b, &result) : __builtin_sub_overflow(a, b, &result))
        return a < 0 ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max();
    return result;
}

float Combine(float a, Sign sign, float b) {
    return sign == Sign::Plus ? a + b : a - b;
}

/// No value unless both are numbers of one type.
DataValue CombineValues(const DataValue& a, Sign sign, const DataValue& b) {
    return std::visit(
        [&]<class T>(const T& first) -> DataValue {
            // Bool, string and empty values are not signed types and yield no value, which
            // SetDataMain then rejects by its type check.
            if constexpr (std::is_signed_v<T>)
                if (const T* second = std::get_if<T>(&b))
                    return Combine(first, sign, *second);
            return {};
        },
        a);
}

} // namespace

void DataMainManager::Install(Container& container) {
    AbstractService::Install(container);
    if (file.IsCurrentVersion())
        BD = Load();
    else
        Save();
}

DataValue DataMainManager::GetDataMain(DataMainPeremen dataMainPeremen) const {
    const DataMainSablon* sablon = DataMain::Find(dataMainPeremen);
    if (!sablon)
        return {};
    const auto stored = BD.find(dataMainPeremen);
    return stored != BD.end() && IsSound(*sablon, stored->second) ? stored->second.v : sablon->defaultFist;
}

bool DataMainManager::SetDataMain(DataMainPeremen dataMainPeremen, DataValue value, bool isSave) {
    const DataMainSablon* sablon = DataMain::Find(dataMainPeremen);
    if (!sablon || !IsOfType(value, sablon->type))
        return true;
    if (sablon->isLimit)
        value = std::clamp(value, sablon->minValue, sablon->maxValue);

    // Read before the entry is overwritten. The map is updated before the dispatch, so observers
    // that query the store see the new value, and saving comes last to include what they write.
    const DataValue oldValue = GetDataMain(dataMainPeremen);
    BD[dataMainPeremen] = {value, CheckCode(*sablon, value)};
    OnChangeDataMain.Dispatch(dataMainPeremen, oldValue, value);
    return !isSave || Save();
}

bool DataMainManager::PlusDataMain(DataMainPeremen dataMainPeremen, const DataValue& plusValue, bool isSave) {
    return SetDataMain(dataMainPeremen, CombineValues(GetDataMain(dataMainPeremen), Sign::Plus, plusValue),
                       isSave);
}

bool DataMainManager::MinusDataMain(DataMainPeremen dataMainPeremen, const DataValue& minusValue,
                                    bool isSave) {
    return SetDataMain(dataMainPeremen, CombineValues(GetDataMain(dataMainPeremen), Sign::Minus, minusValue),
                       isSave);
}

bool DataMainManager::Save() {
    return file.Write(EncodeStore(BD), Durability::Durable);
}

StoreEntries DataMainManager::Load() {
    StoreEntries entries;
    file.Read([&](const nrbf::Document& document) { entries = DecodeStore(document); });
    return entries;
}

std::int16_t DataMainManager::Get_kodData(std::int16_t shifr_class, int value) {
    // Unsigned arithmetic wraps without undefined behaviour. The remainder is 0 to 32766, so the
    // code is 1 to 32767 and fits 16 bits; constant 1 with value 65537 mixes to 0 and gives 1.
    const std::uint32_t mixed = (std::uint32_t(value) ^ std::uint32_t(shifr_class) * 0x10001u) * 0x9E3779B1u;
    return static_cast<std::int16_t>(mixed % 0x7FFF + 1);
}

} // namespace cog
