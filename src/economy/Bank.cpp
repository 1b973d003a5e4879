/*
 * Works on the save record's currency field as an int wallet. The balance is not held in the
 * component, so it follows the current save data. transaction() computes in 64 bits and clamps
 * before storing.
 */
#include "economy/Bank.h"

#include <cstdint>
#include <limits>

#include "persistence/DataManager.h"

namespace smokestack {

namespace {
// A wallet total kept within the range of int instead of wrapping around.
int clampToInt(std::int64_t total) {
    if (total > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (total < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(total);
}
}  // namespace

int Bank::money() const {
    return DataManager::saveData.currency;
}

void Bank::setMoney(int amount) {
    DataManager::saveData.currency = amount;
}

bool Bank::transaction(BankTransaction type, int amount) {
    switch (type) {
        case BankTransaction::CanCharge:
            return money() >= amount;
        case BankTransaction::Deposit:
            // Widened before adding, as an int sum could overflow first: 2147483600 plus 100 is
            // stored as 2147483647.
            setMoney(clampToInt(std::int64_t{money()} + amount));
            return true;
        case BankTransaction::Charge:
            if (money() < amount) return false;
            setMoney(clampToInt(std::int64_t{money()} - amount));
            return true;
    }
    return false;
}

void Bank::Awake() {
    if (!instance_) instance_ = eng::Ref<Bank>(this);
}

void Bank::OnDestroy() {
    // Only the registered bank clears the reference; destroying a later duplicate leaves the first
    // in place.
    if (instance_.raw() == this) instance_.reset();
}

}  // namespace smokestack
