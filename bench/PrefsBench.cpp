/*
 * Times reads, overwrites and flushes of eng::PrefsStore while it holds thousands of keys. The get
 * and set benchmarks work on one existing key in a store built without a path; the flush
 * benchmarks give the store a database path inside a temporary folder. Keys are created before the
 * timed loop, so filling the store isn't measured.
 */
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/Format.h"
#include "engine/PrefsStore.h"

namespace {

namespace fs = std::filesystem;

// A store with a few thousand keys, as a game in progress has.
void fill(eng::PrefsStore& store) {
    for (int i = 0; i < 5000; ++i)
        store.setInt(eng::format("Factory{0}_Level", i), i);
}

// A database file in a fresh folder under the system temp folder, removed afterwards.
class TempDatabase {
  public:
    TempDatabase() {
        static int counter = 0;
        // The process id keeps concurrent runs apart and the counter keeps databases within one
        // process apart: process 812 would use smokestack-bench-812-0, then
        // smokestack-bench-812-1.
        dir_ = fs::temp_directory_path() /
               eng::format("smokestack-bench-{0}-{1}", ::getpid(), counter++);
        fs::create_directories(dir_);
    }
    ~TempDatabase() {
        std::error_code ec;
        // With the error_code overload a failed removal is reported in ec and ignored. The
        // throwing overload could end the program here, because destructors are noexcept by
        // default.
        fs::remove_all(dir_, ec);
    }
    fs::path file() const { return dir_ / "prefs.db"; }

  private:
    fs::path dir_;
};

void BM_PrefsGetExistingInt(benchmark::State& state) {
    eng::PrefsStore store;
    fill(store);
    store.setInt("LaunchCount", 12);
    for (auto _ : state)
        benchmark::DoNotOptimize(store.getInt("LaunchCount"));
}
BENCHMARK(BM_PrefsGetExistingInt)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_PrefsSetExistingInt(benchmark::State& state) {
    eng::PrefsStore store;
    fill(store);
    store.setInt("LaunchCount", 0);
    // Counting up from the stored 0 makes each write differ from the value before it.
    int v = 0;
    for (auto _ : state)
        store.setInt("LaunchCount", ++v);
    benchmark::DoNotOptimize(store.getInt("LaunchCount"));
}
BENCHMARK(BM_PrefsSetExistingInt)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_PrefsSetExistingString(benchmark::State& state) {
    eng::PrefsStore store;
    fill(store);
    // The last-frame time, written every frame as a 19-digit text.
    std::string texts[2] = {"5247908876543210987", "5247908876543210988"};
    store.setString("LastUpdate", texts[0]);
    std::size_t i = 0;
    // The index runs 1, 0, 1, 0, starting at the text that isn't stored yet, so each write changes
    // the value without building a string inside the loop.
    for (auto _ : state)
        store.setString("LastUpdate", texts[++i & 1]);
    benchmark::DoNotOptimize(store.getString("LastUpdate"));
}
BENCHMARK(BM_PrefsSetExistingString)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_PrefsGetExistingString(benchmark::State& state) {
    eng::PrefsStore store;
    fill(store);
    store.setString("LastUpdate", "5247908876543210987");
    for (auto _ : state)
        benchmark::DoNotOptimize(store.getString("LastUpdate"));
}
BENCHMARK(BM_PrefsGetExistingString)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_PrefsFlush10000ChangedKeys(benchmark::State& state) {
    // Must be declared before the store: locals are destroyed in reverse order, so the store goes
    // first and its folder is removed after it.
    TempDatabase db;
    eng::PrefsStore store(db.file());
    std::vector<std::string> keys;
    for (int i = 0; i < 10000; ++i)
        keys.push_back(eng::format("Stat{0}_Level", i));
    for (const auto& k : keys)
        store.setInt(k, 0);
    // Gets the initial zeros out of the way, so the first timed flush covers one round of changes
    // and not the creation of the keys.
    store.flush();
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // A new round number gives the keys new values. Round 1 stores 1, 0.5 and "1E+15" under
        // the first three keys, round 2 stores 2, 1 and "2E+15".
        ++round;
        for (std::size_t i = 0; i < keys.size(); ++i) {
            // A mix of kinds, as the game writes them.
            if (i % 3 == 0)
                store.setInt(keys[i], round);
            else if (i % 3 == 1)
                store.setFloat(keys[i], static_cast<float>(round) * 0.5f);
            else
                store.setString(keys[i], eng::format("{0}E+15", round));
        }
        state.ResumeTiming();
        store.flush();
    }
}
BENCHMARK(BM_PrefsFlush10000ChangedKeys)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_PrefsFlushNothingChanged(benchmark::State& state) {
    TempDatabase db;
    eng::PrefsStore store(db.file());
    fill(store);
    // Takes care of the filled keys, so the timed flushes start with no change pending.
    store.flush();
    for (auto _ : state)
        store.flush();
}
BENCHMARK(BM_PrefsFlushNothingChanged)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
