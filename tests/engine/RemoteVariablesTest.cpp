/*
 * Checks that the members of a JSON object become texts that win over the defaults, and that a
 * refused file leaves the table as it was. Input comes straight from a string or through a file in
 * a scratch directory, and results are read back by name.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/Format.h"
#include "engine/ads/RemoteVariables.h"
#include "support/TestEngine.h"

using eng::RemoteVariables;
using testing_support::ScratchDir;

namespace {

void writeFile(const std::filesystem::path& p, const std::string& text) {
    // The stream closes on return, so the text is flushed before readFile opens it. Opening
    // truncates, so cases can share one name.
    std::ofstream out(p, std::ios::binary);
    out << text;
}

}  // namespace

TEST(RemoteVariablesTest, FileValuesAreTextsOverTheDefaults) {
    RemoteVariables table;
    table.setDefaults({{"interDelay", "120"}, {"bucketName", "house"}});
    ASSERT_TRUE(table.readText(
        R"({"interDelay": 12, "rate": 1.5, "conveyorEnabled": true, "ab_experiment_group": "B"})"));
    EXPECT_EQ(table.get("interDelay"), "12");
    EXPECT_EQ(table.get("rate"), "1.5");
    EXPECT_EQ(table.get("conveyorEnabled"), "true");
    EXPECT_EQ(table.get("ab_experiment_group"), "B");
    EXPECT_EQ(table.get("bucketName"), "house") << "defaults the file does not name stay";
    EXPECT_EQ(table.get("missing", "-"), "-");
    EXPECT_FALSE(table.has("missing"));

    // Defaults set again (a scene loaded again) do not hide the file's values.
    table.setDefaults({{"interDelay", "5"}});
    EXPECT_EQ(table.get("interDelay"), "12");
}

TEST(RemoteVariablesTest, ABadFileChangesNothing) {
    // The padding alone is kMaxFileBytes long, so the text around it pushes the file over the
    // limit.
    const std::string tooLarge = R"({"ab_newfeatures":1,"pad":")" +
                                 std::string(RemoteVariables::kMaxFileBytes, 'x') + R"("})";
    // Nine arrays inside the root object make ten levels, against two in the list case below.
    const std::string tooDeep =
        R"({"ab_newfeatures":1,"deep":)" + std::string(9, '[') + "1" + std::string(9, ']') + "}";
    // Deep enough to overflow a recursive parser's stack: refused before parsing.
    const std::string crashDeep = R"({"ab_newfeatures":1,"conveyorEnabled":)" +
                                  std::string(400000, '[') + std::string(400000, ']') + "}";
    struct Case {
        std::string text;
        // A piece of the expected message; for a member of a refused type it is that member's
        // name, such as gone.
        const char* says;
    };
    const Case cases[] = {
        {"{not json", "parse"},
        {R"([1])", "object"},
        {R"({"ab_newfeatures":1,"list":[1]})", "list"},
        {R"({"ab_newfeatures":1,"gone":null})", "gone"},
        {tooLarge, "bytes"},
        {tooDeep, "deep"},
        {crashDeep, "deep"},
    };
    ScratchDir scratch;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 60));
        const auto file = scratch.path() / RemoteVariables::kFileName;
        writeFile(file, c.text);
        RemoteVariables table;
        table.setDefaults({{"interDelay", "120"}});
        std::string error;
        EXPECT_FALSE(table.readFile(file, &error));
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
        // Where a case has this member, it stands before the bad part, so storing values while
        // reading would leave it behind.
        EXPECT_FALSE(table.has("ab_newfeatures"));
        EXPECT_EQ(table.get("interDelay"), "120");
    }
}

TEST(RemoteVariablesTest, ALargeFileWithinTheLimitsIsRead) {
    // Many members (an ordered object would take quadratic time over them), numbers at and past
    // the ends of the float range (the reader of each field decides what it accepts).
    std::string text =
        R"({"interDelay":12,"grindLoopIncrement":3.4e38,"tiny":1e-300,"huge":-1e300)";
    // For i = 7 this adds ,"v7":7 and the whole text comes to about 728,000 bytes.
    for (int i = 0; i < 50000; ++i)
        text += eng::format(R"(,"v{0}":{0})", i);
    text += "}";
    ASSERT_LE(text.size(), RemoteVariables::kMaxFileBytes);
    ScratchDir scratch;
    writeFile(scratch.path() / "r.json", text);
    RemoteVariables table;
    std::string error;
    ASSERT_TRUE(table.readFile(scratch.path() / "r.json", &error)) << error;
    EXPECT_EQ(table.get("interDelay"), "12");
    // The file spells this 3.4e38; the plus sign shows the text is made from the parsed number.
    EXPECT_EQ(table.get("grindLoopIncrement"), "3.4e+38");
    EXPECT_EQ(table.get("huge"), "-1e+300");
    EXPECT_EQ(table.get("v49999"), "49999");
}
