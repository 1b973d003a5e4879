/*
 * Turns a path and a texture rectangle into a shared sprite whose natural size is read from the
 * SVG's text. get looks in the cache first; on a miss it reads the file, lets parseSvgSize scan
 * the root tag and stores the outcome, fallback size included, so a bad file is not read again
 * until setRoot empties the cache. Problem reports have their own lock and a process-wide set of
 * names already reported.
 */
#include "engine/render/SpriteLibrary.h"

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <optional>

#include "engine/Files.h"
#include "engine/Format.h"
#include "engine/Log.h"

namespace eng {

namespace {

constexpr Vec2 kFallbackSize{100, 100};

// Value of attribute `name` inside one start tag, or nullopt.
std::optional<std::string_view> attribute(std::string_view tag, std::string_view name) {
    std::size_t pos = 0;
    while ((pos = tag.find(name, pos)) != std::string_view::npos) {
        // A match counts only after whitespace and before '=', so a search for "width" passes over
        // "stroke-width".
        bool startsWord = pos > 0 && std::isspace(static_cast<unsigned char>(tag[pos - 1]));
        std::size_t i = pos + name.size();
        while (i < tag.size() && std::isspace(static_cast<unsigned char>(tag[i])))
            ++i;
        if (startsWord && i < tag.size() && tag[i] == '=') {
            ++i;
            while (i < tag.size() && std::isspace(static_cast<unsigned char>(tag[i])))
                ++i;
            if (i < tag.size() && (tag[i] == '"' || tag[i] == '\'')) {
                char quote = tag[i];
                std::size_t end = tag.find(quote, i + 1);
                if (end == std::string_view::npos) return std::nullopt;
                return tag.substr(i + 1, end - i - 1);
            }
        }
        pos += name.size();
    }
    return std::nullopt;
}

// A length in pixels at 96 per inch; nullopt for percentages and anything unreadable.
std::optional<float> length(std::string_view text) {
    std::string s(text);
    char* end = nullptr;
    float v = std::strtof(s.c_str(), &end);
    if (end == s.c_str()) return std::nullopt;
    std::string unit(end);
    while (!unit.empty() && std::isspace(static_cast<unsigned char>(unit.back())))
        unit.pop_back();
    // Pixels per unit: 72pt gives 72 * 96 / 72 = 96 pixels, as does 1in. Units such as % or em end
    // in nullopt, which lets parseSvgSize fall back on the viewBox.
    float scale = 1;
    if (unit.empty() || unit == "px")
        scale = 1;
    else if (unit == "pt")
        scale = 96.0f / 72.0f;
    else if (unit == "pc")
        scale = 16;
    else if (unit == "in")
        scale = 96;
    else if (unit == "cm")
        scale = 96 / 2.54f;
    else if (unit == "mm")
        scale = 96 / 25.4f;
    else
        return std::nullopt;
    // Written as negations so that NaN fails too, along with zero, negative lengths and results of
    // 100000 pixels or more.
    if (!(v > 0) || !(v * scale < 1e5f)) return std::nullopt;
    return v * scale;
}

std::mutex& reportMutex() {
    static std::mutex m;
    return m;
}

}  // namespace

bool reportSpriteProblemOnce(const std::string& path, std::string_view message) {
    static std::set<std::string> reported;
    {
        // The lock covers only the set; logging happens after it is released.
        std::lock_guard lock(reportMutex());
        if (!reported.insert(path).second) return false;
    }
    log::error(message);
    return true;
}

SpriteLibrary::SpriteLibrary(std::filesystem::path contentDir) : root_(std::move(contentDir)) {}

SpriteLibrary& SpriteLibrary::shared() {
    // The variable is read once, on the first call. When unset the root is empty, and relative
    // paths then start at the working directory.
    static SpriteLibrary library([] {
        const char* dir = std::getenv("SMOKESTACK_CONTENT_DIR");
        return std::filesystem::path(dir ? dir : "");
    }());
    return library;
}

void SpriteLibrary::setRoot(std::filesystem::path contentDir) {
    std::lock_guard lock(mutex_);
    root_ = std::move(contentDir);
    // Sprites already handed out live on with their old sizes; only new requests read from the new
    // folder.
    cache_.clear();
}

bool SpriteLibrary::parseSvgSize(std::string_view svg, Vec2& size) {
    std::size_t start = svg.find("<svg");
    // Passes over longer tag names that merely begin with "<svg": whitespace or '>' must follow.
    while (start != std::string_view::npos && start + 4 < svg.size() &&
           !std::isspace(static_cast<unsigned char>(svg[start + 4])) && svg[start + 4] != '>')
        start = svg.find("<svg", start + 4);
    if (start == std::string_view::npos) return false;
    std::size_t end = svg.find('>', start);
    if (end == std::string_view::npos) return false;
    std::string_view tag = svg.substr(start, end - start);

    std::optional<float> w, h;
    if (auto a = attribute(tag, "width")) w = length(*a);
    if (auto a = attribute(tag, "height")) h = length(*a);
    float vbW = 0, vbH = 0;
    if (auto vb = attribute(tag, "viewBox")) {
        std::string s(*vb);
        // Both "0,0,64,32" and "0 0 64 32" are valid, so commas become spaces for sscanf.
        for (char& c : s)
            if (c == ',') c = ' ';
        float x, y;
        if (std::sscanf(s.c_str(), "%f %f %f %f", &x, &y, &vbW, &vbH) != 4) vbW = vbH = 0;
    }
    // Positive sides keep the ratios below from dividing by zero. With width 50, no height and
    // viewBox "0 0 200 100", the size becomes 50 x 25.
    bool haveViewBox = vbW > 0 && vbH > 0 && vbW < 1e5f && vbH < 1e5f;
    if (w && h) {
        size = {*w, *h};
    } else if (haveViewBox) {
        // One given side keeps the viewBox's aspect ratio.
        if (w)
            size = {*w, *w * vbH / vbW};
        else if (h)
            size = {*h * vbW / vbH, *h};
        else
            size = {vbW, vbH};
    } else {
        return false;
    }
    return true;
}

SpritePtr SpriteLibrary::get(const std::string& path) {
    return get(path, Rect{0, 0, 1, 1});
}

SpritePtr SpriteLibrary::get(const std::string& path, Rect uv) {
    KeyView key{path, {}};
    const float parts[4] = {uv.x, uv.y, uv.w, uv.h};
    // Comparing bits gives the map an exact order even for NaN; 0 and -0 count as different
    // rectangles.
    std::memcpy(key.uv.data(), parts, sizeof parts);
    // Held through the file read, so two threads cannot load one sprite twice and setRoot cannot
    // change the folder midway. The report lock is taken inside this one.
    std::lock_guard lock(mutex_);
    if (auto it = cache_.find(key); it != cache_.end()) return it->second;

    auto sprite = std::make_shared<Sprite>();
    sprite->path = path;
    sprite->uv = uv;
    sprite->size = kFallbackSize;
    // An absolute path replaces root_ here, by the rules of operator/.
    std::filesystem::path file = root_ / path;
    if (auto text = files::readAllText(file)) {
        Vec2 size;
        if (parseSvgSize(*text, size))
            sprite->size = size;
        else
            reportSpriteProblemOnce(path, eng::format("Sprite {0} has no readable size", path));
    } else {
        reportSpriteProblemOnce(path, eng::format("Sprite file not found: {0}", file.string()));
    }
    cache_.emplace(Key{path, key.uv}, sprite);
    return sprite;
}

}  // namespace eng
