/*
 * Copies the preferences store and registered files into time-stamped folders, either on request
 * or after enough play time. The folder name is the only record of a copy's age: make writes it,
 * and madeAt reads it back for listing and sorting. Each successful copy is followed by pruning,
 * which removes the oldest ones beyond KEEP.
 */
#include "engine/Backups.h"

#include <algorithm>
#include <cstdlib>
#include <ctime>

#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/PrefsStore.h"

namespace eng {

namespace {

// Shared by stampNow and madeAt, which must agree for copies to be recognised. An example is
// 20260102-030405.
constexpr const char* kStampFormat = "%Y%m%d-%H%M%S";

std::string stampNow() {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    ::gmtime_r(&now, &utc);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, kStampFormat, &utc);
    return stamp;
}

// A folder that sorts after every copy: the time, then "-2", "-3"... after the highest number a
// copy of the same second already has (an older one of that second may have been pruned).
std::filesystem::path freshFolder(const std::filesystem::path& root) {
    const std::string stamp = stampNow();
    int highest = 0;  // 0: no copy of this second yet
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(root, ec)) {
        const std::string name = entry.path().filename().string();
        if (name.compare(0, stamp.size(), stamp) != 0) continue;
        if (name.size() == stamp.size()) {
            // A bare stamp counts as number 1, so the next copy in that second ends in "-2".
            highest = std::max(highest, 1);
        } else if (name[stamp.size()] == '-') {
            // Takes the highest suffix rather than a count: with only "-2" and "-5" left, the new
            // folder ends in "-6" and still sorts as newest.
            highest = std::max(highest, std::atoi(name.c_str() + stamp.size() + 1));
        }
    }
    return highest == 0 ? root / stamp : root / (stamp + "-" + std::to_string(highest + 1));
}

}  // namespace

Backups::Backups(std::filesystem::path dataDir) : dataDir_(std::move(dataDir)) {}

void Backups::addFile(std::string name) {
    if (std::find(files_.begin(), files_.end(), name) == files_.end())
        files_.push_back(std::move(name));
}

std::filesystem::path Backups::folderFor(const std::filesystem::path& storeFile) {
    return storeFile.parent_path() / FOLDER;
}

double Backups::madeAt(const std::filesystem::path& copy) {
    const std::string name = copy.filename().string();
    std::tm utc{};
    const char* end = ::strptime(name.c_str(), kStampFormat, &utc);
    // Only the end of the name or a dash may follow the stamp. Any other name gives 0, which
    // copies() treats as not being a copy.
    if (!end || (*end != '\0' && *end != '-')) return 0;
    // timegm reads the fields as UTC, matching gmtime_r in stampNow; local time would shift the
    // result by the zone offset.
    return static_cast<double>(::timegm(&utc));
}

std::vector<std::filesystem::path> Backups::copies() const {
    std::vector<std::filesystem::path> out;
    if (dataDir_.empty()) return out;
    std::error_code ec;
    // With the error code, a missing folder gives an empty loop instead of an exception.
    for (const auto& entry : std::filesystem::directory_iterator(dataDir_ / FOLDER, ec))
        if (entry.is_directory(ec) && madeAt(entry.path()) > 0) out.push_back(entry.path());
    // Newest first: by the time in the name, then by the number of a later copy in a second.
    auto number = [](const std::filesystem::path& p) {
        const std::string name = p.filename().string();
        const auto dash = name.rfind('-');
        // The dash inside the stamp sits at index 8, so only a later one starts a number:
        // 20260102-030405-3 gives 3, and the same name without a suffix gives 1.
        return dash != std::string::npos && dash > 8 ? std::atoi(name.c_str() + dash + 1) : 1;
    };
    std::sort(out.begin(), out.end(), [&](const auto& a, const auto& b) {
        const double ta = madeAt(a), tb = madeAt(b);
        if (ta != tb) return ta > tb;
        // Compared as numbers, because as text "-10" would sort before "-2".
        return number(a) > number(b);
    });
    return out;
}

std::vector<std::filesystem::path> Backups::copiesOf(const std::string& name) const {
    std::vector<std::filesystem::path> out;
    std::error_code ec;
    for (const auto& copy : copies())
        if (std::filesystem::is_regular_file(copy / name, ec)) out.push_back(copy / name);
    return out;
}

void Backups::advance(double playSeconds, PrefsStore& store) {
    // The negated comparison also turns away NaN, which would otherwise stick in the running sum.
    if (dataDir_.empty() || !(playSeconds > 0)) return;
    sinceLast_ += playSeconds;
    if (sinceLast_ < INTERVAL) return;
    // Reset before the attempt, so a failed backup waits a full interval instead of retrying on
    // the next call.
    sinceLast_ = 0;
    make(store);
}

bool Backups::make(PrefsStore& store) {
    if (dataDir_.empty() || !store.persistent()) return false;
    const std::filesystem::path root = dataDir_ / FOLDER;
    std::error_code ec;
    std::filesystem::create_directories(root, ec);
    const std::filesystem::path folder = freshFolder(root);
    std::filesystem::create_directories(folder, ec);
    std::string error;
    if (ec || !store.backupTo(folder / STORE_FILE, &error)) {
        log::errorf("Could not back up the preferences into {0}: {1}", folder.string(),
                    ec ? ec.message() : error);
        // copies() judges a folder by its name alone, so a partly made one would be listed and
        // take up a place among those kept.
        std::filesystem::remove_all(folder, ec);
        return false;
    }
    for (const std::string& name : files_) {
        const std::filesystem::path from = dataDir_ / name;
        // A registered file that does not exist yet is skipped without an error.
        if (!std::filesystem::is_regular_file(from, ec)) continue;
        std::filesystem::copy_file(from, folder / name,
                                   std::filesystem::copy_options::overwrite_existing, ec);
        // A failed extra file is logged, but the backup still counts because the store itself was
        // saved.
        if (ec) log::errorf("Could not back up {0}: {1}", from.string(), ec.message());
    }
    // Pruning comes only after the store was saved, so a failed attempt does not cost an older
    // copy.
    prune();
    log::infof("Backup made in {0}", folder.string());
    // A backup made on request also restarts the play-time interval.
    sinceLast_ = 0;
    return true;
}

void Backups::prune() const {
    const std::vector<std::filesystem::path> all = copies();
    std::error_code ec;
    // The list is newest first, so everything from index KEEP onward is older than the copies that
    // stay.
    for (std::size_t i = KEEP; i < all.size(); ++i)
        std::filesystem::remove_all(all[i], ec);
}

}  // namespace eng
