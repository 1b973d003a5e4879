#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "persistence/DataManager.h"
#include "progression/AgesManager.h"
#include "services/AnalyticManager.h"
#include "services/NotificationManager.h"
#include "services/ReviewPrompt.h"
#include "services/ZevAnalyticsManager.h"
#include "world/LotSelector.h"

using namespace smokestack;

namespace {

// An engine on a scratch data folder, so the analytics go to their JSON-lines log on disk.
class ServicesEngine {
public:
    explicit ServicesEngine(bool services) {
        dir_ = std::filesystem::temp_directory_path() /
               ("smokestack-bench-" + std::to_string(::getpid()) + "-" + std::to_string(++count_));
        std::filesystem::create_directories(dir_);
        eng::EngineConfig config;
        config.dataDir = dir_;
        config.clock = std::make_unique<eng::ManualUtcClock>();
        config.writeLogFile = false;
        engine_ = std::make_unique<eng::Engine>(std::move(config));
        engine_->loadScene([services](eng::Scene& s) {
            auto age = std::make_shared<Age>();
            age->ageName = "Modern Times";
            s.createObject("Ages").addComponent<AgesManager>().ages = {age};
            s.createObject("LotSelector").addComponent<LotSelector>();
            // A frame's own work besides the services: a hundred idle components.
            for (int i = 0; i < 100; ++i)
                s.createObject("Idle").addComponent<eng::Component>();
            if (!services) return;
            s.createObject("Analytics").addComponent<AnalyticManager>();
            s.createObject("Zev").addComponent<ZevAnalyticsManager>();
            s.createObject("Notifications").addComponent<NotificationManager>();
            s.createObject("Review").addComponent<ReviewPrompt>();
        });
        engine_->analytics().enableCollection();
        engine_->step(1.0 / 60);
    }
    ~ServicesEngine() {
        engine_.reset();
        DataManager::ResetStatics();
        AnalyticManager::ResetStatics();
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    eng::Engine& engine() { return *engine_; }

private:
    static inline int count_ = 0;
    std::filesystem::path dir_;
    std::unique_ptr<eng::Engine> engine_;
};

// One event with three parameters and the context entries: ten design events, the bare name
// and the attribution token, written to their logs.
void BM_LogEventThreeParameters(benchmark::State& state) {
    ServicesEngine services(true);
    const std::vector<AnalyticsParameter> params = {
        {"Age", 1.0}, {"Factory", 3.0}, {"Direction", std::string("Left")}};
    for (auto _ : state)
        AnalyticManager::logEvent("SwitchLot", nullptr, &params);
    state.counters["analytics_bytes"] = static_cast<double>(
        std::filesystem::file_size(services.engine().dataDir() / "analytics.jsonl"));
}
BENCHMARK(BM_LogEventThreeParameters)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

// A headless frame without (0) and with (1) the services: the frame-rate sampling (an event
// every 3 and every 30 seconds), the milestone check and the managers that only wait.
void BM_FrameWithServices(benchmark::State& state) {
    ServicesEngine services(state.range(0) != 0);
    for (auto _ : state)
        services.engine().step(1.0 / 60);
}
BENCHMARK(BM_FrameWithServices)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

}  // namespace
