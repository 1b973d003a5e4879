/*
 * Connects an earner to a label, a button and a slider. Each view falls back in Awake to the
 * component on its own object; the label and slider then poll the earner in Update, while the
 * button uses a click subscription that OnDestroy undoes.
 */
#include "economy/views/EarnerViews.h"

#include <cmath>

#include "economy/Earner.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "ui/views/ViewText.h"

namespace smokestack {

void EarnerAmountTextView::Awake() {
    if (!text) text = eng::Ref<eng::Label>(gameObject().getComponent<eng::Label>());
}

void EarnerAmountTextView::Update() {
    eng::Label* label = text.get();
    if (!label || !earner) return;
    composed_.clear();
    appendViewValue(composed_, earner->Amount());
    setLabelText(label, composed_);
}

void EarnerEarnTriggerButtonView::Awake() {
    if (!button) button = eng::Ref<eng::Button>(gameObject().getComponent<eng::Button>());
    eng::Button* b = button.get();
    if (!b) return;
    clickHandler_ = b->onClick.add([this] {
        if (earner) earner->Trigger();
    });
    // Remembers the button actually subscribed to, so OnDestroy removes the handler there even if
    // the public field changes later.
    subscribed_ = button;
}

void EarnerEarnTriggerButtonView::OnDestroy() {
    if (eng::Button* b = subscribed_.get()) b->onClick.remove(clickHandler_);
    subscribed_.reset();
}

void EarnerProgressSliderView::Awake() {
    if (!slider) slider = eng::Ref<eng::Slider>(gameObject().getComponent<eng::Slider>());
}

void EarnerProgressSliderView::Update() {
    eng::Slider* s = slider.get();
    if (!s || !earner) return;
    const double progress = earner->Progress();
    // NaN never equals itself, so unmapped it would pass the test below on every frame.
    const float v = std::isnan(progress) ? 0.0f : static_cast<float>(progress);
    if (s->value() != v) s->setValue(v);
}

}  // namespace smokestack
