/*
 * Keeps timed numbers in the preferences store, with no copy in memory, so each read and each tick
 * goes through the store. A timed value uses three entries: the number, the time left and the
 * whole time of the wait. SetValue starts or extends a wait, Advance counts it down and restores
 * the default at the end. The play-time counter below has a single entry that only grows until it
 * is reset.
 */
#include "values/TemporaryValue.h"

#include "engine/Engine.h"
#include "engine/PrefsStore.h"
#include "persistence/PreferencesUtils.h"

namespace smokestack {

void TemporaryValue::refreshKeys() const {
    // The three keys are built together, so testing one of them is enough.
    if (keyStem_ == preferencesKey && !valueKey_.text().empty()) return;
    keyStem_ = preferencesKey;
    valueKey_.set(preferencesKey + "_" + VALUE_KEY_PREFIX);
    durationKey_.set(preferencesKey + "_" + DURATION_KEY_PREFIX);
    totalKey_.set(preferencesKey + "_" + TOTAL_KEY_PREFIX);
}

const std::string& TemporaryValue::valueKey() const {
    refreshKeys();
    return valueKey_.text();
}

const std::string& TemporaryValue::durationKey() const {
    refreshKeys();
    return durationKey_.text();
}

double TemporaryValue::value() const {
    refreshKeys();
    return PreferencesUtils::GetDouble(valueKey_, defaultValue);
}

void TemporaryValue::setValue(double v) {
    refreshKeys();
    PreferencesUtils::SetDouble(valueKey_, v);
}

double TemporaryValue::duration() const {
    refreshKeys();
    return PreferencesUtils::GetDouble(durationKey_, 0);
}

void TemporaryValue::setDuration(double d) {
    refreshKeys();
    PreferencesUtils::SetDouble(durationKey_, d);
}

double TemporaryValue::totalDuration() const {
    refreshKeys();
    return PreferencesUtils::GetDouble(totalKey_, 0);
}

void TemporaryValue::SetValue(double v, double d, bool override) {
    setValue(v);
    // With 10 seconds left and d = 5, extending gives 15 and overriding gives 5. The same result
    // becomes the new total, so a progress bar starts again from full after an extension.
    const double remaining = override ? d : duration() + d;
    setDuration(remaining);
    PreferencesUtils::SetDouble(totalKey_, remaining);
    handlers_.raise();
}

bool TemporaryValue::CanAddDuration(double d) const {
    if (!maxDuration) return true;
    // The limit itself is allowed: with a limit of 60 and 50 seconds left, 10 more fit and 11 do
    // not.
    return maxDuration->Value() >= duration() + d;
}

void TemporaryValue::Advance(double deltaTime, bool offline) {
    refreshKeys();
    double remaining = PreferencesUtils::GetDouble(durationKey_, 0);
    // Written as a negation so that NaN also counts as not running. An idle timer leaves here
    // without writing or raising anything.
    if (!(remaining > 0)) return;
    if (offline && offlineMultiplier) deltaTime *= offlineMultiplier->Value();
    remaining -= deltaTime;
    PreferencesUtils::SetDouble(durationKey_, remaining);
    // The default and a zero duration are stored before the handlers run, so they see the finished
    // state. Ticks before the end raise nothing.
    if (remaining <= 0) {
        PreferencesUtils::SetDouble(valueKey_, defaultValue);
        PreferencesUtils::SetDouble(durationKey_, 0);
        handlers_.raise();
    }
}

void TemporaryValue::Reset() {
    refreshKeys();
    eng::prefs().deleteKey(valueKey_.slot());
    eng::prefs().deleteKey(durationKey_.slot());
    eng::prefs().deleteKey(totalKey_.slot());
    handlers_.raise();
}

const std::string& TimeValue::key() const {
    if (keyStem_ != preferencesKey || key_.text().empty()) {
        keyStem_ = preferencesKey;
        key_.set(preferencesKey + "_" + VALUE_KEY_PREFIX);
    }
    return key_.text();
}

double TimeValue::Value() const {
    // Called for its side effect: it brings key_ up to date for the read below.
    key();
    return PreferencesUtils::GetDouble(key_, 0);
}

void TimeValue::Advance(double deltaTime, bool offline) {
    if (offline) return;
    PreferencesUtils::SetDouble(key_, Value() + deltaTime);
    handlers_.raise();
}

void TimeValue::Reset() {
    key();
    eng::prefs().deleteKey(key_.slot());
    handlers_.raise();
}

}  // namespace smokestack
