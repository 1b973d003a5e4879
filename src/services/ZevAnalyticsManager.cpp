/*
 * Logs the lot-1 factory event from a subscription held between Awake and OnDestroy. Each frame
 * Update compares the saved video count with a persisted mark, so a reported milestone stays
 * reported after a restart.
 */
#include "services/ZevAnalyticsManager.h"

#include "persistence/DataManager.h"
#include "services/AnalyticManager.h"
#include "world/Lot.h"

namespace smokestack {

void ZevAnalyticsManager::Awake() {
    builtHandler_ = Lot::OnFactoryBuilt.add([](int lotIndex, int /*factoryIndex*/) {
        if (lotIndex == 1) AnalyticManager::logEvent(BOUGHT_FACTORY_2);
    });
}

void ZevAnalyticsManager::OnDestroy() {
    Lot::OnFactoryBuilt.remove(builtHandler_);
}

void ZevAnalyticsManager::Update() {
    const int count = DataManager::saveData.rewardedVideoCount;
    if (count <= rvCount.value()) return;
    if (count == 5) AnalyticManager::logEvent(RV_COUNT_5);
    if (count == 10) AnalyticManager::logEvent(RV_COUNT_10);
    if (count == 15) AnalyticManager::logEvent(RV_COUNT_15);
    // Raising the mark makes the next frame return early.
    rvCount.SetValue(count);
}

}  // namespace smokestack
