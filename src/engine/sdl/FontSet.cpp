/*
 * Keeps one regular and one bold typeface in memory and opens them on demand at each pixel size,
 * weight and outline asked for. The constructors pass candidate files to load(), which keeps the
 * bytes of the first usable one of each list. font() opens fonts from those bytes and caches them,
 * closing the least recently used when the cache is full. The byte buffers must not change while
 * fonts are open, because SDL_ttf keeps reading from them.
 */
#include "engine/sdl/FontSet.h"

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>

#include "engine/Log.h"

namespace eng {

namespace {

constexpr std::size_t kMaxOpenFonts = 48;
const char* kSystemFontDir = "/usr/share/fonts/truetype/dejavu";

bool readFile(const std::filesystem::path& p, std::vector<char>& out) {
    std::ifstream in(p, std::ios::binary);
    if (!in) return false;
    out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    // An empty file counts as unreadable, so load() goes on to the next candidate.
    return !out.empty();
}

std::filesystem::path envPath(const char* name) {
    const char* v = std::getenv(name);
    return v && *v ? std::filesystem::path(v) : std::filesystem::path();
}

}  // namespace

int fontPixels(float fontSize) {
    // The negated test also sends NaN to 0. Sizes from 1.5 up are rounded, so 1.5 gives 2 and 12.4
    // gives 12, and anything above 1000 opens at 1000.
    if (!(fontSize >= 1.5f)) return 0;
    return static_cast<int>(std::lround(std::min(fontSize, 1000.0f)));
}

FontSet::FontSet(const std::filesystem::path& contentDir) : libs_(SdlLibraries::acquire()) {
    std::vector<std::filesystem::path> regular, bold;
    std::filesystem::path setting = envPath("SMOKESTACK_FONT");
    std::filesystem::path boldSetting = envPath("SMOKESTACK_FONT_BOLD");
    if (!setting.empty()) {
        if (std::filesystem::exists(setting))
            regular.push_back(setting);
        else
            log::errorf("SMOKESTACK_FONT names no file: {0}", setting.string());
    }
    if (!boldSetting.empty()) bold.push_back(boldSetting);
    // Taken before the fallbacks are added, so it is true only when the setting named an existing
    // file.
    bool custom = !regular.empty();
    if (!contentDir.empty()) {
        regular.push_back(contentDir / "fonts" / "DejaVuSans.ttf");
        bold.push_back(contentDir / "fonts" / "DejaVuSans-Bold.ttf");
    }
    regular.push_back(std::filesystem::path(kSystemFontDir) / "DejaVuSans.ttf");
    bold.push_back(std::filesystem::path(kSystemFontDir) / "DejaVuSans-Bold.ttf");
    // A font given by the setting is drawn bold by itself unless a bold face is given too.
    if (custom && boldSetting.empty()) bold.clear();
    load(regular, bold);
}

FontSet::FontSet(const std::vector<std::filesystem::path>& regular,
                 const std::vector<std::filesystem::path>& bold)
    : libs_(SdlLibraries::acquire()) {
    load(regular, bold);
}

void FontSet::load(const std::vector<std::filesystem::path>& regular,
                   const std::vector<std::filesystem::path>& bold) {
    for (const auto& p : regular)
        if (readFile(p, regular_)) break;
    if (regular_.empty()) {
        log::errorf("No font found (tried {0}); text is not drawn",
                    regular.empty() ? std::string("nothing") : regular.front().string());
        return;
    }
    for (const auto& p : bold)
        if (readFile(p, bold_)) break;
    syntheticBold_ = bold_.empty();
    if (!libs_->fontsReady()) {
        // Emptying the bytes makes available() false and font() return null, the same state as
        // when no file was found.
        regular_.clear();
        log::error("SDL_ttf is not available; text is not drawn");
    }
}

FontSet::~FontSet() {
    for (auto& [key, open] : open_)
        TTF_CloseFont(open.font);
}

TTF_Font* FontSet::font(int pixels, bool bold, int outline) {
    if (regular_.empty() || pixels <= 0) return nullptr;
    Key key{pixels, bold, outline};
    if (auto it = open_.find(key); it != open_.end()) {
        it->second.lastUsed = ++uses_;
        return it->second.font;
    }
    // A full cache closes its least recently used font, so a pointer from an earlier call may be
    // invalid after this one: ask again rather than keep it.
    if (open_.size() >= kMaxOpenFonts) {
        auto oldest = open_.begin();
        for (auto it = open_.begin(); it != open_.end(); ++it)
            if (it->second.lastUsed < oldest->second.lastUsed) oldest = it;
        TTF_CloseFont(oldest->second.font);
        open_.erase(oldest);
    }
    const std::vector<char>& bytes = bold && !syntheticBold_ ? bold_ : regular_;
    // The stream points into the buffer without copying it. The 1 passed below makes SDL_ttf free
    // the stream together with the font.
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    TTF_Font* f = rw ? TTF_OpenFontRW(rw, 1, pixels) : nullptr;
    if (!f) {
        log::errorf("Cannot open the font at {0} px: {1}", pixels, TTF_GetError());
        return nullptr;
    }
    if (bold && syntheticBold_) TTF_SetFontStyle(f, TTF_STYLE_BOLD);
    if (outline > 0) TTF_SetFontOutline(f, outline);
    open_[key] = {f, ++uses_};
    return f;
}

float FontMeasure::width(std::string_view utf8) const {
    if (utf8.empty()) return 0;
    // SDL_ttf needs a terminating zero, which a string_view need not have.
    std::string s(utf8);
    int w = 0, h = 0;
    if (TTF_SizeUTF8(font_, s.c_str(), &w, &h) != 0) return 0;
    return static_cast<float>(w);
}

float FontMeasure::lineHeight() const {
    return static_cast<float>(TTF_FontLineSkip(font_));
}

}  // namespace eng
