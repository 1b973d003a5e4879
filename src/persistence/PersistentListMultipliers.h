#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include "persistence/PersistentType.h"
#include "values/Multiplier.h"

namespace smokestack {

// A variable's run-time multipliers, stored as a JSON array: {"value":n,"id":s} for a permanent
// multiplier, plus "duration" and "IsFinished" for a temporary one. Every element reads back as
// a permanent multiplier. Every write flushes the store.
class PersistentListMultipliers : public PersistentType<std::shared_ptr<MultiplierList>> {
public:
    explicit PersistentListMultipliers(std::string key, std::shared_ptr<MultiplierList> initial =
                                                            std::make_shared<MultiplierList>())
        : PersistentType(std::move(key), std::move(initial)) {}

    void Add(MultiplierPtr item);
    void Remove(const MultiplierPtr& item);
    // Writes the cached list again and flushes (after an item changed in place).
    void Save();

    static std::string ToJson(const MultiplierList& list);
    // Throws std::runtime_error when the text is not a list of multipliers.
    static std::shared_ptr<MultiplierList> FromJson(const std::string& text);
    // The stored list read as temporary multipliers (what the profit-boost display does).
    static std::vector<std::shared_ptr<TemporaryMultiplier>> TemporaryFromJson(
        const std::string& text);

protected:
    void Serialize(const std::shared_ptr<MultiplierList>& v) override;
    std::shared_ptr<MultiplierList> Deserialize() override;
};

}  // namespace smokestack
