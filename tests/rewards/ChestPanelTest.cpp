/*
 * Drives a chest reward panel through its closed, video, opening and prize states and checks what
 * the player would see. The fixture builds the chest, button and reward elements by hand, wires
 * them into the panel and then calls reset, so every test starts from the closed state. Whether a
 * video is available comes from a fixture flag that the panel reads through a global hook. Button
 * colours and the opening sequence need frames to advance, whereas labels and prize images change
 * within the call.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "rewards/ChestPanelController.h"
#include "rewards/RewardHooks.h"
#include "ui/UiFixture.h"

using namespace smokestack;

namespace {

// Each call makes a separate sprite, and the tests compare sprite pointers, so a button matches
// only the very picture assigned to the panel.
eng::SpritePtr picture(const std::string& name) {
    return std::make_shared<eng::Sprite>(eng::Sprite{name, {64, 64}, {0, 0, 1, 1}});
}

class ChestPanelTest : public ui_testing::UiFixture {
protected:
    ChestPanelController* panel = nullptr;
    eng::Animator* chest = nullptr;
    eng::Image* buttonImage = nullptr;
    eng::GameObject* reward = nullptr;
    eng::GameObject* cash = nullptr;
    eng::GameObject* reference = nullptr;
    eng::SpritePtr purple = picture("purple"), green = picture("green"), gray = picture("gray");
    bool videoReady = false;

    void SetUp() override {
        eng::Canvas& canvas = overlayCanvas();
        auto& root = element("Chest", canvas.gameObject());
        chest = &element("Box", root.gameObject()).gameObject().addComponent<eng::Animator>();
        eng::Button& b = button("Open", root.gameObject());
        buttonImage = b.gameObject().getComponent<eng::Image>();
        reward = &element("Reward", root.gameObject()).gameObject();
        cash = &element("Cash", *reward).gameObject();
        reference = &element("Reference", *reward).gameObject();
        panel = &root.gameObject().addComponent<ChestPanelController>();
        panel->chest = eng::Ref<eng::Animator>(chest);
        panel->chestBTN = eng::Ref<eng::Button>(&b);
        panel->chestBTNLabel = eng::Ref<eng::Label>(
            &element("Text", b.gameObject()).gameObject().addComponent<eng::Label>());
        panel->chestRewardLabel = eng::Ref<eng::Label>(
            &element("Prize", *reward).gameObject().addComponent<eng::Label>());
        panel->reward = eng::Ref<eng::GameObject>(reward);
        panel->chestRewardCashImage = eng::Ref<eng::GameObject>(cash);
        panel->chestRewardReferenceImage = eng::Ref<eng::GameObject>(reference);
        panel->purpleBTNSprite = purple;
        panel->greenBTNSprite = green;
        panel->grayBTNSprite = gray;
        RewardHooks::videoReady = [this] { return videoReady; };
        panel->reset();
    }
    // The hook's lambda captures this fixture, which is destroyed after each test, so it must not
    // stay installed.
    void TearDown() override { RewardHooks::videoReady = nullptr; }
    const std::string& buttonText() const { return panel->chestBTNLabel->text; }
};

TEST_F(ChestPanelTest, ClosedWithAGreenOpenButtonAndThePurpleOrGreyVideoForm) {
    EXPECT_EQ(chest->currentState(), "close");
    EXPECT_FALSE(chest->GetBool("Open"));
    EXPECT_EQ(buttonText(), "Open");
    EXPECT_EQ(buttonImage->sprite, green);
    EXPECT_FALSE(reward->activeSelf());

    panel->setRVMode();
    EXPECT_EQ(buttonText(), "<sprite=2> Open");
    // The text changes with the mode at once, but the sprite follows the video's availability
    // frame by frame, which is why a frame runs before each sprite check.
    t.frame();
    EXPECT_EQ(buttonImage->sprite, gray) << "no video ready";
    videoReady = true;
    t.frame();
    EXPECT_EQ(buttonImage->sprite, purple);
    panel->reset();
    // No video is ready here either, yet the button must stay green: gray belongs to the video
    // form alone, and reset has left that form.
    videoReady = false;
    t.frame();
    EXPECT_EQ(buttonImage->sprite, green) << "without the video icon the button keeps its look";
}

TEST_F(ChestPanelTest, OpeningHoldsThenShrinksTheChestAwayAndShowsThePrize) {
    // A starting scale other than 1 tells restoring the chest's own scale apart from resetting it
    // to 1.
    chest->transform().setLocalScale(0.8f);
    panel->setOpened();
    EXPECT_EQ(chest->currentState(), "open");
    EXPECT_TRUE(chest->GetBool("Open"));
    EXPECT_FALSE(panel->chestBTN->gameObject().activeSelf()) << "the button goes at once";
    t.frames(27);  // 0.45 s: still held
    EXPECT_FLOAT_EQ(chest->transform().localScale().x, 0.8f);
    EXPECT_FALSE(reward->activeSelf());
    // In all 47 frames have run, and 47 / 60 is about 0.78 s.
    t.frames(20);  // 0.78 s: gone
    EXPECT_FALSE(chest->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(chest->transform().localScale().x, 0.8f) << "its scale restored";
    EXPECT_TRUE(reward->activeSelf());
}

TEST_F(ChestPanelTest, ThePrizeLabels) {
    struct Case {
        const char* name;
        int cash;  // below -1: the best prize
        bool cashShown;
        const char* text;
    };
    const Case cases[] = {{"cash", 250, true, "250"},
                          {"nothing to count", 0, true, "0"},
                          {"a reference prize", -1, false, "unlock"},
                          {"the best prize", -2, false, "Best Prize"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Zero still counts as cash and shows "0"; -1 is the value that switches setIsCash to the
        // reference picture and the unlock text. The best prize has its own call, and the table
        // marks it with -2.
        if (c.cash < -1)
            panel->setBestprize();
        else
            panel->setIsCash(c.cash);
        EXPECT_EQ(cash->activeSelf(), c.cashShown);
        EXPECT_EQ(reference->activeSelf(), !c.cashShown);
        EXPECT_EQ(panel->chestRewardLabel->text, c.text);
    }
}

}  // namespace
