/*
 * Builds the end-of-content popup in code and runs its restart button. Template wraps buildPopup
 * in a prefab; buildPopup lays out the mask, panel, texts and buttons, then adds a Popup for
 * opening and closing and a ComingSoonPopup that refers to it and to the restart button. OnAwake
 * subscribes to that button, so the reference has to be set before it runs. A press hides the
 * popup and hands valuesToReset to AgeTransition.
 */
#include "rewards/ComingSoonPopup.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "progression/AgeTransition.h"
#include "ui/PanelParts.h"
#include "ui/Popup.h"

namespace smokestack {

void ComingSoonPopup::OnAwake() {
    if (!popup) popup = eng::Ref<Popup>(gameObject().getComponent<Popup>());
    if (eng::Button* b = restartBtn.get()) {
        clickHandler_ = b->onClick.add([this] { Restart(); });
        // Remembers the button that was subscribed to, so that OnDestroy takes the handler off the
        // right one even if restartBtn is changed later.
        subscribedButton_ = restartBtn;
    }
}

void ComingSoonPopup::OnDestroy() {
    MonoSingleton::OnDestroy();
    // The handler captures a raw this, so it must not stay on a button that outlives this
    // component.
    if (eng::Button* b = subscribedButton_.get()) b->onClick.remove(clickHandler_);
    subscribedButton_.reset();
}

void ComingSoonPopup::Show() {
    if (Popup* p = popup.get())
        p->Show();
    else
        eng::log::error("The coming-soon popup has no popup to show");
}

void ComingSoonPopup::Restart() {
    if (Popup* p = popup.get()) p->Hide();
    AgeTransition::PlayRestart(valuesToReset);
}

namespace {

using eng::Vec2;

// On the 1080 x 1920 reference canvas this leaves 110 units of mask at each side and 510 above and
// below, where a tap closes the popup.
constexpr Vec2 PANEL_SIZE{860, 900};
const eng::Color kMaskColor{0.09f, 0.07f, 0.16f, 0.7f};
const eng::Color kInk = eng::Color::fromBytes(0x2A, 0x23, 0x42);

using panel::element;
using panel::text;

// Returns the image so that a caller can replace the border: the panel keeps 64, the restart
// button sets 40. The image takes touches itself, which keeps a tap on the panel from counting as
// a tap on the mask behind it.
eng::Image& sliced(eng::GameObject& o, const char* sprite) {
    auto& image = o.addComponent<eng::Image>();
    image.sprite = eng::SpriteLibrary::shared().get(sprite);
    image.type = eng::ImageType::Sliced;
    image.sliceBorder = {64, 64, 64, 64};
    image.raycastTarget = true;
    return image;
}

void buildPopup(eng::GameObject& root, const ComingSoonSettings& settings) {
    eng::RectTransform::ensure(root).stretchToParent();
    auto& container = eng::RectTransform::create(root.scene(), "Container", &root);
    container.stretchToParent();

    auto& mask = eng::RectTransform::create(root.scene(), "Mask", &container.gameObject());
    mask.stretchToParent();
    auto& maskImage = mask.gameObject().addComponent<eng::Image>();
    maskImage.color = kMaskColor;
    maskImage.raycastTarget = true;  // nothing under the popup can be pressed

    auto& panel = element(container.gameObject(), "Panel", {0, 0}, PANEL_SIZE);
    sliced(panel.gameObject(), "art/ui/panel.svg");

    auto& title = element(panel.gameObject(), "Title", {0, 340}, {700, 120});
    text(title.gameObject(), settings.title, 80, kInk);

    auto& glow = element(panel.gameObject(), "Glow", {0, 120}, {300, 300});
    auto& glowImage = glow.gameObject().addComponent<eng::Image>();
    glowImage.sprite = eng::SpriteLibrary::shared().get("art/ui/glow.svg");
    glowImage.preserveAspect = true;
    auto& clock = element(glow.gameObject(), "Clock", {0, 0}, {170, 170});
    auto& clockImage = clock.gameObject().addComponent<eng::Image>();
    clockImage.sprite = eng::SpriteLibrary::shared().get("art/ui/clock.svg");
    clockImage.preserveAspect = true;

    auto& message = element(panel.gameObject(), "Message", {0, -110}, {700, 200});
    eng::Label& messageLabel = text(message.gameObject(), settings.message, 46, kInk);
    messageLabel.wrap = true;

    auto& restart = element(panel.gameObject(), "Restart", {0, -320}, {560, 140});
    sliced(restart.gameObject(), "art/ui/button_green.svg").sliceBorder = {40, 40, 40, 40};
    auto& restartButton = restart.gameObject().addComponent<eng::Button>();
    auto& caption = eng::RectTransform::create(root.scene(), "Label", &restart.gameObject());
    caption.stretchToParent();
    // Relative to the stretched parent: 560 x 140 becomes 520 x 120, a margin of 20 at the sides
    // and 10 above and below.
    caption.setSizeDelta({-40, -20});
    eng::Label& captionLabel = text(caption.gameObject(), settings.restartText, 52, {1, 1, 1, 1});
    captionLabel.outline = 4;
    captionLabel.color = {1, 1, 1, 1};

    // Closing leaves the player in this age with everything kept: the close button, or a tap
    // beside the panel.
    auto& close = element(panel.gameObject(), "Close", {0, 0}, {110, 110});
    // Anchor and pivot share the top right corner, so the position is an inset of 30 units from
    // the panel's edges and holds if PANEL_SIZE changes.
    close.setAnchors({1, 1}, {1, 1});
    close.setPivot({1, 1});
    close.setAnchoredPosition({-30, -30});
    auto& closeImage = close.gameObject().addComponent<eng::Image>();
    closeImage.sprite = eng::SpriteLibrary::shared().get("art/ui/close.svg");
    closeImage.preserveAspect = true;
    closeImage.raycastTarget = true;
    auto& closeButton = close.gameObject().addComponent<eng::Button>();
    auto& outside = mask.gameObject().addComponent<eng::Button>();
    outside.tintColors = false;

    auto& p = root.addComponent<Popup>();
    p.container = eng::Ref<eng::GameObject>(container.gameObject());
    p.mask = eng::Ref<eng::Image>(maskImage);
    p.popup = eng::Ref<eng::GameObject>(panel.gameObject());
    p.closeBtns.emplace_back(&closeButton);
    p.closeBtns.emplace_back(&outside);

    auto& comingSoon = root.addComponent<ComingSoonPopup>();
    comingSoon.popup = eng::Ref<Popup>(p);
    comingSoon.restartBtn = eng::Ref<eng::Button>(restartButton);
    comingSoon.valuesToReset = settings.valuesToReset;
}

}  // namespace

eng::PrefabPtr ComingSoonPopup::Template(std::shared_ptr<const ComingSoonSettings> settings) {
    // Without settings the defaults of ComingSoonSettings apply: its texts and an empty reset
    // list. The lambda shares ownership, so the settings live as long as the prefab needs them.
    if (!settings) settings = std::make_shared<const ComingSoonSettings>();
    return eng::makePrefab("ComingSoonPopup",
                           [settings](eng::GameObject& root) { buildPopup(root, *settings); });
}

}  // namespace smokestack
