/*
 * Checks that saved records survive restarts, damaged files, interrupted saves and full disks, and
 * are dropped when the stored version differs. Restart boots a new saver that reads the files
 * afresh, so most tests save a level, restart and compare one number. File operations go through
 * an object that can be told to fail after a given number of them. Three copies are in play: the
 * main file is read first, then the one with _new, then the one with _old.
 */
#include "engine/storage/preferences.h"
#include "foundation/savers/qqq_saver.h"
#include "support/engine_test.h"
#include "support/faulty_files.h"
#include "support/stream_bytes.h"

namespace cog {
namespace {

using std::filesystem::exists;
using testing::AnyOf;

constexpr int initialLevel = 5;

class SaverTest : public EngineTest, public IOnChangeQQQ {
protected:
    // Installed before any boot, so the saver's first read and write already go through it.
    SaverTest() { platform.files = &files; }

    void Restart() {
        Boot([this](SceneObject& scene) {
            saver = &scene.Add<QQQSaver>();
            saver->xxxTableS = {{TypeQQQ::www, {.nLevel_QQQ = initialLevel}}, {TypeQQQ::qqq}};
        });
        // The handle goes out of scope without being disposed of, and the subscription stays; the
        // counts of notices rely on this. It begins after the boot, so whatever the saver does at
        // start is not counted.
        ObserverHandle handle;
        saver->OnChangeQQQ.Add(handle, *this);
    }

    // Refers to the live record, so assigning to it changes what the next save writes. Do not keep
    // it across a restart.
    int& Level() { return saver->Get_QQQSave(TypeQQQ::www).nLevel_QQQ; }
    int LevelAfterRestart() {
        Restart();
        return Level();
    }
    bool SaveLevel(int level) {
        Level() = level;
        return saver->Save();
    }
    void Put(const char* name, std::string_view bytes) {
        files.Write(dataFolder.Path() / name, bytes, Durability::Quick);
    }

    /// Saves with the power going after `changes` file operations. False when the save was over by then.
    bool SaveCutShort(int level, int changes) {
        // The first `changes` operations succeed and the next one fails, so 0 stops the save
        // before it has changed anything.
        files.FailAfter(changes);
        const bool isSaved = SaveLevel(level);
        files.Mend();
        // A save may report success only if none of its operations failed.
        EXPECT_EQ(isSaved, !files.hasFailed);
        TakeErrors();
        return files.hasFailed;
    }

    void Do(IOnChangeQQQ::Tag) override { ++notices; }

    FaultyFiles files;
    QQQSaver* saver = nullptr;
    int notices = 0;
};

TEST_F(SaverTest, RecordsStartFromTheTablesAndLastUntilTheVersionChanges) {
    EXPECT_EQ(LevelAfterRestart(), initialLevel);
    EXPECT_TRUE(exists(dataFolder.Path() / "QQQSave.bin"));

    SaveLevel(9);
    EXPECT_EQ(notices, 1);
    EXPECT_EQ(files.lastDurability, Durability::Durable);
    // The previous file is kept as the old copy, and the new copy does not outlast a finished
    // save.
    EXPECT_TRUE(exists(saver->FilePath_old()) && !exists(saver->FilePath_new()));
    EXPECT_EQ(saver->Get_QQQTable(TypeQQQ::www).QQQSaveBegin.nLevel_QQQ, initialLevel);
    EXPECT_EQ(LevelAfterRestart(), 9);

    // The saver's own version is 71. With 70 stored, the records start again from the tables and
    // 71 is written back.
    engine->Get<Preferences>().SetInt("VERSION_QQQSave", 70);
    EXPECT_EQ(LevelAfterRestart(), initialLevel);
    EXPECT_EQ(engine->Get<Preferences>().GetInt("VERSION_QQQSave"), 71);

    EXPECT_THROW(saver->Get_QQQTable(TypeQQQ::not_), std::out_of_range);
    EXPECT_THAT([&] { saver->Get_QQQSave(TypeQQQ::not_); },
                testing::ThrowsMessage<std::logic_error>(testing::EndsWith(" - not")));
}

TEST_F(SaverTest, ADamagedCopyFallsToTheNextAndIsNotWrittenBack) {
    Restart();
    SaveLevel(7);
    // These bytes are the main file at level 7. After the next two saves the main file holds 9 and
    // the old copy 8.
    const std::string seven = *files.Read(saver->FilePath());
    SaveLevel(8);
    SaveLevel(9);

    const std::string foreign = StreamBytes().Bytes({6}).Ints({1}).Texts({"a string"}).End();
    // An empty file, one cut off after 200 bytes, and a whole stream that holds a text instead of
    // records.
    for (const std::string& damage : {std::string(), seven.substr(0, 200), foreign}) {
        Put("QQQSave.bin", damage);
        Put("QQQSave_new.bin", seven);
        EXPECT_EQ(LevelAfterRestart(), 7);
        // With the first two copies damaged the old one gives 8. It does so in every round only
        // because a restart that fell back leaves the files as they were.
        Put("QQQSave_new.bin", damage);
        EXPECT_EQ(LevelAfterRestart(), 8);
    }
    Put("QQQSave_old.bin", "rubbish");
    EXPECT_EQ(LevelAfterRestart(), initialLevel);
    // Even with no readable copy the game starts from the tables without overwriting the main
    // file.
    EXPECT_EQ(files.Read(saver->FilePath()), foreign);
}

TEST_F(SaverTest, TwoSavesInARowStoppedAnywhereLeaveThePreviousDataOrTheNew) {
    // A save takes four file operations, so stopping after 0 to 3 of them covers each point, and
    // two saves in a row give 16 cases. The last check of this test fails if a save ever takes
    // more.
    constexpr int operations = 4;
    for (int first = 0; first < operations; ++first) {
        for (int second = 0; second < operations; ++second) {
            Restart();
            SaveLevel(10);
            ASSERT_TRUE(SaveCutShort(11, first));
            // Either level is right after the first cut. What was found becomes the previous data
            // for the second one, so 10 may not come back once 11 was read.
            const int found = LevelAfterRestart();
            EXPECT_THAT(found, AnyOf(10, 11)) << first;

            ASSERT_TRUE(SaveCutShort(12, second));
            EXPECT_THAT(LevelAfterRestart(), AnyOf(found, 12)) << first << ", " << second;
        }
    }
    SaveLevel(13);
    EXPECT_FALSE(SaveCutShort(14, operations)) << "some operation was never stopped";
}

TEST_F(SaverTest, AFullDiskIsLoggedOnceAndLeavesTheCopiesAndTheGameGoing) {
    Restart();
    SaveLevel(8);
    const auto copies = [&] {
        return std::pair(files.Read(saver->FilePath()), files.Read(saver->FilePath_old()));
    };
    const auto before = copies();

    files.FailAfter(0);
    EXPECT_FALSE(SaveLevel(9));
    EXPECT_FALSE(SaveLevel(10));
    // Two saves fail, but the error is logged for the first one only.
    EXPECT_EQ(TakeErrors().size(), 1u);
    // Observers are told of all three saves, the two failed ones included.
    EXPECT_EQ(notices, 3);
    EXPECT_EQ(copies(), before);
}

TEST_F(SaverTest, WhatAFullDiskKeptOutIsWrittenOnceAnySaveGoesThroughAgain) {
    Restart();
    SaveLevel(8);
    files.FailAfter(0);
    EXPECT_FALSE(SaveLevel(9));
    // Shares nothing with the saver but the file system; its first success is the sign that the
    // level kept back can now be written.
    ThreeCopyFile other("Other", "VERSION_Other");
    EXPECT_FALSE(other.Write("still full", Durability::Quick));
    TakeErrors();

    files.Mend();
    // Nothing about the level changes again, yet it reaches the disk with the next save of anything.
    EXPECT_TRUE(other.Write("room again", Durability::Quick));
    EXPECT_TRUE(TakeErrors().empty());
    EXPECT_EQ(LevelAfterRestart(), 9);
}

TEST_F(SaverTest, ProgressIsKeptWhenTheDiskWasFullOnlyAtTheFirstStart) {
    files.FailAfter(0);
    Restart();
    EXPECT_FALSE(TakeErrors().empty());
    files.Mend();
    // This save has to leave everything a restart checks, or level 9 would be dropped for the
    // initial 5.
    SaveLevel(9);
    EXPECT_EQ(LevelAfterRestart(), 9);
}

TEST_F(SaverTest, AListLaidOutByAnotherWriterIsRead) {
    // Another library, the root last, members swapped, a kind by reference and spare places in the array.
    const auto listOfSize = [](int size) {
        StreamBytes stream(40);
        stream.Bytes({12}).Ints({9}).Texts({"Elsewhere"});
        stream.Bytes({5})
            .Ints({20})
            .Texts({"QQQSave"})
            .Ints({2})
            .Texts({"nLevel_QQQ", "typeQQQ"})
            .Bytes({0, 4, 8});
        stream.Texts({"TypeQQQ"}).Ints({9, 9, 33}).Bytes({9}).Ints({21});
        stream.Bytes({7}).Ints({30}).Bytes({0}).Ints({1, 4}).Bytes({4}).Texts({"QQQSave"}).Ints({9});
        stream.Bytes({9}).Ints({20}).Bytes({13, 3});
        stream.Bytes({5})
            .Ints({21})
            .Texts({"TypeQQQ"})
            .Ints({1})
            .Texts({"value__"})
            .Bytes({0, 8})
            .Ints({9, 200});
        stream.Bytes({4}).Ints({40}).Texts(
            {"System.Collections.Generic.List`1[[QQQSave, Elsewhere, Version=2.0]]"});
        stream.Ints({3})
            .Texts({"_items", "_size", "_version"})
            .Bytes({4, 0, 0})
            .Texts({"QQQSave[]"})
            .Ints({9});
        return stream.Bytes({8, 8, 9}).Ints({30, size, 17}).End();
    };
    Restart();
    Put("QQQSave.bin", listOfSize(1));
    EXPECT_EQ(LevelAfterRestart(), 33);
    // The list that was read replaces the records as a whole; the tables name two kinds.
    EXPECT_EQ(saver->Get_QQQSaveS().size(), 1u);

    // Below zero, one more than the filled entries, and far beyond the array. Each makes the whole
    // file unreadable, rather than giving back the entry that is intact.
    for (const int wrongSize : {-1, 2, INT_MAX}) {
        Put("QQQSave.bin", listOfSize(wrongSize));
        EXPECT_EQ(LevelAfterRestart(), initialLevel);
    }
}

} // namespace
} // namespace cog
