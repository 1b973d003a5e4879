/*
 * Measures, fits and draws the text of an interface element. Drawing settles the font size in
 * canvas units through fittedFontSize, which remembers its last answer, then scales it to pixels
 * and fills in one DrawText. While a wave is playing, that DrawText is first offered to drawWave,
 * which queues the text as separately raised pieces. If the text cannot be cut up, drawWave gives
 * up before queueing anything, so draw can still add the text whole.
 */
#include "engine/ui/Label.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "engine/render/TextLayout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextWave.h"

namespace eng {

namespace {

// clamp01 keeps each channel within two hex digits: 0.5 becomes 127.5, which rounds to 128 and
// prints as 80. The finished tag is 17 characters plus the terminator, so it fits the buffer.
std::string colorTag(Color c) {
    auto byte = [](float v) { return static_cast<int>(std::lround(clamp01(v) * 255)); };
    char buffer[24];
    std::snprintf(buffer, sizeof buffer, "<color=#%02X%02X%02X%02X>", byte(c.r), byte(c.g),
                  byte(c.b), byte(c.a));
    return buffer;
}

// The text cut into characters and inline pictures, each still readable as rich text on its
// own (its colour tag kept); empty when the text has line breaks.
std::vector<std::string> splitForWave(const std::string& text, bool rich) {
    std::vector<std::string> pieces;
    for (const TextSpan& span : parseRichText(text, rich)) {
        switch (span.kind) {
            case TextSpan::Kind::LineBreak:
                // One line break rejects the whole text, pieces gathered so far included, because
                // drawWave places its pieces along a single line.
                return {};
            case TextSpan::Kind::Sprite:
                pieces.push_back(span.sheet.empty() ? "<sprite=" + std::to_string(span.index) + ">"
                                                    : "<sprite=\"" + span.sheet + "\" index=" +
                                                          std::to_string(span.index) + ">");
                break;
            case TextSpan::Kind::Text:
                for (std::size_t i = 0; i < span.text.size();) {
                    // In UTF-8 the bytes after a character's first have 10 as their top two bits.
                    // Counting them in keeps the character whole: é is C3 A9, so n grows to 2.
                    std::size_t n = 1;
                    while (i + n < span.text.size() &&
                           (static_cast<unsigned char>(span.text[i + n]) & 0xC0) == 0x80)
                        ++n;
                    std::string piece = span.text.substr(i, n);
                    pieces.push_back(span.hasColor ? colorTag(span.color) + piece + "</color>"
                                                   : piece);
                    i += n;
                }
                break;
        }
    }
    return pieces;
}

}  // namespace

Vec2 Label::preferredSize(const TextMetrics& metrics) const {
    float width = 0;
    if (wrap)
        if (auto* rt = gameObject().getComponent<RectTransform>()) width = rt->size().x;
    return metrics.measure(text, rich, fontSize, width);
}

float Label::fittedFontSize(const TextMetrics& metrics, Vec2 box) const {
    if (!autoSize || text.empty()) return fontSize;
    if (fittedText_ == text && fittedBox_ == box && fittedFor_ == fontSize) return fittedSize_;
    auto fits = [&](float size) {
        Vec2 m = metrics.measure(text, rich, size, wrap ? box.x : 0);
        // The slack keeps small rounding differences in the measurement from rejecting a text that
        // exactly fills the box.
        return m.x <= box.x + 0.01f && m.y <= box.y + 0.01f;
    };
    // A minimum above fontSize is capped to it, so auto-sizing never enlarges the text.
    float lo = std::min(fontSizeMin, fontSize), hi = fontSize;
    float result = lo;
    if (fits(hi)) {
        result = hi;
    } else {
        // Largest fitting size to a tenth of a unit.
        for (int i = 0; i < 12 && hi - lo > 0.1f; ++i) {
            // Here hi is a size that did not fit, and lo is the minimum or a size that did.
            // Between 12 and 36 the gap of 24 drops below 0.1 after 8 halvings. When no tried size
            // fits, lo is still the minimum and is returned untested.
            float mid = (lo + hi) * 0.5f;
            if (fits(mid))
                lo = mid;
            else
                hi = mid;
        }
        result = lo;
    }
    fittedText_ = text;
    fittedBox_ = box;
    fittedFor_ = fontSize;
    fittedSize_ = result;
    return result;
}

void Label::draw(const UiDrawContext& c) const {
    if (text.empty()) return;
    Color col = drawColor(c.alpha);
    if (col.a <= 0) return;
    float scale = c.pixelScale();
    DrawText t;
    t.text = text;
    t.rich = rich;
    t.fontSize = fittedFontSize(c.metrics, {c.localRect.w, c.localRect.h}) * scale;
    t.box = c.quad.bounds();
    t.align = align;
    t.valign = valign;
    t.wrap = wrap;
    t.color = col;
    t.bold = bold;
    t.outline = outline * scale;
    if (gradient) {
        t.gradient = true;
        // The label's colour multiplies both ends, alpha included, so fading the label fades its
        // gradient too.
        t.gradientTop = {gradientTop.r * col.r, gradientTop.g * col.g, gradientTop.b * col.b,
                         gradientTop.a * col.a};
        t.gradientBottom = {gradientBottom.r * col.r, gradientBottom.g * col.g,
                            gradientBottom.b * col.b, gradientBottom.a * col.a};
    }
    // Dividing by the scale turns the pixel size back into canvas units, which drawWave measures
    // in; a scale of 0 must not be divided by.
    if (wave && wave->playing() && drawWave(c, t, t.fontSize / (scale > 0 ? scale : 1))) return;
    c.list.add(std::move(t));
}

bool Label::drawWave(const UiDrawContext& c, const DrawText& whole, float canvasFontSize) const {
    if (wrap) return false;
    const std::vector<std::string> pieces = splitForWave(text, rich);
    if (pieces.empty()) return false;
    const float scale = c.pixelScale();
    const float width = c.metrics.measure(text, rich, canvasFontSize, 0).x * scale;
    float left = whole.box.x;
    // The pieces are aligned as one line: with a box 200 wide and text 120 wide, centring starts
    // them 40 in and right alignment 80 in.
    if (align == TextAlign::Center) left += (whole.box.w - width) * 0.5f;
    if (align == TextAlign::Right) left += whole.box.w - width;
    std::string before;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        // Each piece starts where the text before it ends, found by measuring that whole prefix
        // again. The prefix stays readable as rich text because each coloured piece closes its own
        // tag.
        const float x = before.empty() ? 0 : c.metrics.measure(before, rich, canvasFontSize, 0).x;
        DrawText piece = whole;
        piece.text = pieces[i];
        piece.rich = rich;
        // The label's alignment is already part of left, so applying it to the piece again would
        // shift it twice.
        piece.align = TextAlign::Left;
        piece.box.x = left + x * scale;
        piece.box.y += wave->offsetOf(static_cast<int>(i)) * scale;
        piece.box.w = width;
        c.list.add(std::move(piece));
        before += pieces[i];
    }
    return true;
}

}  // namespace eng
