#pragma once

#include <optional>
#include <string>

#include "engine/Asset.h"
#include "values/IValue.h"

namespace smokestack {

// Base of value assets: one shared object per asset, identified by its preferences key.
class ScriptableValue : public Asset, public virtual IValue, public virtual IResettable {
public:
    std::optional<std::string> exposedName;  // set (even to "") means shown instead of the key
    std::string preferencesKey;

    // exposedName when set, otherwise preferencesKey.
    std::string ToString() const override { return exposedName ? *exposedName : preferencesKey; }
    Handlers& OnValueChanged() override { return handlers_; }
    std::string* PreferencesKeyField() override { return &preferencesKey; }
    // Designer command: the key becomes the asset's own name.
    void SetKeyToName() { preferencesKey = name; }

protected:
    ScriptableValue() = default;
    ScriptableValue(const ScriptableValue& other)
        : Asset(other), exposedName(other.exposedName), preferencesKey(other.preferencesKey) {}
    Handlers handlers_;
};

// Base of values stored inside another object's data.
class SerializableValueEmbedded : public virtual IValue, public virtual IResettable {
public:
    std::string preferencesKey;

    std::string ToString() const override { return preferencesKey; }
    Handlers& OnValueChanged() override { return handlers_; }

protected:
    SerializableValueEmbedded() = default;
    SerializableValueEmbedded(const SerializableValueEmbedded& other)
        : IValue(), IResettable(), preferencesKey(other.preferencesKey) {}
    Handlers handlers_;
};

}  // namespace smokestack
