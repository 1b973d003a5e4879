/*
 * Builds the popup shown when there is no connection, on an overlay canvas of its own. The root
 * covers the screen and carries NoInternetPopup, which gets references to the backdrop, the panel
 * and the OK button. Nothing is visible at first, so showing it is left to that component.
 */
#include "app/scene/ServicesScene.h"
#include "app/scene/UiBuild.h"
#include "services/NoInternetPopup.h"

namespace smokestack::scene {

namespace {
constexpr int NO_INTERNET_ORDER = 30;
}

void buildNoInternetPopup(eng::Scene& scene) {
    eng::GameObject& canvas = overlayCanvas(scene, "NoInternetCanvas", NO_INTERNET_ORDER);
    auto& root = stretched(canvas, "NoInternetPopup");
    auto& bg = stretched(root.gameObject(), "Bg").gameObject().addComponent<eng::Image>();
    // At alpha 0 and without raycasts the backdrop is invisible and lets touches through to the
    // game while the popup is closed.
    bg.color = palette::kMask.withAlpha(0);
    bg.raycastTarget = false;

    auto& panel = image(root.gameObject(), "Container", "art/ui/panel.svg", Anchor::center(),
                        {0, 0}, {820, 640});
    panel.preserveAspect = false;
    panel.raycastTarget = true;
    panel.type = eng::ImageType::Sliced;
    panel.sliceBorder = {64, 64, 64, 64};
    eng::GameObject& body = panel.gameObject();
    image(body, "Icon", "art/ui/no_connection.svg", Anchor::center(), {0, 150}, {170, 170});
    inkLabel(body, "Title", "No connection", 64, {0, 20}, {700, 90});
    eng::Label& message = inkLabel(body, "Message",
                                   "This needs an internet connection. Please "
                                   "check it and try again.",
                                   40, {0, -80}, {700, 110});
    message.wrap = true;
    eng::Button& ok =
        button(body, "Ok", "art/ui/button_green.svg", Anchor::bottom(), {0, 60}, {380, 120});
    label(ok.gameObject(), "Label", "OK", 56, Anchor::stretch(), {0, 0}, {-40, -20});
    // Only the panel is switched off. The root stays active, so the component on it can run while
    // the popup is hidden.
    body.setActive(false);

    auto& popup = root.gameObject().addComponent<NoInternetPopup>();
    popup.container = eng::Ref<eng::GameObject>(body);
    popup.bg = eng::Ref<eng::Image>(bg);
    popup.okButton = eng::Ref<eng::Button>(ok);
}

}  // namespace smokestack::scene
