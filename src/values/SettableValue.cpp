/*
 * Reads and writes one number, kept in the preferences store or in value_ as serialize selects at
 * each call. A write raises the handlers last, so a handler that reads back gets the new number.
 */
#include "values/SettableValue.h"

#include "engine/Engine.h"
#include "engine/PrefsStore.h"
#include "persistence/Keys.h"
#include "persistence/PreferencesUtils.h"

namespace smokestack {

const PrefKey& SettableValue::storeKey() const {
    // The empty-text test forces the first build even when preferencesKey is empty and so equals
    // the fresh stem.
    if (keyStem_ != preferencesKey || key_.text().empty()) {
        keyStem_ = preferencesKey;
        key_.set(keys::withSuffix(preferencesKey, keys::kValueSuffix));
    }
    return key_;
}

const std::string& SettableValue::key() const {
    return storeKey().text();
}

double SettableValue::Value() const {
    if (serialize) return PreferencesUtils::GetDouble(storeKey(), defaultValue);
    // NaN means unset: defaultValue is copied at the first read, and later changes to it no longer
    // show.
    if (std::isnan(value_)) value_ = defaultValue;
    return value_;
}

void SettableValue::SetValue(double value) {
    if (serialize)
        PreferencesUtils::SetDouble(storeKey(), value);
    else
        value_ = value;
    handlers_.raise();
}

void SettableValue::Reset() {
    eng::prefs().deleteKey(storeKey().slot());
    handlers_.raise();
}

}  // namespace smokestack
