/*
 * Keeps a slider at portion / total, or at portion alone without a total, and marks a tutorial
 * step once the slider stands high enough. Start subscribes UpdateValue to both values and notes
 * whether the finger hint is still on. A refresh that has both a slider and a portion ends in
 * CheckTutorial.
 */
#include "ui/views/ValueSliderView.h"

#include <cmath>
#include <string>

#include "core/GameHooks.h"
#include "core/GameManager.h"
#include "engine/Engine.h"
#include "engine/PrefsStore.h"
#include "engine/ui/Slider.h"
#include "persistence/DataManager.h"
#include "persistence/Keys.h"

namespace smokestack {

void ValueSliderView::Awake() {
    if (!slider) slider = eng::Ref<eng::Slider>(gameObject().getComponent<eng::Slider>());
}

void ValueSliderView::Start() {
    subscriptions_.add(portion, *this, [this] { UpdateValue(); });
    subscriptions_.add(total, *this, [this] { UpdateValue(); });
    hasSubscribed = !subscriptions_.empty();
    hasTutorial = DataManager::showFingerTap;
}

void ValueSliderView::OnDestroy() {
    subscriptions_.release(isQuitting || ValueSubscriptions::AppQuitting());
    hasSubscribed = false;
}

void ValueSliderView::UpdateValue() {
    eng::Slider* s = slider.get();
    if (!s || !portion) return;
    double ratio = total ? portion->Value() / total->Value() : portion->Value();
    if (std::isnan(ratio)) ratio = 0;  // 0 / 0: an empty bar
    const float v = static_cast<float>(ratio);
    // Writes only a changed value, so a refresh that alters nothing leaves the slider alone.
    if (s->value() != v) s->setValue(v);
    CheckTutorial();
}

void ValueSliderView::CheckTutorial() {
    eng::Slider* s = slider.get();
    if (!s || s->value() < TUTORIAL_THRESHOLD) return;
    static const std::string step(SPEED_UP_PRODUCTION);
    // Either hook may be unset; without tutorialFlag the step counts as not done.
    const bool done = WorldHooks::tutorialFlag && WorldHooks::tutorialFlag(step);
    if (!done && WorldHooks::setTutorialFlag) WorldHooks::setTutorialFlag(step);
    if (hasTutorial > 0) {
        hasTutorial = 0;  // once is enough: the hint is off for good
        // The shared setting goes to 0 for views started later, and the stored preference is kept
        // in step with it.
        DataManager::showFingerTap = 0;
        eng::prefs().setInt(keys::kShowFingerTap, 0);
        if (GameManager* manager = GameManager::instance()) manager->hideFinger.raise();
    }
}

}  // namespace smokestack
