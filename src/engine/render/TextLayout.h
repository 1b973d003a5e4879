#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"
#include "engine/render/Sprite.h"

namespace eng {

// A piece of parsed text: plain characters in one colour, an inline picture or a line break.
struct TextSpan {
    enum class Kind { Text, Sprite, LineBreak };
    Kind kind = Kind::Text;
    std::string text;
    bool hasColor = false;  // set by a <color> tag; otherwise the label's colour applies
    Color color;
    std::string sheet;  // Sprite: "" is the default sheet
    int index = 0;
    friend bool operator==(const TextSpan&, const TextSpan&) = default;
};

// Splits a label's text into spans. '\n' breaks lines. With `rich`, these codes are read:
// <sprite=N>, <sprite="name" index=N>, <color=#RRGGBB> or <color=#RRGGBBAA> ... </color>
// (nested colours return to the outer one). Anything else, including malformed codes, stays
// as literal text.
std::vector<TextSpan> parseRichText(std::string_view text, bool rich);

// Glyph measurements of one font at one size.
class TextMeasure {
public:
    virtual ~TextMeasure() = default;
    virtual float width(std::string_view utf8) const = 0;
    virtual float lineHeight() const = 0;
};

// A piece of a laid-out line, `x` from the line's left edge.
struct TextRun {
    bool isSprite = false;
    std::string text;
    bool hasColor = false;
    Color color;
    SpritePtr sprite;  // null for an unknown code (drawn as a placeholder)
    float x = 0, width = 0;
};

struct TextLine {
    std::vector<TextRun> runs;
    float width = 0;
};

struct TextBlock {
    std::vector<TextLine> lines;
    float width = 0, height = 0;
    float lineHeight = 0;
    bool anyColor = false;  // some run has its own colour
    bool anySprite = false;
};

// Breaks spans into lines: at '\n', and with wrapWidth > 0 at spaces so that no line is wider
// (a single word wider than the line is split between characters). Inline pictures are one
// line high. Spaces at the wrap points are dropped.
TextBlock layoutText(const std::vector<TextSpan>& spans, const TextMeasure& measure,
                     float wrapWidth);

// Width of an inline picture on a line of this height.
float inlineSpriteWidth(const Sprite* sprite, float lineHeight);

}  // namespace eng
