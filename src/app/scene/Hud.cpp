#include "app/scene/GameScene.h"
#include "app/scene/UiBuild.h"
#include "core/content/Content.h"
#include "engine/ui/Canvas.h"

namespace smokestack::scene {

namespace {

// A counter pill: an icon on the left and a number.
eng::GameObject& counter(eng::GameObject& parent, const std::string& name, const std::string& icon,
                         Anchor anchor, eng::Vec2 position) {
    auto& pill = image(parent, name, "art/ui/counter.svg", anchor, position, {380, 110});
    pill.preserveAspect = false;
    image(pill.gameObject(), "Icon", icon, Anchor::left(), {-10, 0}, {120, 120});
    auto& text = label(pill.gameObject(), "Amount", "0", 58, Anchor::stretch(), {40, 0}, {-120, 0});
    text.align = eng::TextAlign::Left;
    return pill.gameObject();
}

}  // namespace

void buildHud(eng::Scene& scene, const content::Content& /*content*/) {
    auto& canvasRect = eng::RectTransform::create(scene, "Canvas");
    auto& canvas = canvasRect.gameObject().addComponent<eng::Canvas>();
    canvas.referenceResolution = {1080, 1920};
    canvas.matchWidthOrHeight = 1;
    auto& root = canvasRect.gameObject();

    auto& hud = element(root, "HUD", Anchor::stretch(), {0, 0}, {0, 0});
    counter(hud.gameObject(), "Money", "art/ui/coin.svg", Anchor::topLeft(), {40, -50});
    counter(hud.gameObject(), "Diamonds", "art/ui/diamond.svg", Anchor::topRight(), {-200, -50});
    auto& settings =
        button(hud.gameObject(), "SettingsButton", "", Anchor::topRight(), {-30, -50}, {130, 130});
    image(settings.gameObject(), "Icon", "art/ui/settings.svg", Anchor::stretch(), {0, 0}, {0, 0});
}

}  // namespace smokestack::scene
