#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "UiFixture.h"
#include "engine/ui/TextWave.h"
#include "engine/ui/UiRenderer.h"

namespace {

class TextWaveTest : public ui_testing::UiFixture {
protected:
    std::vector<eng::DrawText> texts() {
        eng::DrawList list;
        eng::UiRenderer::build(t.engine(), list);
        std::vector<eng::DrawText> out;
        for (const auto& c : list.commands())
            if (const auto* text = std::get_if<eng::DrawText>(&c)) out.push_back(*text);
        return out;
    }
};

// While the wave plays each character (an inline picture counts as one) is drawn on its own,
// left to right, at its own height; before and after, the label is one text.
TEST_F(TextWaveTest, CharactersHopOneAfterAnotherWhilePlaying) {
    eng::Canvas& canvas = overlayCanvas();
    auto& rt = element("Text", canvas.gameObject(), {0, 0}, {300, 60});
    auto& label = rt.gameObject().addComponent<eng::Label>();
    label.rich = true;
    label.text = "<color=#FF0000>+</color>12<sprite=6>";
    auto& wave = rt.gameObject().addComponent<eng::TextWave>();
    wave.duration = 1;
    ASSERT_EQ(texts().size(), 1u);

    wave.Play();
    t.frames(10);
    std::vector<eng::DrawText> pieces = texts();
    ASSERT_EQ(pieces.size(), 4u);
    EXPECT_EQ(pieces[0].text, "<color=#FF0000FF>+</color>");
    EXPECT_EQ(pieces[1].text, "1");
    EXPECT_EQ(pieces[3].text, "<sprite=6>");
    bool heightsDiffer = false;
    for (std::size_t i = 1; i < pieces.size(); ++i) {
        EXPECT_GT(pieces[i].box.x, pieces[i - 1].box.x);
        EXPECT_EQ(pieces[i].align, eng::TextAlign::Left);
        heightsDiffer = heightsDiffer || pieces[i].box.y != pieces[0].box.y;
    }
    EXPECT_TRUE(heightsDiffer);

    t.frames(60);
    EXPECT_FALSE(wave.playing());
    ASSERT_EQ(texts().size(), 1u);
}

}  // namespace
