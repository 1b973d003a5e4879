#pragma once

#include <string>

#include "core/MonoSingleton.h"
#include "persistence/Keys.h"
#include "world/records/AgeWorkers.h"

namespace smokestack {

// Keeps the worker state of every floor of every lot across launches, as the JSON text of an
// AgeWorkers record under "AgeWorkers". Written whenever a worker is gained or removed, read
// back once per launch (new-features group only). While it exists it answers the factory
// world's worker-record hooks.
class AgeWorkersData : public MonoSingleton<AgeWorkersData> {
public:
    static constexpr std::string_view KEY = keys::kAgeWorkers;

    // Sets every stored floor that exists in the live lots from the record; without a record
    // (or with one that does not read, which is logged) writes the live state instead.
    void Load();
    // Writes the record of the live lots and flushes the store.
    void Save();
    // True when the record lists floor `floor` of lot `factory` (a lot index); without a record
    // the live state is written first.
    bool FloorExists(int factory, int floor);

    // The record of the live lots: one entry per lot, one per floor of a built factory.
    static AgeWorkers FromLots();

    void OnAwake() override;
    void OnDestroy() override;

private:
    // The stored record, or the live state just written when there is none that reads.
    AgeWorkers storedOrSaved();

    bool loading_ = false;       // Load is setting floors: their saves wait
    bool saveDeferred_ = false;  // a save was asked for meanwhile
    std::string text_;           // the last text written (its buffer is reused)
};

}  // namespace smokestack
