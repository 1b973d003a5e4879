/*
 * Decides each frame whether a view is due for a refresh, from the time since the last one, the
 * delay for the current focus and the notation version.
 */
#include "ui/views/ValueView.h"

#include <algorithm>

#include "core/GameHooks.h"
#include "economy/NumberFormatter.h"
#include "engine/Engine.h"

namespace smokestack {

bool ValueView::IsInFocus() const {
    return GameHooks::InFocus(*this, focus_);
}

float ValueView::CurrentUpdateDelay() const {
    return IsInFocus() ? updateDelay : updateDelayNonFocus;
}

void ValueView::OnEnable() {
    // With 1 in focus and the default -1 otherwise, the second becomes 1; left at -1, the view
    // would refresh every frame while out of focus.
    if (updateDelay > updateDelayNonFocus) updateDelayNonFocus = updateDelay;
    UpdateValue();
    lastUpdateTime = eng::time().time();
    notationVersion = NumberFormatter::notationVersion;
}

void ValueView::Update() {
    const float now = eng::time().time();
    const bool notationChanged = notationVersion != NumberFormatter::notationVersion;
    // Neither schedule is due before the shorter delay has gone by: the focus (a lookup) need
    // not be asked every frame.
    const float soonest = std::min(updateDelay, updateDelayNonFocus);
    if (!notationChanged && soonest > 0 && now < lastUpdateTime + soonest) {
        OnUpdate();
        return;
    }
    const float delay = CurrentUpdateDelay();
    // With delays of 0.5 in focus and 2 otherwise, a view refreshed at 10 asks for its focus from
    // 10.5 on and, if out of focus, refreshes at 12.
    if (delay <= 0 || now >= lastUpdateTime + delay || notationChanged) {
        UpdateValue();
        lastUpdateTime = now;
        notationVersion = NumberFormatter::notationVersion;
    }
    OnUpdate();
}

}  // namespace smokestack
