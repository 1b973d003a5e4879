/*
 * Shows a shortcut button while the current factory could buy a floor but the camera is away from
 * its top. Update asks ShouldShow and switches the button's object; a tap passes TWEEN_SPEED to
 * the scrollToTop callback.
 */
#include "world/controls/NewFloorButton.h"

#include <cmath>

#include "economy/Consumable.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "values/TemporaryValue.h"
#include "world/Factory.h"
#include "world/FactoryIncrementalStat.h"
#include "world/LotSelector.h"

namespace smokestack {

void NewFloorButton::Awake() {
    if (!button)
        button = eng::Ref<eng::Button>(gameObject().getComponentInChildren<eng::Button>(true));
    if (eng::Button* b = button.get()) {
        auto life = lifeToken();
        b->onClick.add([life, this] {
            if (life->alive) OnClick();
        });
    }
}

void NewFloorButton::OnClick() {
    if (scrollToTop) scrollToTop(TWEEN_SPEED);
}

bool NewFloorButton::ShouldShow() {
    LotSelector* selector = LotSelector::instance();
    Factory* factory = selector ? selector->CurrentFactory() : nullptr;
    if (!factory || !factory->floorCountStat) return false;
    Consumable* money = factory->moneyResource();
    // Written as a negated >= so that an amount that cannot be compared (NaN) also hides the
    // button.
    if (!money || !(money->value() >= factory->floorCountStat->Cost())) return false;
    if (factory->floorCountStat->HasReachedMaxLevel()) return false;
    // A zoning wait still running blocks the next floor, however much money there is.
    if (factory->zoningWaiting && factory->zoningWaiting->Value() != 0) return false;
    eng::Camera* camera = eng::Camera::main();
    if (!camera) return false;
    // The distance counts both ways: with a total height of 20, a camera at 16 or 24 shows the
    // button, one at 18 does not.
    return std::fabs(camera->transform().position().y - factory->TotalHeight()) > MIN_DIST;
}

void NewFloorButton::Update() {
    eng::Button* b = button.get();
    // The button sits below this object, which stays active to keep asking.
    if (!b || &b->gameObject() == &gameObject()) return;
    const bool show = ShouldShow();
    if (b->gameObject().activeSelf() != show) b->gameObject().setActive(show);
}

}  // namespace smokestack
