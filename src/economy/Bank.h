#pragma once

#include "engine/Component.h"
#include "engine/Object.h"

namespace smokestack {

enum class BankTransaction { Charge = 0, Deposit = 1, CanCharge = 2 };

// A small integer wallet over the save record's currency field.
class Bank : public eng::Component {
public:
    // The first live bank created; a later one does not replace it.
    static Bank* instance() { return instance_.get(); }

    int money() const;
    void setMoney(int amount);

    bool canCharge(int amount) const { return money() >= amount; }
    // CanCharge asks, Deposit adds, Charge takes when the wallet covers it; false otherwise
    // (and for an unknown transaction).
    bool transaction(BankTransaction type, int amount);

    void Awake() override;
    void OnDestroy() override;

private:
    static inline eng::Ref<Bank> instance_;
};

}  // namespace smokestack
