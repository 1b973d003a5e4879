/*
 * Measures a fully built game world without a window, once for ordinary frames and once for the
 * catch-up after a long absence. Both benchmarks build a FullWorld before their timed loop: it
 * loads the content text, starts an engine on a manual clock, builds the scene, completes the
 * factories and lets ten simulated seconds pass. The benchmark argument, 0 or 1, becomes the
 * conveyorEnabled flag. That flag is static data shared by the whole process, so FullWorld resets
 * the statics when it begins and ends, and two of them must not be alive at once.
 */
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <memory>
#include <string>

#include "BenchWorld.h"
#include "core/IdleManager.h"
#include "engine/content/Content.h"
#include "engine/content/ContentRegistry.h"
#include "app/GameKinds.h"
#include "economy/Consumable.h"
#include "economy/ResourcesManager.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/PrefsStore.h"
#include "engine/UtcClock.h"
#include "persistence/DataManager.h"
#include "values/Adapters.h"
#include "values/IncrementalStat.h"
#include "values/IncrementalStatEmbedded.h"
#include "values/TemporaryValue.h"
#include "world/Factory.h"
#include "world/FactoryIncrementalStat.h"
#include "world/Floor.h"
#include "world/Lot.h"
#include "world/LotsContainer.h"
#include "world/Product.h"
#include "world/WorldTemplates.h"

using namespace smokestack;

namespace {

// A first age of five kinds, ten floors each, with the reference economy's curves: product
// price 2 x 10^f x 1.07^(level - 1) x 2^band, press speed (1 + 0.25 band) (2 per second at
// the top), both scaled by global and per-factory multipliers.
const char* kWorld = R"json({
    "Money": {"type": "Currency"},
    "GlobalSpeed": {"type": "Variable"},
    "GlobalPrices": {"type": "Variable"},
    "GlobalMultiplier": {"type": "Variable"},
    "LotsCount": {"type": "IncrementalStat", "initialLevel": 1, "maxLevel": 5,
                  "costFunction": "25*10^(10*(value-1))"},
    "Lots": {"type": "LotsSettings", "lotsCountStat": "@LotsCount", "money": "@Money"},
    "FloorCount": {"type": "FactoryIncrementalStat", "initialLevel": 1, "maxLevel": 10,
                   "costFunction": {"type": "MappingFunction", "formula": "20*10^(off+value+2)",
                                    "parameters": {"off": {"type": "FactoryFloorOffset",
                                        "factory": {"type": "FactoryIncrementalStatFactory",
                                                    "stat": "@FloorCount"}}}}},
    "StorageValue": {"type": "SettableValue"},
    "StorageFilling": {"type": "TemporaryValue", "offlineMultiplier": 0.25},
    "StorageTime": {"type": "Variable", "baseValue": 1800},
    "Collector": {"type": "FactoryIncrementalStat",
                  "mainValueFunction": {"type": "MappingFunction", "formula": "10*earnings",
                                        "parameters": {"earnings": {"type": "FactoryEarnings",
                                        "factory": {"type": "FactoryIncrementalStatFactory",
                                                    "stat": "@Collector"},
                                        "overrideFullStorage": true}}},
                  "secondaryValues": [{"name": "Boxes", "valueFunction": "1"}]},
    "FactoryMultiplier": {"type": "IncrementalStat", "initialLevel": 0},
    "ZoningStat": {"type": "IncrementalStat", "initialLevel": 0, "costFunction": "50*10^7",
                   "secondaryValues": [{"name": "Wait", "valueFunction": "min(7200,60*1.8^value)"}]},
    "ZoningWaiting": {"type": "TemporaryValue"},
    "ZoningRequested": {"type": "SettableValue"},
    "FactorySpeed": {"type": "Variable"},
    "FactoryPrices": {"type": "Variable"},
    "FactoryCosts": {"type": "Variable"},
    "BuildWait": {"type": "Variable", "baseValue": 0.5},
    "ZoningWait": {"type": "Variable"},
    "FactoryTemplate": {
        "type": "FactoryTemplate",
        "floorCountStat": "@FloorCount", "storageValue": "@StorageValue",
        "storageFilling": "@StorageFilling", "storageFillingMaxTime": "@StorageTime",
        "storageCollectStat": "@Collector", "globalMultiplierStat": "@FactoryMultiplier",
        "zoningUnlockStat": "@ZoningStat", "zoningWaiting": "@ZoningWaiting",
        "zoningLevelsRequested": "@ZoningRequested", "speedMultiplier": "@FactorySpeed",
        "pricesMultiplier": "@FactoryPrices", "costsMultiplier": "@FactoryCosts",
        "buildingWaitingMultiplier": "@BuildWait", "zoningWaitingMultiplier": "@ZoningWait",
        "money": "@Money",
        "floorStat": {
            "type": "IncrementalStatEmbedded", "preferencesKey": "FloorStat", "maxLevel": 100,
            "baseMultipliers": ["@GlobalPrices", "@GlobalMultiplier",
                                {"type": "AccessorVariable",
                                 "accessor": {"type": "FactoryPricesMultiplier", "factory": "@$factory"}}],
            "mainValueFunction": {"type": "MappingFunction",
                "formula": "2*10^f*1.07^(value-1)*2^(min(1,floor(value/10))+min(1,floor(value/25))+min(1,floor(value/50))+min(1,floor(value/100)))",
                "parameters": {"f": {"type": "FloorOverallGrindRate", "floor": "@$floor"}}},
            "costFunction": {"type": "MappingFunction", "formula": "10*10^f*1.15^(value-1)",
                "parameters": {"f": {"type": "FloorOverallGrindRate", "floor": "@$floor"}}},
            "secondaryValues": [{"name": "Speed", "useThresholdLevel": true,
                "valueFunction": {"type": "MappingFunction", "formula": "(1+0.25*value)*s*k",
                    "parameters": {"s": "@GlobalSpeed",
                                   "k": {"type": "AccessorVariable",
                                         "accessor": {"type": "FactorySpeedMultiplier",
                                                      "factory": "@$factory"}}}}}],
            "thresholds": [10, 25, 50, 100]
        }
    },
    "K1": {"type": "FactoryData", "products": ["A0","A1","A2","A3","A4","A5","A6","A7","A8","A9"]},
    "K2": {"type": "FactoryData", "products": ["B0","B1","B2","B3","B4","B5","B6","B7","B8","B9"]},
    "K3": {"type": "FactoryData", "products": ["C0","C1","C2","C3","C4","C5","C6","C7","C8","C9"]},
    "K4": {"type": "FactoryData", "products": ["D0","D1","D2","D3","D4","D5","D6","D7","D8","D9"]},
    "K5": {"type": "FactoryData", "products": ["E0","E1","E2","E3","E4","E5","E6","E7","E8","E9"]},
    "FactoryCatalogue": {"type": "FactoryCatalogue",
                         "agesFactories": [["@K1", "@K2", "@K3", "@K4", "@K5"]],
                         "lotsOffsets": [10, 10, 10, 10]},
    "CurrentAgeValue": {"type": "SettableValue"},
    "Tokens": {"type": "SettableValue"},
    "Ages": {"type": "AgesSettings", "currentAgeValue": "@CurrentAgeValue", "tokens": "@Tokens",
             "ages": [{"id": "A", "ageName": "First"}]}
})json";

// Five built lots, every factory at ten floors and every floor at its last level, products on
// every conveyor.
class FullWorld {
public:
    explicit FullWorld(bool autoCollect) {
        DataManager::ResetStatics();
        // Set after the reset, so that the reset cannot undo it, and before the content and the
        // scene are built, so that both are made with the flag already in place.
        DataManager::abData.conveyorEnabled = autoCollect;
        content::registerGameKinds(registry_);
        content_ = content::Content::loadTexts(registry_, {{"world.json", kWorld}});
        if (!content_->ok()) eng::log::error(content_->errorReport());

        eng::EngineConfig config;
        auto clock = std::make_unique<eng::ManualUtcClock>();
        // The plain pointer has to be taken before the move below, which leaves the local
        // unique_ptr empty. The clock itself stays at the same address, so clock() can still reach
        // it while the config's new owner keeps it.
        clock_ = clock.get();
        config.clock = std::move(clock);
        config.writeLogFile = false;
        engine_ = std::make_unique<eng::Engine>(std::move(config));
        engine_->loadScene([this](eng::Scene& s) {
            idle_ = &s.createObject("IdleManager").addComponent<IdleManager>();
            auto& resources = s.createObject("Resources").addComponent<ResourcesManager>();
            // The same content entry that "@Money" names in the lots settings and the factory
            // template, so the resources manager and the world work with one currency.
            resources.money = content_->get<Consumable>("Money");
            WorldTemplates::Build(s, *content_);
        });
        // One frame passes between loading the scene and completing the factories, so the build-up
        // acts on a world that has already been stepped.
        engine_->step(1.0 / 60);
        bench_support::buildFullFactories();
        // Has to follow the build-up, since the floors must exist before they can put products on
        // the conveyors. The ten seconds are simulated time, and they pass before any measuring
        // starts.
        engine_->runFor(10);  // conveyors full of products
    }
    ~FullWorld() {
        // The engine goes first, so that the scene's objects are gone before the statics they may
        // use are reset. Left to the members' own destruction, the engine would outlive the reset,
        // because members are destroyed after this body has run.
        engine_.reset();
        DataManager::ResetStatics();
    }

    eng::Engine& engine() { return *engine_; }
    // Every storage empty and filling for its whole time again.
    void refill() {
        // Needs the container from the loaded scene and a factory on every lot: both pointers are
        // followed without a check, which the constructor's build-up makes possible.
        LotsContainer& lots = *LotsContainer::instance();
        for (int i = 0; i < lots.LotCount(); ++i)
            lots.GetLot(i)->factory->CollectStorage(1);
    }
    IdleManager& idle() { return *idle_; }
    eng::ManualUtcClock& clock() { return *clock_; }
    // Searches the whole scene on every call, so it belongs outside a timed loop.
    std::size_t products() const { return engine_->scene().findAll<Product>().size(); }

private:
    // Members are destroyed in reverse order, so the registry declared here outlives the content
    // loaded through it, and the content outlives the engine whose scene was built from it.
    content::ContentRegistry registry_;
    std::unique_ptr<content::Content> content_;
    std::unique_ptr<eng::Engine> engine_;
    // Not owned: this and idle_ point to objects held on the engine's side, and must not be used
    // once engine_ has been reset.
    eng::ManualUtcClock* clock_ = nullptr;
    IdleManager* idle_ = nullptr;
};

// The figure is the high-water mark of the whole process, not of one benchmark. It cannot fall, so
// a benchmark that runs later also reports a peak reached by an earlier one. A reading of 204800
// kilobytes gives 200.
double peakResidentMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024.0;  // kilobytes on Linux
}

// One headless frame of the full world at 60 frames per second.
void BM_WorldFrame(benchmark::State& state) {
    // Built before the loop, so its cost stays out of the result. The library may call this
    // function several times while it looks for a suitable iteration count, and each call starts
    // from a fresh world.
    FullWorld world(state.range(0) != 0);
    for (auto _ : state)
        world.engine().step(1.0 / 60);
    // Read after the loop: the number on the conveyors at the last frame, which shows how much
    // work a frame had to do.
    state.counters["products"] = static_cast<double>(world.products());
    state.counters["peakRSS_MB"] = peakResidentMegabytes();
}
// Runs with conveyorEnabled off and then on. Five repetitions are made of each, and the report
// holds their aggregates, such as mean and median, in place of the single runs.
BENCHMARK(BM_WorldFrame)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// The catch-up after seven days away: 100 offline steps of every factory and timer. The away
// time is capped at two hours (the reference cap), so every storage fills through all steps.
void BM_WorldOfflineSevenDays(benchmark::State& state) {
    FullWorld world(state.range(0) != 0);
    // Seven days are 604800 seconds, of which the cap leaves 7200. Times the 0.25
    // offlineMultiplier of StorageFilling that is 1800, the base value of StorageTime.
    world.idle().idleGainsCap = std::make_shared<AbsoluteValue>(7200);
    for (auto _ : state) {
        // The preparation must stay out of the timing, and it has to be repeated in each
        // iteration: without it, later iterations would start from storages that an earlier
        // catch-up had already filled.
        state.PauseTiming();
        world.refill();
        // Ticks are 100 nanoseconds, 10,000,000 to the second, so seven days are 6,048,000,000,000
        // ticks. That is too large for 32 bits, hence the 64-bit first factor. Counting back from
        // the clock's present time gives each iteration the same gap.
        eng::prefs().setString(IdleManager::LAST_UPDATE_KEY,
                               IdleManager::EncodeBinaryTime(world.clock().nowTicks() -
                                                             std::int64_t{7} * 86400 * 10'000'000));
        state.ResumeTiming();
        world.idle().HandleIdleEarnings();
    }
    state.counters["peakRSS_MB"] = peakResidentMegabytes();
}
BENCHMARK(BM_WorldOfflineSevenDays)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
