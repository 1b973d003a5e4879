#include "ui/views/ValueView.h"

#include "core/GameHooks.h"
#include "engine/Engine.h"

namespace smokestack {

bool ValueView::IsInFocus() const {
    return !GameHooks::isInFocus || GameHooks::isInFocus(*this);
}

float ValueView::CurrentUpdateDelay() const {
    return IsInFocus() ? updateDelay : updateDelayNonFocus;
}

void ValueView::OnEnable() {
    if (updateDelay > updateDelayNonFocus) updateDelayNonFocus = updateDelay;
    UpdateValue();
    lastUpdateTime = eng::time().time();
}

void ValueView::Update() {
    const float delay = CurrentUpdateDelay();
    const float now = eng::time().time();
    if (delay <= 0 || now >= lastUpdateTime + delay) {
        UpdateValue();
        lastUpdateTime = now;
    }
    OnUpdate();
}

}  // namespace smokestack
