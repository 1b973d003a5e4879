#pragma once

#include <filesystem>
#include <functional>

// Files handed between the page and the player (web build only): a download of a file of the
// page's file system, and the browser's file picker.
namespace eng::web {

// Offers `file` to the player as a download under its own name.
void offerDownload(const std::filesystem::path& file);
// Opens the browser's file picker; the chosen file is copied to `into` in the page's file
// system and `done` runs with that path (between two frames). Nothing runs when the player
// cancels. A later pick replaces a pending one.
void pickFile(const std::filesystem::path& into,
              std::function<void(const std::filesystem::path&)> done);

}  // namespace eng::web
