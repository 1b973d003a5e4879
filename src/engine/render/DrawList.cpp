#include "engine/render/DrawList.h"

#include <algorithm>

namespace eng {

Vec2 TextMetrics::measure(const std::string& text, bool rich, float fontSize,
                          float wrapWidth) const {
    // Estimate: an average glyph is a little over half the font size wide; tags take no room
    // and an inline sprite is one line high and square.
    float lineWidth = 0, widest = 0;
    int lines = 1;
    bool inTag = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (rich && c == '<') {
            inTag = true;
            if (text.compare(i, 7, "<sprite") == 0) lineWidth += fontSize;
            continue;
        }
        if (inTag) {
            if (c == '>') inTag = false;
            continue;
        }
        if (c == '\n') {
            widest = std::max(widest, lineWidth);
            lineWidth = 0;
            ++lines;
            continue;
        }
        if ((static_cast<unsigned char>(c) & 0xC0) == 0x80) continue;  // UTF-8 continuation byte
        lineWidth += fontSize * 0.55f;
        if (wrapWidth > 0 && lineWidth > wrapWidth) {
            widest = std::max(widest, wrapWidth);
            lineWidth = fontSize * 0.55f;
            ++lines;
        }
    }
    widest = std::max(widest, lineWidth);
    return {widest, lines * fontSize * 1.2f};
}

}  // namespace eng
