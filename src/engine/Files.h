#pragma once

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

// Whole-file helpers for the small files in the app's data folder (save records, settings).
namespace eng::files {

bool exists(const std::filesystem::path& p);
// The whole content; nullopt when the file is missing, is a folder or cannot be read (then
// *error, when given, says why).
std::optional<std::string> readAllText(const std::filesystem::path& p,
                                       std::string* error = nullptr);
// Replaces the whole file atomically: writes a temporary file beside it, flushes it to the disk
// and renames it over the target, so a reader or a crash sees either the old or the new content.
// Missing parent folders are created. Returns false and fills *error on failure; the old file is
// then untouched.
bool writeAllTextAtomic(const std::filesystem::path& p, std::string_view text,
                        std::string* error = nullptr);
// True when a file was removed; false when there was none or it could not be removed.
bool remove(const std::filesystem::path& p);
// Files replaced or removed by the two calls above so far (the web page copies the data folder to
// the browser's storage when it changes).
std::uint64_t writeCount();
// A name for a copy of an unreadable `file` that no file has yet: "<file>.<UTC time>.bad", e.g.
// "Save.Data.20250314-093005.bad", with "-2", "-3", ... after the time when that is taken. Each
// suffix of `companions` is free too after the name (e.g. "-wal" for "<name>-wal"), so a file
// moved there with its companions overwrites nothing.
std::filesystem::path badCopyPath(const std::filesystem::path& file,
                                  std::initializer_list<std::string_view> companions = {});

}  // namespace eng::files

namespace eng {

// The per-user data folder: $SMOKESTACK_DATA_DIR when set and not empty; else
// $XDG_DATA_HOME/smokestack/Smokestack (absolute paths only); else
// $HOME/.local/share/smokestack/Smokestack; else ./userdata.
std::filesystem::path defaultDataDir();

}  // namespace eng
