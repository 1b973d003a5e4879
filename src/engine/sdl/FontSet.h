#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include <SDL_ttf.h>

#include "engine/render/TextLayout.h"
#include "engine/sdl/SdlLibraries.h"

namespace eng {

// The game's typeface in every size and weight it is drawn at. The regular face is
// $SMOKESTACK_FONT, else fonts/DejaVuSans.ttf in the content folder, else the system's
// DejaVu Sans; the bold face $SMOKESTACK_FONT_BOLD or DejaVuSans-Bold.ttf beside those (the
// regular face drawn bold when there is none). Without a font, text is not drawn: one error
// is logged.
class FontSet {
public:
    explicit FontSet(const std::filesystem::path& contentDir = {});
    // The first readable file of each list (tests).
    FontSet(const std::vector<std::filesystem::path>& regular,
            const std::vector<std::filesystem::path>& bold);
    ~FontSet();
    FontSet(const FontSet&) = delete;
    FontSet& operator=(const FontSet&) = delete;

    bool available() const { return !regular_.empty(); }
    // The font at a pixel size (1 or more), bold or not, with a glyph outline of `outline`
    // pixels (0: none). Null without a font.
    TTF_Font* font(int pixels, bool bold, int outline = 0);

private:
    void load(const std::vector<std::filesystem::path>& regular,
              const std::vector<std::filesystem::path>& bold);

    struct Key {
        int pixels;
        bool bold;
        int outline;
        friend bool operator<(const Key& a, const Key& b) {
            return std::tie(a.pixels, a.bold, a.outline) < std::tie(b.pixels, b.bold, b.outline);
        }
    };
    struct Open {
        TTF_Font* font;
        std::uint64_t lastUsed;
    };

    std::shared_ptr<SdlLibraries> libs_;
    std::vector<char> regular_, bold_;
    bool syntheticBold_ = false;
    std::map<Key, Open> open_;
    std::uint64_t uses_ = 0;
};

// Measures with one of the set's fonts.
class FontMeasure : public TextMeasure {
public:
    explicit FontMeasure(TTF_Font* font) : font_(font) {}
    float width(std::string_view utf8) const override;
    float lineHeight() const override;

private:
    TTF_Font* font_;
};

// Pixel size a font is opened at for a drawn size (0: too small to draw).
int fontPixels(float fontSize);

}  // namespace eng
