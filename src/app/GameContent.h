#pragma once

#include <filesystem>
#include <memory>

#include "engine/content/Content.h"
#include "engine/content/ContentRegistry.h"

namespace smokestack {

// The game's content folder: the --content option, else $SMOKESTACK_CONTENT_DIR, else
// ./content, else the content folder of the source tree the executable was built from.
std::filesystem::path resolveContentDir(const std::filesystem::path& option);

// Every kind the game's content can author.
const content::ContentRegistry& gameRegistry();

// Loads and checks a content folder; prints every fault to standard error.
std::unique_ptr<content::Content> loadGameContent(const std::filesystem::path& folder);

}  // namespace smokestack
