#pragma once

#include "values/IncrementalStatEmbedded.h"
#include "values/TemporaryValue.h"
#include "world/Factory.h"
#include "world/FactoryIncrementalStat.h"
#include "world/Floor.h"
#include "world/Lot.h"
#include "world/LotsContainer.h"

namespace bench_support {

// Five lots of the scene's lot row, each with its factory at ten floors of level 100 and no
// permit wait: a first age played to its end.
inline void buildFiveFullFactories() {
    using namespace smokestack;
    LotsContainer& lots = *LotsContainer::instance();
    lots.lotsCountStat->SetLevel(5);
    for (int i = 0; i < 5; ++i) {
        Lot& lot = *lots.GetLot(i);
        lot.SetFactory(i);
        Factory& f = *lot.factory;
        f.zoningWaiting->setDuration(0);
        f.zoningWaiting->SetValue(0, 0, true);
        f.floorCountStat->SetLevel(10);
        for (int k = 0; k < 10; ++k)
            f.GetFloor(k)->floorStat->SetLevel(100);
    }
}

}  // namespace bench_support
