/*
 * Turns the worker state of the live floors into a stored record and sets it back on them. OnAwake
 * connects the world's hooks to this object, so a change to a floor can reach Save() without the
 * floor knowing about it. Save() rebuilds the whole record from the live lots, which is why Load()
 * holds saves back while it is still setting floors. The lots and their factories should therefore
 * be in place before Load() runs.
 */
#include "world/AgeWorkersData.h"

#include "core/GameHooks.h"
#include "world/Factory.h"
#include "world/Floor.h"
#include "world/Lot.h"
#include "world/records/StoredRecord.h"

namespace smokestack {

namespace sr = stored_record;

namespace {

std::optional<AgeWorkers> parse(const std::string& text, std::string* why) {
    return AgeWorkers::FromJson(text, why);
}

}  // namespace

void AgeWorkersData::OnAwake() {
    // The instance is looked up when the hook is called, not captured, so the hook does nothing
    // when there is none.
    WorldHooks::saveWorkerRecord = [] {
        if (AgeWorkersData* data = instance()) data->Save();
    };
    WorldHooks::workerRecordFloorExists = [](int lot, int floor) {
        AgeWorkersData* data = instance();
        return data && data->FloorExists(lot, floor);
    };
}

void AgeWorkersData::OnDestroy() {
    // An object that is not the current instance must leave the hooks alone, since they serve the
    // one that is.
    if (instance() == this) {
        WorldHooks::saveWorkerRecord = nullptr;
        WorldHooks::workerRecordFloorExists = nullptr;
    }
    MonoSingleton::OnDestroy();
}

AgeWorkers AgeWorkersData::FromLots() {
    AgeWorkers record;
    const auto& lots = sr::lots();
    record.factoryWorkers.resize(lots.size());
    for (std::size_t i = 0; i < lots.size(); ++i) {
        Factory* factory = sr::builtFactory(lots[i].get());
        // A lot without a built factory keeps its empty entry, so positions in the record still
        // match lot indices.
        if (!factory) continue;
        auto& floors = record.factoryWorkers[i].floorWorkers;
        floors.reserve(factory->floors.size());
        for (const auto& ref : factory->floors) {
            const Floor* floor = ref.get();
            if (!floor) continue;
            floors.push_back({floor->hasWorker, floor->videosToWatchToUnlockWorker, false});
        }
    }
    return record;
}

void AgeWorkersData::Save() {
    // Only noted while Load() runs; Load() does a single save at its end.
    if (loading_) {
        saveDeferred_ = true;
        return;
    }
    text_.clear();
    FromLots().AppendJson(text_);
    sr::write(KEY, text_);
}

AgeWorkers AgeWorkersData::storedOrSaved() {
    if (std::optional<AgeWorkers> stored = sr::read<AgeWorkers>(KEY, &parse)) return *stored;
    Save();
    // Built from the live lots rather than read back, so the answer holds even when Save() was put
    // off.
    return FromLots();
}

void AgeWorkersData::Load() {
    std::optional<AgeWorkers> record = sr::read<AgeWorkers>(KEY, &parse);
    if (!record) {
        Save();
        return;
    }
    // Setting a floor's worker saves the record; those saves wait until every floor is set,
    // so that the floors not yet set are not written over the stored ones.
    loading_ = true;
    saveDeferred_ = false;
    const auto& lots = sr::lots();
    // Lots or floors found on one side only are passed over: with 5 stored lots and 3 live ones,
    // the first 3 are set.
    const std::size_t count = std::min(lots.size(), record->factoryWorkers.size());
    for (std::size_t i = 0; i < count; ++i) {
        Factory* factory = sr::builtFactory(lots[i].get());
        if (!factory) continue;
        const auto& stored = record->factoryWorkers[i].floorWorkers;
        const std::size_t floors = std::min(stored.size(), factory->floors.size());
        for (std::size_t k = 0; k < floors; ++k) {
            Floor* floor = factory->floors[k].get();
            if (!floor) continue;
            floor->SetHasWorker(stored[k].hasWorker);
            floor->SetVideosToWatchToUnlockWorker(stored[k].videosToWatch);
        }
    }
    loading_ = false;
    // Must follow the clearing of loading_, or this save would be put off as well.
    if (saveDeferred_) Save();
}

bool AgeWorkersData::FloorExists(int factory, int floor) {
    if (factory < 0 || floor < 0) return false;
    // Asking may write: without a readable record the live state is stored first. Floor numbers
    // start at 0, so floor 2 needs at least 3 entries.
    const AgeWorkers record = storedOrSaved();
    const auto lot = static_cast<std::size_t>(factory);
    return lot < record.factoryWorkers.size() &&
           record.factoryWorkers[lot].floorWorkers.size() >= static_cast<std::size_t>(floor) + 1;
}

}  // namespace smokestack
