/*
 * Keeps all preferences in a map and copies changes to an SQLite table in batches. A set or delete
 * alters an entry in memory and lists it once in dirtyEntries_; flush() hands that list to
 * writeChanges(), and only a committed transaction clears it. Deleted keys stay in the map as
 * tombstones, so slot pointers survive until deleteAll(). Opening runs the other way: inspect()
 * checks an existing file read-only, tryOpen() connects and prepares the statements, and load()
 * fills the map. Unreadable content is moved aside, then a backup or an empty file takes its
 * place.
 */
#include "engine/PrefsStore.h"

#include <sqlite3.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <limits>
#include <system_error>

#include "engine/Backups.h"
#include "engine/Files.h"
#include "engine/Format.h"
#include "engine/Log.h"

namespace eng {

namespace {

// Stored in the kind column; never renumber (players' files hold these).
constexpr int kKindInt = 0;
constexpr int kKindFloat = 1;
constexpr int kKindString = 2;

// Seconds. flushIfDue() compares it with the time since its last flush plus the gap expected
// before the next call.
constexpr double kFlushInterval = 1.0;

// The counter is shared by every store in the process, so two stores never show the same epoch.
// The first value is 1; 0 is never handed out.
std::uint64_t nextEpoch() {
    static std::atomic<std::uint64_t> counter{0};
    return ++counter;
}

// Damaged or foreign content (as opposed to a file we merely cannot reach right now).
bool isUnreadableContent(int rc) {
    // Connections here report extended codes, which carry the primary code in the low byte: 267 (a
    // corrupt virtual table) & 0xff gives 11, SQLITE_CORRUPT. Comparing the full code would miss
    // such variants.
    int primary = rc & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

// Call this right after the failing call, because sqlite3_errmsg describes the connection's most
// recent one. A failed open can leave db null, and then the text comes from the code alone.
std::string describe(sqlite3* db, int rc) {
    std::string text = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    return text.empty() ? std::string(sqlite3_errstr(rc)) : text;
}

// Appends to the file name itself, where operator/ would make a child path: "prefs.db" with "-wal"
// gives "prefs.db-wal", the name under which SQLite looks for the log.
std::filesystem::path withSuffix(const std::filesystem::path& p, std::string_view suffix) {
    std::filesystem::path out = p;
    out += suffix;
    return out;
}

}  // namespace

// The store is usable even when open() fails: db_ is then null, and gets and sets work on the map
// alone.
PrefsStore::PrefsStore(std::filesystem::path dbFile)
    : file_(std::move(dbFile)), epoch_(nextEpoch()) {
    open();
}

// close() drops the connection without writing anything, so the flush has to come first.
PrefsStore::~PrefsStore() {
    flush();
    close();
}

// ---- reads and writes ----

const PrefsStore::Entry* PrefsStore::findLive(std::string_view key) const {
    // KeyHash and equal_to<> are transparent, so the lookup takes the string_view as it is and
    // builds no std::string.
    auto it = entries_.find(key);
    if (it == entries_.end() || !it->second.live) return nullptr;
    return &it->second;
}

// A new key starts as a tombstone so that the slot overload sees it go from dead to live and
// counts it. Created live, it would be missing from liveCount_.
PrefsStore::Entry& PrefsStore::entryForWrite(std::string_view key) {
    auto it = entries_.find(key);
    if (it == entries_.end())
        it = entries_.try_emplace(std::string(key), Entry{.live = false}).first;
    return entryForWrite(&*it);
}

bool PrefsStore::hasKey(std::string_view key) const {
    return findLive(key) != nullptr;
}

// Kinds are not converted into each other: after setFloat("x", 2), getInt("x", 7) returns 7.
int PrefsStore::getInt(std::string_view key, int defaultValue) const {
    const Entry* e = findLive(key);
    return e && e->kind == PrefKind::Int ? e->intValue : defaultValue;
}

float PrefsStore::getFloat(std::string_view key, float defaultValue) const {
    const Entry* e = findLive(key);
    return e && e->kind == PrefKind::Float ? e->floatValue : defaultValue;
}

std::string PrefsStore::getString(std::string_view key, std::string_view defaultValue) const {
    const Entry* e = findLive(key);
    return e && e->kind == PrefKind::String ? e->text : std::string(defaultValue);
}

// Asking for a slot neither counts the key nor marks it dirty, so a slot that is never written
// causes no disk write. The pointer stays good when the map grows, because unordered_map rehashes
// without moving its nodes.
PrefsStore::Slot* PrefsStore::slot(std::string_view key) {
    auto it = entries_.find(key);
    if (it == entries_.end()) {
        it = entries_.try_emplace(std::string(key), Entry{.live = false}).first;  // a tombstone
    }
    return &*it;
}

bool PrefsStore::hasKey(const Slot* slot) const {
    return slot && slot->second.live;
}

const std::string* PrefsStore::findString(const Slot* slot) const {
    if (!slot || !slot->second.live || slot->second.kind != PrefKind::String) return nullptr;
    return &slot->second.text;
}

int PrefsStore::getInt(const Slot* slot, int defaultValue) const {
    if (!slot || !slot->second.live || slot->second.kind != PrefKind::Int) return defaultValue;
    return slot->second.intValue;
}

// Every set passes through here, which keeps liveCount_ and dirtyEntries_ right. The caller fills
// in kind and value afterwards. node must not be null, unlike in the slot reads. Writing the value
// a key already has still marks it dirty.
PrefsStore::Entry& PrefsStore::entryForWrite(Slot* node) {
    Entry& e = node->second;
    // The number belonged to the old text; left in place, cachedNumber() would return it for the
    // new one.
    e.numberCached = false;
    if (!e.live) {
        e.live = true;
        ++liveCount_;
    }
    // The flag keeps each node in the list at most once. Set, delete and set again between two
    // flushes ends as a single upsert of the final value.
    if (!e.dirty) {
        e.dirty = true;
        dirtyEntries_.push_back(node);
    }
    return e;
}

void PrefsStore::setString(Slot* slot, std::string_view value) {
    Entry& e = entryForWrite(slot);
    e.kind = PrefKind::String;
    e.text.assign(value);
}

void PrefsStore::setString(Slot* slot, std::string_view value, double number) {
    setString(slot, value);
    // Must follow setString(), which goes through entryForWrite() and resets numberCached. The
    // number is taken as given and not compared with the text.
    slot->second.numberCached = true;
    slot->second.number = number;
}

const double* PrefsStore::cachedNumber(const Slot* slot) const {
    if (!slot || !slot->second.live || slot->second.kind != PrefKind::String ||
        !slot->second.numberCached)
        return nullptr;
    return &slot->second.number;
}

// Const, and without marking the entry dirty: the number is derived from the text and never
// reaches the database, so remembering it must not cause a flush.
void PrefsStore::cacheNumber(const Slot* slot, double number) const {
    if (!slot || !slot->second.live || slot->second.kind != PrefKind::String) return;
    slot->second.numberCached = true;
    slot->second.number = number;
}

void PrefsStore::setInt(Slot* slot, int value) {
    Entry& e = entryForWrite(slot);
    e.kind = PrefKind::Int;
    e.intValue = value;
    e.text.clear();
}

const std::string* PrefsStore::findString(std::string_view key) const {
    const Entry* e = findLive(key);
    return e && e->kind == PrefKind::String ? &e->text : nullptr;
}

void PrefsStore::setInt(std::string_view key, int value) {
    Entry& e = entryForWrite(key);
    e.kind = PrefKind::Int;
    e.intValue = value;
    e.text.clear();
}

void PrefsStore::setFloat(std::string_view key, float value) {
    Entry& e = entryForWrite(key);
    e.kind = PrefKind::Float;
    e.floatValue = value;
    e.text.clear();
}

void PrefsStore::setString(std::string_view key, std::string_view value) {
    Entry& e = entryForWrite(key);
    e.kind = PrefKind::String;
    e.text.assign(value);  // reuses the buffer when the new text fits
}

std::optional<PrefKind> PrefsStore::kindOf(std::string_view key) const {
    const Entry* e = findLive(key);
    if (!e) return std::nullopt;
    return e->kind;
}

void PrefsStore::deleteKey(std::string_view key) {
    auto it = entries_.find(key);
    if (it == entries_.end()) return;
    deleteKey(&*it);
}

// The node stays in the map, so other holders of this slot simply see an absent key. A number
// cached earlier can stay too: cachedNumber() checks live first, and the next set resets it.
void PrefsStore::deleteKey(Slot* slot) {
    if (!slot || !slot->second.live) return;
    Entry& e = slot->second;
    e.live = false;
    e.text.clear();
    --liveCount_;
    if (!e.dirty) {
        e.dirty = true;
        dirtyEntries_.push_back(slot);
    }
}

// The table is not touched until the next flush, which sees cleared_ and empties it. dirtyEntries_
// points into entries_, so both have to go together. Slots dangle from here on, which the new
// epoch tells their holders.
void PrefsStore::deleteAll() {
    dirtyEntries_.clear();
    entries_.clear();
    liveCount_ = 0;
    cleared_ = true;
    epoch_ = nextEpoch();
}

std::vector<std::string> PrefsStore::keys() const {
    std::vector<std::string> out;
    out.reserve(liveCount_);
    for (const auto& [key, e] : entries_)
        if (e.live) out.push_back(key);
    std::sort(out.begin(), out.end());
    return out;
}

// ---- flushing ----

void PrefsStore::flush() {
    if (!dirty()) return;
    if (db_) {
        std::string message;
        if (!writeChanges(&message)) {
            // Keep everything pending; the next flush tries again. Said once per failure streak
            // because flushIfDue retries every second.
            if (!reportedWriteFailure_) {
                log::errorf("Could not write preferences to {0}: {1}", file_.string(), message);
                reportedWriteFailure_ = true;
            }
            // Returning before the flags are reset is what keeps the changes pending: cleared_ and
            // dirtyEntries_ still describe everything the table lacks.
            return;
        }
        if (reportedWriteFailure_) {
            log::infof("Preferences written to {0} again", file_.string());
            reportedWriteFailure_ = false;
        }
        ++diskWrites_;
    }
    // Deleted entries stay as tombstones so slots handed out keep pointing at them.
    for (Map::value_type* node : dirtyEntries_)
        node->second.dirty = false;
    dirtyEntries_.clear();
    cleared_ = false;
}

void PrefsStore::flushIfDue() {
    flushIfDue(
        std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count());
}

void PrefsStore::flushIfDue(double nowSeconds) {
    // The next call is expected one gap like the last one later: flush now when waiting for it
    // would leave the oldest change unflushed for more than the interval.
    const double gap = nowSeconds >= lastCheckAt_ ? nowSeconds - lastCheckAt_ : 0;
    // Updated even when nothing is dirty, so the gap is the time between two calls and not the
    // time since the last change.
    lastCheckAt_ = nowSeconds;
    // Leaves lastFlushAt_ alone, so after a quiet spell longer than the interval the first change
    // is written at the next call.
    if (!dirty()) return;
    // A clock that went backwards (a new run of the timer) counts as due.
    if (nowSeconds >= lastFlushAt_ && nowSeconds - lastFlushAt_ + gap <= kFlushInterval) return;
    // Set before the attempt, so a failing flush also waits for its next turn instead of retrying
    // every frame. Example with calls 0.25 s apart and a flush at 10.0: at 10.75 the sum is 0.75 +
    // 0.25 = 1.0, which still waits; at 11.0 it is 1.25, which flushes.
    lastFlushAt_ = nowSeconds;
    flush();
}

// Writes cleared_ and the dirty entries as one transaction and changes no member, so the caller
// can repeat it after a failure. Needs an open db_ with its statements prepared.
bool PrefsStore::writeChanges(std::string* message) {
    auto run = [&](sqlite3_stmt* stmt) {
        int rc = sqlite3_step(stmt);
        // A statement must be reset before it can take new bindings, and upsert_ and remove_ are
        // used again for the next entry.
        sqlite3_reset(stmt);
        if (rc == SQLITE_DONE || rc == SQLITE_ROW) return true;
        *message = describe(db_, rc);
        return false;
    };
    auto fail = [&] {
        // Autocommit is off only while a transaction is open. A failed BEGIN opens none, and
        // SQLite ends some failed transactions by itself; a ROLLBACK then would only be another
        // error.
        if (!sqlite3_get_autocommit(db_)) {
            sqlite3_step(rollback_);
            sqlite3_reset(rollback_);
        }
        return false;
    };

    if (!run(begin_)) return fail();
    // Has to run before the loop: dirtyEntries_ then holds only changes made after deleteAll(),
    // and emptying the table later would wipe them.
    if (cleared_ && !run(removeAll_)) return fail();
    for (const Map::value_type* node : dirtyEntries_) {
        const std::string& key = node->first;
        const Entry& e = node->second;
        if (!e.live) {
            sqlite3_bind_text(remove_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
            if (!run(remove_)) return fail();
            continue;
        }
        // SQLITE_STATIC makes SQLite read the string in place without a copy. That holds because
        // the entries do not change between the bind and the step inside run().
        sqlite3_bind_text(upsert_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        // The stored numbers are chosen here by name, not by casting the enum, so reordering
        // PrefKind does not change what existing files mean.
        switch (e.kind) {
            case PrefKind::Int:
                sqlite3_bind_int(upsert_, 2, kKindInt);
                sqlite3_bind_int(upsert_, 3, e.intValue);
                break;
            case PrefKind::Float:
                sqlite3_bind_int(upsert_, 2, kKindFloat);
                sqlite3_bind_double(upsert_, 3, static_cast<double>(e.floatValue));
                break;
            case PrefKind::String:
                sqlite3_bind_int(upsert_, 2, kKindString);
                sqlite3_bind_text(upsert_, 3, e.text.data(), static_cast<int>(e.text.size()),
                                  SQLITE_STATIC);
                break;
        }
        if (!run(upsert_)) return fail();
    }
    if (!run(commit_)) return fail();
    return true;
}

// ---- opening ----

void PrefsStore::open() {
    // No path is a choice, not a failure, so problem_ stays empty.
    if (file_.empty()) return;
    std::error_code ec;
    if (file_.has_parent_path()) std::filesystem::create_directories(file_.parent_path(), ec);
    if (ec) {
        problem_ = eng::format("the folder {0} cannot be made ({1})", file_.parent_path().string(),
                               ec.message());
        log::errorf("Could not create the folder for preferences {0}: {1}", file_.string(),
                    ec.message());
        return;
    }
    // An empty file opens as an empty store. A first start killed before its first write leaves
    // one too, so it is not an error; but a store cut short also looks like this: said.
    if (std::filesystem::is_regular_file(file_, ec) && std::filesystem::file_size(file_, ec) == 0 &&
        !ec)
        log::infof("Preferences file {0} is empty (0 bytes); starting with empty preferences",
                   file_.string());

    std::string message;
    OpenResult result = tryOpen(&message);
    if (result == OpenResult::Ok) return;
    // A failed tryOpen() can leave a connection, some prepared statements and the rows read before
    // the error. All of it must go before the file is renamed or opened again.
    close();
    entries_.clear();
    liveCount_ = 0;

    if (result == OpenResult::Unreadable) {
        const std::filesystem::path bad = moveAside();
        if (restoreBackup(bad)) {
            log::errorf(
                "Preferences file {0} is unreadable ({1}); moved it to {2} and restored "
                "the backup {3}",
                file_.string(), message, bad.string(), restoredFrom_->copy.string());
            return;
        }
        log::errorf(
            "Preferences file {0} is unreadable ({1}); moved it to {2} and started with "
            "empty preferences",
            file_.string(), message, bad.string());
        // The old file is out of the way, so this normally creates a new one. message now takes
        // the reason of this second attempt, which is what problem_ reports if it fails as well.
        result = tryOpen(&message);
        if (result == OpenResult::Ok) return;
        close();
        entries_.clear();
        liveCount_ = 0;
    }
    problem_ =
        eng::format("the preferences file {0} cannot be opened ({1})", file_.string(), message);
    log::errorf("Could not open preferences file {0} ({1})", file_.string(), message);
}

namespace {

// value has no declared type, so SQLite keeps what was bound: the text "007" stays text and does
// not become 7. It also allows NULL, which a NaN float needs.
constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS prefs ("
    "key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value) WITHOUT ROWID";
// ON CONFLICT (key) compiles only if key has a unique constraint; inspect() relies on this to
// recognise a table without one.
constexpr const char* kUpsert =
    "INSERT INTO prefs (key, kind, value) VALUES (?1, ?2, ?3) "
    "ON CONFLICT (key) DO UPDATE SET kind = excluded.kind, value = excluded.value";
constexpr const char* kSelectAll = "SELECT key, kind, value FROM prefs";

// Runs one statement to the end; the first column of the first row (if any) goes to
// *firstValue. Returns the SQLite result code, with its text in *message on failure.
int execSql(sqlite3* db, const char* sql, std::string* message, std::string* firstValue = nullptr) {
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
    if (rc == SQLITE_OK) {
        rc = sqlite3_step(stmt);
        if (rc == SQLITE_ROW && firstValue) {
            const unsigned char* text = sqlite3_column_text(stmt, 0);
            *firstValue = text ? reinterpret_cast<const char*>(text) : "";
        }
        // Steps through the remaining rows so that an error appearing after the first row is still
        // returned.
        while (rc == SQLITE_ROW)
            rc = sqlite3_step(stmt);
        if (rc == SQLITE_DONE) rc = SQLITE_OK;
    }
    if (rc != SQLITE_OK) *message = describe(db, rc);
    sqlite3_finalize(stmt);
    return rc;
}

// Compiles a statement only, to find out whether the table has the shape we need.
int compiles(sqlite3* db, const char* sql, std::string* message) {
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
    if (rc != SQLITE_OK) *message = describe(db, rc);
    sqlite3_finalize(stmt);
    return rc;
}

}  // namespace

// Ok means only that nothing spoke against the file, not that it can be opened. *message may be
// filled in that case too.
PrefsStore::OpenResult PrefsStore::inspect(std::string* message) {
    // Read-only, so a file that turns out to be unusable is moved aside exactly as the player
    // had it: a writing connection would switch its journal mode, checkpoint or delete its
    // companions before we know.
    sqlite3* db = nullptr;
    OpenResult result = OpenResult::Ok;
    int rc = sqlite3_open_v2(file_.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    if (rc == SQLITE_OK) {
        sqlite3_extended_result_codes(db, 1);
        sqlite3_busy_timeout(db, 2000);
        std::string check;
        std::string table;
        // The argument 1 stops the check at the first problem, which is enough for the decision.
        // An intact database answers with the single row "ok".
        rc = execSql(db, "PRAGMA quick_check(1)", message, &check);
        if (rc == SQLITE_OK && check != "ok") {
            *message = "damaged: " + check;
            result = OpenResult::Unreadable;
        } else if (rc == SQLITE_OK) {
            rc = execSql(db,
                         "SELECT name FROM sqlite_master WHERE type = 'table' AND name = 'prefs'",
                         message, &table);
            // A table of that name with other columns or without a unique key: a file of
            // someone else's making, not ours to repair. A missing table is simply created.
            if (rc == SQLITE_OK && !table.empty()) {
                int shape = compiles(db, kSelectAll, message);
                if (shape == SQLITE_OK) shape = compiles(db, kUpsert, message);
                // SQLITE_ERROR is what a missing column or unique key gives. Other codes, such as
                // a lock, say nothing about the table's shape and do not condemn the file.
                if ((shape & 0xff) == SQLITE_ERROR) result = OpenResult::Unreadable;
            }
        }
        if (isUnreadableContent(rc)) result = OpenResult::Unreadable;
    }
    // Anything else (locked, a journal only a writer can roll back) is for the writing
    // connection to sort out or report.
    sqlite3_close_v2(db);
    return result;
}

// On any result but Ok the caller must call close() and empty entries_ before trying again; this
// method leaves its partial state behind.
PrefsStore::OpenResult PrefsStore::tryOpen(std::string* message) {
    std::error_code ec;
    // A file that does not exist skips the inspection, since a read-only connection cannot create
    // it; the open below can.
    if (std::filesystem::exists(file_, ec) && inspect(message) == OpenResult::Unreadable)
        return OpenResult::Unreadable;

    int rc =
        sqlite3_open_v2(file_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) {
        *message = describe(db_, rc);
        return OpenResult::Failed;
    }
    sqlite3_extended_result_codes(db_, 1);
    sqlite3_busy_timeout(db_, 2000);
    auto classify = [](int r) {
        return isUnreadableContent(r) ? OpenResult::Unreadable : OpenResult::Failed;
    };

    // Write-ahead log: a commit is one append, and a killed process never leaves a half-written
    // transaction behind. NORMAL sync keeps every completed commit across a process kill.
    std::string mode;
    // SQLite answers with the mode really in force and reports success even when it could not
    // switch. Another mode is therefore only logged, and the store goes on with it.
    if ((rc = execSql(db_, "PRAGMA journal_mode=WAL", message, &mode)) != SQLITE_OK)
        return classify(rc);
    if (mode != "wal")
        log::infof("Preferences file {0} runs in journal mode {1}", file_.string(), mode);
    if ((rc = execSql(db_, "PRAGMA synchronous=NORMAL", message)) != SQLITE_OK) return classify(rc);
    if ((rc = execSql(db_, kCreateTable, message)) != SQLITE_OK) return classify(rc);

    struct Statement {
        sqlite3_stmt** slot;
        const char* sql;
    };
    // Compiled after kCreateTable has run, because preparing a statement on prefs fails while the
    // table is missing.
    const Statement statements[] = {
        {&upsert_, kUpsert},
        {&remove_, "DELETE FROM prefs WHERE key = ?1"},
        {&removeAll_, "DELETE FROM prefs"},
        {&begin_, "BEGIN IMMEDIATE"},
        {&commit_, "COMMIT"},
        {&rollback_, "ROLLBACK"},
    };
    for (const Statement& s : statements) {
        // The persistent flag tells SQLite that these statements are kept for long; they live
        // until close() and serve every flush.
        rc = sqlite3_prepare_v3(db_, s.sql, -1, SQLITE_PREPARE_PERSISTENT, s.slot, nullptr);
        if (rc != SQLITE_OK) {
            *message = describe(db_, rc);
            return (rc & 0xff) == SQLITE_ERROR ? OpenResult::Unreadable : classify(rc);
        }
    }
    if (!load(message)) return OpenResult::Unreadable;
    return OpenResult::Ok;
}

bool PrefsStore::load(std::string* message) {
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(db_, kSelectAll, -1, &stmt, nullptr);
    int skipped = 0;
    while (rc == SQLITE_OK && (rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        // Puts rc back to what the loop condition expects. It stands at the top so that the
        // continue statements below carry on with the next row too.
        rc = SQLITE_OK;
        const char* key = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        if (!key) {
            ++skipped;
            continue;
        }
        // The view points into SQLite's own buffer, which the next step invalidates; the key is
        // copied when it enters the map. Taking the byte count keeps keys with embedded zeros
        // whole.
        std::string_view keyView(key, static_cast<std::size_t>(sqlite3_column_bytes(stmt, 0)));
        Entry e;
        switch (sqlite3_column_int(stmt, 1)) {
            case kKindInt: {
                // Read as 64 bits and clamped, since a plain int read would cut off the high bits:
                // a stored 3000000000 becomes 2147483647.
                sqlite3_int64 v = sqlite3_column_int64(stmt, 2);
                e.kind = PrefKind::Int;
                e.intValue = static_cast<std::int32_t>(
                    std::clamp<sqlite3_int64>(v, std::numeric_limits<std::int32_t>::min(),
                                              std::numeric_limits<std::int32_t>::max()));
                break;
            }
            case kKindFloat:
                e.kind = PrefKind::Float;
                // SQLite keeps a NaN as NULL.
                e.floatValue = sqlite3_column_type(stmt, 2) == SQLITE_NULL
                                   ? std::numeric_limits<float>::quiet_NaN()
                                   : static_cast<float>(sqlite3_column_double(stmt, 2));
                break;
            case kKindString: {
                e.kind = PrefKind::String;
                const char* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 2));
                if (text)
                    e.text.assign(text, static_cast<std::size_t>(sqlite3_column_bytes(stmt, 2)));
                break;
            }
            default:
                // Not a kind this game writes: left in the file untouched, invisible to the game.
                ++skipped;
                // Such a row stays in the table until the game sets the same key, which overwrites
                // it, or deleteAll() empties the table.
                continue;
        }
        // Second is true only for a new key, so a repeated one is not counted twice. Entries start
        // out live and not dirty, so loading causes no write back.
        if (entries_.insert_or_assign(std::string(keyView), std::move(e)).second) ++liveCount_;
    }
    if (rc == SQLITE_DONE) rc = SQLITE_OK;
    if (rc != SQLITE_OK) *message = describe(db_, rc);
    sqlite3_finalize(stmt);
    if (skipped > 0)
        log::infof("Preferences file {0}: ignored {1} entries of unknown kind", file_.string(),
                   skipped);
    return rc == SQLITE_OK;
}

// The connection must be closed already. A failed rename is logged and the loop goes on; the
// chosen name is returned either way.
std::filesystem::path PrefsStore::moveAside() {
    // The companions move with the main file under matching names, so the bad copy still opens
    // as a database with its pending log. Every bad copy gets a name of its own: an earlier one
    // may hold the player's real progress.
    const std::filesystem::path bad = files::badCopyPath(file_, {"-wal", "-shm"});
    for (std::string_view suffix : {"", "-wal", "-shm"}) {
        std::filesystem::path from = withSuffix(file_, suffix);
        std::filesystem::path to = withSuffix(bad, suffix);
        std::error_code ec;
        if (!std::filesystem::exists(from, ec)) continue;
        std::filesystem::rename(from, to, ec);
        if (ec)
            log::errorf("Could not move {0} to {1}: {2}", from.string(), to.string(), ec.message());
    }
    return bad;
}

// Expects the bad file to be moved away already. Tries the copies in the order Backups lists them
// and stops at the first that opens; on false, file_ and its companions have been removed after
// each failed attempt.
bool PrefsStore::restoreBackup(const std::filesystem::path& bad) {
    std::error_code ec;
    double lostFrom = 0;
    // Renaming keeps the modification time, so the moved file still tells when it was last
    // written. If the time cannot be read, lostFrom stays 0.
    const auto written = std::filesystem::last_write_time(bad, ec);
    if (!ec) {
        // Through "now" on both clocks: not every C++ library converts file times directly.
        const auto sinceNow = std::chrono::duration_cast<std::chrono::system_clock::duration>(
            written - std::filesystem::file_time_type::clock::now());
        lostFrom = std::chrono::duration<double>(
                       (std::chrono::system_clock::now() + sinceNow).time_since_epoch())
                       .count();
    }
    Backups beside(file_.parent_path());
    for (const std::filesystem::path& copy : beside.copiesOf(Backups::STORE_FILE)) {
        std::filesystem::copy_file(copy, file_, std::filesystem::copy_options::overwrite_existing,
                                   ec);
        if (ec) continue;
        std::string message;
        if (tryOpen(&message) == OpenResult::Ok) {
            restoredFrom_ = RestoredFrom{copy.parent_path(), lostFrom};
            return true;
        }
        log::errorf("The backup {0} is unreadable too ({1})", copy.string(), message);
        // Closed first, then deleted with its companions: a log left from this copy would
        // otherwise lie beside the next one under the name SQLite looks for.
        close();
        entries_.clear();
        liveCount_ = 0;
        for (std::string_view suffix : {"", "-wal", "-shm"})
            std::filesystem::remove(withSuffix(file_, suffix), ec);
    }
    return false;
}

bool PrefsStore::backupTo(const std::filesystem::path& target, std::string* error) {
    if (!db_) {
        if (error) *error = "the preferences live in memory only";
        return false;
    }
    // SQLite copies the database and knows nothing of entries_, so pending changes have to be
    // written there first.
    flush();
    std::filesystem::path temp = target;
    temp += ".part";
    sqlite3* copy = nullptr;
    int rc =
        sqlite3_open_v2(temp.c_str(), &copy, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc == SQLITE_OK) {
        sqlite3_backup* job = sqlite3_backup_init(copy, "main", db_, "main");
        if (job) {
            sqlite3_backup_step(job, -1);
            rc = sqlite3_backup_finish(job);
        } else {
            // When a backup cannot start, SQLite leaves the error on the destination connection,
            // so it is read from copy and not from db_.
            rc = sqlite3_errcode(copy);
        }
    }
    if (rc != SQLITE_OK && error) *error = describe(copy, rc);
    sqlite3_close_v2(copy);
    std::error_code ec;
    // Only a finished copy takes the target's name, so a failure part way leaves an earlier backup
    // there as it was.
    if (rc == SQLITE_OK) std::filesystem::rename(temp, target, ec);
    if (rc != SQLITE_OK || ec) {
        // The text is taken before the remove below uses ec again.
        if (ec && error) *error = ec.message();
        std::filesystem::remove(temp, ec);
        return false;
    }
    return true;
}

// May be called at any stage of opening and more than once: finalizing null does nothing, and each
// pointer is nulled afterwards. Statements go first because a connection stays alive while it
// still has some.
void PrefsStore::close() {
    for (sqlite3_stmt** stmt : {&upsert_, &remove_, &removeAll_, &begin_, &commit_, &rollback_}) {
        sqlite3_finalize(*stmt);
        *stmt = nullptr;
    }
    if (db_) sqlite3_close_v2(db_);
    db_ = nullptr;
}

}  // namespace eng
