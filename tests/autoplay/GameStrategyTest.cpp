/*
 * Checks that the automatic player's strategies load together with the game's real content and not
 * just with the small test world. The JSON files of the content folder are gathered as pairs of
 * relative name and text, a strategy is added if the folder has none, and everything is loaded in
 * one call, so that the strategies are read along with the assets they name.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "AutoplayFixture.h"
#include "app/autoplay/AutoPlayStrategy.h"
#include "engine/content/Content.h"
#include "app/GameKinds.h"

using namespace smokestack;

namespace {

std::filesystem::path gameContentFolder() {
    // An empty variable counts as unset. Without it, the three parent_path steps lead from this
    // file through tests/autoplay and tests to the folder that holds content.
    if (const char* env = std::getenv("SMOKESTACK_CONTENT_DIR"); env && *env) return env;
    return std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "content";
}

std::string readFile(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace

// The pacing runs play the game's own content: its strategy must read against it, naming only
// assets the game has (its buttons' effects, money, diamonds).
TEST(GameStrategyTest, TheStrategyReadsWithTheGamesContent) {
    const auto folder = gameContentFolder();
    ASSERT_TRUE(std::filesystem::is_directory(folder)) << folder;
    std::vector<std::pair<std::string, std::string>> files;
    bool hasStrategy = false;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
        // generic_string writes forward slashes on every platform, so the comparison on the next
        // line also holds on Windows.
        const auto name = std::filesystem::relative(entry.path(), folder).generic_string();
        hasStrategy = hasStrategy || name == "autoplay/strategy.json";
        files.emplace_back(name, readFile(entry.path()));
    }
    // Until the game's content holds it, the strategy waits beside these tests.
    if (!hasStrategy)
        files.emplace_back(
            "autoplay/strategy.json",
            readFile(std::filesystem::path(__FILE__).parent_path() / "game" / "strategy.json"));

    content::ContentRegistry registry;
    smokestack::content::registerGameKinds(registry);
    auto content = content::Content::loadTexts(registry, files);
    ASSERT_TRUE(content->ok()) << content->errorReport();
    for (const char* name : {"AutoPlay", "AutoPlayEveryFloor", "AutoPlayVideos"}) {
        auto strategy = content->get<AutoPlayStrategy>(name);
        ASSERT_NE(strategy, nullptr) << name;
        for (const auto& effect : strategy->effects)
            EXPECT_NE(effect, nullptr) << name;
        EXPECT_EQ(strategy->resourceThresholds.size(), 2u) << name;
    }
}
