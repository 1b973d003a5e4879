/*
 * Finds the content folder, and loads it against one shared registry of the game's kinds.
 */
#include "app/GameContent.h"

#include <cstdio>
#include <cstdlib>

#include "app/GameKinds.h"

#ifndef SMOKESTACK_SOURCE_CONTENT_DIR
#define SMOKESTACK_SOURCE_CONTENT_DIR ""
#endif

namespace smokestack {

std::filesystem::path resolveContentDir(const std::filesystem::path& option) {
    if (!option.empty()) return option;
    // A variable that is set but empty counts as unset, and the search goes on.
    if (const char* env = std::getenv("SMOKESTACK_CONTENT_DIR"); env && *env) return env;
    std::error_code ec;
    // With the error code, a folder that cannot be examined counts as absent instead of throwing.
    if (std::filesystem::is_directory("content", ec)) return "content";
    return SMOKESTACK_SOURCE_CONTENT_DIR;
}

const content::ContentRegistry& gameRegistry() {
    static const content::ContentRegistry registry = [] {
        content::ContentRegistry r;
        content::registerGameKinds(r);
        return r;
    }();
    return registry;
}

std::unique_ptr<content::Content> loadGameContent(const std::filesystem::path& folder) {
    auto content = content::Content::loadFolder(gameRegistry(), folder);
    // Content with faults is still returned, so the caller must check ok() before using it.
    for (const auto& e : content->errors())
        std::fprintf(stderr, "content error: %s\n", e.toString().c_str());
    return content;
}

}  // namespace smokestack
