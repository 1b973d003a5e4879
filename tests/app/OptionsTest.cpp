/*
 * Passes argument lists to Options::parse and checks either the taken values or the exact error
 * text. A refused list gives an empty optional with the reason in the error string. The ad mode is
 * worked out from the other options unless one is named.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Options.h"

using smokestack::Options;

namespace {

// Clears the string first, so a message left by an earlier call cannot be taken for this one's.
std::optional<Options> parse(const std::vector<std::string>& args, std::string& error) {
    error.clear();
    return Options::parse(args, error);
}

}  // namespace

TEST(Options, EveryBadValueIsRefusedWithItsOption) {
    struct Case {
        std::vector<std::string> args;
        const char* error;
    };
    // A value can be missing because the list ends or because another option follows; both read as
    // "needs". An empty text after the equals sign counts as given but bad. nan, inf and huge
    // numbers are refused although they parse as floating point.
    const Case cases[] = {
        {{"--frames", "--headless"}, "option --frames needs N"},
        {{"--data-dir", "--headless"}, "option --data-dir needs DIR"},
        {{"--frames"}, "option --frames needs N"},
        {{"--clock-offset", "nan"}, "bad value for --clock-offset: nan"},
        {{"--clock-offset", "inf"}, "bad value for --clock-offset: inf"},
        {{"--clock-offset", "1e12"}, "bad value for --clock-offset: 1e12"},
        {{"--clock-offset=-1e12"}, "bad value for --clock-offset: -1e12"},
        {{"--sim-seconds", "inf"}, "bad value for --sim-seconds: inf"},
        {{"--sim-seconds", "1e300"}, "bad value for --sim-seconds: 1e300"},
        {{"--time-scale", "nan"}, "bad value for --time-scale: nan"},
        {{"--time-scale", "1e300"}, "bad value for --time-scale: 1e300"},
        {{"--frames", "0"}, "bad value for --frames: 0"},
        {{"--seed", "1.5"}, "bad value for --seed: 1.5"},
        {{"--ads", "some"}, "bad value for --ads: some"},
        {{"--import-save"}, "option --import-save needs FILE"},
        {{"--export-save="}, "bad value for --export-save: "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.args));
        std::string error;
        EXPECT_FALSE(parse(c.args, error));
        EXPECT_EQ(error, c.error);
    }
}

TEST(Options, GoodValuesAreTaken) {
    std::string error;
    // -3600 is taken as a value despite its leading dash, unlike the --headless after --frames in
    // the table above.
    auto o = parse({"--clock-offset", "-3600", "--frames=5", "--headless", "--time-scale", "2",
                    "--sim-seconds", "60", "--verbose"},
                   error);
    ASSERT_TRUE(o) << error;
    EXPECT_EQ(o->clockOffsetSeconds, -3600);
    EXPECT_EQ(o->frames, 5);
    EXPECT_TRUE(o->headless);
    EXPECT_EQ(o->timeScale, 2);
    EXPECT_EQ(o->simSeconds, 60);
    EXPECT_TRUE(o->verbose);
    // An empty list is valid and gives the defaults, which is why the result can be used directly
    // here.
    EXPECT_FALSE(parse({}, error)->verbose);
}

TEST(Options, TheAdsFollowTheWindowUnlessChosen) {
    struct Case {
        std::vector<std::string> args;
        eng::AdMode mode;
    };
    // Running headless or with autoplay is each enough for instant ads, but a named mode wins:
    // --headless with --ads=house gives house ads.
    const Case cases[] = {
        {{}, eng::AdMode::HouseAds},
        {{"--headless"}, eng::AdMode::Instant},
        {{"--autoplay"}, eng::AdMode::Instant},
        {{"--ads", "none"}, eng::AdMode::None},
        {{"--headless", "--ads=house"}, eng::AdMode::HouseAds},
        {{"--ads", "flaky"}, eng::AdMode::Flaky},
        {{"--ads", "instant"}, eng::AdMode::Instant},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.args));
        std::string error;
        auto o = parse(c.args, error);
        ASSERT_TRUE(o) << error;
        EXPECT_EQ(o->adMode(), c.mode);
    }
}
