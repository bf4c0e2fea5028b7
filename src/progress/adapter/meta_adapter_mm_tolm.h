#pragma once

#include "progress/adapter/meta_adapter_mm.h"
#include "progress/savers/cell_saver.h"

namespace cog {

class UnitSaver;

/// The game's adapter, for which a card of the menu is a kind of cell. The cell saver is installed before it.
class MetaAdapterMM_Tolm : public MetaAdapterMM, public IOnChangeCell {
public:
    void OnEnable() override { Observe(cellSaver->OnChangeCell); }
    void Do(IOnChangeCell::Tag) override { Update_CardMetaTable(); }

    InfoAdapter Get_InfoAdapter(TypeCardMeta t) const override;
    std::vector<StatAdapter> Get_List_StatAdapter(TypeCardMeta t) const override;
    void PlusLevel(TypeCardMeta t) override;

private:
    Injected<CellSaver> cellSaver{this};
    Injected<UnitSaver> unitSaver{this};
};

} // namespace cog
