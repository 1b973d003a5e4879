#pragma once

#include <memory>

#include "engine/Component.h"
#include "engine/Event.h"
#include "persistence/PersistentType.h"

namespace smokestack {

// A few milestone events: a factory built on the second lot of an age, and the fifth, tenth and
// fifteenth rewarded video watched.
class ZevAnalyticsManager : public eng::Component {
public:
    static constexpr const char* RV_COUNT_5 = "watch_rewarded_5";
    static constexpr const char* RV_COUNT_10 = "watch_rewarded_10";
    static constexpr const char* RV_COUNT_15 = "watch_rewarded_15";
    static constexpr const char* BOUGHT_FACTORY_2 = "bought_factory_2";
    static constexpr const char* RV_COUNT_KEY = "RVWatched";

    // The rewarded-video count already reported.
    PersistentInt rvCount{RV_COUNT_KEY, 0};

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    eng::EventId builtHandler_ = 0;
};

}  // namespace smokestack
