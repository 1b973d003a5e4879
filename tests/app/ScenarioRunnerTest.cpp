/*
 * Runs short scenario texts and checks how the runner reports faults: the result carries a success
 * flag, the line number and a message, and failure() joins them into one text. One runner serves
 * several texts in a row, so a failed run must not affect the next.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/ScenarioRunner.h"
#include "support/TestEngine.h"

using smokestack::ScenarioRunner;

namespace {

class ScenarioRunnerTest : public ::testing::Test {
protected:
    testing_support::TestEngine t;
    // Takes a reference to the engine, so it has to be declared after it.
    ScenarioRunner runner{t.engine(), nullptr};
};

}  // namespace

TEST_F(ScenarioRunnerTest, BlankLinesOfAnySpaceAreSkipped) {
    // Vertical tab and form feed count as blank too, and the last line needs no line break.
    for (const char* text : {"\v", "\f", " \t\v\f\r\n\n", "# a comment\n\v\n"}) {
        SCOPED_TRACE(testing::PrintToString(std::string(text)));
        EXPECT_TRUE(runner.runText(text).ok);
    }
}

TEST_F(ScenarioRunnerTest, EveryMalformedLineIsAFaultNamingItsLine) {
    struct Case {
        const char* line;
        const char* message;
    };
    // Each message is only a fragment of the full text. A bad number and a wrong count of
    // arguments are told apart: "frames 1.5" fails on the number, "frames 10 20" on the form of
    // the step.
    const Case cases[] = {
        {"frames nan", "whole number of frames"},
        {"frames inf", "whole number of frames"},
        {"frames -1", "whole number of frames"},
        {"frames 1.5", "whole number of frames"},
        {"frames 1e300", "whole number of frames"},
        {"frames", "expected frames N"},
        {"frames 10 20", "expected frames N"},
        {"seconds inf", "expected seconds from 0"},
        {"seconds 1e300", "expected seconds from 0"},
        {"seconds nan", "expected seconds from 0"},
        {"background 1e30", "expected seconds from -"},
        {"background -inf", "expected seconds from -"},
        {"background nan", "expected seconds from -"},
        {"drag Canvas/Button 1e300 0", "expected DX DY"},
        {"drag-screen 0 0 nan 0", "expected X1 Y1 X2 Y2"},
        {"expect-value Money = inf", "expected OP NUMBER"},
        {"expect-pref Key exists now", "expected exists, missing or OP VALUE"},
        {"expect-pref Key < \"text\"", "texts compare with = or != only"},
        {"expect-label Canvas/Label is \"x\"", "expected expect-label PATH"},
        {"jump 3", "unknown step 'jump'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        auto result = runner.runText(std::string("frames 1\n\n") + c.line + "\n");
        EXPECT_FALSE(result.ok);
        EXPECT_EQ(result.line, 3);
        EXPECT_NE(result.message.find(c.message), std::string::npos) << result.message;
    }
}

TEST_F(ScenarioRunnerTest, AFileThatCannotBeReadIsNamedWithoutALine) {
    testing_support::ScratchDir dir;
    // The second path is the directory itself, which exists but cannot be read as a file.
    for (const auto& file : {dir.path() / "missing.txt", dir.path()}) {
        auto result = runner.runFile(file);
        EXPECT_FALSE(result.ok);
        EXPECT_EQ(result.failure(), "cannot read the scenario file " + file.string());
    }
    auto atLine = runner.runText("frames 1\njump\n");
    EXPECT_EQ(atLine.failure(), "line 2: jump: unknown step 'jump'");
}
