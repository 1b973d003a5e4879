/*
 * Covers the text and file layer under the local analytics and attribution sinks: UTC timestamps,
 * JSON string escaping and the size-capped log of JSON lines. The early tests check these parts
 * alone; a later one sends events through both sinks and compares the resulting files line by
 * line. File tests work in a scratch folder and close the writer by leaving its scope before they
 * read. A manual clock keeps the timestamps fixed where they are compared.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Analytics.h"
#include "engine/Attribution.h"
#include "engine/JsonLinesFile.h"
#include "engine/LocalNotifications.h"
#include "engine/UtcClock.h"
#include "engine/UtcText.h"
#include "support/TestEngine.h"

using testing_support::LogCapture;
using testing_support::ScratchDir;

namespace {

// Splits at line ends and drops them. A last line without one still counts, which the cut-off line
// test relies on, and a file that cannot be opened gives an empty list.
std::vector<std::string> lines(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::vector<std::string> out;
    for (std::string line; std::getline(in, line);)
        out.push_back(line);
    return out;
}

// Turns a civil date and time into ticks without the code under test. Years are counted from
// March, so a leap day is the last day of its year. For 2024-02-29 the year becomes 2023, era 5
// and year 23 of it, day 365 of that year and 8765 of the era: 5 * 146097 + 8765 - 719468 = 19782
// days after 1970-01-01.
std::int64_t at(int year, int month, int day, int h, int m, int s, int ms) {
    // Days from the civil date (the inverse of the text), for the table below.
    year -= month <= 2;
    // Integer division rounds toward zero, so negative years are shifted by 399 first to land in
    // the era below.
    const int era = (year >= 0 ? year : year - 399) / 400;
    const int yoe = year - era * 400;
    // Day of the year with 1 March as day 0; the factor 153 / 5 spreads the 30 and 31 day months.
    const int doy = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    const std::int64_t days = std::int64_t{era} * 146097 + doe - 719468;
    const std::int64_t seconds = days * 86400 + h * 3600 + m * 60 + s;
    return eng::UtcClock::kUnixEpochTicks + seconds * eng::UtcClock::kTicksPerSecond +
           std::int64_t{ms} * 10000;
}

}  // namespace

TEST(PlatformServices, UtcTextIsIsoWithMilliseconds) {
    struct Case {
        std::int64_t ticks;
        const char* text;
    };
    // The rows aim at the borders: one millisecond before 1970 has to borrow from the day, tick 0
    // is the first representable day, 2024 has a leap day and 2100 has none.
    const Case cases[] = {
        {eng::UtcClock::kUnixEpochTicks, "1970-01-01T00:00:00.000Z"},
        {eng::UtcClock::kUnixEpochTicks - 10000, "1969-12-31T23:59:59.999Z"},
        {0, "0001-01-01T00:00:00.000Z"},
        {at(2024, 2, 29, 12, 34, 56, 789), "2024-02-29T12:34:56.789Z"},
        {at(2100, 3, 1, 0, 0, 0, 1), "2100-03-01T00:00:00.001Z"},
        {eng::ManualUtcClock().nowTicks(), "2026-01-01T00:00:00.000Z"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(eng::utcText(c.ticks), c.text);

    eng::UtcTextCache cache;
    const std::int64_t t0 = at(2026, 5, 4, 3, 2, 1, 0);
    EXPECT_EQ(cache.text(t0), "2026-05-04T03:02:01.000Z");
    EXPECT_EQ(cache.text(t0 + 9'990'000), "2026-05-04T03:02:01.999Z") << "same second";
    EXPECT_EQ(cache.text(t0 + 10'000'000), "2026-05-04T03:02:02.000Z");
    // Going back by one tick crosses into the previous second, so the cache may not assume that
    // time moves forward. The rest of a millisecond is cut off, not rounded up.
    EXPECT_EQ(cache.text(t0 - 1), "2026-05-04T03:02:00.999Z");
}

TEST(PlatformServices, AnyTextBecomesOneValidJsonString) {
    struct Case {
        std::string text;
        std::string json;
    };
    // Quotes, backslashes and control characters are escaped, while a slash and valid UTF-8 pass
    // through as they are. Malformed input gets one replacement character per bad byte, so the two
    // bytes of the cut sequence give two.
    const Case cases[] = {
        {"Ruby s Feedback", R"("Ruby s Feedback")"},
        {"say \"hi\" \\o/", R"("say \"hi\" \\o/")"},
        {"a\nb\tc\r\x01", R"("a\nb\tc\r\u0001")"},
        {"Caf\xc3\xa9 \xe6\x97\xa5", "\"Caf\xc3\xa9 \xe6\x97\xa5\""},
        {"bad \xff byte", R"("bad \ufffd byte")"},
        {"overlong \xc0\xaf", R"("overlong \ufffd\ufffd")"},
        {"cut \xe6\x97", R"("cut \ufffd\ufffd")"},
    };
    for (const Case& c : cases) {
        std::string out;
        eng::appendJsonString(out, c.text);
        EXPECT_EQ(out, c.json);
        EXPECT_TRUE(nlohmann::json::accept(out)) << out;
    }
}

TEST(PlatformServices, AJsonLinesLogRotatesBeforeItPassesItsCap) {
    ScratchDir dir;
    const auto file = dir.path() / "log.jsonl";
    {
        eng::JsonLinesFile log(file, 1000);
        // A line takes 97 or 98 bytes with its line end, so ten fit under the cap and the loop
        // rotates many times.
        for (int i = 0; i < 100; ++i)
            log.write("{\"n\":" + std::to_string(i) + ",\"pad\":\"" + std::string(80, 'x') + "\"}");
        // The raw line break is turned into a space, because a break inside an entry would split
        // it in two. The ten lines from 90 to 99 take 980 bytes and this one 21, which makes 1001
        // and forces one more rotation just before it.
        log.write("{\"text\":\"two\nlines\"}");
        EXPECT_LE(log.size(), 1000u);
    }
    auto current = lines(file);
    auto older = lines(file.string() + ".1");
    EXPECT_LE(std::filesystem::file_size(file), 1000u);
    EXPECT_LE(std::filesystem::file_size(file.string() + ".1"), 1000u);
    ASSERT_FALSE(current.empty());
    EXPECT_EQ(current.back(), "{\"text\":\"two lines\"}");
    for (const auto& l : current)
        EXPECT_TRUE(nlohmann::json::parse(l).is_object()) << l;
    EXPECT_EQ(nlohmann::json::parse(older.back())["n"], 99) << "the older lines, whole";

    // A new run appends, and still keeps to the cap.
    {
        // The new writer has to count the bytes already in the file, or the first lines of this
        // run would push it past the cap.
        eng::JsonLinesFile log(file, 1000);
        for (int i = 0; i < 20; ++i)
            log.write("{\"again\":" + std::to_string(i) + ",\"pad\":\"" + std::string(80, 'y') +
                      "\"}");
    }
    EXPECT_LE(std::filesystem::file_size(file), 1000u);
    EXPECT_EQ(nlohmann::json::parse(lines(file).back())["again"], 19);
}

TEST(PlatformServices, ALineCutOffByACrashSpoilsNoOtherLine) {
    ScratchDir dir;
    const auto file = dir.path() / "log.jsonl";
    // The temporary stream closes at the end of the statement, leaving a last line with no line
    // end, as an interrupted write would.
    std::ofstream(file) << "{\"a\":1}\n{\"cut";
    {
        eng::JsonLinesFile log(file, 1000);
        log.write("{\"b\":2}");
    }
    // The broken piece stays on a line of its own. Appending straight after it would have ruined
    // the new entry too.
    EXPECT_EQ(lines(file), (std::vector<std::string>{"{\"a\":1}", "{\"cut", "{\"b\":2}"}));
}

TEST(PlatformServices, ALogThatCannotBeWrittenWarnsOnceAndKeepsNothing) {
    ScratchDir dir;
    // A folder in the file's place makes opening fail, so both writes below have nowhere to go.
    std::filesystem::create_directories(dir.path() / "taken");
    LogCapture log;
    eng::JsonLinesFile file(dir.path() / "taken", 1000);
    file.write("{}");
    file.write("{}");
    EXPECT_FALSE(file.ok());
    EXPECT_EQ(log.lines().size(), 1u);
}

TEST(PlatformServices, TheLocalSinksWriteOneObjectPerEventWithItsTime) {
    ScratchDir dir;
    eng::ManualUtcClock clock;
    {
        eng::LocalAnalytics analytics(dir.path() / "analytics.jsonl", clock);
        analytics.designEvent("Early");  // before the start-up check: dropped
        analytics.enableCollection();
        analytics.designEvent("SwitchLot:Direction:Left");
        analytics.designEvent("SwitchLot:factory_index", 2);
        analytics.progressionEvent(eng::ProgressionStatus::Complete, "global", "0");
        analytics.adEvent(eng::AdAction::Show, eng::AdType::Interstitial, "HouseAds", "inter");
        analytics.setCustomDimension(1, "0");
        // From here on events are dropped, as the ones before enableCollection were; what is
        // already in the file stays.
        analytics.setAllowed(false);
        analytics.designEvent("Off");
        eng::LocalAttribution attribution(dir.path() / "attribution.jsonl", clock);
        attribution.trackEvent("SwitchLot");
        attribution.setAllowed(false);
        attribution.trackEvent("Off");
    }
    // The manual clock is never moved in this test, so all entries carry the same time.
    const std::string time = "{\"time\":\"2026-01-01T00:00:00.000Z\",";
    EXPECT_EQ(
        lines(dir.path() / "analytics.jsonl"),
        (std::vector<std::string>{
            time + R"("kind":"design","event":"SwitchLot:Direction:Left"})",
            time + R"("kind":"design","event":"SwitchLot:factory_index","value":2})",
            time + R"("kind":"progression","status":"complete","scope":"global","level":"0"})",
            time +
                R"("kind":"ad","action":"show","adType":"interstitial","network":"HouseAds","placement":"inter"})",
            time + R"("kind":"dimension","index":1,"value":"0"})",
        }));
    EXPECT_EQ(lines(dir.path() / "attribution.jsonl"),
              std::vector<std::string>{time + R"("token":"SwitchLot"})"});
}

TEST(PlatformServices, TheAttributionStartNeverWritesItsToken) {
    LogCapture log;
    eng::RecordingAttribution attribution;
    eng::AttributionConfig config;
    config.appToken = eng::Secret("tok-123456");
    attribution.start(std::move(config));
    EXPECT_TRUE(attribution.started());
    // The log tells that a token is present, which helps when checking a setup, but must not show
    // its value.
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].find("app token set"), std::string::npos);
    EXPECT_EQ(log.lines()[0].find("tok-123456"), std::string::npos);
}
