/*
 * Boils the session down to one 64-bit number. StateHash feeds the frame, then the stored values,
 * then the saved records into one Digest, and prints the result padded to sixteen digits. Order
 * counts as much as the values do.
 */
#include "drive/bots/state_hash.h"

#include "drive/saved_records.h"
#include "drive/session.h"
#include "foundation/store/data_main_manager.h"

namespace cog {
namespace {

/// FNV-1a over the text of values, which is the same on every machine.
class Digest {
public:
    void Add(const auto& value) {
        // The semicolon keeps neighbours apart: 1 and 23 give "1;23;", while 12 and 3 give
        // "12;3;".
        for (const unsigned char letter : fmt::format("{};", value))
            hash = (hash ^ letter) * 0x100000001B3;
    }
    void Add(std::monostate) { Add("none"); }
    void Add(const EnumVariable& variable) { Add(variable.Get()); }
    // Record fields hold pointers. This overload hashes what they point to, as addresses would
    // differ from run to run.
    template <class T>
    void Add(T* const& variable) {
        Add(*variable);
    }

    template <class Record>
    void AddRecords(std::vector<Record>& records) {
        for (Record& record : records)
            for (const Field& field : record.Fields())
                std::visit([&](const auto& variable) { Add(variable); }, field.variable);
    }

    std::uint64_t hash = 0xCBF29CE484222325;
};

} // namespace

std::string StateHash(Session& session) {
    const Container& services = session.Game().Root().Context();
    Digest digest;
    digest.Add(Time::Frame());
    const auto& store = services.Resolve<IDataMainManager>();
    for (const auto& [key, rule] : DataMain::dictionary())
        std::visit([&](const auto& value) { digest.Add(value); }, store.GetDataMain(key));
    ForEachRecordList(services, [&](std::string_view, auto& records) { digest.AddRecords(records); });
    return fmt::format("{:016x}", digest.hash);
}

} // namespace cog
