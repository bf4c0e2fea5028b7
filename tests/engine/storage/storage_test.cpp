/*
 * Checks that preferences outlast damaged files and interrupted writes, that holds gather changes
 * into a later write, and that a folder lock admits one holder at a time. The fixture gives the
 * platform a file system that can be told to fail. Restart boots again over the same data folder,
 * so what is read after it has been through the files.
 */
#include "engine/storage/folder_lock.h"
#include "engine/storage/preferences.h"
#include "support/engine_test.h"
#include "support/faulty_files.h"

namespace cog {
namespace {

class PreferencesTest : public EngineTest {
protected:
    PreferencesTest() { platform.files = &files; }

    Preferences& Restart() {
        Boot();
        return engine->Get<Preferences>();
    }

    FaultyFiles files;
};

TEST_F(PreferencesTest, ValuesSurviveTheLossOfEitherFile) {
    Restart().SetInt("number", -7);
    Restart().SetString("text", "é\n\"");
    // The rounds build on each other: when the second one tears the fallback, the values can only
    // come from the main file that the first round tore, so that file must have been restored by
    // then.
    for (const char* lost : {"preferences.json", "preferences_fallback.json", "preferences.json"}) {
        files.Write(dataFolder.Path() / lost, "{\"num", Durability::Quick);
        Preferences& preferences = Restart();
        EXPECT_EQ(preferences.GetInt("number"), -7) << lost;
        EXPECT_EQ(preferences.GetString("text"), "é\n\"") << lost;
        // A value stored as another type counts as absent, so the default is returned.
        EXPECT_EQ(preferences.GetInt("text", 3), 3);
        EXPECT_FALSE(preferences.Has("other"));
        preferences.Flush();
    }
}

TEST_F(PreferencesTest, AWriteStoppedAnywhereLeavesTheOldValueOrTheNew) {
    int stop = 0;
    do {
        Restart().SetInt("number", 1);
        // Each round lets one more file operation through before the failure, until a round gets
        // by without one and ends the loop.
        files.FailAfter(stop++);
        Restart().SetInt("number", 2);
        files.Mend();
        EXPECT_EQ(TakeErrors().size(), files.hasFailed ? 1u : 0u);
        EXPECT_THAT(Restart().GetInt("number"), testing::AnyOf(1, 2)) << stop;
    } while (files.hasFailed);
    // At least five rounds means at least four points of failure, which shows that the loop did
    // reach inside the write.
    EXPECT_GT(stop, 4);
}

TEST_F(PreferencesTest, AHoldWritesItsChangesOnceWhenTheLastHoldEnds) {
    Preferences& preferences = Restart();
    const std::filesystem::path file = dataFolder.Path() / "preferences.json";
    {
        const Preferences::Hold outer(preferences);
        {
            const Preferences::Hold inner(preferences);
            preferences.SetInt("first", 1);
        }
        preferences.SetString("second", "two");
        // Even an explicit flush writes nothing while a hold is open.
        preferences.Flush();
        EXPECT_FALSE(files.Read(file));
    }
    EXPECT_TRUE(files.Read(file));
    EXPECT_EQ(Restart().GetInt("first"), 1);
    EXPECT_EQ(Restart().GetString("second"), "two");
}

TEST(FileSystem, AFullDiskIsAFailure) {
    // Every write to this Linux device fails for lack of space. Five bytes fit into a buffer, so
    // with buffered output the error appears only on flushing or closing, and must be looked for
    // there.
    EXPECT_THROW(FileSystem::Disk().Write("/dev/full", "bytes", Durability::Quick), std::system_error);
}

TEST(FolderLock, KeepsASecondOutUntilTheFirstEnds) {
    const TempFolder parent;
    const std::filesystem::path folder = parent.Path() / "not" / "yet";
    std::optional<FolderLock> first(folder);
    // The braces matter: with parentheses the statement would declare a new variable called
    // `folder` and lock nothing.
    EXPECT_THAT([&] { FolderLock{folder}; },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("already running")));
    first.reset();
    EXPECT_NO_THROW(FolderLock{folder});
}

} // namespace
} // namespace cog
