/*
 * Measures what DataManager costs in a frame where neither record has changed, and fails the run
 * if that frame touches the disk. The records are changed and written once first, then Update is
 * timed alone. The write counter and both file times must afterwards match those taken before the
 * loop.
 */
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/Engine.h"
#include "engine/Format.h"
#include "engine/Log.h"
#include "persistence/DataManager.h"

namespace {

namespace fs = std::filesystem;

// A data folder under the system temp folder, removed afterwards.
class TempFolder {
public:
    TempFolder() {
        // The process id separates parallel runs, and the counter separates folders within one
        // process.
        static int counter = 0;
        dir_ = fs::temp_directory_path() /
               eng::format("smokestack-bench-data-{0}-{1}", ::getpid(), counter++);
        fs::create_directories(dir_);
    }
    ~TempFolder() {
        std::error_code ec;
        // The overload with an error code keeps a failed removal from throwing out of the
        // destructor.
        fs::remove_all(dir_, ec);
    }
    const fs::path& path() const { return dir_; }

private:
    fs::path dir_;
};

// The per-frame change test of both records when nothing changed: no file may be written.
void BM_DataManagerUnchangedFrame(benchmark::State& state) {
    using smokestack::DataManager;
    // Declared before the engine, so the folder is removed only after the engine is gone.
    TempFolder folder;
    bool echo = eng::log::echoInfo();
    eng::log::setEchoInfo(false);
    DataManager::ResetStatics();
    eng::EngineConfig config;
    config.dataDir = folder.path();
    config.writeLogFile = false;
    eng::Engine engine(std::move(config));
    DataManager* manager = nullptr;
    engine.loadScene([&](eng::Scene& s) {
        manager = &s.createObject("DataManager").addComponent<DataManager>();
    });
    DataManager::saveData.level = 12;
    DataManager::abData.grindLoopIncrement = 0.3f;
    manager->Update();  // writes the change once
    const long writes = DataManager::fileWriteCount;
    const auto saveTime = fs::last_write_time(DataManager::filePathSaveData);
    const auto abTime = fs::last_write_time(DataManager::filePathABData);

    for (auto _ : state)
        manager->Update();

    // Checked before quitting, so that a write made on quitting could not be counted.
    if (DataManager::fileWriteCount != writes ||
        fs::last_write_time(DataManager::filePathSaveData) != saveTime ||
        fs::last_write_time(DataManager::filePathABData) != abTime)
        state.SkipWithError("a file was written although nothing changed");
    engine.quit();
    DataManager::ResetStatics();
    eng::log::setEchoInfo(echo);
}
BENCHMARK(BM_DataManagerUnchangedFrame)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
