#pragma once

#include "values/IncrementalStatEmbedded.h"
#include "values/TemporaryValue.h"
#include "world/Factory.h"
#include "world/FactoryIncrementalStat.h"
#include "world/Floor.h"
#include "world/Lot.h"
#include "world/LotsContainer.h"

namespace bench_support {

// Every lot of the scene's lot row (five in the first age), each with its factory at ten floors
// of level floorLevel and no permit wait: a first age played to its end.
inline void buildFullFactories(int floorLevel = 100) {
    using namespace smokestack;
    LotsContainer& lots = *LotsContainer::instance();
    lots.lotsCountStat->SetLevel(lots.LotCount());
    for (int i = 0; i < lots.LotCount(); ++i) {
        Lot& lot = *lots.GetLot(i);
        lot.SetFactory(i);
        Factory& f = *lot.factory;
        f.zoningWaiting->setDuration(0);
        f.zoningWaiting->SetValue(0, 0, true);
        f.floorCountStat->SetLevel(10);
        for (int k = 0; k < 10; ++k)
            f.GetFloor(k)->floorStat->SetLevel(floorLevel);
    }
}

}  // namespace bench_support
