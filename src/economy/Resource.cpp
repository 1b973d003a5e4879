/*
 * Keeps a resource's value and earned total in the preferences store and its displayed amount in
 * memory. Reads and writes of the stored numbers go through a pair of cached preference keys built
 * from the resource's key. Changes raise OnValueChanged so that listeners can read again, while
 * the display either follows at once, catches up in steps, or snaps to the value when it is read
 * after lagging too long.
 */
#include "economy/Resource.h"

#include <cmath>

#include "core/GameManager.h"
#include "engine/Engine.h"
#include "persistence/PreferencesUtils.h"

namespace smokestack {

Resource::Entries& Resource::entries() const {
    // The key is a public field that can be assigned after the first use, so the cached entries
    // are compared with it on every access and rebuilt when it differs.
    if (!entriesBuilt_ || entries_.stem != key) {
        entries_.stem = key;
        entries_.value.set(std::string(KEY_VALUE_PREFIX) + "_" + key);
        entries_.earned.set(std::string(KEY_EARNED_PREFIX) + "_" + key);
        entriesBuilt_ = true;
    }
    return entries_;
}

double Resource::value() const {
    return PreferencesUtils::GetDouble(entries().value, initialValue);
}

void Resource::setValue(double v) {
    PreferencesUtils::SetDouble(entries().value, v);
    OnValueChanged.raise();
}

double Resource::earned() const {
    return PreferencesUtils::GetDouble(entries().earned, 0);
}

void Resource::setEarned(double v) {
    PreferencesUtils::SetDouble(entries().earned, v);
}

double Resource::readDisplay(double v, bool& snapped) {
    snapped = false;
    const float t = eng::time().time();
    // Only reads move this clock. If the last equal read was at 10.0, a differing read at 11.5
    // still returns the old display and the first one after 12.0 snaps. The clock starts at the
    // lowest float, so a first read that differs snaps immediately.
    if (v == _displayValue) {
        timeLastSameDisplayValue = t;
    } else if (t > timeLastSameDisplayValue + DISPLAY_MAX_DELAY) {
        _displayValue = v;
        snapped = true;
    }
    return _displayValue;
}

double Resource::displayValue() {
    bool snapped = false;
    return readDisplay(value(), snapped);
}

void Resource::setDisplayValue(double v) {
    _displayValue = v;
    OnValueChanged.raise();
}

void Resource::Increment(double amount, bool instantDisplay) {
    Entries& stored = entries();
    PreferencesUtils::SetDouble(stored.value,
                                PreferencesUtils::GetDouble(stored.value, initialValue) + amount);
    OnValueChanged.raise();
    if (instantDisplay) {
        bool snapped = false;
        const double shown =
            readDisplay(PreferencesUtils::GetDouble(stored.value, initialValue), snapped);
        // A display that has just snapped to the new value already shows the amount; adding it
        // again would show more than the player has.
        _displayValue = snapped ? shown : shown + amount;
        OnValueChanged.raise();
    }
    // The earned total is stored after OnValueChanged is raised but before OnEarned.
    PreferencesUtils::SetDouble(stored.earned,
                                PreferencesUtils::GetDouble(stored.earned, 0) + amount);
    OnEarned.raise(amount);
}

void Resource::DisplayCatchUp(int index, int total) {
    const double d = _displayValue;
    const double v = value();
    // Bits past the last one (a miscounted burst) close the gap like the last one.
    const int bitsLeft = total - index > 0 ? total - index : 1;
    // The gap is measured afresh for each bit. From 0 to 10 with three bits the steps are
    // ceil(10/3) = 4, ceil(6/2) = 3 and 3/1 = 3. The field is used directly because displayValue()
    // could snap and swallow the remaining steps.
    _displayValue = d + std::ceil((v - d) / static_cast<double>(bitsLeft));
    OnValueChanged.raise();
}

bool Resource::HasEnough(double minValue) const {
    if (InfiniteMoney()) return true;
    return minValue <= value();
}

void Resource::HoldValue() {
    heldValue = value();
    heldEarned = earned();
}

void Resource::SaveHeldValue() {
    // HoldValue must have run before: the held fields start at 0, and these calls overwrite both
    // stored entries with them.
    setValue(heldValue);
    setEarned(heldEarned);
}

void Resource::Reset() {
    // Written straight to the store rather than through setValue, so OnValueChanged is raised
    // once, with both entries already reset.
    PreferencesUtils::SetDouble(entries().value, initialValue);
    PreferencesUtils::SetDouble(entries().earned, 0);
    OnValueChanged.raise();
    OnReset();
}

bool Resource::InfiniteMoney() {
    GameManager* game = GameManager::instance();
    return game && game->infiniteyMoney;
}

}  // namespace smokestack
