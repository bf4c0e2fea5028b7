#include "drive/bots/state_hash.h"

#include "drive/session.h"
#include "foundation/store/data_main_manager.h"
#include "progress/adapter/meta_adapter_mm.h"
#include "progress/savers/arena_saver.h"
#include "progress/savers/card_saver.h"
#include "progress/savers/cell_saver.h"
#include "progress/savers/chest_slot_saver.h"
#include "progress/savers/liga_saver.h"
#include "progress/savers/menu_saver.h"
#include "progress/savers/res_saver.h"

namespace cog {
namespace {

/// FNV-1a over the text of values, which is the same on every machine.
class Digest {
public:
    void Add(const auto& value) {
        for (const unsigned char letter : fmt::format("{};", value))
            hash = (hash ^ letter) * 0x100000001B3;
    }
    void Add(std::monostate) { Add("none"); }
    void Add(const EnumVariable& variable) { Add(variable.Get()); }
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

template <class... Savers>
void AddSavers(Digest& digest, const Container& services) {
    (digest.AddRecords(services.Resolve<Savers>().Get_list_Save()), ...);
}

} // namespace

std::string StateHash(Session& session) {
    const Container& services = session.Game().Root().Context();
    Digest digest;
    digest.Add(Time::Frame());
    const auto& store = services.Resolve<IDataMainManager>();
    for (const auto& [key, rule] : DataMain::dictionary())
        std::visit([&](const auto& value) { digest.Add(value); }, store.GetDataMain(key));
    AddSavers<ArenaSaver, CardSaver, CellSaver, ChestSlotSaver, LigaSaver, MenuSaver, ResSaver>(digest,
                                                                                                services);
    digest.AddRecords(services.Resolve<IMetaAdapterMM>().Get_list_CardMetaSave());
    return fmt::format("{:016x}", digest.hash);
}

} // namespace cog
