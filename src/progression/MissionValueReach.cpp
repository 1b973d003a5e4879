/*
 * Mirrors a watched value into a mission's progress. Start fixes the baseline and the target, then
 * Init takes a first reading and subscribes to the value's change event; Update can poll it as
 * well. These readings pass through OnValueChanged, which ignores them while the mission is not
 * current.
 */
#include "progression/MissionValueReach.h"

#include <cmath>

#include "core/MinMax.h"

namespace smokestack {

MissionValueReach::~MissionValueReach() {
    if (value && subscribed_) value->OnValueChanged().remove(handler_);
}

void MissionValueReach::Start() {
    MissionDynamicTarget::Start();
    const double v = valueOr(value, 0);
    currentValue = gainOnly() ? 0 : v;
    initialValue = v;
    // A value of 40 and a drawn gain of 10 give a target of 50 here, with progress starting at 40.
    // In gain-only mode the target stays 10 and progress starts at 0.
    if (targetAdditive && targetDisplayAdditive) target = currentValue + target;
    if (targetAbsoluteMax && target > targetAbsoluteMax->Value())
        target = targetAbsoluteMax->Value();
}

void MissionValueReach::Init() {
    // Comes before the subscription check: a mission offered again is already subscribed but still
    // needs a fresh reading.
    OnValueChanged();
    if (subscribed_ || !value) return;
    subscribed_ = true;
    handler_ = value->OnValueChanged().add(guarded([this] { OnValueChanged(); }));
}

void MissionValueReach::Update() {
    if (updateContinually) OnValueChanged();
}

void MissionValueReach::OnValueChanged() {
    if (!current || !value) return;
    double v = value->Value();
    if (gainOnly()) v -= initialValue;
    // An unreadable value stays unreadable: no write every frame.
    if (v == currentValue || (std::isnan(v) && std::isnan(currentValue))) return;
    currentValue = v;
    SaveMissions();
}

void MissionValueReach::InitValues(const MissionData& saved) {
    MissionDynamicTarget::InitValues(saved);
    // The baseline must come back with the progress, or a restored gain-only mission would measure
    // its gain from the wrong start.
    if (auto* reach = dynamic_cast<const MissionValueReach*>(&saved))
        initialValue = reach->initialValue;
}

bool MissionValueReach::IsAccessible() {
    const double v = valueOr(value, 0);
    const double smallestGain =
        targetTimeMinMax && targetTimeMinMax->min ? targetTimeMinMax->min->Value() : 0;
    if (targetAbsoluteMax && v + smallestGain > targetAbsoluteMax->Value()) return false;
    if (currentValueMin && v < currentValueMin->Value()) return false;
    return true;
}

}  // namespace smokestack
