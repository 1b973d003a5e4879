#pragma once

#include "core/IUpdateable.h"
#include "values/IVariable.h"
#include "values/ScriptableValue.h"
#include "values/VariableCore.h"

namespace smokestack {

// A number asset that other parts of the game scale: base value, times the data factors,
// times the run-time multipliers. Timed multipliers count down while the variable is in the
// main loop's updateables.
class Variable : public ScriptableValue,
                 public ISaveable,
                 public IUpdateable,
                 public virtual IVariable {
public:
    Variable() = default;
    Variable(const Variable& other) : ScriptableValue(other), core(other.core) {}

    VariableCore core;
    double& baseValue() { return core.baseValue; }
    std::vector<IValuePtr>& baseMultipliers() { return core.baseMultipliers; }

    std::string multipliersKey() const { return core.multipliersKey(preferencesKey); }
    MultiplierList& runtimeMultipliers() { return core.runtimeMultipliers(preferencesKey); }

    // Any failure (a corrupt stored list, an empty element) makes the value 0.
    double Value() const override;
    // Deletes the stored list (the list in memory stays in force) and raises the handlers.
    void Reset() override;
    void HoldValue() override { core.hold(preferencesKey); }
    void SaveHeldValue() override { core.saveHeld(preferencesKey); }
    bool OnlyOffline() const override { return false; }
    void Advance(double deltaTime, bool offline) override;
    bool HasMultiplier(const std::string& id) override { return GetMultiplier(id) != nullptr; }
    void SetTemporaryMultiplier(const std::string& id, double value, double duration) override {
        core.setTemporaryMultiplier(preferencesKey, id, value, duration);
    }
    void SetMultiplier(const std::string& id, double value) override {
        core.setMultiplier(preferencesKey, id, value);
    }
    void ResetMultiplier(const std::string& id) { core.resetMultiplier(preferencesKey, id); }
    MultiplierPtr GetMultiplier(const std::string& id) { return core.find(preferencesKey, id); }
    Handlers& OnValueChanged() override { return handlers_; }
    std::string ToString() const override { return ScriptableValue::ToString(); }

protected:
    // The variable part of the value, for stats that multiply it by their curves.
    double VariableValue() const;
};

// The embedded form: the same behaviour, reporting failures in the log, and counting down only
// its own timed multipliers.
class VariableEmbedded : public SerializableValueEmbedded,
                         public ISaveable,
                         public IUpdateable,
                         public virtual IVariable {
public:
    VariableEmbedded() = default;
    VariableEmbedded(const VariableEmbedded& other)
        : SerializableValueEmbedded(other), core(other.core) {}

    VariableCore core;

    std::string multipliersKey() const { return core.multipliersKey(preferencesKey); }
    MultiplierList& runtimeMultipliers() { return core.runtimeMultipliers(preferencesKey); }

    double Value() const override;
    void Reset() override;
    void HoldValue() override { core.hold(preferencesKey); }
    void SaveHeldValue() override { core.saveHeld(preferencesKey); }
    bool OnlyOffline() const override { return false; }
    void Advance(double deltaTime, bool /*offline*/) override {
        core.advance(preferencesKey, deltaTime, false);
    }
    bool HasMultiplier(const std::string& id) override {
        return core.find(preferencesKey, id) != nullptr;
    }
    void SetTemporaryMultiplier(const std::string& id, double value, double duration) override {
        core.setTemporaryMultiplier(preferencesKey, id, value, duration);
    }
    void SetMultiplier(const std::string& id, double value) override {
        core.setMultiplier(preferencesKey, id, value);
    }
    Handlers& OnValueChanged() override { return handlers_; }
    std::string ToString() const override { return SerializableValueEmbedded::ToString(); }

protected:
    double VariableValue() const;
};

}  // namespace smokestack
