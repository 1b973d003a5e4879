/*
 * Builds the dialog in which the player rates the game with a row of stars or declines with "Not
 * now". The builder only makes the controls and hands references to them, together with the filled
 * and empty star sprites, to the StoreReviewDialog component on the dialog's root. That component
 * is what gives the presses their meaning, since no click handler is attached here.
 */
#include "app/scene/ServicesScene.h"
#include "app/scene/UiBuild.h"
#include "engine/render/SpriteLibrary.h"
#include "services/StoreReviewDialog.h"
#include "ui/Popup.h"

namespace smokestack::scene {

namespace {
constexpr int REVIEW_ORDER = 30;  // over the game's own dialogs, as the store's would be
constexpr float STAR_SIZE = 130;
constexpr float STAR_GAP = 12;
}  // namespace

void buildStoreReviewDialog(eng::Scene& scene) {
    eng::GameObject& canvas = overlayCanvas(scene, "StoreReviewCanvas", REVIEW_ORDER);
    Dialog d = dialog(canvas, "StoreReviewDialog", "Rate the game", {880, 700});
    eng::GameObject& p = *d.panel;
    eng::Label& message = inkLabel(p, "Message", "Enjoying Smokestack? Tap a star to rate it.", 44,
                                   {0, 130}, {720, 130});
    message.wrap = true;

    auto& review = d.root->addComponent<StoreReviewDialog>();
    review.popup = eng::Ref<Popup>(d.popup);
    review.starOn = eng::SpriteLibrary::shared().get("art/ui/star_filled.svg");
    review.starOff = eng::SpriteLibrary::shared().get("art/ui/star_empty.svg");
    auto& row = element(p, "Stars", Anchor::center(), {0, -10},
                        {StoreReviewDialog::STARS * (STAR_SIZE + STAR_GAP), STAR_SIZE});
    for (int i = 0; i < StoreReviewDialog::STARS; ++i) {
        // Centres the row on x = 0, each star 130 + 12 = 142 from the next. With five stars, for
        // example, the first would be at -2 * 142 = -284 and the last at 284. Dividing by 2.0f
        // keeps the half step that an even count needs.
        const float x = (i - (StoreReviewDialog::STARS - 1) / 2.0f) * (STAR_SIZE + STAR_GAP);
        eng::Button& star =
            button(row.gameObject(), "Star" + std::to_string(i + 1), "art/ui/star_empty.svg",
                   Anchor::center(), {x, 0}, {STAR_SIZE, STAR_SIZE});
        // button() sets the grey button as the disabled sprite; a star must not turn into that
        // picture.
        star.disabledSprite = nullptr;
        // button() turns preserveAspect off for its background. It also adds the Image, so the
        // component is there to be fetched.
        star.gameObject().getComponent<eng::Image>()->preserveAspect = true;
        review.stars[i] = eng::Ref<eng::Button>(star);
    }
    // Its middle is 350 - 70 - 65 = 215 below the centre of the 700 high panel, the same height at
    // which the thanks label is placed. Move both together.
    eng::Button& notNow =
        button(p, "NotNow", "art/ui/button_blue.svg", Anchor::bottom(), {0, 70}, {460, 130});
    label(notNow.gameObject(), "Label", "Not now", 54, Anchor::stretch(), {0, 0}, {-40, -20});
    review.notNow = eng::Ref<eng::Button>(notNow);
    // In the place of "Not now" once a star is chosen.
    eng::Label& thanks = inkLabel(p, "Thanks", "Thank you!", 60, {0, -215}, {600, 110});
    thanks.gameObject().setActive(false);
    review.thanks = eng::Ref<eng::GameObject>(thanks.gameObject());
}

}  // namespace smokestack::scene
