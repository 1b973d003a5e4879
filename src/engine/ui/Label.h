#pragma once

#include <string>

#include "engine/Object.h"
#include "engine/ui/Graphic.h"

namespace eng {

class TextWave;

// Text in the element's rectangle, plain or rich (inline sprites and colour tags).
class Label : public Graphic {
public:
    std::string text;
    bool rich = false;
    float fontSize = 36;  // canvas units
    TextAlign align = TextAlign::Center;
    TextVAlign valign = TextVAlign::Middle;
    bool wrap = false;
    bool bold = false;
    float outline = 0;  // outline width in canvas units
    // Vertical two-colour gradient (top to bottom), multiplied by the colour.
    bool gradient = false;
    Color gradientTop, gradientBottom;
    // Shrinks the font (down to fontSizeMin) until the text fits the rectangle.
    bool autoSize = false;
    float fontSizeMin = 12;
    // Set by a TextWave on the same object: while it plays, each character is drawn on its own,
    // raised by the wave.
    Ref<TextWave> wave;

    void setText(std::string value) { text = std::move(value); }

    // The text's size in canvas units at fontSize (wrapped at the current width when wrapping).
    Vec2 preferredSize(const TextMetrics& metrics) const;
    // The font size the label is drawn with, in canvas units, for a box of this size.
    float fittedFontSize(const TextMetrics& metrics, Vec2 box) const;

    void draw(const UiDrawContext& context) const override;

private:
    // Draws the text one character (or inline picture) at a time, each raised by the wave;
    // false when the text cannot be split so (line breaks, wrapping).
    bool drawWave(const UiDrawContext& context, const DrawText& whole, float canvasFontSize) const;

    // Last auto-size result, kept while the text and the box stay the same.
    mutable std::string fittedText_;
    mutable Vec2 fittedBox_{-1, -1};
    mutable float fittedFor_ = -1, fittedSize_ = 0;
};

}  // namespace eng
