#pragma once

#include <filesystem>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <string_view>

#include "engine/Math.h"
#include "engine/render/Sprite.h"

namespace eng {

// The game's sprites by path under the content folder, each read once for its natural size
// (the SVG's width and height, or its viewBox). Needs no window: content uses it headless.
class SpriteLibrary {
public:
    explicit SpriteLibrary(std::filesystem::path contentDir = {});

    // The process-wide library, rooted at $SMOKESTACK_CONTENT_DIR until setRoot is called.
    static SpriteLibrary& shared();

    // Changes the folder paths are read from and forgets every cached sprite.
    void setRoot(std::filesystem::path contentDir);
    const std::filesystem::path& root() const { return root_; }

    // The sprite at `path` (relative to the folder, or absolute). A missing or unreadable file
    // logs one error and gives a sprite of natural size 100 x 100 that draws as a placeholder.
    SpritePtr get(const std::string& path);
    // A part of the image: `uv` in [0,1] texture space, y up (sprite sheets).
    SpritePtr get(const std::string& path, Rect uv);

    // Natural size from an SVG document's root element; false when it names none.
    static bool parseSvgSize(std::string_view svg, Vec2& size);

private:
    std::filesystem::path root_;
    std::map<std::string, SpritePtr> cache_;
    // Whole images by path alone, the same sprites as in cache_ (the common request, made for
    // every product: its key needs no formatting).
    std::map<std::string, SpritePtr> wholeImages_;
    std::mutex mutex_;
};

// Logs `message` as an error the first time it is reported for `path`; true that first time.
// The library and the window share it, so one bad file gives one error line.
bool reportSpriteProblemOnce(const std::string& path, std::string_view message);

}  // namespace eng
