/*
 * Stores the video-floor offer of the live lots as one record and sets it back on their factories.
 * Save() builds the record afresh through FromLots(), and Load() falls back to Save() when nothing
 * readable is stored. The factories must be built before Load(), since it passes over lots without
 * one.
 */
#include "world/FactoriesRVData.h"

#include "core/GameHooks.h"
#include "world/Factory.h"
#include "world/Lot.h"
#include "world/records/StoredRecord.h"

namespace smokestack {

namespace sr = stored_record;

namespace {

std::optional<RVAmountList> parse(const std::string& text, std::string* why) {
    return RVAmountList::FromJson(text, why);
}

}  // namespace

void FactoriesRVData::OnAwake() {
    GameHooks::saveFactoriesVideoRecord = [] {
        if (FactoriesRVData* data = instance()) data->Save();
    };
}

void FactoriesRVData::OnDestroy() {
    // The hook is cleared by the current instance alone, so a spare object going away does not cut
    // it off.
    if (instance() == this) GameHooks::saveFactoriesVideoRecord = nullptr;
    MonoSingleton::OnDestroy();
}

RVAmountList FactoriesRVData::FromLots() {
    RVAmountList record;
    const auto& lots = sr::lots();
    // One entry per lot, built or not, keeps record positions equal to lot indices.
    record.rvAmounts.resize(lots.size());
    for (std::size_t i = 0; i < lots.size(); ++i)
        if (const Factory* factory = sr::builtFactory(lots[i].get()))
            record.rvAmounts[i] = {factory->videosToWatchToUnlockNewFloor, factory->showRVButton};
    return record;
}

void FactoriesRVData::Save() {
    text_.clear();
    FromLots().AppendJson(text_);
    sr::write(KEY, text_);
}

void FactoriesRVData::Load() {
    std::optional<RVAmountList> record = sr::read<RVAmountList>(KEY, &parse);
    if (!record) {
        Save();
        return;
    }
    const auto& lots = sr::lots();
    // Stored lots beyond the live ones are ignored.
    const std::size_t count = std::min(lots.size(), record->rvAmounts.size());
    for (std::size_t i = 0; i < count; ++i) {
        Factory* factory = sr::builtFactory(lots[i].get());
        if (!factory) continue;
        factory->SetVideosToWatchToUnlockNewFloor(
            record->rvAmounts[i].videosToWatchToUnlockNewFloor);
        // The setter keeps the stored flag but decides for itself whether the offer can be shown.
        factory->SetShowRVButton(record->rvAmounts[i].showRVButton);
    }
}

}  // namespace smokestack
