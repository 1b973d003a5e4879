/*
 * Builds the missions part of the game from content: the manager, a popup on an overlay canvas of
 * its own and a button on the HUD. buildMissions is the way in, and it stops before creating
 * anything when the settings are missing. The helpers lay out objects and hand references to
 * components such as MissionButton and MissionsPopup, leaving the texts, counts and progress to
 * them. No card is placed here either, since the popup gets a template to make them from. The HUD
 * has to exist already, or the button is left out.
 */
#include "app/scene/MissionsScene.h"

#include <memory>
#include <string>

#include "app/scene/UiBuild.h"
#include "core/IdleManager.h"
#include "engine/content/Content.h"
#include "economy/NumberFormat.h"
#include "economy/views/ResourcesViewManager.h"
#include "effects/IEffect.h"
#include "engine/Log.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Slider.h"
#include "progression/MissionAccessors.h"
#include "progression/MissionButton.h"
#include "progression/MissionsManager.h"
#include "progression/MissionsPopup.h"
#include "progression/MissionsPopupButton.h"
#include "ui/Popup.h"
#include "ui/views/IValueValueTextView.h"
#include "values/Accessors.h"
#include "values/TemporaryValue.h"

namespace smokestack::scene {

namespace {

// Keys into the content. Only the settings are required: the build goes on when the gate, the
// cooldown or the view table is not found.
constexpr const char* kSettings = "Missions";
constexpr const char* kSkipGate = "SkipMissionsGate";
constexpr const char* kSkipCooldown = "MissionSkipCooldown";
constexpr const char* kViewSettings = "ResourceViewSettings";
// Under the HUD (5): the counters stay in sight over the popup's mask, so the diamonds of a claim
// are seen flying into theirs; the panel keeps clear of the HUD's top row and lot arrows.
constexpr int POPUP_ORDER = 4;
constexpr eng::Vec2 PANEL_SIZE{960, 1360};
constexpr eng::Vec2 PANEL_AT{0, -80};
constexpr eng::Vec2 CARD_SIZE{880, 300};
constexpr float CARD_SPACING = 28;
constexpr eng::Vec2 HUD_BUTTON_SIZE{150, 150};
const eng::Color kIncompleteTint = eng::Color::fromBytes(0xFF, 0xFF, 0xFF);
const eng::Color kCompleteTint = eng::Color::fromBytes(0xC9, 0xF2, 0xB4);

// The text starts empty and has to be set by whoever holds the label. The reference returned lets
// the caller go on with alignment, wrapping and size limits.
eng::Label& inkText(eng::GameObject& parent, const std::string& name, float size, Anchor anchor,
                    eng::Vec2 at, eng::Vec2 box) {
    eng::Label& l = label(parent, name, "", size, anchor, at, box);
    l.color = palette::kInk;
    l.outline = 0;
    return l;
}

// The progress bar along the card's bottom, with "current / target" on it while incomplete and
// "Complete!" once the target is reached.
void buildProgress(eng::GameObject& card, MissionButton& view) {
    // Placed from the card's bottom left corner, the bar ends at 220 + 400 = 620. The claim button
    // starts at 880 - 24 - 210 = 646, so widening either by more than 26 makes them overlap.
    auto& frame = element(card, "Progress", Anchor{{0, 0}, {0, 0}, {0, 0}}, {220, 40}, {400, 60});
    eng::Image& back = frame.gameObject().addComponent<eng::Image>();
    back.sprite = eng::SpriteLibrary::shared().get("art/ui/speed_bar_frame.svg");
    // The fill stretches over this inner box instead of the frame, so a full bar stays inside the
    // drawn border. With no size of its own the box is just the area between its anchors: 12 to
    // 388 of the frame's 400 across.
    auto& inner = element(frame.gameObject(), "Inner", Anchor::stretch(), {0, 0}, {0, 0});
    inner.setAnchors({0.03f, 0.18f}, {0.97f, 0.82f});
    auto& fill = element(inner.gameObject(), "Fill", Anchor::stretch(), {0, 0}, {0, 0});
    fill.gameObject().addComponent<eng::Image>().sprite =
        eng::SpriteLibrary::shared().get("art/ui/progress_fill.svg");
    auto& slider = frame.gameObject().addComponent<eng::Slider>();
    slider.setFillRect(&fill);
    view.progressBar = eng::Ref<eng::Slider>(&slider);

    eng::Label& amount =
        label(frame.gameObject(), "Amount", "", 32, Anchor::stretch(), {0, 0}, {-24, 0});
    // Long numbers shrink from 32 down to 20 to stay within the box, which is 24 narrower than the
    // frame.
    amount.autoSize = true;
    amount.fontSizeMin = 20;
    view.progressTxt = eng::Ref<eng::Label>(&amount);
    // This label and "Complete!" lie over each other in the same frame, so the view gets each
    // one's object and can show one in place of the other.
    view.nonCompleteGO = eng::Ref<eng::GameObject>(&amount.gameObject());
    eng::Label& done =
        label(frame.gameObject(), "Complete", "Complete!", 34, Anchor::stretch(), {0, 0}, {0, 0});
    done.color = palette::kGold;
    view.completeGO = eng::Ref<eng::GameObject>(&done.gameObject());
}

// One card: icon, title, description with the target, reward, progress and the claim button.
eng::PrefabPtr cardTemplate() {
    return eng::makePrefab("MissionButton", [](eng::GameObject& card) {
        auto& rt = eng::RectTransform::ensure(card);
        rt.setSizeDelta(CARD_SIZE);
        auto& view = card.addComponent<MissionButton>();
        eng::Image& bg = card.addComponent<eng::Image>();
        bg.sprite = eng::SpriteLibrary::shared().get("art/ui/card.svg");
        bg.type = eng::ImageType::Sliced;
        bg.sliceBorder = {40, 40, 40, 40};
        view.bgImg = eng::Ref<eng::Image>(&bg);
        view.nonCompleteColor = kIncompleteTint;
        view.completeColor = kCompleteTint;

        eng::Image& icon = image(card, "Icon", "", Anchor::left(), {30, 10}, {160, 160});
        view.iconImg = eng::Ref<eng::Image>(&icon);
        // The text column starts at 220, past the icon that ends at 30 + 160 = 190. It ends at
        // 640, just short of the reward, whose left edge is 880 - 24 - 200 = 656.
        eng::Label& title = inkText(card, "Title", 46, Anchor::topLeft(), {220, -24}, {420, 64});
        title.align = eng::TextAlign::Left;
        title.autoSize = true;
        title.fontSizeMin = 28;
        view.titleTxt = eng::Ref<eng::Label>(&title);
        eng::Label& text =
            inkText(card, "Description", 36, Anchor::topLeft(), {220, -92}, {420, 96});
        text.align = eng::TextAlign::Left;
        text.bold = false;
        text.wrap = true;
        text.autoSize = true;
        text.fontSizeMin = 22;
        view.descriptionTxt = eng::Ref<eng::Label>(&text);

        eng::Label& reward =
            label(card, "Reward", "", 52, Anchor::topRight(), {-24, -24}, {200, 80});
        reward.rich = true;
        reward.autoSize = true;
        reward.fontSizeMin = 24;
        view.rewardTxt = eng::Ref<eng::Label>(&reward);

        eng::Button& claim = button(card, "Collect", "art/ui/button_green.svg",
                                    Anchor{{1, 0}, {1, 0}, {1, 0}}, {-24, 30}, {210, 100});
        eng::Label& caption =
            label(claim.gameObject(), "Label", "Claim", 44, Anchor::stretch(), {0, 4}, {-20, -20});
        caption.outline = 4;
        view.collectButton = eng::Ref<eng::Button>(&claim);

        buildProgress(card, view);

        // A child of the claim button, so it moves and hides with it. It starts inactive, and no
        // card shows the hand until something turns it on.
        auto& hand = image(claim.gameObject(), "Finger", "art/world/finger.svg", Anchor::center(),
                           {40, -70}, {130, 130});
        hand.gameObject().setActive(false);
        view.finger = eng::Ref<eng::GameObject>(&hand.gameObject());
    });
}

// The skip-all button with the time left on its gate's cooldown under the caption.
void buildSkip(eng::GameObject& panel, MissionsPopup& popup, const content::Content& content) {
    eng::Button& skip =
        button(panel, "SkipAll", "art/ui/button_orange.svg", Anchor::bottom(), {0, 50}, {480, 140});
    // The caption sits high enough to leave the button's lower part to the time left.
    eng::Label& caption =
        label(skip.gameObject(), "Label", "Skip all", 46, Anchor::center(), {0, 22}, {420, 60});
    caption.outline = 4;
    popup.skipAllMissionsBtn = eng::Ref<eng::Button>(&skip);
    // Handed over without a check: the gate is optional, so the popup has to cope with a null one.
    popup.skipAllGate = content.get<IEffect>(kSkipGate);
    // With no cooldown in the content the button has its caption alone. The IdleManager must be
    // there before this runs, because the cooldown is registered with it only at this point.
    if (auto cooldown = content.get<TemporaryValue>(kSkipCooldown)) {
        eng::Label& wait =
            label(skip.gameObject(), "Wait", "", 28, Anchor::center(), {0, -30}, {400, 34});
        auto& view = wait.gameObject().addComponent<IValueValueTextView>();
        // The label reads the time left through a chain: the view asks the duration, which asks
        // the accessor for the cooldown. The accessor holds a plain pointer and does not keep the
        // cooldown alive, so its owner must outlast the label.
        auto remaining = std::make_shared<TemporaryValueDuration>();
        remaining->temporaryValue =
            std::make_shared<ConstantAccessor<TemporaryValue*>>(cooldown.get());
        view.value = remaining;
        view.format = NumberFormat::Time;
        view.updateDelay = 0.5f;
        // The cooldown runs in play and while the game is away.
        if (IdleManager* idle = IdleManager::instance())
            idle->AddUpdateable(UpdateableRef(cooldown));
    }
}

void buildPopup(eng::Scene& scene, const content::Content& content) {
    eng::GameObject& canvas = overlayCanvas(scene, "MissionsCanvas", POPUP_ORDER);
    Dialog d = dialog(canvas, "MissionsPopup", "Missions", PANEL_SIZE);
    eng::RectTransform::ensure(*d.panel).setAnchoredPosition(PANEL_AT);
    // Added before buildSkip is called, which writes the skip button and its gate into this
    // component.
    auto& popup = d.root->addComponent<MissionsPopup>();
    popup.popup = eng::Ref<Popup>(d.popup);
    popup.buttonTemplate = cardTemplate();

    // Room for three cards and the two gaps between them: 3 * 300 + 2 * 28 = 956. Starting 180
    // below the panel's top, the list ends at 1136 of 1360, and the skip button's top is at 1360 -
    // 50 - 140 = 1170. A fourth card would need a taller panel or smaller cards.
    const float height = 3 * CARD_SIZE.y + 2 * CARD_SPACING;
    auto& list = element(*d.panel, "Missions", Anchor::top(), {0, -180}, {CARD_SIZE.x, height});
    auto& layout = list.gameObject().addComponent<eng::VerticalLayoutGroup>();
    layout.spacing = CARD_SPACING;
    layout.childAlignment = eng::ChildAlignment::UpperCenter;
    popup.missionsContainer = eng::Ref<eng::GameObject>(&list.gameObject());
    buildSkip(*d.panel, popup, content);
}

// The HUD button under the money counter, with its pulsing marker (the number of missions to
// claim) and the tutorial's hand.
void buildButton(eng::Scene& scene) {
    // A missing HUD costs only the button, as the manager and the popup are built by then.
    eng::GameObject* hud = scene.findObject("Canvas/HUD");
    if (!hud) {
        eng::log::error("No HUD: the missions have no button");
        return;
    }
    eng::Button& open = button(*hud, "MissionsButton", "art/ui/hud_button.svg", Anchor::topLeft(),
                               {40, -190}, HUD_BUTTON_SIZE);
    open.disabledSprite = nullptr;
    image(open.gameObject(), "Icon", "art/ui/missions.svg", Anchor::center(), {0, 4}, {110, 110});
    // The positive offset pushes the badge 16 out over the button's top right corner on both axes,
    // so it covers less of the icon.
    auto& marker = image(open.gameObject(), "Notif", "art/ui/badge.svg", Anchor::topRight(),
                         {16, 16}, {64, 64});
    eng::Label& count =
        label(marker.gameObject(), "Count", "", 36, Anchor::stretch(), {0, 1}, {0, 0});
    auto& countView = count.gameObject().addComponent<IValueValueTextView>();
    countView.value = std::make_shared<ClaimableMissionsCount>();
    countView.updateDelay = 0.2f;
    auto& hand = image(open.gameObject(), "Finger", "art/world/finger.svg", Anchor::center(),
                       {50, -80}, {130, 130});
    hand.gameObject().setActive(false);

    auto& view = open.gameObject().addComponent<MissionsPopupButton>();
    view.button = eng::Ref<eng::Button>(&open);
    view.notif = eng::Ref<eng::GameObject>(&marker.gameObject());
    view.finger = eng::Ref<eng::GameObject>(&hand.gameObject());
}

}  // namespace

void buildMissions(eng::Scene& scene, const content::Content& content) {
    auto settings = content.get<MissionsSettings>(kSettings);
    if (!settings) {
        eng::log::errorf("No MissionsSettings '{0}': the game has no missions", kSettings);
        return;
    }
    // The reward texts take their resource's colour.
    if (!scene.findFirst<ResourcesViewManager>(true))
        if (auto table = content.get<ResourceViewSettingsTable>(kViewSettings))
            scene.createObject("ResourcesViewManager")
                .addComponent<ResourcesViewManager>()
                .settings = table->settings;
    // The manager comes before the popup and the button, which present its missions. A
    // ResourcesViewManager already in the scene is kept, and one is made above only if none is
    // found and the content has its table.
    scene.createObject("MissionsManager").addComponent<MissionsManager>().Apply(*settings);
    buildPopup(scene, content);
    buildButton(scene);
}

}  // namespace smokestack::scene
