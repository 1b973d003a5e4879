/*
 * Builds the spin wheel and the free gift overlay from the content's settings. The wheel's popup
 * gets its rewards, rotation settings and segments here, and its spin button gets the spin effect;
 * a small caption component polls the popup, the cooldown and the video state to tell the player
 * what to expect. The cooldown object is shared by the settings, the caption and the idle manager,
 * so they work with the same wait. Without wheel settings both the popup and its HUD button are
 * left out, while the gift is built either way, with a default reward if need be.
 */
#include "app/scene/WheelScreens.h"

#include <memory>
#include <string>

#include "app/scene/UiBuild.h"
#include "core/GameHooks.h"
#include "core/IdleManager.h"
#include "core/SoundCues.h"
#include "engine/content/Content.h"
#include "economy/NumberFormatter.h"
#include "effects/buttons/EffectApplyButtonView.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "rewards/FreeGift.h"
#include "rewards/SpinWheelButton.h"
#include "rewards/SpinWheelItem.h"
#include "rewards/SpinWheelPopup.h"
#include "rewards/SpinWheelSettings.h"
#include "services/AdvertisingManager.h"
#include "services/AnalyticManager.h"
#include "ui/Popup.h"
#include "values/TemporaryValue.h"

namespace smokestack::scene {

namespace {

constexpr const char* kWheel = "SpinWheelData";
constexpr const char* kGift = "FreeGift";
constexpr int kWheelOrder = 12;  // with the shop: over the world's dialogs
constexpr int kGiftOrder = 30;   // over every dialog, under the touch layer
constexpr eng::Vec2 kPanelSize{960, 1500};
constexpr float kWheelSize = 800;
constexpr eng::Vec2 kWheelAt{0, 90};
// On a wheel of radius 400 the 110 high icon covers 215 to 325 from the centre and the 64 high
// amount covers 153 to 217. The two just touch, so change these radii together with the sizes in
// segment().
constexpr float kIconRadius = 270;  // from the wheel's centre, in wheel units
constexpr float kLabelRadius = 185;
// Seconds between two changes of the caption, so the text is not rebuilt on each frame.
constexpr float kCaptionRefresh = 0.25f;

// The line under the spin button: the wait until the next spin, or what a spin takes.
class SpinCaption : public eng::Component {
public:
    eng::Ref<eng::Label> text;
    // May be empty: the caption then takes the wait as 0 and goes straight to the video state.
    std::shared_ptr<TemporaryValue> cooldown;

    // The order of the tests matters: a running spin hides the wait, and a wait hides the video
    // state. Were the cooldown tested first, a wait that starts during a spin would replace the
    // good-luck line.
    void Update() override {
        // Unscaled time keeps the caption going when the game's time is slowed or stopped.
        const float now = eng::time().unscaledTime();
        if (now < nextRefresh_) return;
        // Counted from the current time and not from the missed mark, so a long frame brings no
        // burst of refreshes: a refresh at 10.27 sets the next one to 10.52.
        nextRefresh_ = now + kCaptionRefresh;
        eng::Label* l = text.get();
        if (!l) return;
        const double wait = cooldown ? cooldown->duration() : 0;
        const SpinWheelPopup* wheel = SpinWheelPopup::instance();
        const AdvertisingManager* ads = AdvertisingManager::instance();
        if (wheel && wheel->isSpinning())
            l->setText("Good luck!");
        else if (wait > 0)
            l->setText("Next spin in " + NumberFormatter::Format(wait, NumberFormat::Time));
        else if (ads && ads->isRVReady())
            l->setText("Watch a video for a free spin");
        else
            l->setText("No video right now: try again soon");
    }

private:
    float nextRefresh_ = 0;
};

// One segment: its icon near the rim and its amount under it, turned to face outwards.
SpinWheelItem& segment(eng::GameObject& wheel, int index, float angle) {
    auto& rt = element(wheel, "Segment" + std::to_string(index), Anchor::center(), {0, 0},
                       {kWheelSize, kWheelSize});
    // The segment is a square as large as the wheel and shares its centre, so turning it carries
    // the icon round the rim. With 8 rewards, segment 2 is turned by 90 degrees and its icon ends
    // 270 units beside the centre instead of above it.
    rt.transform().setLocalEulerAngles({0, 0, angle});
    auto& item = rt.gameObject().addComponent<SpinWheelItem>();
    eng::Image& icon =
        image(rt.gameObject(), "Icon", "", Anchor::center(), {0, kIconRadius}, {110, 110});
    eng::Label& amount =
        label(rt.gameObject(), "Amount", "", 50, Anchor::center(), {0, kLabelRadius}, {190, 64});
    amount.autoSize = true;
    amount.fontSizeMin = 30;
    amount.outline = 5;
    // The icon and the amount are still empty here; the item gets references to them so that they
    // can be filled in later.
    item.iconImg = eng::Ref<eng::Image>(&icon);
    item.amountLbl = IText(&amount, nullptr);
    return item;
}

void buildWheelPopup(eng::Scene& scene, const SpinWheelSettings& settings) {
    eng::GameObject& canvas = overlayCanvas(scene, "WheelCanvas", kWheelOrder);
    Dialog d = dialog(canvas, "SpinWheelPopup", "Lucky Wheel", kPanelSize);
    eng::GameObject& panel = *d.panel;
    eng::Image& face =
        image(panel, "Wheel", settings.face, Anchor::center(), kWheelAt, {kWheelSize, kWheelSize});
    auto& popup = d.root->addComponent<SpinWheelPopup>();
    popup.rewards = settings.rewards;
    popup.minRotation = settings.minRotation;
    popup.maxRotation = settings.maxRotation;
    popup.rotationSpeed = settings.rotationSpeed;
    popup.popup = eng::Ref<Popup>(d.popup);
    // The face is what turns. The segments are its children and go round with it.
    popup.wheel = eng::Ref<eng::GameObject>(&face.gameObject());
    // The segments share the circle evenly: 8 rewards give 45 degrees each. The loop adds the
    // items in the order of the rewards, so items[i] belongs to rewards[i], and that pairing has
    // to stay.
    const float angle = 360.0f / static_cast<float>(settings.rewards.size());
    for (std::size_t i = 0; i < settings.rewards.size(); ++i)
        popup.items.emplace_back(
            &segment(face.gameObject(), static_cast<int>(i), angle * static_cast<float>(i)));
    // The pointer hangs on the panel and not on the face, so it stands still while the wheel
    // turns. Its centre is at 90 + 400 - 10 = 480, just inside the top of the rim.
    if (!settings.pointer.empty())
        image(panel, "Pointer", settings.pointer, Anchor::center(),
              {kWheelAt.x, kWheelAt.y + kWheelSize / 2 - 10}, {96, 128});

    eng::Button& spin =
        button(panel, "Spin", "art/ui/button_green.svg", Anchor::bottom(), {0, 150}, {520, 140});
    eng::Label& spinText = label(spin.gameObject(), "Label", "<sprite=2> Spin", 60,
                                 Anchor::stretch(), {0, 2}, {-40, -20});
    spinText.rich = true;
    spinText.outline = 4;
    auto& apply = spin.gameObject().addComponent<EffectApplyButtonView>();
    apply.effect = settings.spinEffect;
    apply.appliedSound = sound_cues::TAP;
    // The popup needs the button's effect view, not the plain button, so this line has to follow
    // the creation of the view.
    popup.spinButton = eng::Ref<EffectApplyButtonView>(&apply);

    // The height works out at -750 + 80 = -670 from the panel's centre. The 56 high line then
    // covers 52 to 108 above the bottom edge, clear of the spin button that starts at 150.
    eng::Label& caption =
        inkLabel(panel, "Caption", "", 36, {0, -kPanelSize.y / 2 + 80}, {kPanelSize.x - 120, 56});
    caption.autoSize = true;
    caption.fontSizeMin = 24;
    auto& captionView = caption.gameObject().addComponent<SpinCaption>();
    captionView.text = eng::Ref<eng::Label>(&caption);
    captionView.cooldown = settings.cooldown;
    // The wait between spins runs in play and while the game is away.
    if (settings.cooldown)
        if (IdleManager* idle = IdleManager::instance())
            idle->AddUpdateable(UpdateableRef(settings.cooldown));
}

// The wheel's button on the HUD's left column, above the shop's.
void buildWheelButton(eng::Scene& scene) {
    eng::GameObject* hud = scene.findObject("Canvas/HUD");
    if (!hud) {
        eng::log::error("No HUD: the spin wheel has no button");
        return;
    }
    // The zero anchors measure from the lower left corner, so the button keeps its distance from
    // the bottom on screens of other heights.
    eng::Button& b =
        button(*hud, "SpinWheelButton", "", Anchor{{0, 0}, {0, 0}, {0, 0}}, {25, 810}, {160, 160});
    image(b.gameObject(), "Icon", "art/ui/wheel.svg", Anchor::stretch(), {0, 0}, {0, 0});
    b.gameObject().addComponent<SpinWheelButton>();
}

// Builds the overlay in its resting state: the root stays active with a clear background and only
// the container is switched off.
void buildFreeGift(eng::Scene& scene, int reward) {
    eng::GameObject& canvas = overlayCanvas(scene, "GiftCanvas", kGiftOrder);
    auto& root = stretched(canvas, "FreeGift");
    auto& dim = root.gameObject().addComponent<eng::Image>();
    dim.color = palette::kMask.withAlpha(0);
    // The background covers the whole screen, so it must let taps through to the game while no
    // gift is shown.
    dim.raycastTarget = false;

    auto& container =
        element(root.gameObject(), "Container", Anchor::center(), {0, 0}, {900, 1200});
    eng::Label& title = label(container.gameObject(), "Title", "A gift for you!", 80,
                              Anchor::center(), {0, 470}, {880, 110});
    title.color = palette::kGold;
    title.outline = 6;
    eng::Image& glow = image(container.gameObject(), "Glow", "art/ui/glow.svg", Anchor::center(),
                             {0, -80}, {320, 320});
    // The gem and its glow are made before the box and so lie behind it. The box covers -270 to
    // 150 in height, the glow -240 to 80 and the gem -180 to 20, which hides both until they or
    // the box move.
    eng::Image& gem = image(container.gameObject(), "Gem", "art/ui/diamond.svg", Anchor::center(),
                            {0, -80}, {200, 200});
    // A child of the gem, so the amount travels with it.
    eng::Label& amount =
        label(gem.gameObject(), "Reward", "", 72, Anchor::center(), {250, 0}, {200, 100});
    amount.rich = true;
    amount.color = palette::kGold;
    amount.outline = 6;
    eng::Image& box = image(container.gameObject(), "Box", "art/ui/gift_box.svg", Anchor::center(),
                            {0, -60}, {420, 420});
    // A child of the box, so it follows the box but can also be moved on its own. Its centre is at
    // -60 + 160 = 100 in the container.
    eng::Image& lid = image(box.gameObject(), "Lid", "art/ui/gift_lid.svg", Anchor::center(),
                            {0, 160}, {440, 275});
    eng::Button& collect = button(container.gameObject(), "Collect", "art/ui/button_green.svg",
                                  Anchor::bottom(), {0, 40}, {520, 140});
    eng::Label& collectText =
        label(collect.gameObject(), "Label", "Open", 60, Anchor::stretch(), {0, 2}, {-40, -20});
    collectText.outline = 4;
    container.gameObject().setActive(false);

    // The component goes on the root and not on the container, since it has to stay alive while
    // the container is off.
    auto& gift = root.gameObject().addComponent<FreeGift>();
    gift.container = eng::Ref<eng::GameObject>(&container.gameObject());
    gift.button = eng::Ref<eng::GameObject>(&collect.gameObject());
    gift.bg = eng::Ref<eng::Image>(&dim);
    gift.glow = eng::Ref<eng::RectTransform>(&eng::RectTransform::ensure(glow.gameObject()));
    gift.gem = eng::Ref<eng::RectTransform>(&eng::RectTransform::ensure(gem.gameObject()));
    gift.boxTop = eng::Ref<eng::Image>(&lid);
    gift.box = eng::Ref<eng::Image>(&box);
    gift.reward = reward;
    gift.gemRewardTxt = eng::Ref<eng::Label>(&amount);
    // Handed over as a function, so the review is asked for when the gift calls it and not while
    // the scene is built.
    gift.reviewRequest = [] { AnalyticManager::askReview(); };
    // The handler keeps a reference and looks the gift up at each tap, so a tap after the gift is
    // gone does nothing.
    eng::Ref<FreeGift> giftRef(&gift);
    collect.onClick.add([giftRef] {
        if (FreeGift* g = giftRef.get()) g->Collect();
    });
}

}  // namespace

void buildWheelScreens(eng::Scene& scene, const content::Content& content) {
    // The popup and its button are made or left out together, so there is no button without a
    // wheel behind it.
    if (auto wheel = content.get<SpinWheelSettings>(kWheel)) {
        buildWheelPopup(scene, *wheel);
        buildWheelButton(scene);
    } else {
        eng::log::errorf("No SpinWheelSettings '{0}': the game has no spin wheel", kWheel);
    }
    auto gift = content.get<FreeGiftSettings>(kGift);
    if (!gift) eng::log::errorf("No FreeGiftSettings '{0}': the gift gives the default", kGift);
    buildFreeGift(scene, gift ? gift->reward : FreeGift::DEFAULT_REWARD);
}

}  // namespace smokestack::scene
