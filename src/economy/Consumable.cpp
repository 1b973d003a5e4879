/*
 * Spends from a resource and keeps the lifetime total in the preferences store. Consume() updates
 * the value, the display and the total before raising OnConsumed, so listeners already read the
 * new total.
 */
#include "economy/Consumable.h"

#include "persistence/PreferencesUtils.h"

namespace smokestack {

const PrefKey& Consumable::consumedKey() const {
    // The key text is cached and rebuilt only when `key` differs from the one it was built from.
    if (!consumedKeyBuilt_ || consumedStem_ != key) {
        consumedStem_ = key;
        consumedKey_.set(std::string(KEY_CONSUMED_PREFIX) + "_" + key);
        consumedKeyBuilt_ = true;
    }
    return consumedKey_;
}

const std::string& Consumable::ConsumedKey() const {
    return consumedKey().text();
}

double Consumable::totalConsumed() const {
    return PreferencesUtils::GetDouble(consumedKey(), 0);
}

void Consumable::setTotalConsumed(double v) {
    PreferencesUtils::SetDouble(consumedKey(), v);
}

bool Consumable::Consume(double amount) {
    if (!InfiniteMoney()) {
        const double balance = value();  // read once: HasEnough's test on the same number
        // Written as a negation so that a NaN amount, which fails any comparison, is refused too.
        if (!(amount <= balance)) return false;
        setValue(balance - amount);
    }
    setDisplayValue(value());
    setTotalConsumed(totalConsumed() + amount);
    OnConsumed.raise(amount);
    return true;
}

}  // namespace smokestack
