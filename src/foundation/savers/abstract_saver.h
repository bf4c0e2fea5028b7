#pragma once

#include "foundation/base/abstract_service.h"
#include "foundation/savers/record_file.h"

#include <fmt/format.h>

#include <map>

namespace cog {

/// A service that holds one table for each kind of some thing, and one saved record for each table. Callers
/// change a record in place and then call `Save`. References to tables last as long as the saver, and those
/// to records until `Reset`.
template <class TypeXXX, class XXXSave, class XXXTable, class T>
class AbstractSaver : public AbstractService<T> {
public:
    void Install(Container& container) override {
        AbstractService<T>::Install(container);
        for (const XXXTable& table : xxxTableS)
            dict_TypeXXX_XXXTable[Get_TypeXXX_from_XXXTable(table)] = &table;
        if (file.IsCurrentVersion()) {
            list_XXXSave = Load();
        } else {
            file.MarkCurrentVersion();
            Reset();
        }
    }

    /// Writes every record. False when that failed, which has been logged; see `ThreeCopyFile::Write`.
    virtual bool Save() { return file.Save(list_XXXSave); }

    /// Starts again from the tables' initial records, and saves.
    void Reset() {
        list_XXXSave = BeginXXXSave();
        Save();
    }

    std::vector<XXXSave> Load() { return file.Load(BeginXXXSave()); }

    std::vector<XXXSave> BeginXXXSave() const {
        std::vector<XXXSave> records;
        for (const XXXTable& table : xxxTableS)
            Set_TypeXXX_on_XXXSave(records.emplace_back(Get_xxxSaveBegin_from_XXXTable(table)), table);
        return records;
    }

    /// Throws for a kind without a table.
    const XXXTable& Get_Table(TypeXXX typeXXX) const {
        const auto entry = dict_TypeXXX_XXXTable.find(typeXXX);
        if (entry == dict_TypeXXX_XXXTable.end())
            throw std::out_of_range(
                fmt::format("there is no {} for {}", bareName<XXXTable>, KindText(typeXXX)));
        return *entry->second;
    }

    /// Throws for a kind without a record.
    XXXSave& Get_Save(TypeXXX typeXXX) {
        for (XXXSave& record : list_XXXSave)
            if (Get_TypeXXX_from_XXXSave(record) == typeXXX)
                return record;
        throw std::logic_error(fmt::format("!!!!!!!!!!!!!!! чтото пошло не так - {0}", KindText(typeXXX)));
    }

    std::vector<XXXSave>& Get_list_Save() { return list_XXXSave; }
    const std::vector<XXXTable>& Get_TableS() const { return xxxTableS; }

    TypeXXX Get_TypeXXX_from_XXXTable(const XXXTable& xxxTable) const { return xxxTable.*tableKind; }
    const XXXSave& Get_xxxSaveBegin_from_XXXTable(const XXXTable& xxxTable) const {
        return xxxTable.*tableBegin;
    }
    TypeXXX Get_TypeXXX_from_XXXSave(const XXXSave& xxxSave) const { return xxxSave.*recordKind; }
    void Set_TypeXXX_on_XXXSave(XXXSave& xxxSave, const XXXTable& xxxTable) const {
        xxxSave.*recordKind = xxxTable.*tableKind;
    }

    static const TypeKey& GetTypeXXX() { return typeKey<TypeXXX>; }
    static const TypeKey& GetTypeXXXSave() { return typeKey<XXXSave>; }
    static const TypeKey& GetTypeXXXTable() { return typeKey<XXXTable>; }

    const std::filesystem::path& FilePath() const { return file.mainCopy; }
    const std::filesystem::path& FilePath_new() const { return file.newCopy; }
    const std::filesystem::path& FilePath_old() const { return file.oldCopy; }

    /// Set by the recipe, and left alone afterwards.
    std::vector<XXXTable> xxxTableS;
    std::vector<XXXSave> list_XXXSave;

protected:
    /// A saver says where its table keeps the kind and the initial record, and where the record keeps the
    /// kind.
    AbstractSaver(TypeXXX XXXTable::* tableKind, XXXSave XXXTable::* tableBegin,
                  TypeXXX XXXSave::* recordKind)
        : tableKind(tableKind), tableBegin(tableBegin), recordKind(recordKind) {}

    /// The observers hear of it even when the file could not be written, since the records did change.
    template <class Observer, class... Args>
    bool SaveAndNotify(const ObserverList<Observer>& observers, Args... args) {
        const bool isSaved = AbstractSaver::Save();
        observers.Dispatch(args...);
        return isSaved;
    }

    RecordFile<XXXSave> file;

private:
    static std::string KindText(TypeXXX kind) {
        const std::string_view name = EnumName(kind);
        return name.empty() ? std::to_string(static_cast<int>(kind)) : std::string(name);
    }

    TypeXXX XXXTable::* tableKind;
    XXXSave XXXTable::* tableBegin;
    TypeXXX XXXSave::* recordKind;
    std::map<TypeXXX, const XXXTable*> dict_TypeXXX_XXXTable;
};

} // namespace cog
