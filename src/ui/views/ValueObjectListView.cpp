#include "ui/views/ValueObjectListView.h"

namespace smokestack {

bool ValueObjectListView::ShouldBeActive(Mode mode, double v, int index) {
    switch (mode) {
        case Mode::ActiveUntil:
            return v >= index;
        case Mode::ActiveCurrent:
            return v == index;
        case Mode::ActivePast:
            return v > index;
    }
    return false;
}

void ValueObjectListView::Awake() {
    if (onlyActiveCurrent) mode = Mode::ActiveCurrent;
    subscriptions_.add(value, *this, [this] { UpdateValue(); });
}

void ValueObjectListView::Update() {
    if (updateContinually) UpdateValue();
}

void ValueObjectListView::OnDestroy() {
    subscriptions_.release(ValueSubscriptions::AppQuitting());
}

void ValueObjectListView::UpdateValue() {
    const double v = valueOr(value, 0);
    // Each target is switched once to where it ends up, so a target that stays shown is not
    // hidden and shown again.
    for (std::size_t i = 0; i < targets.size(); ++i)
        if (eng::GameObject* o = targets[i].get())
            o->setActive(value && ShouldBeActive(mode, v, static_cast<int>(i)));
}

}  // namespace smokestack
