/*
 * Turns text into positioned lines of text and sprite runs. parseRichText cuts the string into
 * spans of text, sprites and line breaks; layoutText cuts text spans into pieces of spaces and
 * non-spaces and feeds them to Builder, which gathers pieces into words and words into lines,
 * wrapping where the width would be passed. Widths used for wrapping are provisional: neighbours
 * of one style are merged, and finish measures the merged runs again to place them.
 */
#include "engine/render/TextLayout.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "engine/Format.h"
#include "engine/render/RichTextSprites.h"
#include "engine/render/SpriteLibrary.h"

namespace eng {

namespace {

bool parseInt(std::string_view s, int& out) {
    // Nine digits at most keep the value, up to 999999999, within a 32-bit int. Signs are refused.
    if (s.empty() || s.size() > 9) return false;
    int v = 0;
    for (char c : s) {
        if (c < '0' || c > '9') return false;
        v = v * 10 + (c - '0');
    }
    out = v;
    return true;
}

std::string_view trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front())))
        s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back())))
        s.remove_suffix(1);
    return s;
}

// Strips one pair of matching quotes; anything else comes back unchanged.
std::string_view unquote(std::string_view s) {
    if (s.size() >= 2 && (s.front() == '"' || s.front() == '\'') && s.back() == s.front())
        return s.substr(1, s.size() - 2);
    return s;
}

// body: what follows "sprite" inside the tag, e.g. "=3" or "=\"diamond\" index=0".
bool parseSpriteTag(std::string_view body, std::string& sheet, int& index) {
    body = trim(body);
    if (body.empty() || body.front() != '=') return false;
    body = trim(body.substr(1));
    if (!body.empty() && (body.front() == '"' || body.front() == '\'')) {
        std::size_t close = body.find(body.front(), 1);
        if (close == std::string_view::npos) return false;
        sheet = std::string(body.substr(1, close - 1));
        std::string_view rest = trim(body.substr(close + 1));
        // Without an index attribute the name means index 0, the same default that setNamed uses.
        index = 0;
        // Further attributes: index=N is read; others (tint, ...) are ignored.
        while (!rest.empty()) {
            std::size_t space = rest.find_first_of(" \t");
            std::string_view attr = rest.substr(0, space);
            // rfind at position 0 tests for a prefix. A bad number refuses the whole tag, which
            // parseRichText then shows as plain text.
            if (attr.rfind("index=", 0) == 0 && !parseInt(unquote(attr.substr(6)), index))
                return false;
            if (space == std::string_view::npos) break;
            rest = trim(rest.substr(space));
        }
        return true;
    }
    std::size_t space = body.find_first_of(" \t");
    // The unquoted form "=3" is index 3 of the default sheet, whose name is empty; whatever
    // follows the number is ignored.
    sheet.clear();
    return parseInt(body.substr(0, space), index);
}

bool parseColorValue(std::string_view value, Color& out) {
    std::string v(unquote(trim(value)));
    // Only '#' values are taken; a colour name makes the tag plain text.
    if (v.empty() || v[0] != '#') return false;
    return Color::parseHex(v.c_str(), out);
}

}  // namespace

std::vector<TextSpan> parseRichText(std::string_view text, bool rich) {
    std::vector<TextSpan> spans;
    std::vector<Color> colors;  // the <color> stack
    std::string pending;

    // Ends the current text span with the colour now on top of the stack. It must therefore run
    // before the stack changes: in "a<color=#FF0000>b</color>", "a" is flushed before the push and
    // stays uncoloured, and "b" is flushed before the pop and comes out red.
    auto flushText = [&] {
        if (pending.empty()) return;
        TextSpan s;
        s.text = std::move(pending);
        pending.clear();
        s.hasColor = !colors.empty();
        if (s.hasColor) s.color = colors.back();
        spans.push_back(std::move(s));
    };

    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '\n') {
            flushText();
            spans.push_back(TextSpan{.kind = TextSpan::Kind::LineBreak});
            continue;
        }
        // Dropped, so "\r\n" gives a single line break.
        if (c == '\r') continue;
        if (rich && c == '<') {
            std::size_t close = text.find('>', i + 1);
            if (close != std::string_view::npos) {
                std::string_view tag = text.substr(i + 1, close - i - 1);
                bool understood = false;
                if (tag.rfind("sprite", 0) == 0) {
                    TextSpan s;
                    s.kind = TextSpan::Kind::Sprite;
                    if (parseSpriteTag(tag.substr(6), s.sheet, s.index)) {
                        flushText();
                        spans.push_back(std::move(s));
                        understood = true;
                    }
                } else if (tag.rfind("color", 0) == 0 && tag.size() > 5 &&
                           (tag[5] == '=' || std::isspace(static_cast<unsigned char>(tag[5])))) {
                    std::string_view rest = trim(tag.substr(5));
                    Color col;
                    if (!rest.empty() && rest.front() == '=' &&
                        parseColorValue(rest.substr(1), col)) {
                        flushText();
                        colors.push_back(col);
                        understood = true;
                    }
                } else if (tag == "/color") {
                    flushText();
                    // A closing tag with nothing open is still swallowed, not shown.
                    if (!colors.empty()) colors.pop_back();
                    understood = true;
                }
                // Tags not understood, and a '<' with no '>' after it, fall through and are kept
                // as text one character at a time.
                if (understood) {
                    i = close;
                    continue;
                }
            }
        }
        pending.push_back(c);
    }
    flushText();
    return spans;
}

float inlineSpriteWidth(const Sprite* sprite, float lineHeight) {
    if (!sprite) return lineHeight;
    float w = sprite->size.x * sprite->uv.w, h = sprite->size.y * sprite->uv.h;
    // The negations also catch NaN; the sprite is then square.
    if (!(w > 0) || !(h > 0)) return lineHeight;
    return lineHeight * w / h;
}

namespace {

// A stretch of spaces or of other characters in one style, or a single sprite. A text piece's
// width stays 0 when wrapping is off.
struct Piece {
    bool isSprite = false;
    std::string text;
    bool hasColor = false;
    Color color;
    SpritePtr sprite;
    float width = 0;
};

// Colours are compared only when both sides have one; sprites never merge.
bool sameStyle(const TextRun& run, const Piece& p) {
    return !run.isSprite && !p.isSprite && run.hasColor == p.hasColor &&
           (!run.hasColor || run.color == p.color);
}

// Byte count of the character starting at i, told from its lead byte: 1110xxxx gives 3. A stray
// byte counts as 1 and a cut-off sequence is shortened to what is left, so splitWord moves forward
// and stays inside the string. i must be below the size.
std::size_t utf8Length(const std::string& s, std::size_t i) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    std::size_t n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 1;
    return std::min(n, s.size() - i);
}

// Pieces wait in word_ and spaces_, pass to pieces_ once their line is known, and reach the last
// line of block_ through commitPieces. There is at least one line from the start, so lines.back()
// is valid. The measure is held by reference and must outlive the builder, and finish moves the
// block out, so it comes last.
class Builder {
public:
    Builder(const TextMeasure& measure, float wrap) : m_(measure), wrap_(wrap) {
        block_.lineHeight = measure.lineHeight();
        block_.lines.emplace_back();
    }

    void addPiece(Piece p, bool space) {
        if (space) {
            // Only a space or a line break ends a word. Text in two colours, or a sprite touching
            // text, has no space between and wraps as one word.
            if (!word_.empty()) flushWord();
            spacesWidth_ += p.width;
            spaces_.push_back(std::move(p));
        } else {
            wordWidth_ += p.width;
            word_.push_back(std::move(p));
        }
    }

    void lineBreak() {
        flushWord();
        spaces_.clear();
        spacesWidth_ = 0;
        newLine(false);
    }

    TextBlock finish() {
        // Spaces still waiting after the last word are left out, so they add no width.
        flushWord();
        for (auto& line : block_.lines)
            finishLine(line);
        block_.height = block_.lineHeight * static_cast<float>(block_.lines.size());
        return std::move(block_);
    }

private:
    void flushWord() {
        if (word_.empty()) return;
        bool lineEmpty = pieces_.empty();
        // With a wrap of 100, a line of 60, a space of 5 and a word of 40 make 105, so the word
        // moves down and the space is dropped. An empty line is not wrapped, as that would leave a
        // blank one.
        if (wrap_ > 0 && !lineEmpty && lineWidth_ + spacesWidth_ + wordWidth_ > wrap_) {
            newLine(true);
            lineEmpty = true;
        } else if (!lineEmpty || !fromWrap_) {
            // Spaces that open a line are kept after a written break, as an indent, but not after
            // a wrap.
            for (auto& s : spaces_)
                pieces_.push_back(std::move(s));
            lineWidth_ += spacesWidth_;
        }
        spaces_.clear();
        spacesWidth_ = 0;
        if (wrap_ > 0 && pieces_.empty() && wordWidth_ > wrap_) {
            splitWord();
        } else {
            for (auto& p : word_)
                pieces_.push_back(std::move(p));
            lineWidth_ += wordWidth_;
        }
        word_.clear();
        wordWidth_ = 0;
    }

    // A word wider than the line: as many characters as fit on each line.
    void splitWord() {
        for (auto& p : word_) {
            if (p.isSprite) {
                // A sprite cannot be cut: one wider than the wrap width gets placed on an empty
                // line and sticks out.
                if (!pieces_.empty() && lineWidth_ + p.width > wrap_) newLine(true);
                lineWidth_ += p.width;
                pieces_.push_back(std::move(p));
                continue;
            }
            Piece part = p;
            part.text.clear();
            part.width = 0;
            for (std::size_t i = 0; i < p.text.size();) {
                std::size_t n = utf8Length(p.text, i);
                std::string ch = p.text.substr(i, n);
                float w = m_.width(ch);
                // With a wrap of 30 and characters 12 wide, two fit (24) and the third, making 36,
                // starts a new line. The second test lets a line take at least one character even
                // if that is too wide; otherwise a blank line would come first.
                if (lineWidth_ + part.width + w > wrap_ &&
                    (!pieces_.empty() || !part.text.empty())) {
                    if (!part.text.empty()) {
                        lineWidth_ += part.width;
                        pieces_.push_back(part);
                    }
                    newLine(true);
                    part.text.clear();
                    part.width = 0;
                }
                part.text += ch;
                part.width += w;
                i += n;
            }
            if (!part.text.empty()) {
                // The remainder stays in pieces_, so the next word can follow on the same line.
                lineWidth_ += part.width;
                pieces_.push_back(std::move(part));
            }
        }
    }

    void newLine(bool fromWrap) {
        // Must come before the new line is added, because it writes into lines.back().
        commitPieces();
        block_.lines.emplace_back();
        fromWrap_ = fromWrap;
    }

    // Moves the current pieces into the current line, merging neighbours of the same style.
    void commitPieces() {
        TextLine& line = block_.lines.back();
        for (auto& p : pieces_) {
            // A red "ab", a red space and a red "cd" become one run "ab cd". The pieces' widths
            // are not added up, since finishLine measures the run again.
            if (!line.runs.empty() && sameStyle(line.runs.back(), p)) {
                line.runs.back().text += p.text;
                continue;
            }
            TextRun run;
            run.isSprite = p.isSprite;
            run.text = std::move(p.text);
            run.hasColor = p.hasColor;
            run.color = p.color;
            run.sprite = std::move(p.sprite);
            run.width = p.width;
            line.runs.push_back(std::move(run));
        }
        pieces_.clear();
        lineWidth_ = 0;
    }

    void finishLine(TextLine& line) {
        // Earlier lines were committed by newLine; the last one still has its pieces waiting, and
        // they must be in before the runs are placed.
        if (&line == &block_.lines.back()) commitPieces();
        float x = 0;
        for (auto& run : line.runs) {
            if (!run.isSprite) run.width = m_.width(run.text);  // merged: measure as drawn
            run.x = x;
            x += run.width;
            block_.anyColor = block_.anyColor || run.hasColor;
            block_.anySprite = block_.anySprite || run.isSprite;
        }
        line.width = x;
        block_.width = std::max(block_.width, x);
    }

    const TextMeasure& m_;
    float wrap_;
    TextBlock block_;
    std::vector<Piece> pieces_;  // current line, not yet committed
    float lineWidth_ = 0;
    std::vector<Piece> word_, spaces_;
    float wordWidth_ = 0, spacesWidth_ = 0;
    bool fromWrap_ = false;
};

}  // namespace

// A wrapWidth of 0 or less turns wrapping off, so only line breaks start new lines.
TextBlock layoutText(const std::vector<TextSpan>& spans, const TextMeasure& measure,
                     float wrapWidth) {
    Builder b(measure, wrapWidth);
    float lineHeight = measure.lineHeight();
    for (const TextSpan& s : spans) {
        switch (s.kind) {
            case TextSpan::Kind::LineBreak:
                b.lineBreak();
                break;
            case TextSpan::Kind::Sprite: {
                Piece p;
                p.isSprite = true;
                p.sprite = RichTextSprites::find(s.sheet, s.index);
                // The tag takes the place of a path as the report's key, so each unknown sheet and
                // index is logged once. The null sprite stays in the run and takes a square of the
                // line's height.
                if (!p.sprite)
                    reportSpriteProblemOnce(
                        eng::format("<sprite \"{0}\" {1}>", s.sheet, s.index),
                        eng::format("No inline sprite for sheet \"{0}\" index {1}", s.sheet,
                                    s.index));
                p.width = inlineSpriteWidth(p.sprite.get(), lineHeight);
                b.addPiece(std::move(p), false);
                break;
            }
            case TextSpan::Kind::Text: {
                // Alternating runs of spaces and of other characters.
                std::size_t i = 0;
                while (i < s.text.size()) {
                    bool space = s.text[i] == ' ' || s.text[i] == '\t';
                    std::size_t j = i;
                    // "ab  cd" gives "ab", two spaces and "cd". Only space and tab separate words;
                    // a non-breaking space stays inside its word.
                    while (j < s.text.size() && (s.text[j] == ' ' || s.text[j] == '\t') == space)
                        ++j;
                    Piece p;
                    p.text = s.text.substr(i, j - i);
                    p.hasColor = s.hasColor;
                    p.color = s.color;
                    // Without wrapping only whole runs are measured (at the end).
                    if (wrapWidth > 0) p.width = measure.width(p.text);
                    b.addPiece(std::move(p), space);
                    i = j;
                }
                break;
            }
        }
    }
    return b.finish();
}

}  // namespace eng
