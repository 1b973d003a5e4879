#pragma once

#include <array>
#include <cstdint>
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
    // By path and the texture rectangle's exact numbers, found without making a key (every
    // product asks for its picture).
    struct Key {
        std::string path;
        std::array<std::uint32_t, 4> uv;  // the rectangle's bits
    };
    struct KeyView {
        std::string_view path;
        std::array<std::uint32_t, 4> uv;
    };
    struct KeyLess {
        using is_transparent = void;
        static KeyView view(const Key& k) { return {k.path, k.uv}; }
        static KeyView view(const KeyView& k) { return k; }
        template <class A, class B>
        bool operator()(const A& a, const B& b) const {
            const KeyView x = view(a), y = view(b);
            return x.path != y.path ? x.path < y.path : x.uv < y.uv;
        }
    };
    std::map<Key, SpritePtr, KeyLess> cache_;
    std::mutex mutex_;
};

// Logs `message` as an error the first time it is reported for `path`; true that first time.
// The library and the window share it, so one bad file gives one error line.
bool reportSpriteProblemOnce(const std::string& path, std::string_view message);

}  // namespace eng
