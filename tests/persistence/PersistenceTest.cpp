#include <gtest/gtest.h>

#include <clocale>

#include <nlohmann/json.hpp>

#include "engine/PrefsStore.h"
#include "persistence/PersistentListMultipliers.h"
#include "persistence/PersistentType.h"
#include "persistence/PreferencesUtils.h"
#include "support/TestEngine.h"

using namespace smokestack;
using testing_support::TestEngine;

TEST(PreferencesUtils, DoubleTextFormTable) {
    struct Case {
        double value;
        const char* text;
    };
    const Case cases[] = {
        {0, "0"},
        {5, "5"},
        {-2.5, "-2.5"},
        {1e15, "1E+15"},
        {123456789012345.0, "123456789012345"},
        {2e-6, "2E-06"},
        {0.0001, "0.0001"},
        {0.00001, "1E-05"},
        {1.0 / 3.0, "0.333333333333333"},
        {1234567890123456789.0, "1.23456789012346E+18"},
        {2.2e13, "22000000000000"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PreferencesUtils::Format(c.value), c.text) << c.value;
        auto back = PreferencesUtils::Parse(c.text);
        ASSERT_TRUE(back.has_value()) << c.text;
        EXPECT_EQ(PreferencesUtils::Format(*back), c.text);
    }
    EXPECT_EQ(PreferencesUtils::Parse("-0"), -0.0);
    EXPECT_EQ(PreferencesUtils::Parse("-12"), -12.0);
    EXPECT_EQ(PreferencesUtils::Parse("1234567890123456"), 1234567890123456.0);
    EXPECT_FALSE(PreferencesUtils::Parse("-").has_value());
    EXPECT_FALSE(PreferencesUtils::Parse("12,5").has_value());
    EXPECT_FALSE(PreferencesUtils::Parse("").has_value());
    EXPECT_FALSE(PreferencesUtils::Parse("abc").has_value());
}

TEST(PreferencesUtils, PointSeparatorWhateverTheLocale) {
    TestEngine t;
    const char* previous = std::setlocale(LC_NUMERIC, nullptr);
    std::string saved = previous ? previous : "C";
    // A comma locale when the machine has one; the point must stay either way.
    std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
    PreferencesUtils::SetDouble("k", 2.5);
    EXPECT_EQ(eng::prefs().getString("k"), "2.5");
    EXPECT_DOUBLE_EQ(PreferencesUtils::GetDouble("k", 0), 2.5);
    std::setlocale(LC_NUMERIC, saved.c_str());
}

TEST(PreferencesUtils, MissingKeyGivesDefaultAt15DigitsAndBadTextGivesDefault) {
    TestEngine t;
    EXPECT_EQ(PreferencesUtils::GetDouble("missing", 1.0 / 3.0), 0.333333333333333);
    PreferencesUtils::SetDouble("long", 1234567890.123456789);
    EXPECT_EQ(eng::prefs().getString("long"), "1234567890.12346");
    testing_support::LogCapture log;
    eng::prefs().setString("bad", "not a number");
    EXPECT_EQ(PreferencesUtils::GetDouble("bad", 7), 7);
    EXPECT_EQ(eng::prefs().getString("bad"), "not a number") << "the player's entry is left alone";
    EXPECT_EQ(log.errors().size(), 1u);
}

TEST(PersistentType, BoolIntStringFloatRoundTripAndCache) {
    TestEngine t;
    PersistentBool flag("Flag", true);
    EXPECT_TRUE(flag.value());
    flag.SetValue(false);
    EXPECT_EQ(eng::prefs().getInt("Flag", -1), 0);
    PersistentBool other("Flag", true);
    eng::prefs().setInt("Flag", 2);
    EXPECT_TRUE(other.value()) << "any integer above 0 reads true";
    EXPECT_FALSE(flag.value()) << "two wrappers keep their own cache";
    flag.Reset();
    EXPECT_TRUE(flag.value()) << "after a reset the initial value comes back";

    PersistentFloat f("F", 3);
    EXPECT_FLOAT_EQ(f.value(), 3.0f);
    PersistentString s("S", "Player");
    EXPECT_EQ(s.value(), "Player");
    s.SetValue("Zed");
    EXPECT_EQ(eng::prefs().getString("S"), "Zed");
}

TEST(PersistentType, CacheLapsesWhenTheStoreIsErased) {
    TestEngine t;
    PersistentBool slowMotion("SlowMotionEnabled", true);
    slowMotion.SetValue(false);
    eng::prefs().deleteAll();
    EXPECT_TRUE(slowMotion.value())
        << "a wrapper that survives a reset must not serve its old cache";
}

TEST(PersistentListString, SplitsAtSemicolonsAndDropsEmptyItems) {
    TestEngine t;
    PersistentListString list("L");
    list.SetValue(
        std::make_shared<std::vector<std::string>>(std::vector<std::string>{"a", "", "b;c"}));
    EXPECT_EQ(eng::prefs().getString("L"), "a;;b;c");
    PersistentListString reread("L");
    EXPECT_EQ(*reread.value(), (std::vector<std::string>{"a", "b", "c"}));
}

TEST(PersistentListMultipliers, MissingListIsTheInitialObjectAndAddWritesOneElement) {
    TestEngine t;
    auto initial = std::make_shared<MultiplierList>();
    PersistentListMultipliers list("GlobalSpeed_Multipliers", initial);
    EXPECT_EQ(list.value().get(), initial.get());
    list.Add(std::make_shared<Multiplier>(2, "ceo"));
    auto parsed = nlohmann::json::parse(eng::prefs().getString("GlobalSpeed_Multipliers"));
    ASSERT_EQ(parsed.size(), 1u);
    EXPECT_EQ(parsed[0]["value"], 2);
    EXPECT_EQ(parsed[0]["id"], "ceo");
}

TEST(PersistentListMultipliers, TemporaryWrittenWithDurationAndReadBackPermanent) {
    MultiplierList list{std::make_shared<Multiplier>(1.5, "a"),
                        std::make_shared<TemporaryMultiplier>(2, "ProfitBoost", 60)};
    std::string text = PersistentListMultipliers::ToJson(list);
    auto json = nlohmann::json::parse(text);
    EXPECT_FALSE(json[0].contains("duration"));
    EXPECT_EQ(json[1]["duration"], 60);
    EXPECT_EQ(json[1]["IsFinished"], false);
    auto back = PersistentListMultipliers::FromJson(text);
    ASSERT_EQ(back->size(), 2u);
    EXPECT_EQ(dynamic_cast<TemporaryMultiplier*>((*back)[1].get()), nullptr);
    EXPECT_EQ((*back)[1]->id, "ProfitBoost");
    auto temps = PersistentListMultipliers::TemporaryFromJson(text);
    EXPECT_EQ(temps[1]->duration, 60);
    EXPECT_THROW(PersistentListMultipliers::FromJson("{not json"), std::exception);
    EXPECT_THROW(PersistentListMultipliers::FromJson("{\"value\":1}"), std::exception);
}
