#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace eng {

enum class PrefKind { Int, Float, String };

// The game's key-value preferences: text keys mapping to an integer, a float or a text.
//
// Some keys are written every frame ("LastUpdate"), so the whole store lives in memory and gets
// and sets are plain map operations. Changes reach the SQLite database lazily: flush() writes
// every change since the previous flush in one transaction, flushIfDue() does so at most once a
// second, and the destructor flushes whatever is left. A flush is all-or-nothing, so a killed
// process leaves the database as of the last completed flush.
//
// An unreadable database file is moved aside to a bad copy of its own
// ("<file>.<UTC time>.bad", never deleted) and the store starts empty. A file that cannot be
// opened at all is left alone: the store then lives in memory only and problem() says why.
// Main thread only.
class PrefsStore {
public:
    // dbFile empty: memory only. Otherwise opens (or creates, with its folders) the database.
    explicit PrefsStore(std::filesystem::path dbFile = {});
    ~PrefsStore();
    PrefsStore(const PrefsStore&) = delete;
    PrefsStore& operator=(const PrefsStore&) = delete;

    bool hasKey(std::string_view key) const;
    // Gets return the default when the key is absent or holds another kind.
    int getInt(std::string_view key, int defaultValue = 0) const;
    float getFloat(std::string_view key, float defaultValue = 0) const;
    std::string getString(std::string_view key, std::string_view defaultValue = {}) const;
    // A set replaces the key's value and kind.
    void setInt(std::string_view key, int value);
    void setFloat(std::string_view key, float value);
    void setString(std::string_view key, std::string_view value);
    std::optional<PrefKind> kindOf(std::string_view key) const;
    // The stored text without copying it: null when the key is absent or holds another kind.
    // Valid until the next write of that key.
    const std::string* findString(std::string_view key) const;

    // Slots: a stable handle to one key's entry (present or not), so code that reads or writes
    // the same key every frame skips the lookup. A slot stays valid until deleteAll() (which
    // changes epoch()) or the end of the store.
    struct Entry;
    using Slot = std::pair<const std::string, Entry>;
    Slot* slot(std::string_view key);
    bool hasKey(const Slot* slot) const;
    const std::string* findString(const Slot* slot) const;
    int getInt(const Slot* slot, int defaultValue) const;
    void setString(Slot* slot, std::string_view value);
    // The same, also remembering the number the text reads back as.
    void setString(Slot* slot, std::string_view value, double number);
    void setInt(Slot* slot, int value);
    // Numbers stored as text: the number last parsed from (or written with) the text, so code
    // that reads the same text every frame parses it once. Null when none is kept.
    const double* cachedNumber(const Slot* slot) const;
    void cacheNumber(const Slot* slot, double number) const;
    void deleteKey(Slot* slot);

    void deleteKey(std::string_view key);
    void deleteAll();

    // Writes every change since the last flush in one transaction; no I/O when nothing changed.
    // On a write failure the changes stay pending and the next flush tries again.
    void flush();
    // Called every frame: flushes at most once a second by the real (monotonic) clock, and
    // early enough that no change waits more than a second, judging the next call to come as
    // long after this one as this one came after the last.
    void flushIfDue();
    // The same with the monotonic time in seconds given (tests).
    void flushIfDue(double nowSeconds);
    bool dirty() const { return cleared_ || !dirtyEntries_.empty(); }

    std::size_t size() const { return liveCount_; }
    std::vector<std::string> keys() const;  // sorted
    const std::filesystem::path& file() const { return file_; }
    // False for a memory-only store, and when the database could not be opened at all.
    bool persistent() const { return db_ != nullptr; }
    // Why a store given a file keeps nothing on disk ("the preferences file ... cannot be
    // opened (...)"); empty while it does.
    const std::string& problem() const { return problem_; }
    // True from a failed flush until one succeeds again.
    bool writeFailing() const { return reportedWriteFailure_; }
    // Flushes that wrote changes to the database file so far (the web page copies the file to
    // the browser's storage after each).
    std::uint64_t diskWrites() const { return diskWrites_; }

    // Flushes, then writes a consistent copy of the database to `target` (SQLite's online
    // backup, through a temporary file). False, with the reason, for a memory-only store.
    bool backupTo(const std::filesystem::path& target, std::string* error);
    // When the file was unreadable at start and a backup beside it (Backups) was read instead:
    // that copy's folder, and when the unreadable file was last written (UTC seconds).
    struct RestoredFrom {
        std::filesystem::path copy;
        double lostFrom = 0;
    };
    const std::optional<RestoredFrom>& restoredFrom() const { return restoredFrom_; }

    // Changes when the whole store is erased and differs between store instances, so read
    // caches kept outside the store know when to drop their copy. Deleting one key keeps it:
    // the owner of that key knows what it deleted.
    std::uint64_t epoch() const { return epoch_; }

    // One key's entry (seen by callers only through slots).
    struct Entry {
        PrefKind kind = PrefKind::Int;
        bool live = true;    // false: deleted (or never written); kept as a tombstone
        bool dirty = false;  // listed in dirtyEntries_
        std::int32_t intValue = 0;
        float floatValue = 0;
        std::string text;
        // A number read from `text`, kept until the entry is next written.
        mutable bool numberCached = false;
        mutable double number = 0;
    };

private:
    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const noexcept {
            return std::hash<std::string_view>{}(s);
        }
    };
    using Map = std::unordered_map<std::string, Entry, KeyHash, std::equal_to<>>;

    const Entry* findLive(std::string_view key) const;
    // The entry to overwrite, created when absent, listed as changed.
    Entry& entryForWrite(std::string_view key);
    Entry& entryForWrite(Slot* slot);

    enum class OpenResult { Ok, Unreadable, Failed };
    void open();
    OpenResult tryOpen(std::string* message);
    OpenResult inspect(std::string* message);
    bool load(std::string* message);
    std::filesystem::path moveAside();  // returns where the file went
    // Puts the newest readable backup in place of the moved-aside file; true when one opened.
    bool restoreBackup(const std::filesystem::path& bad);
    void close();
    bool writeChanges(std::string* message);

    std::filesystem::path file_;
    std::optional<RestoredFrom> restoredFrom_;
    Map entries_;
    // Pointers into entries_ (nodes never move; entries are erased only by flush and deleteAll,
    // which clear this list).
    std::vector<Map::value_type*> dirtyEntries_;
    bool cleared_ = false;  // deleteAll since the last flush: the next flush empties the table
    std::size_t liveCount_ = 0;
    std::uint64_t epoch_ = 0;
    double lastFlushAt_ = 0;
    double lastCheckAt_ = 0;
    std::string problem_;
    bool reportedWriteFailure_ = false;
    std::uint64_t diskWrites_ = 0;

    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* remove_ = nullptr;
    sqlite3_stmt* removeAll_ = nullptr;
    sqlite3_stmt* begin_ = nullptr;
    sqlite3_stmt* commit_ = nullptr;
    sqlite3_stmt* rollback_ = nullptr;
};

}  // namespace eng
