#pragma once

#include <string>
#include <string_view>

#include "economy/Resource.h"

namespace smokestack {

// A resource that can be spent. A spend the value does not cover is refused; every spend adds
// to a lifetime consumed total kept in the preferences store.
class Consumable : public Resource {
public:
    static constexpr std::string_view KEY_CONSUMED_PREFIX = "ResourceConsumed";

    eng::Event<double> OnConsumed;  // the amount consumed

    const std::string& ConsumedKey() const;
    double totalConsumed() const;
    void setTotalConsumed(double v);

    // Spends `amount`: false, with nothing changed, when the resource does not have enough.
    // The display follows at once. With the infinite-money test switch the value is kept but
    // the spend still counts.
    bool Consume(double amount);

private:
    const PrefKey& consumedKey() const;

    mutable std::string consumedStem_;  // the `key` consumedKey_ was built from
    mutable PrefKey consumedKey_;
    mutable bool consumedKeyBuilt_ = false;
};

}  // namespace smokestack
