/*
 * Builds the rewarded-video part of a scene through two entry points. buildVideoRecords creates
 * the two record objects and sets a hook that loads them when it is called. buildVideos installs
 * the video hooks, fetches the offers from the content, hands their timers to the idle manager,
 * then builds a popup with a card for each offer and a HUD button for that popup. A card's button
 * carries the offer's effect and a grey cover for the time when no video is ready. The HUD has to
 * be in the scene before buildVideos runs, or the popup is left without its button.
 */
#include "app/scene/VideosScene.h"

#include "app/scene/UiBuild.h"
#include "core/GameHooks.h"
#include "core/IdleManager.h"
#include "core/SoundCues.h"
#include "engine/content/Content.h"
#include "effects/buttons/EffectApplyButtonView.h"
#include "engine/Log.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/LayoutGroup.h"
#include "rewards/RVBoostOffers.h"
#include "rewards/RVBoostPopup.h"
#include "rewards/RVBoostPopupButton.h"
#include "rewards/RVButton.h"
#include "rewards/RewardVideos.h"
#include "ui/Popup.h"
#include "values/TemporaryValue.h"
#include "world/AgeWorkersData.h"
#include "world/FactoriesRVData.h"
#include "world/controls/NewRVFloor.h"

namespace smokestack::scene {

namespace {

constexpr const char* kOffers = "VideoBoosts";
constexpr int kVideoOrder = 12;  // with the shop: over the world's dialogs
constexpr float kCardWidth = 880;
constexpr float kCardHeight = 230;

// A grey "Loading" face over a video button while no video is ready.
void loadingCover(eng::Button& watch) {
    eng::Image& cover = image(watch.gameObject(), "Loading", "art/ui/button_grey.svg",
                              Anchor::stretch(), {0, 0}, {0, 0});
    image(cover.gameObject(), "Clock", "art/ui/clock.svg", Anchor::left(), {22, 0}, {64, 64});
    eng::Label& text =
        label(cover.gameObject(), "Label", "Loading", 36, Anchor::stretch(), {36, 2}, {-100, -20});
    text.autoSize = true;
    text.fontSizeMin = 22;
    // The component sits on the button itself and gets both the button and its cover, so it can
    // switch between them; nothing in this function shows or hides the cover.
    auto& state = watch.gameObject().addComponent<RVButton>();
    state.watchRvButton = eng::Ref<eng::Button>(&watch);
    state.loading = eng::Ref<eng::GameObject>(&cover.gameObject());
}

// One offer: icon, title and caption at the left, the watch button at the right.
void offerCard(eng::GameObject& list, const RVBoostOffers::Offer& offer, int index) {
    auto& card = eng::RectTransform::create(list.scene(), "Offer" + std::to_string(index), &list);
    card.setSizeDelta({kCardWidth, kCardHeight});
    auto& back = card.gameObject().addComponent<eng::Image>();
    back.sprite = eng::SpriteLibrary::shared().get("art/ui/panel.svg");
    back.type = eng::ImageType::Sliced;
    back.sliceBorder = {64, 64, 64, 64};
    back.sliceScale = 0.5f;
    back.color = palette::kCream;
    image(card.gameObject(), "Icon", offer.icon, Anchor::left(), {30, 0}, {130, 130});
    // Counted from the card's left edge, the icon covers 30 to 160 and both texts 185 to 575. The
    // button starts at 880 - 24 - 260 = 596, so a text more than 21 wider runs under it.
    eng::Label& title =
        label(card.gameObject(), "Title", offer.title, 46, Anchor::left(), {185, 36}, {390, 64});
    title.align = eng::TextAlign::Left;
    title.color = palette::kInk;
    title.outline = 0;
    title.autoSize = true;
    title.fontSizeMin = 30;
    eng::Label& caption = label(card.gameObject(), "Caption", offer.caption, 30, Anchor::left(),
                                {185, -34}, {390, 76});
    caption.align = eng::TextAlign::Left;
    caption.color = palette::kInk;
    caption.outline = 0;
    caption.wrap = true;
    caption.autoSize = true;
    caption.fontSizeMin = 22;
    eng::Button& watch = button(card.gameObject(), "Watch", "art/ui/button_purple.svg",
                                Anchor::right(), {-24, 0}, {260, 120});
    eng::Label& text = label(watch.gameObject(), "Label", "<sprite=2> Watch", 44, Anchor::stretch(),
                             {0, 2}, {-30, -20});
    text.rich = true;
    text.autoSize = true;
    text.fontSizeMin = 28;
    auto& apply = watch.gameObject().addComponent<EffectApplyButtonView>();
    // No click handler is added here: the view component holds the effect to apply and the sound
    // that goes with it.
    apply.effect = offer.effect;
    apply.appliedSound = sound_cues::BUY;
    // Comes after the label is made, so that the cover is the later child and lies over the text.
    loadingCover(watch);
}

void buildPopup(eng::Scene& scene, const RVBoostOffers& offers) {
    eng::GameObject& canvas = overlayCanvas(scene, "VideoCanvas", kVideoOrder);
    // Room for the cards plus 300 for the rest. Three offers give 300 + 3 * 250 = 1050; the list
    // starts 220 down and takes 3 * 230 + 2 * 20 = 730, which leaves 100 free at the bottom. The
    // free 100 is the same for other numbers of offers.
    const float height = 300 + offers.offers.size() * (kCardHeight + 20);
    Dialog d = dialog(canvas, "RVBoostPopup", "Video Boosts", {960, height});
    inkLabel(*d.panel, "Caption", "Watch a short video for a reward", 34, {0, height / 2 - 170},
             {820, 50});
    auto& list = element(*d.panel, "Offers", Anchor::top(), {0, -220}, {kCardWidth, 0});
    // With the pivot on its top edge the list grows downwards from the caption as the fitter sets
    // its height, which starts at 0.
    list.setPivot({0.5f, 1});
    auto& layout = list.gameObject().addComponent<eng::VerticalLayoutGroup>();
    layout.spacing = 20;
    layout.childAlignment = eng::ChildAlignment::UpperCenter;
    list.gameObject().addComponent<eng::ContentSizeFitter>().verticalFit =
        eng::FitMode::PreferredSize;
    for (std::size_t i = 0; i < offers.offers.size(); ++i)
        offerCard(list.gameObject(), offers.offers[i], static_cast<int>(i));
    d.root->addComponent<RVBoostPopup>().popup = eng::Ref<Popup>(d.popup);
}

// The popup's button on the HUD, under the settings button.
void buildButton(eng::Scene& scene) {
    // The lookup goes in two steps so that a missing canvas and a missing HUD end in the same
    // error.
    eng::GameObject* canvas = scene.findObject("Canvas");
    eng::GameObject* hud = canvas ? canvas->find("HUD") : nullptr;
    if (!hud) {
        eng::log::error("No HUD: the video boosts have no button");
        return;
    }
    eng::Button& b =
        button(*hud, "VideoBoostButton", "", Anchor::topRight(), {-40, -265}, {150, 150});
    image(b.gameObject(), "Icon", "art/ui/video.svg", Anchor::stretch(), {0, 0}, {0, 0});
    b.gameObject().addComponent<RVBoostPopupButton>();
}

}  // namespace

void buildVideoRecords(eng::Scene& scene) {
    scene.createObject("AgeWorkersData").addComponent<AgeWorkersData>();
    scene.createObject("FactoriesRVData").addComponent<FactoriesRVData>();
    // The hook captures nothing and looks up both records when it is called, so a record that is
    // gone by then is skipped.
    GameHooks::loadWorkerRecords = [] {
        if (AgeWorkersData* workers = AgeWorkersData::instance()) workers->Load();
        if (FactoriesRVData* floors = FactoriesRVData::instance()) floors->Load();
    };
}

void buildVideos(eng::Scene& scene, const content::Content& content) {
    // Both installs come before the offers are looked up, so they take effect even when the offers
    // are missing.
    RewardVideos::Install();
    NewRVFloor::InstallHooks();
    auto offers = content.get<RVBoostOffers>(kOffers);
    if (!offers) {
        eng::log::errorf("No RVBoostOffers '{0}': the video boosts are not offered", kOffers);
        return;
    }
    // The idle manager is given shared pointers, so it owns the timers together with the offers.
    // Empty entries are skipped, and without an idle manager the popup is still built but the
    // timers are not registered here.
    if (IdleManager* idle = IdleManager::instance())
        for (const auto& timer : offers->timers)
            if (timer) idle->AddUpdateable(std::shared_ptr<IUpdateable>(timer));
    buildPopup(scene, *offers);
    buildButton(scene);
}

}  // namespace smokestack::scene
