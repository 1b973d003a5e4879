/*
 * Tests the store review prompt with its dialog, the no-connection popup and the gamer tags. Most
 * tests build a small scene, raise button clicks by hand and then step frames, because answers,
 * fades and scaling take effect on later frames. How many frames are stepped, and how long each
 * lasts, therefore decides what a check sees. Failures of the review flow are read from the
 * captured log, which is where the prompt reports them.
 */
#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "ServicesFixture.h"
#include "app/scene/ServicesScene.h"
#include "engine/render/Camera.h"
#include "engine/render/RichTextSprites.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/TextLayout.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "services/GamerTagManager.h"
#include "services/NoInternetPopup.h"
#include "services/ReviewPrompt.h"
#include "services/StoreReviewDialog.h"
#include "ui/Popup.h"

using namespace smokestack;
using services_testing::FakeReviewService;
using services_testing::ServicesTest;
using testing_support::LogCapture;

namespace {

// Keeps the prompt's own lines in log order. Searching backwards from position 0 can match only at
// the start of a line, so the mark further along does not count.
std::vector<std::string> reviewLines(const LogCapture& log) {
    std::vector<std::string> out;
    for (const auto& line : log.lines())
        if (line.rfind("RVP__________", 0) == 0) out.push_back(line);
    return out;
}

class ReviewTest : public ServicesTest {
protected:
    ReviewPrompt* prompt = nullptr;

    // A null service leaves the prompt with the game's own, which needs the dialog in the scene to
    // succeed. `prompt` belongs to the scene and is set anew by each load().
    void load(std::shared_ptr<ReviewService> service, bool withDialog) {
        t.engine().loadScene([&](eng::Scene& s) {
            prompt = &s.createObject("Review").addComponent<ReviewPrompt>();
            prompt->reviewManager = std::move(service);
            if (withDialog) scene::buildStoreReviewDialog(s);
        });
        t.frame();
    }
    StoreReviewDialog& dialog() { return *StoreReviewDialog::instance(); }
    // A null instance counts as not shown, so this can be asked of a scene without the dialog;
    // dialog() cannot.
    bool dialogShown() {
        StoreReviewDialog* d = StoreReviewDialog::instance();
        return d && d->isOpen();
    }
};

}  // namespace

TEST_F(ReviewTest, AnErrorOfTheStoreWritesOneLineAndShowsNothing) {
    struct Case {
        std::string requestError, launchError, line;
        int launches;
    };
    // A failed request ends the flow before the launch, so the service counts 0 launches; a failed
    // launch has been counted by then, so 1.
    const Case cases[] = {
        {"StoreUnavailable", "", "RVP__________StoreUnavailable", 0},
        {"", "Cancelled", "RVP__________Cancelled", 1},
    };
    for (const Case& c : cases) {
        auto service = std::make_shared<FakeReviewService>();
        service->requestError = c.requestError;
        service->launchError = c.launchError;
        load(service, true);
        LogCapture log;
        prompt->RequestReviewPrompt();
        t.frames(3);
        EXPECT_EQ(reviewLines(log), std::vector<std::string>{c.line});
        EXPECT_EQ(service->launches, c.launches);
        // The ticket must be gone after a failure too, not just after a finished review.
        EXPECT_FALSE(prompt->reviewInfo.has_value());
        EXPECT_FALSE(dialogShown());
    }
}

TEST_F(ReviewTest, TheStandInDialogClosesOnAStarOrNotNowAndTheGameHearsNothingMore) {
    load(nullptr, true);  // the game's own service: the dialog
    // Both passes use one loaded scene, so the second also shows that the prompt and dialog work
    // again after being closed.
    for (const bool star : {true, false}) {
        LogCapture log;
        prompt->RequestReviewPrompt();
        EXPECT_FALSE(dialogShown()) << "the service answers on a later frame";
        t.frames(2);
        ASSERT_TRUE(dialogShown());
        ASSERT_TRUE(prompt->reviewInfo.has_value()) << "held while the flow runs";
        if (star) {
            // Index 3 is the fourth star: pressing it lights that star and leaves the fifth, index
            // 4, off.
            dialog().stars[3]->onClick.raise();
            EXPECT_TRUE(dialog().thanks->activeSelf());
            EXPECT_EQ(dialog().stars[3]->gameObject().getComponent<eng::Image>()->sprite,
                      dialog().starOn);
            EXPECT_EQ(dialog().stars[4]->gameObject().getComponent<eng::Image>()->sprite,
                      dialog().starOff);
            // After 30 frames the thanks are still up; after 70 in all the dialog has closed.
            t.frames(30);
            EXPECT_TRUE(dialogShown()) << "the thanks stay a moment";
            t.frames(40);
        } else {
            // Not now has no thanks to wait for, so 12 frames are enough.
            dialog().notNow->onClick.raise();
            t.frames(12);
        }
        EXPECT_FALSE(dialogShown());
        EXPECT_FALSE(prompt->reviewInfo.has_value());
        EXPECT_TRUE(reviewLines(log).empty());
    }
}

TEST_F(ReviewTest, WithoutTheDialogTheStoreIsUnavailable) {
    load(nullptr, false);
    LogCapture log;
    prompt->RequestReviewPrompt();
    t.frames(3);
    EXPECT_EQ(reviewLines(log), std::vector<std::string>{"RVP__________StoreUnavailable"});
    // The failed request left no ticket, so showing gives a different error. The log still holds
    // the first line, which is why the newest is read with back().
    prompt->ShowReviewPrompt();
    t.frames(3);
    EXPECT_EQ(reviewLines(log).back(), "RVP__________InvalidRequest") << "no ticket held";
}

// ---- no connection -----------------------------------------------------------------------------

TEST_F(ServicesTest, TheUnavailableButtonOpensThePopupWhoseBackgroundBlocksOnlyAfterItsFade) {
    eng::Button* unavailable = nullptr;
    t.engine().loadScene([&](eng::Scene& s) {
        scene::buildNoInternetPopup(s);
        auto& o = s.createObject("RewardButton");
        unavailable = &o.addComponent<eng::Button>();
        // This component, on the same object as the button, is what makes the click open the
        // popup; the test connects nothing itself.
        o.addComponent<UnavailableButton>();
    });
    t.frame();
    NoInternetPopup& popup = *NoInternetPopup::instance();
    eng::GameObject& body = *popup.container;
    eng::Image& bg = *popup.bg;
    EXPECT_FALSE(body.activeSelf());

    unavailable->onClick.raise();
    EXPECT_TRUE(body.activeSelf());
    // The popup is active at once but starts at scale 0, so it grows into view over the next
    // frames.
    EXPECT_FLOAT_EQ(body.transform().localScale().x, 0);
    t.frames(6, 0.025);  // 0.15 s
    EXPECT_FALSE(bg.raycastTarget) << "the game behind is still touchable during the fade";
    EXPECT_GT(bg.color.a, 0.0f);
    EXPECT_LT(bg.color.a, 0.8f);
    // The fade ends between 0.15 s and 0.225 s. Its full alpha is 0.8, and the background takes
    // touches from then on.
    t.frames(3, 0.025);  // 0.225 s
    EXPECT_TRUE(bg.raycastTarget);
    EXPECT_FLOAT_EQ(bg.color.a, 0.8f);
    t.frames(10, 0.025);
    EXPECT_FLOAT_EQ(body.transform().localScale().x, 1);

    popup.okButton->onClick.raise();
    // Five frames of 0.025 s make 0.125 s, just past the 0.1 s the scaling takes.
    t.frames(5, 0.025);
    EXPECT_FALSE(body.activeSelf()) << "scaled away in 0.1 s";
    // Touches reach the game again by now, while the alpha is checked ten frames later, 0.375 s
    // after the click.
    EXPECT_FALSE(bg.raycastTarget);
    t.frames(10, 0.025);
    EXPECT_FLOAT_EQ(bg.color.a, 0);
}

// ---- gamer tags --------------------------------------------------------------------------------

TEST_F(ServicesTest, AGamerTagShowsItsFlagThenItsNickname) {
    GamerTagManager* tag = nullptr;
    t.engine().loadScene([&](eng::Scene& s) {
        tag = s.instantiate(*GamerTagManager::Template()).getComponent<GamerTagManager>();
    });
    t.frame();
    // The arguments are flag, word and number. The flag becomes a sprite tag in gamerTag and is
    // left out of plainGamerTag. A number of 0 means none, so the later Build(9, "Rex", 0) ends in
    // "Rex" and not "Rex0".
    tag->Build(0, "Ace", 7);
    EXPECT_EQ(tag->gamerTag, "<sprite=0>Ace7");
    EXPECT_EQ(tag->plainGamerTag, "Ace7");
    auto spans = eng::parseRichText(tag->text->text, true);
    ASSERT_EQ(spans.size(), 2u);
    EXPECT_EQ(spans[0].kind, eng::TextSpan::Kind::Sprite);
    // Follows the parsed tag to its sprite and compares that with the library's picture, which
    // ties sprite 0 to flag_0.svg.
    EXPECT_EQ(eng::RichTextSprites::find(spans[0].sheet, spans[0].index),
              eng::SpriteLibrary::shared().get("art/ui/flags/flag_0.svg"));
    EXPECT_EQ(spans[1].text, "Ace7");
    tag->Build(9, "Rex", 0);
    EXPECT_EQ(tag->gamerTag, "<sprite=9>Rex");
}

TEST_F(ServicesTest, GamerTagsDrawTheirFlagWordAndNumberWithTheStatedChances) {
    // Drawing a tag needs no scene, so the component is used here without a game object.
    GamerTagManager tag;
    const std::set<std::string> words(tag.words.begin(), tag.words.end());
    EXPECT_EQ(tag.words.size(), 64u);
    EXPECT_LT(words.size(), 64u) << "some nicknames come twice";
    // With 4000 draws the standard deviation of either share is below 0.008, so the 0.03 margins
    // are about four deviations wide and a failure by chance is rare.
    const int n = 4000;
    int flagZero = 0, numbered = 0;
    for (int i = 0; i < n; ++i) {
        tag.Generate();
        ASSERT_GE(tag.flagIndex, 0);
        ASSERT_LT(tag.flagIndex, 10);
        flagZero += tag.flagIndex == 0;
        const std::string& plain = tag.plainGamerTag;
        // The first digit parts the word from the number. Without one this is npos, and substr(0,
        // npos) gives the whole text. It relies on the words holding no digits.
        const auto digits = plain.find_first_of("0123456789");
        ASSERT_TRUE(words.count(plain.substr(0, digits))) << plain;
        if (digits != std::string::npos) {
            ++numbered;
            const int number = std::stoi(plain.substr(digits));
            ASSERT_TRUE(number >= 1 && number <= 99) << plain;
        }
    }
    // Flag 0: 39 in 100, plus a tenth of the other 61. A number: 29 in 99.
    EXPECT_NEAR(flagZero / double(n), 0.39 + 0.061, 0.03);
    EXPECT_NEAR(numbered / double(n), 29.0 / 99, 0.03);
}

TEST_F(ServicesTest, AGamerTagFacesTheCameraAndFadesBetweenSixAndSevenUnits) {
    struct Case {
        float distance, alpha;
    };
    for (const Case& c : {Case{1, 1}, Case{3, 1}, Case{5.5f, 1}, Case{6, 1}, Case{6.25f, 0.75f},
                          Case{7, 0}, Case{9, 0}}) {
        // Within the fade the alpha is 7 less the distance, so 6.25 gives 0.75. The clamp brings
        // results outside 0 to 1 back to the ends.
        EXPECT_FLOAT_EQ(std::clamp(GamerTagManager::AlphaAt(c.distance), 0.0f, 1.0f), c.alpha)
            << c.distance;
    }
    GamerTagManager* tag = nullptr;
    eng::Camera* camera = nullptr;
    t.engine().loadScene([&](eng::Scene& s) {
        auto& view = s.createObject("Camera");
        camera = &view.addComponent<eng::Camera>();
        camera->makeMain();
        view.transform().setPosition({0, 2, -6.5f});
        view.transform().setEulerAngles({20, 0, 0});
        tag = s.instantiate(*GamerTagManager::Template()).getComponent<GamerTagManager>();
    });
    t.frame();
    // The tag takes the camera's own direction instead of turning towards its position. The 20
    // degree tilt makes the y part differ from zero, so it is tested as well.
    const eng::Vec3 forward = tag->transform().forward();
    const eng::Vec3 cameraForward = camera->transform().forward();
    EXPECT_NEAR(forward.x, cameraForward.x, 1e-4);
    EXPECT_NEAR(forward.y, cameraForward.y, 1e-4);
    EXPECT_NEAR(forward.z, cameraForward.z, 1e-4);
    // The camera is 2 up and 6.5 back: the square root of 4 + 42.25 is about 6.80, which leaves an
    // alpha of about 0.2, inside the fade.
    EXPECT_NEAR(tag->text->color.a, 4 - (std::sqrt(4 + 42.25f) - 3), 1e-4) << "6.8 units away";
}
