/*
 * Times a full load of the game's content folder, with the kinds registered once beforehand, and
 * reports how many assets were found.
 */
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "engine/content/Content.h"
#include "app/GameKinds.h"

namespace {

// Loading and checking the game's whole content folder.
void BM_LoadContentFolder(benchmark::State& state) {
    const char* dir = std::getenv("SMOKESTACK_CONTENT_DIR");
    // An environment variable that is set but empty counts as unset, so the source folder is used
    // then.
    std::filesystem::path folder = dir && *dir ? dir : SMOKESTACK_SOURCE_CONTENT_DIR;
    smokestack::content::ContentRegistry registry;
    smokestack::content::registerGameKinds(registry);
    std::size_t assets = 0;
    for (auto _ : state) {
        auto content = smokestack::content::Content::loadFolder(registry, folder);
        if (!content->ok()) state.SkipWithError("the content folder has errors");
        assets = content->names().size();
    }
    state.counters["assets"] = static_cast<double>(assets);
}
BENCHMARK(BM_LoadContentFolder)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
