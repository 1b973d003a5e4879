#include "ui/views/ValueView.h"

#include "core/GameHooks.h"
#include "economy/NumberFormatter.h"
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
    notationVersion = NumberFormatter::notationVersion;
}

void ValueView::Update() {
    const float delay = CurrentUpdateDelay();
    const float now = eng::time().time();
    if (delay <= 0 || now >= lastUpdateTime + delay ||
        notationVersion != NumberFormatter::notationVersion) {
        UpdateValue();
        lastUpdateTime = now;
        notationVersion = NumberFormatter::notationVersion;
    }
    OnUpdate();
}

}  // namespace smokestack
