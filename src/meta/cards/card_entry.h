#pragma once

#include "progress/adapter/meta_adapter_mm.h"

#include <stdexcept>

namespace cog {

/// A card's face and its record, as the adapter holds them.
struct CardEntry {
    /// Throws for a kind that the adapter lacks.
    static CardEntry Of(IMetaAdapterMM& adapter, TypeCardMeta kind) {
        const CardMetaTable* face = adapter.Get_CardMetaTable(kind);
        CardMetaSave* record = adapter.Get_CardMetaSave(kind);
        if (!face || !record)
            throw std::out_of_range("There is no card of this kind");
        return {*face, *record};
    }

    const CardMetaTable& face;
    CardMetaSave& record;
};

} // namespace cog
