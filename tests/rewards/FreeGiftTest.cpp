/*
 * Plays whole launches of a game with a one-time gift of diamonds that steps in front of the
 * review request. Each launch builds an engine on a given directory, so launches that share a
 * directory share what was saved. A review request shows the gift while it is uncollected;
 * collecting sets the saved flag and pays at once, then an animation runs, and the review follows
 * when the overlay closes. Event names and review requests are gathered per launch, so their
 * counts start afresh each time.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/GameHooks.h"
#include "economy/Consumable.h"
#include "economy/ResourcesManager.h"
#include "engine/PrefsStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "persistence/DataManager.h"
#include "persistence/Keys.h"
#include "rewards/FreeGift.h"
#include "services/AnalyticManager.h"
#include "support/TestEngine.h"

using namespace smokestack;
using testing_support::ScratchDir;
using testing_support::TestEngine;

namespace {

// One launch of a game with the diamonds, the gift overlay and its parts; the analytics events
// and the review requests that follow the gift are counted.
struct Launch {
    TestEngine t;
    std::shared_ptr<Consumable> diamonds = std::make_shared<Consumable>();
    FreeGift* gift = nullptr;
    eng::Image* bg = nullptr;
    std::vector<std::string> events;
    int reviews = 0;

    explicit Launch(const ScratchDir& dir) : t(dir.path()) {
        diamonds->name = diamonds->key = "Diamonds";
        WorldHooks::logEvent = [this](const std::string& name,
                                      const std::vector<AnalyticsParameter>& params) {
            // Marking events that carry parameters lets a plain "FreeGift" in the list prove that
            // the event was sent without any.
            events.push_back(name + (params.empty() ? "" : " with parameters"));
        };
        t.engine().loadScene([this](eng::Scene& s) {
            auto& resources = s.createObject("Resources").addComponent<ResourcesManager>();
            resources.money = std::make_shared<Consumable>();
            resources.diamonds = diamonds;
            auto& root = s.createObject("FreeGift");
            bg = &root.addComponent<eng::Image>();
            // The dim starts fully transparent, so the later alpha of 0.8 must come from the
            // gift's own fade.
            bg->color = bg->color.withAlpha(0);
            auto& container = s.createObject("Container", &root);
            auto& button = s.createObject("Collect", &container);
            auto& gem = eng::RectTransform::create(s, "Gem", &container);
            auto& glow = eng::RectTransform::create(s, "Glow", &container);
            auto& box = s.createObject("Box", &container).addComponent<eng::Image>();
            auto& lid = s.createObject("Lid", &box.gameObject()).addComponent<eng::Image>();
            auto& text = s.createObject("Reward", &gem.gameObject()).addComponent<eng::Label>();
            container.setActive(false);
            root.setActive(false);  // the parts are in place before the gift wakes
            gift = &root.addComponent<FreeGift>();
            gift->container = eng::Ref<eng::GameObject>(&container);
            gift->button = eng::Ref<eng::GameObject>(&button);
            gift->bg = eng::Ref<eng::Image>(bg);
            gift->gem = eng::Ref<eng::RectTransform>(&gem);
            gift->glow = eng::Ref<eng::RectTransform>(&glow);
            gift->box = eng::Ref<eng::Image>(&box);
            gift->boxTop = eng::Ref<eng::Image>(&lid);
            gift->gemRewardTxt = eng::Ref<eng::Label>(&text);
            // Replaces the real review with a counter, which shows both whether and when the gift
            // lets it go ahead.
            gift->reviewRequest = [this] { ++reviews; };
            root.setActive(true);
        });
        t.frame();
    }
    ~Launch() {
        // Quitting comes first, while the hooks and the members they capture still exist. The
        // static hooks are then cleared, so that the next launch or test does not call into this
        // one.
        t.engine().quit();
        WorldHooks::logEvent = nullptr;
        GameHooks::showFreeGift = nullptr;
        DataManager::ResetStatics();  // the review request marks the save record
    }
    // Adding a half before the cast rounds to the nearest frame, so 1.1 s is 66 frames even if the
    // product falls slightly short.
    void seconds(double s) { t.frames(static_cast<int>(s * 60 + 0.5)); }
    bool buttonShown() const { return gift->button->activeSelf(); }
};

TEST(FreeGift, TheFirstReviewRequestShowsTheGiftWhichPaysOnceAndThenLetsTheReviewGoAhead) {
    ScratchDir dir;
    Launch game(dir);
    ASSERT_TRUE(GameHooks::showFreeGift) << "the gift offers itself to the review request";
    AnalyticManager::askReview();
    EXPECT_TRUE(game.gift->isShowing());
    EXPECT_FALSE(game.buttonShown());
    EXPECT_FALSE(game.bg->raycastTarget);
    game.seconds(1.1);
    EXPECT_FALSE(game.bg->raycastTarget) << "the game stays touchable while the dim fades in";
    // At 1.5 s in total the fade is over: the dim now blocks touches to the game, and the collect
    // button has appeared.
    game.seconds(0.4);
    EXPECT_TRUE(game.bg->raycastTarget);
    EXPECT_NEAR(game.bg->color.a, 0.8f, 1e-4);
    EXPECT_TRUE(game.buttonShown());
    EXPECT_EQ(game.gift->gemRewardTxt->text, "x20");

    game.gift->Collect();
    // The first call already spent the gift, so this one must neither pay nor log again; the
    // balance of 20 and the single event confirm it.
    game.gift->Collect();  // a second press in the same frame
    EXPECT_TRUE(game.t.engine().prefs().hasKey(keys::kFreeGift));
    EXPECT_EQ(game.diamonds->value(), 20) << "paid with the flag, before the animation";
    EXPECT_EQ(game.events, std::vector<std::string>{"FreeGift"});
    EXPECT_FALSE(game.buttonShown());
    game.seconds(3.5);
    EXPECT_EQ(game.reviews, 0) << "the review waits for the overlay to close";
    // The closing falls between 3.5 s and 4 s after collecting, and the review is requested then,
    // not at the press.
    game.seconds(0.5);
    EXPECT_FALSE(game.gift->container->activeSelf());
    EXPECT_FALSE(game.bg->raycastTarget);
    EXPECT_EQ(game.reviews, 1);
    EXPECT_FALSE(game.gift->isShowing());
    EXPECT_EQ(game.diamonds->value(), 20);
    // The shown balance has caught up with the real one, which was raised at the press.
    EXPECT_EQ(game.diamonds->displayValue(), 20);

    // Collected: the next request goes to the review, not the gift.
    AnalyticManager::askReview();
    EXPECT_FALSE(game.gift->isShowing());
}

TEST(FreeGift, ItIsPaidOnceAcrossLaunchesAndStaysOnOfferUntilCollected) {
    ScratchDir dir;
    {
        Launch game(dir);
        AnalyticManager::askReview();
        // Leaving the scope destroys the launch, which quits the engine. Showing the gift must not
        // mark it as collected.
        game.seconds(2);  // shown, never collected: the app is closed
    }
    {
        Launch game(dir);
        EXPECT_FALSE(FreeGift::Collected());
        AnalyticManager::askReview();
        ASSERT_TRUE(game.gift->isShowing()) << "still on offer";
        game.seconds(2);
        game.gift->Collect();
        // Only 12 frames of an animation of more than 3.5 s have run, so the payment must already
        // be safe in the saved data.
        game.seconds(0.2);  // quit while the lid lifts, before the gem has landed
    }
    Launch game(dir);
    EXPECT_TRUE(FreeGift::Collected());
    // A balance of 20, neither 0 nor 40, shows that the interrupted collection was kept and not
    // paid again on the next launch.
    EXPECT_EQ(game.diamonds->value(), 20);
    AnalyticManager::askReview();
    EXPECT_FALSE(game.gift->isShowing());
    game.gift->Collect();  // nothing on show: nothing to collect
    EXPECT_EQ(game.diamonds->value(), 20);
    // The list belongs to this third launch alone, so being empty means that its refused Collect
    // logged nothing.
    EXPECT_TRUE(game.events.empty());
}

}  // namespace
