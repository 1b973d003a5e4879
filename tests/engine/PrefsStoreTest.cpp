/*
 * Tests the preferences store in memory and on disk, and the file helpers beside it. A store loads
 * its file when built, answers reads from memory, and writes changes out on flush, on flushIfDue
 * when the wait is up, or in its destructor; disk tests therefore put a store in a scope, let it
 * close and open a second one to see what was kept. Damaged files, failed writes and unusable
 * paths are produced on purpose in scratch folders. Process-wide state, such as the file size
 * limit and environment variables, is put back before a test goes on.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/resource.h>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Files.h"
#include "engine/Format.h"
#include "engine/PrefsStore.h"
#include "support/TestEngine.h"

namespace {

namespace fs = std::filesystem;
using eng::PrefKind;
using eng::PrefsStore;
using testing_support::LogCapture;
using testing_support::ScratchDir;

// Appends to the name itself instead of adding a path part, so "prefs.db" becomes its sibling
// "prefs.db-wal".
fs::path withSuffix(const fs::path& p, std::string_view suffix) {
    fs::path out = p;
    out += suffix;
    return out;
}

// Sorted because directory iteration has no defined order, which lets tests compare the whole
// listing with a literal.
std::vector<std::string> folderListing(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(folder))
        names.push_back(e.path().filename());
    std::sort(names.begin(), names.end());
    return names;
}

// Runs raw SQL on a database file, outside the store.
void runSql(const fs::path& file, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    char* err = nullptr;
    int rc = sqlite3_exec(db, sql, nullptr, nullptr, &err);
    // The text is copied before sqlite3_free releases it, and the database is closed before the
    // check, so a failing statement does not leave the file open.
    std::string message = err ? err : "";
    sqlite3_free(err);
    sqlite3_close(db);
    // A failed ASSERT leaves only this function. Callers that must stop as well wrap the call in
    // ASSERT_NO_FATAL_FAILURE.
    ASSERT_EQ(rc, SQLITE_OK) << message;
}

// Every kind of value the store keeps, with the awkward ones included.
struct Sample {
    std::string key;
    // Selects which one of the three values below counts; the other two keep their defaults and
    // are never compared.
    PrefKind kind;
    int i = 0;
    float f = 0;
    std::string s;
};

// Builds a fresh list per call, always the same one. Keys must stay unique, since tests compare
// the store's size with the number of samples.
std::vector<Sample> samples() {
    // Covers what a conversion could lose: the integer limits, a third that needs full float
    // precision, the sign of negative zero, infinity and NaN. A text of digits has to stay a text,
    // and the one with a NUL inside is built with its length, because the literal alone would end
    // after "a".
    std::vector<Sample> out = {
        {"int.zero", PrefKind::Int, 0},
        {"int.negative", PrefKind::Int, -42},
        {"int.min", PrefKind::Int, std::numeric_limits<int>::min()},
        {"int.max", PrefKind::Int, std::numeric_limits<int>::max()},
        {"float.half", PrefKind::Float, 0, 0.5f},
        {"float.third", PrefKind::Float, 0, 1.0f / 3.0f},
        {"float.negativeZero", PrefKind::Float, 0, -0.0f},
        {"float.max", PrefKind::Float, 0, std::numeric_limits<float>::max()},
        {"float.denormal", PrefKind::Float, 0, std::numeric_limits<float>::denorm_min()},
        {"float.inf", PrefKind::Float, 0, -std::numeric_limits<float>::infinity()},
        {"float.nan", PrefKind::Float, 0, std::numeric_limits<float>::quiet_NaN()},
        {"text.empty", PrefKind::String, 0, 0, ""},
        {"text.digits", PrefKind::String, 0, 0, "5247908876543210987"},
        {"text.unicode", PrefKind::String, 0, 0,
         "F\xC3\xA1"
         "brica \xE2\x82\xAC"},
        {"text.withNul", PrefKind::String, 0, 0, std::string("a\0b", 3)},
        {"text.long", PrefKind::String, 0, 0, std::string(100000, 'x')},
        {"", PrefKind::Int, 7},  // the empty key is a key like any other
        {"key with spaces and 'quotes'", PrefKind::String, 0, 0, "[{\"value\":1}]"},
    };
    return out;
}

void writeSample(PrefsStore& store, const Sample& s) {
    switch (s.kind) {
        case PrefKind::Int:
            store.setInt(s.key, s.i);
            break;
        case PrefKind::Float:
            store.setFloat(s.key, s.f);
            break;
        case PrefKind::String:
            store.setString(s.key, s.s);
            break;
    }
}

// The defaults passed to the getters, 99 and "default", appear in no sample. A getter that falls
// back to its default therefore shows up as a mismatch.
void expectSample(const PrefsStore& store, const Sample& s) {
    SCOPED_TRACE("key '" + s.key + "'");
    ASSERT_TRUE(store.hasKey(s.key));
    EXPECT_EQ(store.kindOf(s.key), s.kind);
    switch (s.kind) {
        case PrefKind::Int:
            EXPECT_EQ(store.getInt(s.key, 99), s.i);
            break;
        case PrefKind::Float: {
            float got = store.getFloat(s.key, 99);
            // NaN is unequal to itself, so it needs a check of its own.
            if (std::isnan(s.f)) {
                EXPECT_TRUE(std::isnan(got));
            } else {
                EXPECT_EQ(got, s.f);
                // Negative and positive zero compare equal, so only the sign bit shows whether the
                // sign survived.
                EXPECT_EQ(std::signbit(got), std::signbit(s.f));
            }
            break;
        }
        case PrefKind::String:
            EXPECT_EQ(store.getString(s.key, "default"), s.s);
            break;
    }
}

// ---- values in memory ----

TEST(PrefsStore, KeepsEveryKindOfValueInMemory) {
    PrefsStore store;
    // A store built without a path has no file behind it and lives in memory only.
    EXPECT_FALSE(store.persistent());
    for (const Sample& s : samples())
        writeSample(store, s);
    for (const Sample& s : samples())
        expectSample(store, s);
    EXPECT_EQ(store.size(), samples().size());
}

TEST(PrefsStore, GetsReturnTheDefaultWhenAbsentOrOfAnotherKind) {
    PrefsStore store;
    store.setInt("i", 5);
    store.setFloat("f", 2.5f);
    store.setString("s", "text");

    struct Case {
        const char* key;
        int wantInt;
        float wantFloat;
        const char* wantString;
    };
    // Each row reads one key through all three getters. Only the getter of the stored kind finds a
    // value: the integer 5 is not converted to 5.0 or "5", and the other two give the caller's
    // default.
    const Case cases[] = {
        {"missing", -1, -1.5f, "fallback"},
        {"i", 5, -1.5f, "fallback"},
        {"f", -1, 2.5f, "fallback"},
        {"s", -1, -1.5f, "text"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(store.getInt(c.key, -1), c.wantInt);
        EXPECT_EQ(store.getFloat(c.key, -1.5f), c.wantFloat);
        EXPECT_EQ(store.getString(c.key, "fallback"), c.wantString);
    }
    // Without an explicit default.
    EXPECT_EQ(store.getInt("missing"), 0);
    EXPECT_EQ(store.getFloat("missing"), 0.0f);
    EXPECT_EQ(store.getString("missing"), "");
    EXPECT_EQ(store.kindOf("missing"), std::nullopt);
    EXPECT_FALSE(store.hasKey("missing"));
    // Reads never create keys.
    EXPECT_EQ(store.size(), 3u);
}

TEST(PrefsStore, TheLastWriteDecidesTheKind) {
    PrefsStore store;
    store.setString("k", "a rather long text that needs its own buffer");
    store.setInt("k", 3);
    EXPECT_EQ(store.kindOf("k"), PrefKind::Int);
    // The text is gone once the integer replaces it: a key holds one value, and asking for the
    // former kind gives the default.
    EXPECT_EQ(store.getString("k", "d"), "d");
    EXPECT_EQ(store.getInt("k"), 3);
    store.setFloat("k", 1.25f);
    EXPECT_EQ(store.kindOf("k"), PrefKind::Float);
    EXPECT_EQ(store.getInt("k", -1), -1);
    store.setString("k", "short");
    EXPECT_EQ(store.getString("k"), "short");
    EXPECT_EQ(store.getFloat("k", -1), -1);
    EXPECT_EQ(store.size(), 1u);
}

TEST(PrefsStore, DeleteOneKeyAndDeleteAll) {
    PrefsStore store;
    store.setInt("a", 1);
    store.setFloat("b", 2);
    store.setString("c", "3");

    store.deleteKey("b");
    EXPECT_FALSE(store.hasKey("b"));
    EXPECT_EQ(store.getFloat("b", -1), -1);
    EXPECT_EQ(store.kindOf("b"), std::nullopt);
    EXPECT_EQ(store.keys(), (std::vector<std::string>{"a", "c"}));
    EXPECT_EQ(store.size(), 2u);

    store.deleteKey("b");        // already gone
    store.deleteKey("missing");  // never there
    EXPECT_EQ(store.size(), 2u);

    store.setInt("b", 9);  // back, with another kind
    EXPECT_EQ(store.getInt("b"), 9);
    EXPECT_EQ(store.size(), 3u);

    store.deleteAll();
    EXPECT_EQ(store.size(), 0u);
    EXPECT_TRUE(store.keys().empty());
    for (const char* k : {"a", "b", "c"})
        EXPECT_FALSE(store.hasKey(k)) << k;
    store.setInt("after", 1);
    EXPECT_EQ(store.keys(), (std::vector<std::string>{"after"}));
}

TEST(PrefsStore, KeysAreSorted) {
    PrefsStore store;
    for (const char* k : {"b", "a10", "A", "a2", "a1"})
        store.setInt(k, 0);
    // The order is by character code, not by number or alphabet: "A" precedes the small letters,
    // and "a10" comes before "a2" because '1' is less than '2'.
    EXPECT_EQ(store.keys(), (std::vector<std::string>{"A", "a1", "a10", "a2", "b"}));
}

TEST(PrefsStore, EpochChangesWhenTheStoreIsErased) {
    PrefsStore store;
    PrefsStore other;
    // Two stores alive together differ in their epoch, so a value cached from one cannot pass as
    // current for the other.
    EXPECT_NE(store.epoch(), other.epoch());

    std::uint64_t e = store.epoch();
    store.setInt("a", 1);
    store.setString("a", "x");
    store.flush();
    store.deleteKey("missing");
    store.deleteKey("a");
    EXPECT_EQ(store.epoch(), e) << "writes and single deletes keep read caches valid";

    // A full wipe is the one change here that gives a new epoch. Code that caches reads can
    // compare epochs to learn that all its keys are gone.
    store.deleteAll();
    EXPECT_NE(store.epoch(), e);
}

TEST(PrefsStore, DirtyUntilFlushed) {
    PrefsStore store;
    EXPECT_FALSE(store.dirty());
    store.getInt("a");
    store.deleteKey("a");
    EXPECT_FALSE(store.dirty()) << "reads and deletes of missing keys change nothing";

    // The change under test is applied to a clean store that holds "a". Without the write and
    // flush at the top of the loop, deleteKey would meet a missing key and leave the store clean.
    for (auto change : std::vector<std::function<void()>>{
             [&] { store.setInt("a", 1); }, [&] { store.setFloat("a", 1); },
             [&] { store.setString("a", "1"); }, [&] { store.deleteKey("a"); },
             [&] { store.deleteAll(); }}) {
        store.setInt("a", 0);
        store.flush();
        ASSERT_FALSE(store.dirty());
        change();
        EXPECT_TRUE(store.dirty());
        store.flush();
        EXPECT_FALSE(store.dirty());
    }
}

TEST(PrefsStore, FlushIfDueFlushesBeforeAChangeWaitsASecond) {
    PrefsStore store;
    struct Frame {
        double time;
        bool write;
        bool dirtyAfter;
    };
    // Flushed once the next frame, a gap like the last one away, would come more than a second
    // after the last flush.
    const Frame frames[] = {
        {0.0, true, true},
        {0.5, false, true},
        {0.9, false, false},  // 0.9 + 0.4 is past 1
        {1.2, true, true},
        {1.5, true, true},
        {1.8, true, false},
        {1.85, false, false},
        {7.0, true, false},  // clean for a long time: the first change goes
                             // out at once
        {7.3, true, true},
        {3.0, false, false},  // a clock that restarted counts as due
    };
    // Traced with the last flush at 0.9: at 1.5 the wait is 0.6 and the last gap 0.3, together
    // 0.9, so the change stays. At 1.8 it is 0.9 plus 0.3, or 1.2, and the store flushes. At 0.5
    // the sum is exactly 1, which is not yet past the limit.
    for (const Frame& f : frames) {
        SCOPED_TRACE(f.time);
        if (f.write) store.setFloat("LastUpdate", static_cast<float>(f.time));
        // Called after the frame's write, so a flush in this frame includes that write.
        store.flushIfDue(f.time);
        EXPECT_EQ(store.dirty(), f.dirtyAfter);
    }
}

TEST(PrefsStore, AtSixtyFramesASecondNoChangeWaitsMoreThanASecond) {
    PrefsStore store;
    // Starts far from zero so that the first change is due at once and gives a known flush time to
    // measure from.
    double now = 100;
    store.setInt("LastUpdate", -1);
    store.flushIfDue(now);  // the first change goes out at once
    ASSERT_FALSE(store.dirty());
    double lastFlush = now;
    std::vector<double> gaps;
    for (int frame = 0; frame < 600; ++frame) {
        now += 1.0 / 60.0;  // summed steps fall just short of whole seconds
        store.setInt("LastUpdate", frame);
        store.flushIfDue(now);
        // The write just above made the store dirty, so finding it clean here means that this
        // frame flushed.
        if (!store.dirty()) {
            gaps.push_back(now - lastFlush);
            lastFlush = now;
        }
    }
    // 600 frames are ten seconds; one flush per second gives about ten, and nine allows for the
    // unfinished wait at the end.
    ASSERT_GE(gaps.size(), 9u);
    for (double gap : gaps) {
        // The small allowance is for rounding in the summed times, not for a late flush.
        EXPECT_LE(gap, 1.0 + 1e-9);
        // The limit lies between 58 and 59 frames: flushing one frame ahead of the full second
        // passes, two frames ahead fails.
        EXPECT_GE(gap, 58.5 / 60.0) << "still about once a second";
    }
}

// ---- values on disk ----

class PrefsStoreOnDisk : public ::testing::Test {
protected:
    // Has to stay ahead of the path below, since members are initialised in the order of
    // declaration and the path is built from this folder.
    ScratchDir dir_;
    // Neither of the two folders exists at first, so a store opened here has to create them.
    fs::path file_ = dir_.path() / "nested" / "folder" / "prefs.db";
};

TEST_F(PrefsStoreOnDisk, ReopenAfterFlushKeepsEverything) {
    {
        PrefsStore store(file_);
        EXPECT_TRUE(store.persistent());
        EXPECT_EQ(store.file(), file_);
        for (const Sample& s : samples())
            writeSample(store, s);
        // Three histories that differ in what the disk has seen: a key flushed and then deleted, a
        // key flushed and then given another kind, and below a key that comes and goes between two
        // flushes.
        store.setInt("deleted", 1);
        store.setInt("replaced", 1);
        store.flush();
        store.deleteKey("deleted");
        store.setString("replaced", "now a text");
        store.setInt("gone before any flush", 1);
        store.deleteKey("gone before any flush");
        store.flush();
    }
    EXPECT_TRUE(fs::exists(file_)) << "parent folders are created";
    PrefsStore again(file_);
    for (const Sample& s : samples())
        expectSample(again, s);
    EXPECT_FALSE(again.hasKey("deleted"));
    EXPECT_FALSE(again.hasKey("gone before any flush"));
    EXPECT_EQ(again.getString("replaced"), "now a text");
    EXPECT_EQ(again.getInt("replaced", -1), -1);
    // The one key beyond the samples is "replaced".
    EXPECT_EQ(again.size(), samples().size() + 1);
    EXPECT_FALSE(again.dirty());
}

TEST_F(PrefsStoreOnDisk, DeleteAllReachesTheDisk) {
    {
        PrefsStore store(file_);
        for (int i = 0; i < 50; ++i)
            store.setInt(eng::format("k{0}", i), i);
        store.flush();
    }
    {
        PrefsStore store(file_);
        ASSERT_EQ(store.size(), 50u);
        // The wipe and the two writes after it go out in one flush, and their order counts.
        // Applied last, the wipe would take the new keys with it; left out, the other 49 old keys
        // would come back.
        store.deleteAll();
        store.setInt("k7", 700);  // written after the wipe, in the same flush
        store.setString("fresh", "yes");
        store.flush();
    }
    {
        PrefsStore store(file_);
        EXPECT_EQ(store.keys(), (std::vector<std::string>{"fresh", "k7"}));
        EXPECT_EQ(store.getInt("k7"), 700);
        store.deleteAll();
        store.flush();
    }
    PrefsStore store(file_);
    EXPECT_EQ(store.size(), 0u);
}

TEST_F(PrefsStoreOnDisk, TheDestructorWritesWhatWasNotFlushed) {
    {
        PrefsStore store(file_);
        store.setInt("flushed", 1);
        store.flush();
        // The flushed value is overwritten, deleted and set again as another kind with no flush in
        // between. Only the final state may reach the file when the store closes.
        store.setInt("flushed", 2);
        store.setString("never flushed", "but kept");
        store.deleteKey("flushed");
        store.setFloat("flushed", 3.5f);
    }
    PrefsStore store(file_);
    EXPECT_EQ(store.getFloat("flushed"), 3.5f);
    EXPECT_EQ(store.getString("never flushed"), "but kept");
}

TEST_F(PrefsStoreOnDisk, FlushWithNothingChangedTouchesNoFile) {
    // Content and modification time of the database and its companions.
    struct FileState {
        // Left empty when the file cannot be read, so a companion file that appears or vanishes
        // also counts as a difference.
        std::optional<std::string> content;
        fs::file_time_type mtime{};
        bool operator==(const FileState&) const = default;
    };
    auto snapshot = [&] {
        std::vector<FileState> out;
        // The suffixes name SQLite's write-ahead log and its shared memory index. A write may land
        // in the log first and leave the main file as it was, so looking at the database alone
        // could miss it.
        for (const char* suffix : {"", "-wal", "-shm"}) {
            fs::path p = withSuffix(file_, suffix);
            std::error_code ec;
            // The error code overload returns a fixed minimum time for a missing file instead of
            // throwing, so two snapshots without that file still compare equal.
            out.push_back({eng::files::readAllText(p), fs::last_write_time(p, ec)});
        }
        return out;
    };

    PrefsStore store(file_);
    store.setInt("a", 1);
    store.setString("b", "two");
    store.flush();
    // Both snapshots are taken with the store open, since closing a SQLite database can itself
    // fold the log into the main file.
    auto before = snapshot();

    store.flush();
    // Both times are late enough for a waiting change to be due, yet a clean store has nothing to
    // write.
    store.flushIfDue(10);
    store.flushIfDue(20);
    store.getInt("a");
    store.deleteKey("missing");
    store.flush();
    EXPECT_EQ(snapshot(), before);

    // The same check notices a real write, even one that stores the same value again.
    store.setInt("a", 1);
    store.flush();
    EXPECT_NE(snapshot(), before);
}

TEST_F(PrefsStoreOnDisk, AFailedFlushKeepsTheChangesForTheNextOne) {
    LogCapture log;
    {
        PrefsStore store(file_);
        store.setInt("before", 1);
        // Gets a good state onto the disk before the limit is set, so that the failed flush has
        // something it could damage.
        store.flush();

        // A file size limit makes the database writes fail, as a full disk would.
        store.setString("big", std::string(200000, 'b'));
        store.deleteKey("before");
        rlimit saved{};
        ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
        // Crossing the limit raises SIGXFSZ, which ends the process by default. With the signal
        // ignored, the write call fails with an error that the store can handle.
        auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit small = saved;
        // Only the soft limit is lowered, because raising it back needs no privilege. 64 KiB is
        // well below the 200,000 bytes of text waiting to be written.
        small.rlim_cur = 64 * 1024;
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
        store.flush();
        store.flush();
        // Put back before any check runs, so the limit cannot hinder the reader below or other
        // output of the test program.
        setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, previousHandler);

        EXPECT_TRUE(store.dirty());
        ASSERT_EQ(log.errors().size(), 1u) << "said once, not at every retry";
        EXPECT_NE(log.errors()[0].find(file_.string()), std::string::npos);
        {
            // A second store shows what is really on disk, while the first one still answers from
            // memory. The old key is present and the new text missing, so the delete and the
            // insert failed together.
            PrefsStore reader(file_);
            EXPECT_EQ(reader.getInt("before"), 1) << "the failed flush left nothing half done";
            EXPECT_FALSE(reader.hasKey("big"));
        }
        // With the limit gone, the changes kept in memory go out without being set again: both the
        // long text and the deletion of the old key.
        store.flush();
        EXPECT_FALSE(store.dirty());
    }
    PrefsStore store(file_);
    EXPECT_EQ(store.keys(), (std::vector<std::string>{"big"}));
    EXPECT_EQ(store.getString("big").size(), 200000u);
    // The flush that worked and the later reopening added no error to the single one reported
    // earlier.
    EXPECT_EQ(log.errors().size(), 1u);
}

TEST_F(PrefsStoreOnDisk, ASecondStoreOnTheSameFileSeesFlushedWrites) {
    PrefsStore writer(file_);
    writer.setInt("shared", 11);
    writer.flush();
    // Opened while the writer is still alive, so the flush alone has to make the value visible,
    // without help from the writer's destructor.
    PrefsStore reader(file_);
    EXPECT_EQ(reader.getInt("shared"), 11);
}

// ---- unreadable files ----

// Bytes that make a database file unusable, each written to the store's path before it opens.
struct BadFile {
    const char* name;
    // Writes the file at the given path. The checks inside return only from this function, so its
    // caller has to look for a fatal failure.
    std::function<void(const fs::path&)> make;
};

std::vector<BadFile> badFiles() {
    return {
        {"garbage bytes",
         [](const fs::path& p) {
             // A fixed formula gives the same bytes in each run. The first is 11, so the content
             // does not begin with SQLite's header text.
             std::string bytes;
             for (int i = 0; i < 8192; ++i)
                 bytes.push_back(static_cast<char>((i * 37 + 11) % 256));
             ASSERT_TRUE(eng::files::writeAllTextAtomic(p, bytes));
         }},
        {"a text file",
         [](const fs::path& p) {
             ASSERT_TRUE(eng::files::writeAllTextAtomic(p, "{\"music\": true}\n"));
         }},
        {"a header and nothing else",
         [](const fs::path& p) {
             // The length is given because the header text ends in a NUL, which counts as its
             // sixteenth byte. A real database header is 100 bytes long.
             ASSERT_TRUE(eng::files::writeAllTextAtomic(p, std::string("SQLite format 3\0", 16)));
         }},
        {"a truncated database",
         [](const fs::path& p) {
             {
                 // The scope closes the store, whose destructor writes the 3000 texts, before the
                 // file is read and cut in half. What remains has a valid start but lacks pages
                 // that it refers to.
                 PrefsStore store(p);
                 for (int i = 0; i < 3000; ++i)
                     store.setString(eng::format("key{0}", i), std::string(200, 'a' + i % 26));
             }
             auto bytes = eng::files::readAllText(p);
             // Guards the case itself: were the data still somewhere else than in the main file,
             // half of it would be no useful truncated database.
             ASSERT_TRUE(bytes && bytes->size() > 100000);
             ASSERT_TRUE(eng::files::writeAllTextAtomic(p, bytes->substr(0, bytes->size() / 2)));
         }},
        {"a database of another program",
         [](const fs::path& p) {
             // A sound SQLite file whose table has the store's table name but other columns, so
             // opening it works and only its layout shows that it is foreign.
             runSql(
                 p,
                 "CREATE TABLE prefs (name TEXT, data BLOB); INSERT INTO prefs VALUES ('a', 1);");
         }},
    };
}

TEST_F(PrefsStoreOnDisk, AnUnreadableFileIsMovedAsideAndTheStoreStartsEmpty) {
    fs::create_directories(file_.parent_path());
    // Every bad file gets a copy of its own: none replaces an earlier one, which may hold the
    // player's real progress.
    std::vector<std::pair<fs::path, std::string>> kept;
    for (const BadFile& b : badFiles()) {
        SCOPED_TRACE(b.name);
        // Clears the previous round's database with its companions, because an old log left beside
        // the new file would belong to a different database. The copies moved aside stay, for the
        // comparison below.
        for (const char* suffix : {"", "-wal", "-shm"})
            fs::remove(withSuffix(file_, suffix));
        ASSERT_NO_FATAL_FAILURE(b.make(file_));
        // Read before the store opens, since by the end of the scope a new database stands at this
        // path.
        const auto original = eng::files::readAllText(file_);
        ASSERT_TRUE(original);
        const auto before = testing_support::badCopiesOf(file_);

        LogCapture log;
        {
            PrefsStore store(file_);
            EXPECT_EQ(store.size(), 0u);
            EXPECT_TRUE(store.persistent());
            EXPECT_TRUE(store.problem().empty());
            // Written by the destructor at the end of the scope, which shows that the replacement
            // file is usable.
            store.setInt("fresh", 5);
        }
        const auto after = testing_support::badCopiesOf(file_);
        ASSERT_EQ(after.size(), before.size() + 1);
        fs::path copy;
        // Finds the new copy as the one path that was not listed before, so the test does not
        // depend on how copies are named or ordered.
        for (const fs::path& p : after)
            if (std::find(before.begin(), before.end(), p) == before.end()) copy = p;
        EXPECT_EQ(eng::files::readAllText(copy), original) << "the player's bytes are kept";
        kept.emplace_back(copy, *original);
        // Goes through the copies of earlier rounds as well: a later bad file must not overwrite
        // one of them.
        for (const auto& [path, bytes] : kept)
            EXPECT_EQ(eng::files::readAllText(path), bytes) << path << " stays as it was";
        ASSERT_EQ(log.errors().size(), 1u);
        // The message has to name both the file and the place it was moved to, so that a player
        // can find the old data.
        EXPECT_NE(log.errors()[0].find(file_.string()), std::string::npos) << log.errors()[0];
        EXPECT_NE(log.errors()[0].find(copy.string()), std::string::npos) << log.errors()[0];

        LogCapture quiet;
        // The second opening meets an ordinary store: the value is there and nothing is reported
        // again.
        PrefsStore store(file_);
        EXPECT_EQ(store.keys(), (std::vector<std::string>{"fresh"}));
        EXPECT_TRUE(quiet.errors().empty());
    }
}

TEST_F(PrefsStoreOnDisk, CompanionFilesMoveAsideWithTheBadFile) {
    fs::create_directories(file_.parent_path());
    fs::path first;
    {
        ASSERT_TRUE(eng::files::writeAllTextAtomic(file_, std::string(4096, '\x5a')));
        // The log moves together with its database and takes the copy's name plus the same suffix.
        // Left behind, it would sit beside the fresh database under the name SQLite expects for
        // that one's own log.
        ASSERT_TRUE(
            eng::files::writeAllTextAtomic(withSuffix(file_, "-wal"), "log of the bad file"));
        LogCapture log;
        PrefsStore store(file_);
        const auto copies = testing_support::badCopiesOf(file_);
        ASSERT_EQ(copies.size(), 1u);
        first = copies[0];
        EXPECT_EQ(eng::files::readAllText(first), std::string(4096, '\x5a'));
        EXPECT_EQ(eng::files::readAllText(withSuffix(first, "-wal")), "log of the bad file");
        EXPECT_EQ(log.errors().size(), 1u);
    }
    {
        // A newer bad file without a log: its copy has none beside it, the older copy keeps its.
        for (const char* suffix : {"", "-wal", "-shm"})
            fs::remove(withSuffix(file_, suffix));
        ASSERT_TRUE(eng::files::writeAllTextAtomic(file_, "newer garbage"));
        LogCapture log;
        PrefsStore store(file_);
        const auto copies = testing_support::badCopiesOf(file_);
        ASSERT_EQ(copies.size(), 2u);
        // Takes whichever path is not the first copy, as the order of the list is not relied on.
        const fs::path second = copies[0] == first ? copies[1] : copies[0];
        EXPECT_EQ(eng::files::readAllText(second), "newer garbage");
        EXPECT_FALSE(fs::exists(withSuffix(second, "-wal")));
        EXPECT_EQ(eng::files::readAllText(withSuffix(first, "-wal")), "log of the bad file");
        EXPECT_EQ(log.errors().size(), 1u);
    }
}

TEST_F(PrefsStoreOnDisk, AStoreThatCannotBeOpenedKeepsMemoryOnlyAndSaysWhy) {
    struct Case {
        const char* name;
        std::function<void()> make;
    };
    // In both cases the path itself is unusable, not the content of a file. There is nothing to
    // set aside, so the store falls back to memory.
    const Case cases[] = {
        {"a folder in its place", [&] { fs::create_directories(file_ / "inside"); }},
        {"its folder is a file",
         [&] {
             fs::create_directories(file_.parent_path().parent_path());
             ASSERT_TRUE(eng::files::writeAllTextAtomic(file_.parent_path(), "not a folder"));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The first case leaves a folder where the second needs a plain file, so each starts from
        // a cleared tree.
        fs::remove_all(dir_.path() / "nested");
        ASSERT_NO_FATAL_FAILURE(c.make());
        LogCapture log;
        {
            PrefsStore store(file_);
            EXPECT_FALSE(store.persistent());
            // The text must name the folder, which is the place to look at in either case.
            EXPECT_NE(store.problem().find(file_.parent_path().string()), std::string::npos)
                << store.problem();
            store.setInt("played", 1);
            EXPECT_EQ(store.getInt("played"), 1) << "the game plays on in memory";
        }
        EXPECT_EQ(log.errors().size(), 1u);
        EXPECT_TRUE(testing_support::badCopiesOf(file_).empty()) << "nothing was moved";
    }
    // The last case left a plain file in the way, so the tree is cleared and the folder set up
    // again to check what is inside it after a store has come and gone.
    fs::remove_all(dir_.path() / "nested");
    fs::create_directories(file_ / "inside");
    { PrefsStore store(file_); }
    EXPECT_TRUE(fs::is_directory(file_ / "inside")) << "what stood there is left alone";
}

TEST_F(PrefsStoreOnDisk, UsableFilesAreNotMovedAside) {
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> make;
    };
    const Case cases[] = {
        {"an empty file",
         [](const fs::path& p) { ASSERT_TRUE(eng::files::writeAllTextAtomic(p, "")); }},
        {"a database without our table",
         [](const fs::path& p) {
             runSql(p, "CREATE TABLE other (x); INSERT INTO other VALUES (1);");
         }},
        {"a database with a row of unknown kind",
         [](const fs::path& p) {
             {
                 // The scope closes the store first, so its table and row are on disk before the
                 // raw statement adds another row.
                 PrefsStore store(p);
                 store.setInt("known", 4);
             }
             // A row with a kind the store does not know is skipped on loading: the file stays in
             // use and the key reads as absent.
             runSql(p, "INSERT INTO prefs VALUES ('future', 99, 'x');");
         }},
    };
    fs::create_directories(file_.parent_path());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const char* suffix : {"", "-wal", "-shm"})
            fs::remove(withSuffix(file_, suffix));
        ASSERT_NO_FATAL_FAILURE(c.make(file_));
        // Taken before the store opens, because the store fills an empty file. It is true for the
        // first case alone.
        const bool empty = fs::file_size(file_) == 0;
        {
            LogCapture log;
            PrefsStore store(file_);
            // An empty file opens as an empty store, but it may be a store cut short: said.
            EXPECT_TRUE(log.errors().empty());
            // The note about an empty file must appear for that case and for no other, and it is
            // not logged as an error.
            EXPECT_EQ(log.contains(file_.string() + " is empty (0 bytes)"), empty);
            EXPECT_FALSE(store.hasKey("future"));
            store.setInt("mine", 1);
        }
        EXPECT_TRUE(testing_support::badCopiesOf(file_).empty());
        PrefsStore store(file_);
        EXPECT_EQ(store.getInt("mine"), 1);
    }
}

// ---- files ----

class Files : public ::testing::Test {
protected:
    ScratchDir dir_;
};

TEST_F(Files, AtomicWriteReplacesTheWholeContent) {
    const fs::path p = dir_.path() / "made" / "on" / "demand" / "Save.Data";
    EXPECT_FALSE(eng::files::exists(p));
    // The order matters: "{}" after a longer text would show leftovers if the old content were
    // only overwritten. The NUL inside the fourth text needs the explicit length of 7.
    const std::string texts[] = {"{\"launchCount\": 12, \"music\": true}", "{}", "",
                                 std::string("bin\0ary", 7), std::string(300000, 'z')};
    for (const std::string& text : texts) {
        // The marker shows that a successful write leaves the caller's error text alone.
        std::string error = "untouched";
        ASSERT_TRUE(eng::files::writeAllTextAtomic(p, text, &error)) << error;
        EXPECT_EQ(error, "untouched");
        EXPECT_TRUE(eng::files::exists(p));
        EXPECT_EQ(eng::files::readAllText(p), text);
    }
    EXPECT_EQ(folderListing(p.parent_path()), (std::vector<std::string>{"Save.Data"}))
        << "no temporary file is left behind";
}

TEST_F(Files, ReadingWhatIsNotAFileGivesNothing) {
    // No value is not the same as an empty text: a file that exists but holds nothing reads as "",
    // as the test above checks.
    EXPECT_EQ(eng::files::readAllText(dir_.path() / "missing"), std::nullopt);
    EXPECT_EQ(eng::files::readAllText(dir_.path()), std::nullopt);
    EXPECT_EQ(eng::files::readAllText(""), std::nullopt);
    EXPECT_FALSE(eng::files::exists(dir_.path() / "missing"));
}

TEST_F(Files, RemoveDeletesFilesOnly) {
    const fs::path p = dir_.path() / "AB.Data";
    ASSERT_TRUE(eng::files::writeAllTextAtomic(p, "{}"));
    EXPECT_TRUE(eng::files::remove(p));
    EXPECT_FALSE(eng::files::exists(p));
    EXPECT_FALSE(eng::files::remove(p)) << "nothing left to remove";
    // The folder is empty, so a general delete call would have removed it. The helper refuses
    // folders even then.
    fs::create_directory(dir_.path() / "folder");
    EXPECT_FALSE(eng::files::remove(dir_.path() / "folder"));
    EXPECT_TRUE(fs::is_directory(dir_.path() / "folder"));
}

TEST_F(Files, AFailedWriteLeavesTheOldFileIntact) {
    const fs::path old = dir_.path() / "Save.Data";
    ASSERT_TRUE(eng::files::writeAllTextAtomic(old, "old content"));
    const fs::path folderTarget = dir_.path() / "a folder";
    fs::create_directories(folderTarget / "inside");

    struct Case {
        const char* name;
        fs::path target;
    };
    // Each target fails for its own reason: a folder cannot be made below a regular file, a file
    // cannot replace a folder, and a path that ends in a separator names no file.
    const Case cases[] = {
        {"parent is a regular file", old / "child"},
        {"target is a folder", folderTarget},
        {"no file name", dir_.path() / ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        EXPECT_FALSE(eng::files::writeAllTextAtomic(c.target, "new content", &error));
        EXPECT_FALSE(error.empty());
        // Without the third argument the failure is told by the return value alone.
        EXPECT_FALSE(eng::files::writeAllTextAtomic(c.target, "new content"))
            << "the error text is optional";
    }
    EXPECT_EQ(eng::files::readAllText(old), "old content");
    EXPECT_TRUE(fs::is_directory(folderTarget / "inside"));
    // The listing must hold just the two entries made above, so a failed write has to remove
    // whatever it began.
    EXPECT_EQ(folderListing(dir_.path()), (std::vector<std::string>{"Save.Data", "a folder"}));
}

TEST_F(Files, AWriteThatRunsOutOfSpaceLeavesTheOldFileIntact) {
    const fs::path p = dir_.path() / "Save.Data";
    ASSERT_TRUE(eng::files::writeAllTextAtomic(p, "old content"));

    // A file size limit makes the write fail halfway, as a full disk would.
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // Less than the 5000 bytes to be written but more than the old content, so the write starts
    // and then breaks off.
    small.rlim_cur = 1000;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    std::string error;
    // The result is kept and checked only after the limit and the signal handler are back, so that
    // a failing check can still print its message.
    bool written = eng::files::writeAllTextAtomic(p, std::string(5000, 'n'), &error);
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_FALSE(written);
    EXPECT_FALSE(error.empty());
    // The old text survives because the new one does not touch the target until it is complete;
    // the listing below shows that the unfinished part is gone.
    EXPECT_EQ(eng::files::readAllText(p), "old content");
    EXPECT_EQ(folderListing(dir_.path()), (std::vector<std::string>{"Save.Data"}));
}

// Sets or clears environment variables for one test and puts them back afterwards.
class ScopedEnv {
public:
    // A null value clears the variable, whereas an empty string sets it to empty; the two are
    // different cases for the code under test. List a name only once: a second entry would save
    // the value set by the first, and the destructor would put that one back last.
    ScopedEnv(std::initializer_list<std::pair<const char*, const char*>> values) {
        for (auto [name, value] : values) {
            const char* old = std::getenv(name);
            // Copied into a string before the change, because the pointer from getenv may become
            // invalid once the variable is set.
            saved_.push_back({name, old ? std::optional<std::string>(old) : std::nullopt});
            if (value)
                setenv(name, value, 1);
            else
                unsetenv(name);
        }
    }
    ~ScopedEnv() {
        // A variable that did not exist before is removed again, not left behind as an empty one.
        for (auto& [name, value] : saved_) {
            if (value)
                setenv(name.c_str(), value->c_str(), 1);
            else
                unsetenv(name.c_str());
        }
    }

private:
    // Names with their former values, where no value means that the variable was not set.
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

TEST(FilesDataDir, FollowsTheEnvironment) {
    struct Case {
        const char* ownDir;
        const char* xdg;
        const char* home;
        fs::path want;
    };
    // The rows run down the order of choice. The program's own variable wins and is taken as it
    // stands, even when relative; an empty one counts as unset. The XDG folder must be absolute to
    // be used, then comes the share folder under HOME, and without a home a relative folder is
    // left.
    const Case cases[] = {
        {"/games/data", "/xdg", "/home/p", "/games/data"},
        {"relative/dir", "/xdg", "/home/p", "relative/dir"},
        {"", "/xdg", "/home/p", "/xdg/smokestack/Smokestack"},
        {nullptr, "/xdg", "/home/p", "/xdg/smokestack/Smokestack"},
        {nullptr, "", "/home/p", "/home/p/.local/share/smokestack/Smokestack"},
        {nullptr, "not/absolute", "/home/p", "/home/p/.local/share/smokestack/Smokestack"},
        {nullptr, nullptr, "/home/p", "/home/p/.local/share/smokestack/Smokestack"},
        {nullptr, nullptr, "", "userdata"},
        {nullptr, nullptr, nullptr, "userdata"},
    };
    for (const Case& c : cases) {
        // Lives for one round, so the next row starts from the real environment and not from the
        // values of this one.
        ScopedEnv env{
            {"SMOKESTACK_DATA_DIR", c.ownDir}, {"XDG_DATA_HOME", c.xdg}, {"HOME", c.home}};
        // The message replaces null pointers by a word, because streaming a null character pointer
        // is undefined.
        EXPECT_EQ(eng::defaultDataDir(), c.want)
            << "own " << (c.ownDir ? c.ownDir : "(unset)") << ", xdg "
            << (c.xdg ? c.xdg : "(unset)") << ", home " << (c.home ? c.home : "(unset)");
    }
}

}  // namespace
