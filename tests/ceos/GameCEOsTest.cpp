/*
 * Checks the game's real CEO content in one pass: it loads the content folder, starts an engine on
 * the same folder so that the data table can be read, and then compares each CEO with its table
 * row, its picture files and its effects. The data and table caches are static, so they are
 * cleared before the load and again at the end.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "app/GameContent.h"
#include "engine/content/Content.h"
#include "effects/IEffect.h"
#include "effects/Multiply.h"
#include "engine/Engine.h"
#include "persistence/CSVManager.h"
#include "persistence/CSVValue.h"
#include "persistence/DataManager.h"
#include "progression/CEO.h"
#include "progression/CEOsManager.h"
#include "values/IncrementalStatEmbedded.h"
#include "values/Variable.h"

using namespace smokestack;

namespace {

// Gives a cell as text whatever it holds. A missing cell becomes an empty string, so a comparison
// fails with a readable message; a number goes through std::to_string, so 60 reads "60.000000".
std::string text(const CSVTable& table, int row, const char* column) {
    const CSVCell* cell = CSVValue::FindCell(table, row, column);
    if (!cell) return {};
    if (const auto* s = std::get_if<std::string>(cell)) return *s;
    return std::to_string(std::get<float>(*cell));
}

}  // namespace

// The game's own managers: ten of them, each with its pictures, its row of the data table, a
// passive and an active on a global number other than the profit factor of the timed boosts.
TEST(GameCEOsTest, TheTenManagersAreCompleteAndKeepOffTheTimedBoosts) {
    DataManager::ResetStatics();
    CSVManager::Clear();
    const auto folder = resolveContentDir({});
    auto content = loadGameContent(folder);
    ASSERT_TRUE(content->ok()) << content->errorReport();
    auto settings = content->get<CEOsSettings>("CEOs");
    ASSERT_NE(settings, nullptr);
    ASSERT_EQ(settings->ceos.size(), 10u);
    auto timedBoosts = content->get<Variable>("GlobalMultiplier");
    ASSERT_NE(timedBoosts, nullptr);

    // The data table is a file of the running engine's content folder.
    eng::EngineConfig config;
    config.contentDir = folder;
    // A clock set by hand keeps the engine independent of the machine's time.
    config.clock = std::make_unique<eng::ManualUtcClock>();
    config.writeLogFile = false;
    eng::Engine engine(std::move(config));
    std::set<std::string> ids, activeKeys;
    // The position in the settings list is also the row in the data table, so reordering one
    // without the other breaks the name check below.
    for (std::size_t i = 0; i < settings->ceos.size(); ++i) {
        const CEO& ceo = *settings->ceos[i];
        SCOPED_TRACE(ceo.ceoName);
        // insert reports false for an id already seen. Ids have to differ because levels and
        // timers are stored under them.
        EXPECT_TRUE(ids.insert(ceo.id).second);
        for (const std::string& picture : {ceo.iconPath, ceo.bodyPath})
            EXPECT_TRUE(std::filesystem::is_regular_file(folder / picture)) << picture;
        EXPECT_FALSE(ceo.description.empty());

        ASSERT_TRUE(ceo.data);
        const CSVTable& table = CSVManager::GetData(ceo.data);
        EXPECT_EQ(text(table, static_cast<int>(i), CEO::NAME), ceo.ceoName);
        for (const char* column : {CEO::DURATION, CEO::COOLDOWN}) {
            CSVValue cell(ceo.data, column, static_cast<int>(i));
            // Zero, negative or unreadable durations would keep the CEO from being activated.
            EXPECT_GT(cell.Value(), 0) << column;
        }

        ASSERT_TRUE(ceo.effectPassive && ceo.effectActive);
        const auto passives = ceo.effectPassive->GetSubEffects<Multiply>();
        ASSERT_FALSE(passives.empty());
        for (Multiply* m : passives) {
            // The passive's multiplier is stored under the CEO's id, which is how a new level
            // replaces the old one.
            EXPECT_EQ(m->key, ceo.id);
            EXPECT_NE(m->value->Value(), timedBoosts.get());
        }
        // The active has to be a Multiply itself, whereas the passive may hold several of them.
        auto* active = dynamic_cast<Multiply*>(ceo.effectActive.get());
        ASSERT_NE(active, nullptr);
        EXPECT_NE(active->value->Value(), timedBoosts.get());
        // Multipliers are told apart by key. An active using its CEO's id on the same variable
        // would take the place of the passive, and two CEOs sharing an active key could replace
        // each other's boost.
        EXPECT_NE(active->key, ceo.id);
        EXPECT_TRUE(activeKeys.insert(active->key).second);
        EXPECT_EQ(ceo.upgradeStat->LevelKey(), ceo.id + "_Level");
    }
    CSVManager::Clear();
    DataManager::ResetStatics();
}
