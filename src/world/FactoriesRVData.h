#pragma once

#include <string>

#include "core/MonoSingleton.h"
#include "persistence/Keys.h"
#include "world/records/RVAmountList.h"

namespace smokestack {

// Keeps every lot's video-floor offer (videos still to watch, offer shown) across launches, as
// the JSON text of an RVAmountList record under "FactoriesRVData". Written when the app pauses
// or quits (the main loop's hook, answered while this exists), read back once per launch
// (new-features group only).
class FactoriesRVData : public MonoSingleton<FactoriesRVData> {
public:
    static constexpr std::string_view KEY = keys::kFactoriesRVData;

    // Sets the offer of every stored lot that holds a factory; without a record (or with one
    // that does not read, which is logged) writes the live state instead.
    void Load();
    // Writes the record of the live lots and flushes the store.
    void Save();

    // The record of the live lots: one entry per lot, 2 videos and no offer without a factory.
    static RVAmountList FromLots();

    void OnAwake() override;
    void OnDestroy() override;

private:
    std::string text_;  // the last text written (its buffer is reused)
};

}  // namespace smokestack
