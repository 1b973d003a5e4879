#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/SaveArchive.h"
#include "persistence/SaveData.h"

namespace smokestack {

// Save export and import: the whole game (every preferences entry and both record files) as
// one portable save file (eng::SaveArchive), and back.
//
// An import checks everything before it replaces anything: the file's form, version and
// checksum, and that both records read as records. A file that fails is refused with a message
// saying why, and nothing changes. Before replacing, the game being replaced is written as a
// save file of its own into the data folder's backups/ ("before-import-<UTC time>.smokesave",
// never pruned), which imports back like any other. The import replaces the store's entries
// and both records; the caller then restarts the scene (in game) or exits (command line).
class SaveTransfer {
public:
    static constexpr const char* SAVE_RECORD = "Save.Data";
    static constexpr const char* AB_RECORD = "AB.Data";

    struct Outcome {
        bool ok = false;
        std::string message;           // for the player, success or refusal
        std::filesystem::path file;    // the file written (export) or read (import)
        std::filesystem::path backup;  // import: where the replaced game was kept
    };

    // The running game: the store's entries and both records as they are now.
    static eng::SaveArchive Capture();
    static Outcome Export(const std::filesystem::path& file);
    // Check, then Replace.
    static Outcome Import(const std::filesystem::path& file);

    // A save file that passed every check, ready to replace the game.
    struct Checked {
        eng::SaveArchive archive;
        SaveData save;
        ABData ab;
    };
    // Reads and checks `file`; none, with the refusal in *refused, when it fails.
    static std::optional<Checked> Check(const std::filesystem::path& file, Outcome* refused);
    // Keeps the game first, then replaces it (refused, with nothing replaced, when the copy
    // cannot be written). In a running game, call it between the scenes of a reload.
    static Outcome Replace(const Checked& checked, const std::filesystem::path& file);

    // The settings screen's files: a new export in the data folder's exports/
    // ("smokestack-<UTC time>.smokesave"), and the file its Import button reads.
    static std::filesystem::path NewExportPath();
    static std::filesystem::path ImportPath();
};

}  // namespace smokestack
