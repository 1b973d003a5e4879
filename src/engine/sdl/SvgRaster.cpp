/*
 * Rasterises SVG text into an SDL surface through SDL_image, after rewriting the parts that would
 * draw differently from what is wanted. rasterizeSvg() decides whether the asked shape differs
 * from the document's own, prepareSvg() edits a copy of the text to match, and the result is
 * loaded from memory. The edits are plain string searches, not XML parsing, so offsets found
 * before an edit cannot be reused past it.
 */
#include "engine/sdl/SvgRaster.h"

#include <SDL_image.h>

#include <cctype>
#include <cstdlib>

#include "engine/Format.h"
#include "engine/render/SpriteLibrary.h"

namespace eng {

namespace {

bool isNameChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_' || c == ':';
}

struct Attribute {
    // Offsets into the whole text, not into the tag.
    std::size_t nameStart, valueStart, valueEnd;  // value without its quotes
};

// Finds attribute `name` in the start tag tag[0, end).
bool findAttribute(const std::string& s, std::size_t tagStart, std::size_t tagEnd,
                   std::string_view name, Attribute& out) {
    std::size_t pos = tagStart;
    while ((pos = s.find(name, pos)) != std::string::npos && pos < tagEnd) {
        std::size_t after = pos + name.size();
        // Only whole names count: a search for "width" passes over "stroke-width", and one for "r"
        // passes over the letter inside "gradientUnits".
        bool wordStart = pos > tagStart && std::isspace(static_cast<unsigned char>(s[pos - 1]));
        if (wordStart && after < tagEnd && !isNameChar(s[after])) {
            std::size_t i = after;
            while (i < tagEnd && std::isspace(static_cast<unsigned char>(s[i])))
                ++i;
            if (i < tagEnd && s[i] == '=') {
                ++i;
                while (i < tagEnd && std::isspace(static_cast<unsigned char>(s[i])))
                    ++i;
                if (i < tagEnd && (s[i] == '"' || s[i] == '\'')) {
                    // The value ends at the same kind of quote that opened it, so the other kind
                    // may appear inside.
                    std::size_t close = s.find(s[i], i + 1);
                    if (close != std::string::npos && close < tagEnd) {
                        out = {pos, i + 1, close};
                        return true;
                    }
                }
            }
        }
        pos = after;
    }
    return false;
}

// Plain numbers ("1", "0.5") in gradient coordinates become percentages ("100%", "50%").
void fixGradientUnits(std::string& s, std::string_view element,
                      std::initializer_list<std::string_view> coords) {
    std::string open(1, '<');
    open.append(element);
    std::size_t pos = 0;
    while ((pos = s.find(open, pos)) != std::string::npos) {
        std::size_t end = s.find('>', pos);
        if (end == std::string::npos) return;
        Attribute units;
        // With userSpaceOnUse the coordinates are lengths in the drawing, not fractions of the
        // shape, so they stay as they are.
        bool userSpace =
            findAttribute(s, pos, end, "gradientUnits", units) &&
            s.compare(units.valueStart, units.valueEnd - units.valueStart, "userSpaceOnUse") == 0;
        if (!userSpace) {
            for (std::string_view name : coords) {
                Attribute a;
                if (!findAttribute(s, pos, end, name, a)) continue;
                std::string value = s.substr(a.valueStart, a.valueEnd - a.valueStart);
                char* stop = nullptr;
                double v = std::strtod(value.c_str(), &stop);
                // The number must fill the whole value: "0.5" goes on to become "50%", while
                // "50%", "3px" and an empty value are left alone.
                if (stop == value.c_str() || *stop != '\0') continue;  // has a unit or a %
                std::string percent = eng::format("{0}%", v * 100);
                s.replace(a.valueStart, a.valueEnd - a.valueStart, percent);
                // The replacement changed the tag's length, so its end has to be found again
                // before the next name is searched.
                end = s.find('>', pos);
            }
        }
        pos = end;
    }
}

void removeAttribute(std::string& s, std::size_t tagStart, std::string_view name) {
    std::size_t end = s.find('>', tagStart);
    Attribute a;
    if (end == std::string::npos || !findAttribute(s, tagStart, end, name, a)) return;
    // The extra 1 takes the closing quote along.
    s.erase(a.nameStart, a.valueEnd + 1 - a.nameStart);
}

}  // namespace

std::string prepareSvg(std::string_view svg, int width, int height) {
    std::string s(svg);
    fixGradientUnits(s, "linearGradient", {"x1", "y1", "x2", "y2"});
    fixGradientUnits(s, "radialGradient", {"cx", "cy", "r", "fx", "fy"});
    if (width > 0 && height > 0) {
        std::size_t root = s.find("<svg");
        // Whitespace must follow, so longer element names that merely begin with "svg" are
        // skipped.
        while (root != std::string::npos && root + 4 < s.size() &&
               !std::isspace(static_cast<unsigned char>(s[root + 4])))
            root = s.find("<svg", root + 4);
        if (root == std::string::npos) return s;
        Vec2 natural;
        // Read before width and height are removed below, because the viewBox added later may
        // depend on them.
        bool sized = SpriteLibrary::parseSvgSize(s, natural);
        std::size_t end = s.find('>', root);
        Attribute vb;
        bool hasViewBox = end != std::string::npos && findAttribute(s, root, end, "viewBox", vb);
        for (std::string_view name : {"width", "height", "preserveAspectRatio"})
            removeAttribute(s, root, name);
        std::string extra = eng::format(
            " width=\"{0}\" height=\"{1}\" preserveAspectRatio=\"none\"", width, height);
        // Without a viewBox the drawing would not scale to the new size. A 200 x 100 document
        // asked for at 300 x 300 gets viewBox "0 0 200 100", and preserveAspectRatio "none" lets
        // each axis scale on its own.
        if (!hasViewBox && sized)
            extra += eng::format(" viewBox=\"0 0 {0} {1}\"", natural.x, natural.y);
        // The removals all happened after root, so this position, right behind "<svg", still
        // holds.
        s.insert(root + 4, extra);
    }
    return s;
}

SurfacePtr rasterizeSvg(std::string_view svg, int width, int height, std::string& error) {
    if (svg.find("<svg") == std::string_view::npos) {
        error = "not an SVG document";
        return nullptr;
    }
    // The renderer keeps the document's shape: another shape is asked for by resizing it.
    Vec2 natural;
    bool stretch = false;
    if (width > 0 && height > 0 && SpriteLibrary::parseSvgSize(svg, natural) && natural.y > 0) {
        // A 200 x 100 document at width 300 fits a height of 150. Asking for 150 needs no stretch,
        // asking for 300 does; a difference below one pixel is taken as rounding.
        float fitted = static_cast<float>(width) * natural.y / natural.x;
        stretch = std::abs(fitted - static_cast<float>(height)) >= 1.0f;
    }
    // Zero sizes limit prepareSvg() to the gradient changes.
    std::string text = prepareSvg(svg, stretch ? width : 0, stretch ? height : 0);
    // The stream reads straight from text without copying it, so text has to live until the image
    // is loaded.
    SDL_RWops* rw = SDL_RWFromConstMem(text.data(), static_cast<int>(text.size()));
    if (!rw) {
        error = SDL_GetError();
        return nullptr;
    }
    SurfacePtr surface(IMG_LoadSizedSVG_RW(rw, width, height));
    SDL_RWclose(rw);
    if (!surface) {
        error = IMG_GetError();
        // Makes sure a failure never comes back with an empty message.
        if (error.empty()) error = "the SVG renderer gave no image";
        return nullptr;
    }
    return surface;
}

bool hasVisiblePixels(SDL_Surface* surface) {
    if (!surface) return false;
    SurfacePtr argb(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0));
    if (!argb) return false;
    // Some surfaces allow access to their pixels only while locked.
    if (SDL_MUSTLOCK(argb.get())) SDL_LockSurface(argb.get());
    bool visible = false;
    for (int y = 0; y < argb->h && !visible; ++y) {
        auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) +
                                                    y * argb->pitch);
        for (int x = 0; x < argb->w; ++x)
            if (row[x] >> 24) {
                visible = true;
                break;
            }
    }
    if (SDL_MUSTLOCK(argb.get())) SDL_UnlockSurface(argb.get());
    return visible;
}

}  // namespace eng
