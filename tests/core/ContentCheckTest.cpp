/*
 * Feeds small JSON texts through the content loader and checks which are refused and which are
 * accepted. load() hands one text to Content::loadTexts with a registry of the game's kinds, and
 * the tests then read ok(), errors() and errorReport() of the content that comes back. Faults
 * arrive as data with a file, a path and a message, so a refused text still yields a Content
 * object to inspect. One test pairs texts with their expected fault, one follows reference cycles,
 * and one holds texts that must pass although they resemble faults.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/content/Content.h"
#include "app/GameKinds.h"
#include "support/TestEngine.h"
#include "values/IValue.h"

using namespace smokestack;
using content::Content;
using content::ContentRegistry;

namespace {

// The kinds are registered once, on the first call, and the same registry then serves the later
// loads. It is handed out as const, so one case cannot add kinds that another would see.
const ContentRegistry& registry() {
    static const ContentRegistry r = [] {
        ContentRegistry reg;
        content::registerGameKinds(reg);
        return reg;
    }();
    return r;
}

std::unique_ptr<Content> load(const std::string& text) {
    return Content::loadTexts(registry(), {{"checked.json", text}});
}

std::string repeated(const std::string& text, int times) {
    std::string out;
    for (int i = 0; i < times; ++i)
        out += text;
    return out;
}

// nested(3) gives [[[]]], a valid JSON list that is 3 levels deep.
std::string nested(int depth) {
    return std::string(depth, '[') + std::string(depth, ']');
}

}  // namespace

// Content that would loop for ever, crash or compute nonsense in play is refused, each fault
// named by file, path and what is wrong.
TEST(ContentCheck, RefusesContentThatCannotBePlayed) {
    struct Case {
        const char* name;
        // An owned string, because some cases are joined from pieces at run time and a pointer
        // into such a temporary would dangle.
        std::string json;
        std::string path;
        std::vector<const char*> message;  // every part must appear
    };
    // Where the numbers come from: K is 3 * 2 = 6, so value-k reaches zero at level 6, inside the
    // highest level of 10. 2-value is zero at band 2, and two thresholds are given. 1e39 exceeds a
    // float, whose limit is about 3.4e38, but fits a double; 1e400 exceeds a double, whose limit
    // is about 1.8e308.
    const Case cases[] = {
        {"a variable among its own multipliers",
         R"j({"A": {"type": "Variable", "baseMultipliers": [2, "@A"]}})j",
         "A.baseMultipliers[1]",
         {"reference cycle A -> A"}},
        {"two values that read each other",
         R"j({"A": {"type": "Variable", "baseMultipliers": [{"type": "IValueValue", "value": "@B"}]},
             "B": {"type": "CalculatedValue", "inputValue": "@A"}})j",
         "A.baseMultipliers[0].value",
         {"reference cycle A -> B -> A", "B.inputValue refers to A"}},
        {"lists nested thousands deep",
         R"j({"A": {"type": "Variable", "baseMultipliers": )j" + nested(100000) + "}}",
         // The file's object, the asset's and 62 lists: 64 levels.
         "A.baseMultipliers" + repeated("[0]", 62),
         {"nested more than 64 levels deep"}},
        {"a price of 0/0 at the first level",
         R"j({"Floors": {"type": "IncrementalStat", "initialLevel": 0, "maxLevel": 10,
                        "costFunction": "value/value*100"}})j",
         "Floors.costFunction",
         {"\"value/value*100\" is not a number at level 0"}},
        {"a division by zero at a level reached, with a parameter of the content",
         R"j({"S": {"type": "IncrementalStat", "maxLevel": 10,
                   "mainValueFunction": {"type": "MappingFunction", "formula": "1/(value-k)",
                                         "parameters": {"k": "@K"}}},
             "K": {"type": "Variable", "baseValue": 3, "baseMultipliers": [2]}})j",
         "S.mainValueFunction",
         {"divides by zero at level 6", "k = 6"}},
        {"a band value that divides by zero",
         R"j({"S": {"type": "IncrementalStat", "thresholds": [5, 10],
                   "secondaryValues": [{"name": "Speed", "useThresholdLevel": true,
                                        "valueFunction": "1/(2-value)"}]}})j",
         "S.secondaryValues[0].valueFunction",
         {"divides by zero at band 2"}},
        {"a negative highest level",
         R"j({"S": {"type": "IncrementalStat", "maxLevel": -3}})j",
         "S.maxLevel",
         {"0 or more", "-3"}},
        {"a single-precision field beyond its range",
         R"j({"F": {"type": "MappingFunction", "mode": "Ease", "maxOutput": 1e39}})j",
         "F.maxOutput",
         {"beyond the range of this field"}},
        {"a number beyond a double",
         R"j({"A": {"type": "Variable", "baseMultipliers": [1, 1e400]}})j",
         "A.baseMultipliers[1]",
         {"1e400 is out of range"}},
        {"a field written twice",
         R"j({"A": {"type": "Variable", "baseValue": 1, "baseValue": 2}})j",
         "A.baseValue",
         {"written twice"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto content = load(c.json);
        // errors().front() below is undefined on an empty list, so a text that loads without a
        // fault ends the test here.
        ASSERT_FALSE(content->ok());
        // Only the first fault is compared, so a text may raise further ones without failing.
        const auto& e = content->errors().front();
        EXPECT_EQ(e.file, "checked.json");
        EXPECT_EQ(e.path, c.path);
        for (const char* part : c.message)
            EXPECT_NE(e.message.find(part), std::string::npos) << e.message;
    }
}

TEST(ContentCheck, EveryReferenceCycleIsReportedAndTakenApart) {
    testing_support::TestEngine t;
    // D, E and F hold three cycles: D-E, D-F and D-E-F.
    auto content = load(R"j({
        "D": {"type": "Variable", "baseMultipliers": ["@E", "@F"]},
        "E": {"type": "Variable", "baseMultipliers": ["@D", "@F"]},
        "F": {"type": "Variable", "baseMultipliers": ["@D"]},
        "G": {"type": "Variable", "baseMultipliers": ["@D", "@G"]}
    })j");
    // Keeps the text before " (", which names the cycle, and drops the detail after it. A message
    // without that mark is kept whole, since substr accepts npos as a length.
    std::vector<std::string> cycles;
    for (const auto& e : content->errors())
        cycles.push_back(e.message.substr(0, e.message.find(" (")));
    // The order counts too: cycles follow the references as listed, so D's paths through E come
    // before D -> F -> D. G refers to D as well, but D leads nowhere back to G, so G adds only its
    // own loop.
    EXPECT_EQ(cycles, (std::vector<std::string>{
                          "reference cycle D -> E -> D", "reference cycle D -> E -> F -> D",
                          "reference cycle D -> F -> D", "reference cycle G -> G"}));
    // Nothing on a cycle reads itself any more (and the content frees its objects).
    for (const char* name : {"D", "E", "F", "G"})
        EXPECT_EQ(content->get<IValue>(name)->Value(), 1) << name;
}

TEST(ContentCheck, AcceptsWhatOnlyLooksLikeAFault) {
    // The last text sits exactly on the depth limit: the file's object, the asset's object and 62
    // lists make 64 levels. In the second, 10^(10*value) passes the double limit from level 31 on
    // (10^310), and max(1,value) keeps the divisor at 1 for level 0.
    const std::string cases[] = {
        // A stat that names itself to find its factory does not read its own value.
        R"j({"Floors": {"type": "FactoryIncrementalStat", "maxLevel": 10,
                       "costFunction": {"type": "MappingFunction", "formula": "10^(o+value)",
                                        "parameters": {"o": {"type": "FactoryFloorOffset",
                                            "factory": {"type": "FactoryIncrementalStatFactory",
                                                        "stat": "@Floors"}}}}}})j",
        // Numbers too large for a double are prices nobody affords, not faults; a division
        // guarded by max() gives numbers.
        R"j({"S": {"type": "IncrementalStat", "costFunction": "10^(10*value)",
                  "mainValueFunction": "1/max(1,value)"}})j",
        // A long chain of references is no cycle.
        R"j({"A": {"type": "Variable", "baseMultipliers": ["@B"]},
            "B": {"type": "Variable", "baseMultipliers": ["@C"]},
            "C": {"type": "Variable", "baseMultipliers": [{"type": "IValueValue", "value": 2}]}})j",
        "{\"A\": {\"type\": \"Variable\", \"$comment\": " + nested(62) + "}}",
    };
    for (const auto& json : cases) {
        SCOPED_TRACE(json);
        auto content = load(json);
        EXPECT_TRUE(content->ok()) << content->errorReport();
    }
}
