/*
 * Checks how remote texts from the ad service become game settings. Parsing is tested by itself;
 * the other tests run the whole pass, which fills the A/B record, sends analytics events and
 * stores the player's test group. They fill the fake service's `remote` map first, then either
 * raise onInitialized or call Run directly. Tests with a table of cases rebuild the fixture by
 * hand for each one, so that no case sees the record, events or store of another.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "AdsFixture.h"
#include "core/GameManager.h"
#include "engine/PrefsStore.h"
#include "persistence/DataManager.h"
#include "persistence/SaveData.h"
#include "services/RemoteConfiguration.h"

using namespace smokestack;
using services_testing::AdsTest;

namespace {

eng::PrefsStore& prefs() {
    return eng::prefs();
}

}  // namespace

TEST(RemoteValueTextTest, ReadsAsAnIntegerThenANumberThenAFlag) {
    using P = RemoteConfiguration::Parsed;
    struct Case {
        const char* text;
        std::optional<P> read;
    };
    // The whole text must be used up, apart from spaces around it, so "12abc" reads as nothing.
    // The first reading that succeeds wins: "12" stays an integer, while 3000000000 is too large
    // for one and becomes a float. 1e300 is beyond a float as well and is refused.
    const Case cases[] = {
        {"12", P{12}},           {" -7 ", P{-7}},         {"+3", P{3}},          {"1.5", P{1.5f}},
        {"1e3", P{1000.f}},      {"3000000000", P{3e9f}},  // past the integers: a number
        {"true", P{true}},       {"False", P{false}},     {"abc", std::nullopt}, {"", std::nullopt},
        {"12abc", std::nullopt}, {"1e300", std::nullopt},  // past the float range
        {"inf", std::nullopt},   {"nan", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(RemoteConfiguration::Parse(c.text), c.read);
    }
}

TEST_F(AdsTest, EachRecordFieldTakesItsRemoteValueWhenTheTextReads) {
    struct Case {
        const char* field;
        const char* text;
        double value;      // the field's value afterwards
        bool reported;     // an event named after the field
        const char* sent;  // its value as text, when it is a text
    };
    // Where nothing is reported, the expected 5 or 0 is the record's default, which shows the
    // field was left alone. For "1.9" the field keeps 1 but the event carries "1.9": it sends the
    // value as read, not as stored.
    const Case cases[] = {
        {"interDelay", "12", 12, true, nullptr},
        {"interDelay", "abc", 5, false, nullptr},
        {"interDelay", "", 5, false, nullptr},
        {"interDelay", "1.9", 1, true, "1.9"},  // a number, truncated by the integer field
        {"grindLoopIncrement", "0.25", 0.25, true, "0.25"},
        {"grindLoopIncrement", "1e300", 0, false, nullptr},
        {"crateRateCash", "2.5", 2.5, true, "2.5"},
        {"conveyorEnabled", "TRUE", 1, true, "True"},
        {"conveyorEnabled", "1", 0, false, nullptr},  // a flag field cannot hold 1
        {"bannerShouldShow", "true", 1, true, "True"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " = \"" + c.text + "\"");
        // GoogleTest calls SetUp once per test, so each case ends the current fixture and makes a
        // new one. The last one is left for GoogleTest to tear down.
        TearDown();
        SetUp();
        start();
        ads->remote = {{c.field, c.text}};
        ads->onInitialized.raise();
        const nlohmann::ordered_json field = toJson(DataManager::abData)[c.field];
        // The JSON library throws when a boolean is read as a double, so flags are read as bool
        // and become 0 or 1.
        EXPECT_DOUBLE_EQ(field.is_boolean() ? field.get<bool>() : field.get<double>(), c.value);
        const auto sent = named(c.field);
        // Must be fatal, because sent[0] is read below when one event is expected.
        ASSERT_EQ(sent.size(), c.reported ? 1u : 0u);
        if (c.reported && c.sent) {
            EXPECT_EQ(sent[0].text(c.field), c.sent);
        } else if (c.reported) {
            EXPECT_EQ(sent[0].number(c.field), c.value);
        }
    }
}

TEST_F(AdsTest, ThePassAsksForEveryFieldInOrderAndWritesOnlyTheGroupToTheStore) {
    start();
    // Whatever the remote holds, only the two group keys reach the store.
    ads->remote = {
        {"LastUpdate", "0"},     {"ResourceValue_Money", "1e30"}, {"Lot0_FloorCount", "1000000"},
        {"ab_newfeatures", "1"}, {"ab_experiment_group", "B"},    {"bucketName", "north"},
        {"interDelay", "12"}};
    // Taken after start() and before the pass, so keys the launch itself stored are already in the
    // list and the pass can account for the difference alone.
    std::vector<std::string> keys = prefs().keys();
    // The variant is asked for as "ab_newfeatures" but stored as "ab_newfeatures2".
    keys.insert(keys.end(), {"ab_experiment_group", "ab_newfeatures2"});
    std::sort(keys.begin(), keys.end());
    ads->onInitialized.raise();
    EXPECT_EQ(prefs().keys(), keys);

    std::vector<std::string> expected;
    // The ordered JSON type keeps the fields in the order they were added; the plain one sorts its
    // keys, and the expected order of asking would be lost.
    const nlohmann::ordered_json fields = toJson(ABData{});
    for (auto it = fields.begin(); it != fields.end(); ++it)
        expected.push_back(it.key());
    expected.insert(expected.end(), {"bucketName", "ab_experiment_group", "ab_newfeatures"});
    EXPECT_EQ(ads->remoteAsked, expected);
    EXPECT_EQ(named("bucketName").at(0).text("bucketName"), "north");
    EXPECT_EQ(DataManager::abData.interDelay, 12);
    // The record's field is set during the pass itself; its JSON text is looked at after one more
    // frame.
    t->frame();
    EXPECT_NE(DataManager::jsonABData.find("\"interDelay\":12"), std::string::npos)
        << "the record is rebuilt and saved";
}

TEST_F(AdsTest, TheGroupIsFixedOnTheFirstReadyLaunchAndKeptAfterwards) {
    struct Launch {
        const char* variant;  // remote "ab_newfeatures"
        const char* group;    // remote "ab_experiment_group"
    };
    struct Case {
        const char* name;
        bool olderVersion;  // "ab_newfeatures" stored by an older version
        std::vector<Launch> launches;
        int stored;               // "ab_newfeatures2" after the last launch
        const char* storedGroup;  // nullptr: not stored
        const char* sentVariant;  // the last launch's events
        const char* sentGroup;
    };
    // In the second case the first launch has an empty variant and stores 0 with group B. The
    // second launch offers 1 and C, but the stored pair wins, and the events send "0" and "B".
    // With "abc" the store also gets 0, yet the event carries the text as received.
    const Case cases[] = {
        {"new player in the test", false, {{"1", "B"}}, 1, "B", "1", "B"},
        {"new player, no variant yet: variant 0 for good",
         false,
         {{"", "B"}, {"1", "C"}},
         0,
         "B",
         "0",
         "B"},
        {"new player, a variant that is no integer", false, {{"abc", "B"}}, 0, "B", "abc", "B"},
        {"returning player keeps the first group",
         false,
         {{"1", "A"}, {"0", "C"}},
         1,
         "A",
         "1",
         "A"},
        {"player from before the test", true, {{"1", "B"}}, 0, nullptr, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        start();
        // Must be stored before the first pass: finding this key is what marks an older player,
        // who gets variant 0, no stored group and events with empty texts.
        if (c.olderVersion) prefs().setInt("ab_newfeatures", 1);
        testing_support::LogCapture log;
        for (const Launch& launch : c.launches) {
            // Drops the events of the launch before, so that at(0) below finds those of the last
            // launch.
            events.clear();
            ads->remote = {{"ab_newfeatures", launch.variant},
                           {"ab_experiment_group", launch.group}};
            // A launch is played by running the pass again over the same store, without a new
            // engine.
            RemoteConfiguration::Run(*ads);
        }
        // The default of -1 tells a variant that was never stored from a stored 0.
        EXPECT_EQ(prefs().getInt("ab_newfeatures2", -1), c.stored);
        EXPECT_EQ(GameManager::newFeatures(), c.stored > 0);
        if (c.storedGroup) {
            EXPECT_EQ(prefs().getString("ab_experiment_group"), c.storedGroup);
        } else {
            EXPECT_FALSE(prefs().hasKey("ab_experiment_group"));
        }
        // at(0) throws on an empty list, so this also checks that the event was sent, even for the
        // older player whose text is empty.
        EXPECT_EQ(named("ab_newfeatures").at(0).text("ab_newfeatures"), c.sentVariant);
        EXPECT_EQ(named("ab_experiment_group").at(0).text("ab_experiment_group"), c.sentGroup);
        EXPECT_EQ(log.contains("Old player"), c.olderVersion);
        EXPECT_EQ(workerRecordLoads > 0, c.stored > 0) << "the worker records load for group 1";
    }
}
