#include "values/SettableValue.h"

#include "engine/Engine.h"
#include "engine/PrefsStore.h"
#include "persistence/Keys.h"
#include "persistence/PreferencesUtils.h"

namespace smokestack {

const std::string& SettableValue::key() const {
    if (keyStem_ != preferencesKey || key_.empty()) {
        keyStem_ = preferencesKey;
        key_ = keys::withSuffix(preferencesKey, keys::kValueSuffix);
    }
    return key_;
}

double SettableValue::Value() const {
    if (serialize) return PreferencesUtils::GetDouble(key(), defaultValue);
    if (std::isnan(value_)) value_ = defaultValue;
    return value_;
}

void SettableValue::SetValue(double value) {
    if (serialize)
        PreferencesUtils::SetDouble(key(), value);
    else
        value_ = value;
    handlers_.raise();
}

void SettableValue::Reset() {
    eng::prefs().deleteKey(key());
    handlers_.raise();
}

}  // namespace smokestack
