#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace eng {

class PrefsStore;

// Rolling copies of what the game keeps, in "backups/" of the data folder: one folder per copy
// ("backups/<UTC time>/") with the preferences database (SQLite's online backup, so it is
// consistent) and the listed record files. At most KEEP copies stay, the newest. A copy is
// made after every INTERVAL seconds of play and when the game quits.
class Backups {
public:
    static constexpr int KEEP = 5;
    static constexpr double INTERVAL = 600;
    static constexpr const char* FOLDER = "backups";
    static constexpr const char* STORE_FILE = "prefs.db";

    // What a restore at start used: the copy's folder and the UTC time it was made (seconds
    // since 1970), and when the store it replaced was last written.
    struct Restored {
        std::filesystem::path copy;
        double madeAt = 0;
        double lostFrom = 0;  // last write of the unreadable store; 0 when unknown
        // The play time the copy misses, at most (seconds).
        double lostSeconds() const { return lostFrom > madeAt ? lostFrom - madeAt : 0; }
    };

    explicit Backups(std::filesystem::path dataDir = {});

    // Record files (names in the data folder) copied beside the store.
    void addFile(std::string name);
    const std::vector<std::string>& files() const { return files_; }

    // Counts real play time; makes a copy once INTERVAL seconds have gone by since the last.
    void advance(double playSeconds, PrefsStore& store);
    // A copy now (at quit); false, logged, when it could not be made. Nothing without a folder.
    bool make(PrefsStore& store);

    // The copies, newest first.
    std::vector<std::filesystem::path> copies() const;
    // The newest copy holding `name`, newest first, for a file that could not be read.
    std::vector<std::filesystem::path> copiesOf(const std::string& name) const;

    // Set by the store when it restored itself from a copy at start.
    const std::optional<Restored>& restored() const { return restored_; }
    void setRestored(Restored r) { restored_ = std::move(r); }

    // The folder of the copies beside a store file.
    static std::filesystem::path folderFor(const std::filesystem::path& storeFile);
    // The UTC time a copy was made, from its folder's name (0 when it is not one of ours).
    static double madeAt(const std::filesystem::path& copy);

private:
    void prune() const;

    std::filesystem::path dataDir_;
    std::vector<std::string> files_;
    double sinceLast_ = 0;
    std::optional<Restored> restored_;
};

}  // namespace eng
