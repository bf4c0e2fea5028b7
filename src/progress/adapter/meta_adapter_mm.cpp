/*
 * Keeps two lists keyed by card kind: the saved upgrade points and the faces shown in the menu.
 * `Install` loads the points, or writes a blank list when the file is not of the current version,
 * then builds the faces through the derived class's `Get_InfoAdapter`.
 */
#include "progress/adapter/meta_adapter_mm.h"

namespace cog {

namespace {

auto* FindCard(auto& cards, TypeCardMeta kind) {
    const auto match =
        std::ranges::find_if(cards, [kind](const auto& card) { return card.typeCardMeta == kind; });
    return match == cards.end() ? nullptr : &*match;
}

} // namespace

void MetaAdapterMM::Install(Container& container) {
    AbstractService::Install(container);
    if (file.IsCurrentVersion()) {
        list_CardMetaSave = Load();
    } else {
        file.MarkCurrentVersion();
        list_CardMetaSave = Begin_list_CardMetaSave();
        Save();
    }
    // Faces start with their kind alone, which is all that the update needs to fill them.
    for (const TypeCardMeta kind : EnumValues<TypeCardMeta>())
        list_CardMetaTable.emplace_back(kind);
    Update_CardMetaTable();
}

CardMetaSave* MetaAdapterMM::Get_CardMetaSave(TypeCardMeta t) {
    return FindCard(list_CardMetaSave, t);
}

const CardMetaTable* MetaAdapterMM::Get_CardMetaTable(TypeCardMeta t) const {
    return FindCard(list_CardMetaTable, t);
}

bool MetaAdapterMM::Save() {
    const bool isSaved = file.Save(list_CardMetaSave);
    OnChangeMetaAdapter.Dispatch();
    return isSaved;
}

void MetaAdapterMM::Update_CardMetaTable() {
    // Assigning in place keeps the list's storage, so pointers from `Get_CardMetaTable` stay valid
    // and show the new values.
    for (CardMetaTable& card : list_CardMetaTable)
        card = CardMetaTable(card.typeCardMeta, Get_InfoAdapter(card.typeCardMeta));
}

std::vector<CardMetaSave> MetaAdapterMM::Begin_list_CardMetaSave() {
    std::vector<CardMetaSave> records;
    for (const TypeCardMeta kind : EnumValues<TypeCardMeta>())
        records.push_back({kind});
    return records;
}

} // namespace cog
