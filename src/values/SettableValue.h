#pragma once

#include <cmath>
#include <limits>

#include "persistence/PrefKey.h"
#include "values/ScriptableValue.h"

namespace smokestack {

// A number that code sets directly (storage contents, counters, requested levels), kept in the
// preferences store under preferencesKey + "_Value", or only in memory when serialize is false.
class SettableValue : public ScriptableValue, public ISaveable {
public:
    double defaultValue = 0;
    bool serialize = true;
    double heldValue = 0;

    const std::string& key() const;
    double Value() const override;
    void SetValue(double value);
    void Reset() override;
    void HoldValue() override { heldValue = Value(); }
    void SaveHeldValue() override { SetValue(heldValue); }

private:
    mutable double value_ = std::numeric_limits<double>::quiet_NaN();  // unset until first read
    const PrefKey& storeKey() const;
    mutable std::string keyStem_;  // the preferencesKey key_ was built from
    mutable PrefKey key_;
};

// Lets data reference an embedded or computed value as an asset.
class ScriptableValueNonSerialized : public Asset, public IValue {
public:
    IValuePtr value;

    double Value() const override { return value ? value->Value() : 0; }
    // The wrapped value's list: subscribing through this asset lands on the wrapped value.
    Handlers& OnValueChanged() override { return value ? value->OnValueChanged() : own_; }
    std::string ToString() const override { return name; }

private:
    Handlers own_;
};

}  // namespace smokestack
