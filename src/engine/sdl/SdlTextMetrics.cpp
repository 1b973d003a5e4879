/*
 * Measures text by laying it out with the real font at a whole pixel size and caches the result
 * per text, mode, pixel size and wrap width. A zero pixel size or a missing font returns before
 * the cache is touched.
 */
#include "engine/sdl/SdlTextMetrics.h"

#include <cmath>

#include "engine/render/TextLayout.h"

namespace eng {

namespace {
constexpr std::size_t kMaxCached = 4096;
}

SdlTextMetrics::SdlTextMetrics(std::shared_ptr<FontSet> fonts) : fonts_(std::move(fonts)) {}

Vec2 SdlTextMetrics::measure(const std::string& text, bool rich, float fontSize,
                             float wrapWidth) const {
    int pixels = fontPixels(fontSize);
    if (pixels == 0) return {0, 0};
    TTF_Font* font = fonts_ ? fonts_->font(pixels, false) : nullptr;
    if (!font) return TextMetrics::measure(text, rich, fontSize, wrapWidth);

    // Floored, so 120.7 and 120.2 share one layout and one cache entry.
    int wrap = wrapWidth > 0 ? static_cast<int>(std::floor(wrapWidth)) : 0;
    std::string key = text;
    key += '\x1f';
    key += rich ? 'r' : 'p';
    key += std::to_string(pixels);
    key += ',';
    key += std::to_string(wrap);
    if (auto it = cache_.find(key); it != cache_.end()) return it->second;

    FontMeasure m(font);
    TextBlock block = layoutText(parseRichText(text, rich), m, static_cast<float>(wrap));
    Vec2 size{block.width, block.height};
    // Emptying the full cache avoids tracking the order of use.
    if (cache_.size() >= kMaxCached) cache_.clear();
    cache_.emplace(std::move(key), size);
    return size;
}

}  // namespace eng
