#pragma once

#include "foundation/base/abstract_service.h"
#include "foundation/savers/three_copy_file.h"
#include "foundation/store/store_format.h"

namespace cog {

/// A key was written, perhaps with the value it had: the key, its old value and its new one.
struct IOnChangeDataMain : Hook<IOnChangeDataMain, DataMainPeremen, const DataValue&, const DataValue&> {};

/// The store of every single persistent value.
///
/// A write of a value that is not exactly of the key's type changes nothing. The writes and `Save` return
/// false only when saving failed, which has been logged; the value is stored and the observers told all the
/// same.
class IDataMainManager {
public:
    ObserverList<IOnChangeDataMain> OnChangeDataMain;

    /// The key's default while it is unset or fails its check; no value for a key that the table lacks.
    virtual DataValue GetDataMain(DataMainPeremen dataMainPeremen) const = 0;
    /// Clamps the value to the key's limits, stores it and tells the observers.
    virtual bool SetDataMain(DataMainPeremen dataMainPeremen, DataValue value, bool isSave) = 0;
    /// For number keys. Integers stop at the ends of their range.
    virtual bool PlusDataMain(DataMainPeremen dataMainPeremen, const DataValue& plusValue, bool isSave) = 0;
    virtual bool MinusDataMain(DataMainPeremen dataMainPeremen, const DataValue& minusValue, bool isSave) = 0;
    virtual bool Save() = 0;

    /// These throw for a key of another type.
    int GetInt(DataMainPeremen key) const { return std::get<int>(GetDataMain(key)); }
    bool GetBool(DataMainPeremen key) const { return std::get<bool>(GetDataMain(key)); }
    float GetFloat(DataMainPeremen key) const { return std::get<float>(GetDataMain(key)); }
    std::string GetString(DataMainPeremen key) const { return std::get<std::string>(GetDataMain(key)); }

protected:
    ~IDataMainManager() = default;
};

/// Keeps the store in memory and in the file "DataMain", with a check code that exposes an edited value.
class DataMainManager : public AbstractService<IDataMainManager>, public IDataMainManager {
public:
    using ST = StoreEntry;
    static constexpr int VERSION_DATA_MAIN = dataVersion;

    void Install(Container& container) override;
    void OnStart() override { file.MarkCurrentVersion(); }

    DataValue GetDataMain(DataMainPeremen dataMainPeremen) const override;
    bool SetDataMain(DataMainPeremen dataMainPeremen, DataValue value, bool isSave) override;
    bool PlusDataMain(DataMainPeremen dataMainPeremen, const DataValue& plusValue, bool isSave) override;
    bool MinusDataMain(DataMainPeremen dataMainPeremen, const DataValue& minusValue, bool isSave) override;
    bool Save() override;

    /// The entries of the first readable copy; none when there is no such copy.
    StoreEntries Load();
    /// The check code of a number, never 0. Changing the formula resets every saved value.
    static std::int16_t Get_kodData(std::int16_t shifr_class, int value);

    const std::filesystem::path& FilePath() const { return file.mainCopy; }
    const std::filesystem::path& FilePath_new() const { return file.newCopy; }
    const std::filesystem::path& FilePath_old() const { return file.oldCopy; }

private:
    StoreEntries BD;
    ThreeCopyFile file{"DataMain", "VERSION_DATA_MAIN"};
};

} // namespace cog
