/*
 * Checks the two steps that turn marked-up text into positioned runs: eng::parseRichText splits a
 * string into text, sprite and line-break spans, and eng::layoutText arranges those spans into
 * lines. The table cases compare plain strings, so describe() flattens spans and lines() flattens
 * a laid-out block into a form that can be written by hand. FixedMeasure takes the place of a real
 * font, which makes expected widths and wrap points simple arithmetic. The sprite test also fills
 * the shared RichTextSprites registry and empties it before and after.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/RichTextSprites.h"
#include "engine/render/TextLayout.h"
#include "support/TestEngine.h"

namespace {

using eng::TextSpan;
using Kind = eng::TextSpan::Kind;

// Every character 10 pixels wide, lines 20 high.
class FixedMeasure : public eng::TextMeasure {
public:
    // UTF-8 continuation bytes have the form 10xxxxxx and add nothing, so "été" is five bytes but
    // three characters, 30 pixels.
    float width(std::string_view s) const override {
        float n = 0;
        for (unsigned char c : s)
            n += (c & 0xC0) != 0x80;  // one per UTF-8 character
        return n * 10;
    }
    float lineHeight() const override { return 20; }
};

// Puts '|' between spans so that a wrong split shows up as well as wrong content. Alpha is not
// printed, which is why it has a test of its own.
std::string describe(const std::vector<TextSpan>& spans) {
    std::string out;
    for (const auto& s : spans) {
        if (!out.empty()) out += '|';
        switch (s.kind) {
            case Kind::LineBreak:
                out += "\\n";
                break;
            case Kind::Sprite:
                out += '[';
                out += s.sheet;
                out += '#';
                out += std::to_string(s.index);
                out += ']';
                break;
            case Kind::Text:
                out += s.text;
                if (s.hasColor) {
                    out += '@';
                    for (float v : {s.color.r, s.color.g, s.color.b}) {
                        // No comma goes right after the '@', so a colour reads "@255,253,204".
                        if (out.back() != '@') out += ',';
                        // Adding a half before the cast rounds to the nearest byte; a plain cast
                        // could turn 204 / 255 * 255 into 203.
                        out += std::to_string(static_cast<int>(v * 255 + 0.5f));
                    }
                }
                break;
        }
    }
    return out;
}

TEST(RichTextParse, ReadsSpriteAndColourCodes) {
    struct Case {
        const char* text;
        bool rich;
        const char* expected;
    };
    const Case cases[] = {
        {"plain", true, "plain"},
        {"<sprite=6>+12", true, "[#6]|+12"},
        {"<sprite=\"diamond\" index=0> 150", true, "[diamond#0]| 150"},
        {"<sprite=\"diamond\"> x", true, "[diamond#0]| x"},
        {"<sprite=2 tint=1>go", true, "[#2]|go"},
        {"Away Time <color=#FFFDCC>(Total: 2h)</color>", true,
         "Away Time |(Total: 2h)@255,253,204"},
        {"<color=#FF0000>a<color=#00FF00>b</color>c</color>d", true,
         "a@255,0,0|b@0,255,0|c@255,0,0|d"},
        {"<color=#00000080>half</color>", true, "half@0,0,0"},
        {"one\ntwo", true, "one|\\n|two"},
        // Not understood: kept as they stand.
        {"<b>bold</b>", true, "<b>bold</b>"},
        {"<sprite=x>", true, "<sprite=x>"},
        {"<color=red>r</color>", true, "<color=red>r"},
        {"a < b", true, "a < b"},
        {"</color>stray", true, "stray"},
        {"<sprite=1>", false, "<sprite=1>"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(describe(eng::parseRichText(c.text, c.rich)), c.expected) << c.text;
}

// Hex 40 is 64, so the expected alpha is 64 / 255, about 0.25.
TEST(RichTextParse, KeepsTheAlphaOfAColourCode) {
    auto spans = eng::parseRichText("<color=#FFFFFF40>x</color>", true);
    ASSERT_EQ(spans.size(), 1u);
    EXPECT_NEAR(spans[0].color.a, 64 / 255.0f, 1e-3);
}

// An empty line gives an empty string, so blank lines still count in the comparison.
std::vector<std::string> lines(const eng::TextBlock& b) {
    std::vector<std::string> out;
    for (const auto& line : b.lines) {
        std::string s;
        for (const auto& run : line.runs)
            s += run.isSprite ? "[S]" : run.text;
        out.push_back(s);
    }
    return out;
}

TEST(TextLayout, WrapsAtSpacesAndSplitsWordsLongerThanTheLine) {
    FixedMeasure m;
    struct Case {
        const char* text;
        float wrap;
        std::vector<std::string> expected;
        float width;
    };
    // A wrap of 0 means no limit, and a line exactly as wide as the limit still fits (110 in 110).
    // At 35, "a b" takes 30 and adding " c" would make 50, so the line breaks there. The block is
    // as wide as its widest line; spaces at a line's end do not count, while leading ones do.
    // Empty text still makes one line.
    const Case cases[] = {
        {"hello world", 0, {"hello world"}, 110},
        {"hello world", 60, {"hello", "world"}, 50},
        {"hello world", 110, {"hello world"}, 110},
        {"a b c d", 35, {"a b", "c d"}, 30},
        {"abcdefghij", 40, {"abcd", "efgh", "ij"}, 40},
        {"ab abcdefgh", 40, {"ab", "abcd", "efgh"}, 40},
        {"one\n\ntwo", 0, {"one", "", "two"}, 30},
        {"  lead", 0, {"  lead"}, 60},
        {"trail   ", 0, {"trail"}, 50},
        {"wrap   here", 50, {"wrap", "here"}, 40},
        {"", 0, {""}, 0},
    };
    for (const Case& c : cases) {
        auto block = eng::layoutText(eng::parseRichText(c.text, true), m, c.wrap);
        EXPECT_EQ(lines(block), c.expected) << c.text;
        EXPECT_FLOAT_EQ(block.width, c.width) << c.text;
        EXPECT_FLOAT_EQ(block.height, 20.0f * c.expected.size()) << c.text;
    }
}

TEST(TextLayout, InlineSpritesAreOneLineHighAndKeepTheirShape) {
    testing_support::LogCapture log;
    // The registry is shared by the whole process, so entries left by another test must not answer
    // for the codes used here.
    eng::RichTextSprites::clear();
    auto wide = std::make_shared<eng::Sprite>();
    wide->size = {200, 100};
    eng::RichTextSprites::setDefault(6, wide);
    auto cell = std::make_shared<eng::Sprite>();
    cell->size = {100, 100};
    cell->uv = {0, 0, 0.5f, 1};  // the left half: half as wide as high
    eng::RichTextSprites::setNamed("diamond", cell, 0);

    FixedMeasure m;
    auto block = eng::layoutText(
        eng::parseRichText("<sprite=6>+5 <sprite=\"diamond\" index=0>", true), m, 0);
    ASSERT_EQ(block.lines.size(), 1u);
    const auto& runs = block.lines[0].runs;
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[0].sprite, wide);
    EXPECT_FLOAT_EQ(runs[0].width, 40);  // 20 high, twice as wide
    EXPECT_FLOAT_EQ(runs[1].x, 40);
    EXPECT_EQ(runs[1].text, "+5 ");
    EXPECT_EQ(runs[2].sprite, cell);
    // The sprite's 40 plus three characters of 10. The space before the second sprite counts, as
    // it does not end the line.
    EXPECT_FLOAT_EQ(runs[2].x, 70);
    // The uv covers 50 by 100 pixels of the picture, which becomes 10 by 20.
    EXPECT_FLOAT_EQ(runs[2].width, 10);
    EXPECT_TRUE(block.anySprite);
    EXPECT_TRUE(log.errors().empty());

    // An unknown code keeps a square place (drawn as a placeholder) and is reported once.
    for (int i = 0; i < 2; ++i) {
        auto unknown = eng::layoutText(eng::parseRichText("<sprite=99>x", true), m, 0);
        EXPECT_EQ(unknown.lines[0].runs[0].sprite, nullptr);
        // A square of the line height, 20, plus 10 for the "x".
        EXPECT_FLOAT_EQ(unknown.width, 30);
    }
    EXPECT_EQ(log.errors().size(), 1u);
    eng::RichTextSprites::clear();
}

TEST(TextLayout, ColouredRunsStaySeparateAndNeighboursMerge) {
    FixedMeasure m;
    auto block =
        eng::layoutText(eng::parseRichText("buy <color=#FF0000>now</color> please", true), m, 0);
    ASSERT_EQ(block.lines.size(), 1u);
    const auto& runs = block.lines[0].runs;
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[0].text, "buy ");
    EXPECT_FALSE(runs[0].hasColor);
    EXPECT_EQ(runs[1].text, "now");
    EXPECT_TRUE(runs[1].hasColor);
    // Starts after the four characters of "buy ", whose word and space were merged into one run.
    EXPECT_FLOAT_EQ(runs[1].x, 40);
    EXPECT_EQ(runs[2].text, " please");
    EXPECT_TRUE(block.anyColor);
}

TEST(TextLayout, CountsMultiByteCharactersOnce) {
    FixedMeasure m;
    // A limit of 20 holds two characters, and the split must fall between characters, not inside
    // the two bytes of an "é".
    auto block = eng::layoutText(eng::parseRichText("été", false), m, 20);
    EXPECT_EQ(lines(block), (std::vector<std::string>{"ét", "é"}));
}

}  // namespace
