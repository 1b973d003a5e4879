/*
 * Checks that a preferences store whose file cannot be read is rebuilt from the newest copy that
 * can. Each test writes values and makes copies, closes the store, overwrites its file with
 * garbage and opens it again, since the restore happens while the store is being opened. The last
 * test takes the same path through a whole engine, which makes its copy on quitting.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "engine/Backups.h"
#include "engine/PrefsStore.h"
#include "support/TestEngine.h"

using testing_support::ScratchDir;

namespace {

// Also removes SQLite's -wal and -shm companions, which could otherwise still hold pages of the
// old database. The store using the file must be closed first.
void writeGarbage(const std::filesystem::path& file) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << "not a database at all";
    for (const char* companion : {"-wal", "-shm"}) {
        std::filesystem::path c = file;
        c += companion;
        std::filesystem::remove(c);
    }
}

}  // namespace

TEST(Backups, CopiesRollAndTheNewestReadableOneReplacesAnUnreadableStore) {
    ScratchDir dir;
    const auto db = dir.path() / "prefs.db";
    std::ofstream(dir.path() / "Save.Data") << "{\"level\": 7}";
    {
        eng::PrefsStore store(db);
        eng::Backups backups(dir.path());
        backups.addFile("Save.Data");
        for (int i = 0; i < 7; ++i) {
            store.setInt("Copy", i);
            // Ten minutes of play make a copy; less makes none.
            backups.advance(eng::Backups::INTERVAL - 1, store);
            // This last second completes the interval and makes the copy. Seven rounds store 0 to
            // 6, and the five copies kept hold 2 to 6.
            backups.advance(1, store);
        }
        const auto copies = backups.copies();
        ASSERT_EQ(copies.size(), static_cast<std::size_t>(eng::Backups::KEEP)) << "the newest five";
        EXPECT_TRUE(std::filesystem::exists(copies.front() / "Save.Data"));
        EXPECT_EQ(backups.copiesOf("Save.Data").size(), copies.size());
        store.setInt("Copy", 99);  // after the last copy
    }
    // The block above has closed the store, so nothing writes to the file after this. The 99 is in
    // no copy and is lost.
    writeGarbage(db);
    eng::PrefsStore store(db);
    ASSERT_TRUE(store.persistent());
    ASSERT_TRUE(store.restoredFrom()) << "restored, not started empty";
    EXPECT_EQ(store.getInt("Copy", -1), 6) << "as of the newest copy";
    int badCopies = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
        badCopies += entry.path().extension() == ".bad";
    EXPECT_EQ(badCopies, 1) << "the unreadable file is still kept";
}

TEST(Backups, AnUnreadableCopyIsPassedOverAndNoCopyMeansAFreshStore) {
    ScratchDir dir;
    const auto db = dir.path() / "prefs.db";
    {
        eng::PrefsStore store(db);
        eng::Backups backups(dir.path());
        store.setInt("Copy", 1);
        backups.make(store);
        store.setInt("Copy", 2);
        backups.make(store);
        // The front copy is the newest, the one holding 2, so the restore has to go on to the copy
        // holding 1.
        writeGarbage(backups.copies().front() / eng::Backups::STORE_FILE);
    }
    writeGarbage(db);
    {
        eng::PrefsStore store(db);
        ASSERT_TRUE(store.restoredFrom());
        EXPECT_EQ(store.getInt("Copy", -1), 1) << "the older copy that still reads";
    }
    // With the copies gone too, the store has nothing to restore and opens empty.
    std::filesystem::remove_all(dir.path() / eng::Backups::FOLDER);
    writeGarbage(db);
    eng::PrefsStore store(db);
    EXPECT_FALSE(store.restoredFrom());
    EXPECT_EQ(store.size(), 0u);
}

TEST(Backups, TheEngineKeepsACopyAtQuitAndSaysWhenItUsedOne) {
    ScratchDir dir;
    {
        testing_support::TestEngine t(dir.path());
        t.engine().prefs().setInt("Level", 12);
        t.engine().quit();
        EXPECT_EQ(t.engine().backups().copies().size(), 1u);
    }
    writeGarbage(dir.path() / "prefs.db");
    testing_support::TestEngine t(dir.path());
    const auto& restored = t.engine().backups().restored();
    ASSERT_TRUE(restored);
    EXPECT_GT(restored->madeAt, 0);
    EXPECT_EQ(t.engine().prefs().getInt("Level", 0), 12);
}
