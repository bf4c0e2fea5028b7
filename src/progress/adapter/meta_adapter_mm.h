#pragma once

#include "foundation/base/abstract_service.h"
#include "foundation/savers/record_file.h"
#include "progress/adapter/card_meta.h"

namespace cog {

struct IOnChangeMetaAdapter : Hook<IOnChangeMetaAdapter> {};

/// All that the menu knows of the match's cards, and the queue of unlocks that it has yet to announce.
class IMetaAdapterMM {
public:
    /// Raised by `Save`.
    ObserverList<IOnChangeMetaAdapter> OnChangeMetaAdapter;

    virtual InfoAdapter Get_InfoAdapter(TypeCardMeta t) const = 0;
    /// The card's statistics at its current level.
    virtual std::vector<StatAdapter> Get_List_StatAdapter(TypeCardMeta t) const = 0;
    virtual void PlusLevel(TypeCardMeta t) = 0;

    virtual std::vector<CardMetaSave>& Get_list_CardMetaSave() = 0;
    /// The faces are refreshed where they stand: copy one to remember how it was before an upgrade.
    virtual const std::vector<CardMetaTable>& Get_list_CardMetaTable() const = 0;
    /// These two give null for a kind that their list lacks.
    virtual CardMetaSave* Get_CardMetaSave(TypeCardMeta t) = 0;
    virtual const CardMetaTable* Get_CardMetaTable(TypeCardMeta t) const = 0;

    /// Writes the upgrade points and tells the observers. False when writing failed, which has been logged.
    virtual bool Save() = 0;

    /// A match appends to it and the menu clears it. It is not saved.
    virtual std::vector<NewContent>& Get_list_NewContent() = 0;

protected:
    ~IMetaAdapterMM() = default;
};

/// The half of the adapter that does not depend on what a card is: the lists, and the file of upgrade points.
class MetaAdapterMM : public AbstractService<IMetaAdapterMM>, public IMetaAdapterMM {
public:
    void Install(Container& container) override;

    std::vector<CardMetaSave>& Get_list_CardMetaSave() override { return list_CardMetaSave; }
    const std::vector<CardMetaTable>& Get_list_CardMetaTable() const override { return list_CardMetaTable; }
    CardMetaSave* Get_CardMetaSave(TypeCardMeta t) override;
    const CardMetaTable* Get_CardMetaTable(TypeCardMeta t) const override;
    bool Save() override;
    std::vector<NewContent>& Get_list_NewContent() override { return List_NewContent; }

    /// Refreshes every face; it tells nobody.
    void Update_CardMetaTable();
    std::vector<CardMetaSave> Load() { return file.Load(Begin_list_CardMetaSave()); }
    /// A record without points for every card.
    static std::vector<CardMetaSave> Begin_list_CardMetaSave();

    const std::filesystem::path& FilePath() const { return file.mainCopy; }
    const std::filesystem::path& FilePath_new() const { return file.newCopy; }
    const std::filesystem::path& FilePath_old() const { return file.oldCopy; }

private:
    std::vector<CardMetaSave> list_CardMetaSave;
    std::vector<CardMetaTable> list_CardMetaTable;
    std::vector<NewContent> List_NewContent;
    RecordFile<CardMetaSave> file;
};

} // namespace cog
