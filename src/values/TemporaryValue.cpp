#include "values/TemporaryValue.h"

#include "engine/Engine.h"
#include "engine/PrefsStore.h"
#include "persistence/PreferencesUtils.h"

namespace smokestack {

double TemporaryValue::value() const {
    return PreferencesUtils::GetDouble(valueKey(), defaultValue);
}
void TemporaryValue::setValue(double v) {
    PreferencesUtils::SetDouble(valueKey(), v);
}
double TemporaryValue::duration() const {
    return PreferencesUtils::GetDouble(durationKey(), 0);
}
void TemporaryValue::setDuration(double d) {
    PreferencesUtils::SetDouble(durationKey(), d);
}

void TemporaryValue::SetValue(double v, double d, bool override) {
    setValue(v);
    setDuration(override ? d : duration() + d);
    handlers_.raise();
}

bool TemporaryValue::CanAddDuration(double d) const {
    if (!maxDuration) return true;
    return maxDuration->Value() >= duration() + d;
}

void TemporaryValue::Advance(double deltaTime, bool offline) {
    double remaining = duration();
    if (!(remaining > 0)) return;
    if (offline && offlineMultiplier) deltaTime *= offlineMultiplier->Value();
    remaining -= deltaTime;
    setDuration(remaining);
    if (remaining <= 0) {
        setValue(defaultValue);
        setDuration(0);
        handlers_.raise();
    }
}

void TemporaryValue::Reset() {
    eng::prefs().deleteKey(valueKey());
    eng::prefs().deleteKey(durationKey());
    handlers_.raise();
}

double TimeValue::Value() const {
    return PreferencesUtils::GetDouble(key(), 0);
}

void TimeValue::Advance(double deltaTime, bool offline) {
    if (offline) return;
    PreferencesUtils::SetDouble(key(), Value() + deltaTime);
    handlers_.raise();
}

void TimeValue::Reset() {
    eng::prefs().deleteKey(key());
    handlers_.raise();
}

}  // namespace smokestack
