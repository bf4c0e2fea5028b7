/*
 * Drives the key-value store inside a booted scene: clamping, type checks, sums at the integer
 * limits, saving, edited files, a failing save and a label bound to a key. The fixture is itself
 * the observer and notes the announced changes in heard as text. Restart boots a new scene over
 * the same files, so whatever a test saved is what the next store starts from.
 */
#include "engine/storage/preferences.h"
#include "engine/ui/label.h"
#include "foundation/store/data_text_ui.h"
#include "support/engine_test.h"
#include "support/faulty_files.h"

namespace cog {
namespace {

using enum DataMainPeremen;
using testing::ElementsAre;

class StoreTest : public EngineTest, public IOnChangeDataMain {
protected:
    StoreTest() {
        // Must come before Restart, because the store that boots there already reads and writes
        // through these files.
        platform.files = &files;
        Restart();
    }

    // Replaces the scene and points store at the new manager, so earlier pointers into the scene
    // must not be used afterwards. The notes in heard are kept.
    void Restart(Recipe scene = {}) {
        Boot(std::move(scene), [this](SceneObject& root) { store = &root.Add<DataMainManager>(); });
        ObserverHandle handle;
        store->OnChangeDataMain.Add(handle, *this);
        RunFrames();
    }

    void Do(IOnChangeDataMain::Tag, DataMainPeremen key, const DataValue& from,
            const DataValue& to) override {
        // Noted before the nested write below, so an outer change stands ahead of the one it
        // causes.
        heard.push_back(fmt::format("{} {}>{}", DataMain::Find(key)->name, ToText(from), ToText(to)));
        // Writes to the store from inside its own announcement, to show that a nested change is
        // carried out and announced too.
        if (key == META_Key)
            store->PlusDataMain(META_Hamer, 1, false);
    }

    // Belongs to the fixture and not to the scene, which is why saves outlast a Restart.
    FaultyFiles files;
    DataMainManager* store = nullptr;
    std::vector<std::string> heard;
};

TEST_F(StoreTest, WritesAreClampedAndAnnouncedEvenWhenNestedOrUnchanged) {
    // -5 is raised to 0, the value already held, and is still announced as 0>0.
    store->SetDataMain(COMBAT_CupMy, -5, false);
    store->SetDataMain(Difficult_maxSecondWaitEnemy, 10.0f, false);
    // 0.6 - 0.2 would be 0.4, below the lower limit, so 0.5 is stored.
    store->MinusDataMain(Difficult_kofIncomeGold_enemy, 0.2f, false);
    store->PlusDataMain(META_Key, 5, false);
    EXPECT_THAT(heard,
                ElementsAre("COMBAT_CupMy 0>0", "Difficult_maxSecondWaitEnemy 6>6",
                            "Difficult_kofIncomeGold_enemy 0.6>0.5", "META_Key 0>5", "META_Hamer 0>1"));
}

TEST_F(StoreTest, WritesOfAnotherTypeChangeNothing) {
    // The key holds a plain int, so a float, a 64-bit integer, a bool and an empty value must all
    // be turned away.
    for (const DataValue& wrong :
         {DataValue(2.0f), DataValue(std::int64_t(2)), DataValue(true), DataValue()}) {
        store->SetDataMain(nLevel, wrong, true);
        store->PlusDataMain(nLevel, wrong, true);
    }
    store->SetDataMain(not_, 1, true);
    // The type is right here, but text and flags have no sum, so adding or subtracting leaves them
    // alone.
    store->PlusDataMain(COMBAT_NameMy, "x", true);
    store->MinusDataMain(COMBAT_isPlayStart, true, true);
    EXPECT_THAT(heard, ElementsAre());
    EXPECT_EQ(store->GetDataMain(not_), DataValue());
}

TEST_F(StoreTest, SumsStopAtTheEndsOfTheRange) {
    // Sets the starting value, applies the given member function and returns the result, so that
    // both directions share one path.
    const auto gemsAfter = [&](int from, auto operation, int amount) {
        store->SetDataMain(META_Gem, from, false);
        (store->*operation)(META_Gem, amount, false);
        return store->GetInt(META_Gem);
    };
    EXPECT_EQ(gemsAfter(5, &IDataMainManager::PlusDataMain, INT_MAX), INT_MAX);
    EXPECT_EQ(gemsAfter(-5, &IDataMainManager::PlusDataMain, INT_MIN), INT_MIN);
    // 0 - INT_MIN is one more than INT_MAX. Negating the amount first would itself overflow.
    EXPECT_EQ(gemsAfter(0, &IDataMainManager::MinusDataMain, INT_MIN), INT_MAX);
    EXPECT_EQ(gemsAfter(-5, &IDataMainManager::MinusDataMain, INT_MAX), INT_MIN);
}

TEST_F(StoreTest, SavedValuesLastUntilTheVersionChanges) {
    store->SetDataMain(COMBAT_NameMy, "Zoë 🛡", false);
    store->SetDataMain(COMBAT_isPlayEnd, true, false);
    // The one write here that asks for a save. It stores the whole set, including the two values
    // written before it.
    store->SetDataMain(Difficult_kofIncomeGold_enemy, 0.75f, true);
    // Comes after the save, so the restart loses it and the key reads 1 again.
    store->SetDataMain(nLevel, 4, false);
    Restart();
    EXPECT_EQ(store->GetString(COMBAT_NameMy), "Zoë 🛡");
    EXPECT_TRUE(store->GetBool(COMBAT_isPlayEnd));
    EXPECT_EQ(store->GetFloat(Difficult_kofIncomeGold_enemy), 0.75f);
    EXPECT_EQ(store->GetInt(nLevel), 1) << "it was never saved";
    EXPECT_THAT(*files.Read(dataFolder.Path() / "DataMain.bin"),
                testing::AllOf(testing::HasSubstr("Dictionary`2[[Foundation.DataMainPeremen, "),
                               testing::HasSubstr("],[Foundation.DataMainManager+ST, ")));

    // A version in the preferences that differs from the store's own makes the next start drop the
    // saved values.
    engine->Get<Preferences>().SetInt("VERSION_DATA_MAIN", 70);
    Restart();
    EXPECT_EQ(store->GetString(COMBAT_NameMy), "Player94324");
}

TEST_F(StoreTest, AnEditedValueReadsAsItsDefault) {
    store->SetDataMain(META_Gem, 5, false);
    store->SetDataMain(COMBAT_NameMy, "Abcd", false);
    store->SetDataMain(COMBAT_NameEnemy, "Abcd", true);
    // Edits a loaded copy and encodes it straight to the file, past the checks of the setters.
    StoreEntries entries = store->Load();
    // 65541 has the same low 16 bits as 5, so a check that compared just those would miss the
    // edit.
    entries[META_Gem].v = 5 + 65536;
    entries[COMBAT_NameMy].v = "Abcde";
    // One unit for the first letter, two for the emoji and one for x make four, as in "Abcd", so
    // this edit goes unnoticed.
    entries[COMBAT_NameEnemy].v = "é🛡x";
    entries[nLevel] = {true};
    // NaN fails every ordered comparison, so a range check has to be written with it in mind.
    entries[Difficult_kofIncomeGold_enemy] = {NAN};
    files.Replace(store->FilePath(), EncodeStore(entries));

    Restart();
    for (const DataMainPeremen key : {META_Gem, COMBAT_NameMy, nLevel, Difficult_kofIncomeGold_enemy})
        EXPECT_EQ(store->GetDataMain(key), DataMain::Find(key)->defaultFist) << DataMain::Find(key)->name;
    EXPECT_EQ(store->GetString(COMBAT_NameEnemy), "é🛡x") << "it is as long in UTF-16 as the original";
}

TEST_F(StoreTest, AFailedSaveReachesTheCallerAfterTheObservers) {
    // Leaves a good save behind, which the last check expects to find untouched by the failure.
    store->SetDataMain(nLevel, 2, true);
    files.FailAfter(0);
    // The result reports the failed save, yet the value in memory has changed and the observers
    // have heard 2>3.
    EXPECT_FALSE(store->PlusDataMain(nLevel, 1, true));
    EXPECT_EQ(heard.back(), "nLevel 2>3");
    EXPECT_EQ(TakeErrors().size(), 1u);
    Restart();
    EXPECT_EQ(store->GetInt(nLevel), 2);
}

TEST_F(StoreTest, ALabelFollowsItsKeyAlsoAcrossBeingHidden) {
    Label* label = nullptr;
    Restart([&](SceneObject& scene) {
        SceneObject& counter = scene.AddChild("Counter");
        label = &counter.Add<Label>();
        counter.Add<DataTextUI>().dataMainPeremen = nLevel;
    });
    EXPECT_EQ(label->GetText(), "1");
    store->SetDataMain(nLevel, 12, false);
    EXPECT_EQ(label->GetText(), "12");

    label->Object().SetActive(false);
    // Written while the label is inactive; it has to catch up when it is shown again.
    store->SetDataMain(nLevel, 13, false);
    label->Object().SetActive(true);
    EXPECT_EQ(label->GetText(), "13");
}

} // namespace
} // namespace cog
