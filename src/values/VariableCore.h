#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "persistence/PersistentListMultipliers.h"
#include "values/IValue.h"

namespace smokestack {

// What the asset and the embedded variable share: a base number, data factors and the
// persisted list of run-time multipliers under preferencesKey + "_Multipliers".
class VariableCore {
public:
    double baseValue = 1;
    std::vector<IValuePtr> baseMultipliers;  // an empty entry counts as 1

    VariableCore() = default;
    VariableCore(const VariableCore& other)
        : baseValue(other.baseValue), baseMultipliers(other.baseMultipliers) {}

    std::string multipliersKey(const std::string& preferencesKey) const {
        return preferencesKey + "_Multipliers";
    }
    // The list, read from the store on first use; throws when the stored text is not a list.
    PersistentListMultipliers& persistent(const std::string& preferencesKey);
    MultiplierList& runtimeMultipliers(const std::string& preferencesKey);

    // Base number times every factor; throws when something cannot be computed.
    double compute(const std::string& preferencesKey);

    MultiplierPtr find(const std::string& preferencesKey, const std::string& id);
    void setMultiplier(const std::string& preferencesKey, const std::string& id, double value);
    void setTemporaryMultiplier(const std::string& preferencesKey, const std::string& id,
                                double value, double duration);
    void resetMultiplier(const std::string& preferencesKey, const std::string& id);
    void deleteStored(const std::string& preferencesKey);
    // Counts timed multipliers down; withProfitRule adds the profit-boost rules of the asset form.
    void advance(const std::string& preferencesKey, double deltaTime, bool withProfitRule);
    void hold(const std::string& preferencesKey);
    void saveHeld(const std::string& preferencesKey);

private:
    // The list for writing: the stored one, or a fresh one when the stored text is corrupt (the
    // bad text is then replaced by the write that follows).
    std::shared_ptr<MultiplierList> writableList(const std::string& preferencesKey);

    std::unique_ptr<PersistentListMultipliers> persistent_;
    std::string persistentStem_;  // the preferences key persistent_ was made for
    std::shared_ptr<MultiplierList> held_;
    // The stored list did not parse (for this store epoch): reads fail at once instead of
    // parsing (and logging) the same bad text every frame.
    bool corrupt_ = false;
    std::uint64_t corruptEpoch_ = 0;
    // The whole seconds left on each temporary multiplier when the list was last written by
    // advance (a boost's time is stored to the second, not rewritten every frame).
    std::vector<long long> writtenSeconds_;
};

}  // namespace smokestack
