#include <memory>
#include <string>

#include "app/scene/GameScene.h"
#include "app/scene/UiBuild.h"
#include "engine/content/Content.h"
#include "economy/Resource.h"
#include "economy/ResourceValue.h"
#include "economy/ResourcesManager.h"
#include "economy/views/ResourceView.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "input/CameraDragger.h"
#include "input/FingerPressManager.h"
#include "input/InputManager.h"
#include "input/TapCircleSpawner.h"
#include "ui/SettingsScreen.h"
#include "ui/views/IValueValueTextView.h"
#include "world/LotSelector.h"

namespace smokestack::scene {

namespace {

// The arrows sit in the bottom corners, on the ground strip below the lots, where the floors'
// own controls reach only when the view is scrolled up.
constexpr eng::Vec2 ARROW_SIZE{130, 130};
constexpr float ARROW_MARGIN = 20;
// The HUD and its settings dialog lie over the world's own screen pieces (the new-floor
// shortcut, the boost timer) and under the world's dialogs; the touch layer over everything.
constexpr int HUD_ORDER = 5;
constexpr int TOUCH_LAYER_ORDER = 100;

// Hands the HUD's lot arrows to the world's lot selector (unless the world brought working ones
// of its own) and sends their clicks to it; without a selector the arrows stay hidden.
class LotArrows : public eng::Component {
public:
    eng::Ref<eng::GameObject> left;
    eng::Ref<eng::GameObject> right;
    eng::Ref<eng::GameObject> fingerLeft;
    eng::Ref<eng::GameObject> fingerRight;

    void Start() override {
        LotSelector* selector = LotSelector::instance();
        if (!selector) {
            hide(left);
            hide(right);
            return;
        }
        // The hand hints come with the arrows they point at.
        if (adopt(*selector, selector->leftBtn, left, true)) selector->fingerLeft = fingerLeft;
        if (adopt(*selector, selector->rightBtn, right, false)) selector->fingerRight = fingerRight;
        selector->UpdateButtonsStates();
    }

private:
    static void hide(const eng::Ref<eng::GameObject>& arrow) {
        if (eng::GameObject* o = arrow.get()) o->setActive(false);
    }

    // True when the selector now uses `arrow`.
    static bool adopt(LotSelector& selector, eng::Ref<eng::GameObject>& slot,
                      const eng::Ref<eng::GameObject>& arrow, bool toTheLeft) {
        // The world may bring working arrows of its own; a bare placeholder gives way.
        eng::GameObject* current = slot.get();
        if (current && !slot.sameTarget(arrow) && current->getComponent<eng::Button>()) {
            hide(arrow);
            return false;
        }
        eng::GameObject* o = arrow.get();
        eng::Button* button = o ? o->getComponent<eng::Button>() : nullptr;
        if (!button) return false;
        slot = arrow;
        eng::Ref<LotSelector> target(selector);
        button->onClick.add([target, toTheLeft] {
            // A drag that ends on an arrow has already moved the camera.
            if (InputManager::DragInProgress()) return;
            LotSelector* s = target.get();
            if (!s) return;
            if (toTheLeft)
                s->OnLeftBtnClick();
            else
                s->OnRightBtnClick();
        });
        return true;
    }
};

// Fades the lot arrows out while the view is scrolled up a factory: up there the floors' own
// controls reach the screen's corners, and a swipe still switches lots.
class ArrowsFade : public eng::Component {
public:
    static constexpr float SHOWN_WITHIN = 0.5f;  // camera units above its lowest height
    static constexpr float FADE_OVER = 1.0f;     // camera units from shown to gone

    eng::Ref<eng::CanvasGroup> group;

    void Update() override {
        eng::CanvasGroup* g = group.get();
        CameraDragger* dragger = CameraDragger::instance();
        const eng::Camera* camera = dragger ? eng::Camera::main() : nullptr;
        if (!g || !camera) return;
        const float lowest = dragger->ClampY(dragger->adjustedMinPosY());
        const float above = camera->transform().localPosition().y - lowest;
        g->alpha = eng::clamp01(1 - (above - SHOWN_WITHIN) / FADE_OVER);
        g->interactable = g->blocksRaycasts = g->alpha > 0.5f;
    }
};

// A counter pill: an icon on the left and the resource's display value, which climbs as the
// money comes in. The pill is where flying reward bits of its kind land.
eng::GameObject& counter(eng::GameObject& parent, const std::string& name, const std::string& icon,
                         Anchor anchor, eng::Vec2 position, std::shared_ptr<Resource> resource,
                         ResourcesManager::Type type) {
    auto& pill = image(parent, name, "art/ui/counter.svg", anchor, position, {380, 110});
    pill.preserveAspect = false;
    pill.gameObject().addComponent<ResourceView>().type = type;
    image(pill.gameObject(), "Icon", icon, Anchor::left(), {-10, 0}, {120, 120});
    auto& text = label(pill.gameObject(), "Amount", "0", 58, Anchor::stretch(), {40, 0}, {-120, 0});
    text.align = eng::TextAlign::Left;
    text.autoSize = true;
    text.fontSizeMin = 34;
    auto& view = text.gameObject().addComponent<IValueValueTextView>();
    view.value = std::make_shared<ResourceValue>(std::move(resource), true);
    view.format = NumberFormat::Amount;
    return pill.gameObject();
}

// An arrow to the neighbouring lot, with the tutorial's hand hint on it (hidden).
eng::GameObject& lotArrow(eng::GameObject& parent, const std::string& name,
                          const std::string& sprite, bool leftSide, eng::GameObject*& finger) {
    const Anchor anchor =
        leftSide ? Anchor{{0, 0}, {0, 0}, {0, 0}} : Anchor{{1, 0}, {1, 0}, {1, 0}};
    const eng::Vec2 position{leftSide ? ARROW_MARGIN : -ARROW_MARGIN, ARROW_MARGIN};
    auto& arrow = button(parent, name, "", anchor, position, ARROW_SIZE);
    image(arrow.gameObject(), "Icon", sprite, Anchor::stretch(), {0, 0}, {0, 0});
    auto& hand = image(arrow.gameObject(), "Finger", "art/world/finger.svg", Anchor::center(),
                       {leftSide ? 50.0f : -50.0f, 80}, {130, 130});
    hand.gameObject().setActive(false);
    finger = &hand.gameObject();
    return arrow.gameObject();
}

// The settings button and its dialog, from their templates.
void settings(eng::GameObject& root, eng::GameObject& hud) {
    eng::Scene& scene = root.scene();
    eng::GameObject& gear = scene.instantiate(*SettingsScreen::ButtonTemplate(), &hud);
    gear.setName("SettingsButton");
    auto& rt = eng::RectTransform::ensure(gear);
    const Anchor corner = Anchor::topRight();
    rt.setAnchors(corner.min, corner.max);
    rt.setPivot(corner.pivot);
    rt.setAnchoredPosition({-30, -40});

    eng::GameObject& popup = scene.instantiate(*SettingsScreen::PopupTemplate(), &root);
    popup.setName("SettingsPopup");
}

// Over everything, popups included, and never in the way of a touch: a circle under every
// touch and a hand that follows the held pointer.
void touchLayer(eng::Scene& scene) {
    eng::GameObject& root = overlayCanvas(scene, "TouchCanvas", TOUCH_LAYER_ORDER);

    auto& circles = element(root, "TapCircles", Anchor::stretch(), {0, 0}, {0, 0});
    circles.gameObject().addComponent<TapCircleSpawner>();

    // The hand's pivot is its fingertip, so the tip sits on the pointer. It shows only while
    // the pointer is held: a resting hand would sit over the game.
    auto& hand = element(root, "FingerCursor", Anchor::bottom(), {0, 0}, {130, 130});
    hand.setAnchors({0, 0}, {0, 0});
    hand.setPivot({0.36f, 0.93f});
    auto& down = image(hand.gameObject(), "Down", "art/world/finger_pressed.svg", Anchor::stretch(),
                       {0, 0}, {0, 0});
    down.color = down.color.withAlpha(0.85f);
    down.gameObject().setActive(false);
    auto& cursor = root.addComponent<FingerPressManager>();
    cursor.finger = eng::Ref<eng::GameObject>(hand.gameObject());
    cursor.fingerDown = eng::Ref<eng::GameObject>(down.gameObject());
}

}  // namespace

void buildHud(eng::Scene& scene, const content::Content& content) {
    eng::GameObject& root = overlayCanvas(scene, "Canvas", HUD_ORDER);

    auto& hud = element(root, "HUD", Anchor::stretch(), {0, 0}, {0, 0});
    counter(hud.gameObject(), "Money", "art/ui/coin.svg", Anchor::topLeft(), {40, -50},
            content.get<Resource>("Money"), ResourcesManager::Type::Money);
    counter(hud.gameObject(), "Diamonds", "art/ui/diamond.svg", Anchor::topRight(), {-200, -50},
            content.get<Resource>("Diamonds"), ResourcesManager::Type::Diamonds);

    auto& arrowsRoot = element(hud.gameObject(), "LotArrows", Anchor::stretch(), {0, 0}, {0, 0});
    eng::GameObject* fingerLeft = nullptr;
    eng::GameObject* fingerRight = nullptr;
    auto& left =
        lotArrow(arrowsRoot.gameObject(), "LeftArrow", "art/ui/arrow_left.svg", true, fingerLeft);
    auto& right = lotArrow(arrowsRoot.gameObject(), "RightArrow", "art/ui/arrow_right.svg", false,
                           fingerRight);
    auto& fade = arrowsRoot.gameObject().addComponent<ArrowsFade>();
    fade.group =
        eng::Ref<eng::CanvasGroup>(arrowsRoot.gameObject().addComponent<eng::CanvasGroup>());
    auto& arrows = arrowsRoot.gameObject().addComponent<LotArrows>();
    arrows.left = eng::Ref<eng::GameObject>(left);
    arrows.right = eng::Ref<eng::GameObject>(right);
    arrows.fingerLeft = eng::Ref<eng::GameObject>(fingerLeft);
    arrows.fingerRight = eng::Ref<eng::GameObject>(fingerRight);

    settings(root, hud.gameObject());
    touchLayer(scene);
}

}  // namespace smokestack::scene
