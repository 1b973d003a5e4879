/*
 * Turns the time left into an elapsed share for the image at every frame.
 */
#include "ui/views/CountdownBar.h"

#include <algorithm>

#include "engine/ui/Image.h"

namespace smokestack {

void CountdownBar::Awake() {
    if (!fill) fill = eng::Ref<eng::Image>(gameObject().getComponent<eng::Image>());
}

void CountdownBar::Update() {
    const double left = std::max(0.0, valueOr(remaining, 0));
    // The end of a wait forgets its length, so the next one is measured afresh.
    if (left <= 0)
        longestSeen_ = 0;
    else
        longestSeen_ = std::max(longestSeen_, left);
    double whole = valueOr(total, 0);
    // Also true for a NaN total. With 30 the longest seen and 12 left, the bar stands at 1 - 12 /
    // 30 = 0.6.
    if (!(whole >= left)) whole = longestSeen_;
    progress_ = whole > 0 ? static_cast<float>(std::clamp(1 - left / whole, 0.0, 1.0)) : 0.0f;
    if (eng::Image* f = fill.get()) f->fillAmount = progress_;
}

}  // namespace smokestack
