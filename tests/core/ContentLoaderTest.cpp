/*
 * Checks how JSON texts become linked game objects: references between assets and files, the
 * reporting of faults, and copies of assets. The texts go through Content::loadTexts, and the
 * tests then take typed objects out with get<T>() or read errors(). Tests that read or write
 * values first create a TestEngine, while those that look at faults alone do without one. The last
 * test goes a step further and copies part of a loaded content under new names.
 */
#include <gtest/gtest.h>

#include "engine/content/Content.h"
#include "app/GameKinds.h"
#include "support/TestEngine.h"
#include "values/Adapters.h"
#include "values/SettableValue.h"
#include "values/TemporaryValue.h"
#include "values/Variable.h"

using namespace smokestack;
using content::Content;
using content::ContentRegistry;

namespace {

ContentRegistry& registry() {
    static ContentRegistry r = [] {
        ContentRegistry reg;
        content::registerGameKinds(reg);
        return reg;
    }();
    return r;
}

// The file name can be chosen, so a test can tell whether an error carries the name that was
// passed in.
std::unique_ptr<Content> load(const std::string& text, const std::string& file = "values.json") {
    return Content::loadTexts(registry(), {{file, text}});
}

}  // namespace

TEST(ContentLoader, GoodContentLoadsWithReferencesInAnyOrder) {
    testing_support::TestEngine t;
    // b.json comes first yet refers to SpeedBonus in a.json, so a reference cannot be resolved
    // until the other files are read. The null among the multipliers must change nothing: 2 * 1.5
    // * 3 = 9.
    auto content = Content::loadTexts(registry(), {
                                                      {"b.json", R"({
            "GlobalSpeed": {"type": "Variable", "baseValue": 2, "baseMultipliers": ["@SpeedBonus", 3, null]}
        })"},
                                                      {"a.json", R"({
            "SpeedBonus": {"type": "SettableValue", "defaultValue": 1.5, "exposedName": "Speed bonus"},
            "Filling": {"type": "TemporaryValue", "preferencesKey": "StorageFilling",
                        "maxDuration": {"type": "AbsoluteValue", "value": 600}}
        })"},
                                                  });
    ASSERT_TRUE(content->ok()) << content->errorReport();
    auto speed = content->get<Variable>("GlobalSpeed");
    ASSERT_NE(speed, nullptr);
    EXPECT_EQ(speed->preferencesKey, "GlobalSpeed") << "the key defaults to the asset's name";
    EXPECT_DOUBLE_EQ(speed->Value(), 2 * 1.5 * 3);
    EXPECT_EQ(content->get<SettableValue>("SpeedBonus")->ToString(), "Speed bonus");
    auto filling = content->get<TemporaryValue>("Filling");
    EXPECT_EQ(filling->preferencesKey, "StorageFilling");
    EXPECT_EQ(filling->maxDuration->Value(), 600);
}

TEST(ContentLoader, EachFaultIsReportedWithFileAndPathAndAllAreReported) {
    struct Case {
        const char* json;
        const char* path;
        const char* message;
    };
    // Paths start at the asset's name and go down by field and list index. The last text lacks a
    // closing brace, so no asset can be named and the path is empty.
    const Case cases[] = {
        {R"({"A": {"type": "Varaible"}})", "A", "unknown kind 'Varaible'"},
        {R"({"A": {"type": "SettableValue", "defualtValue": 3}})", "A.defualtValue",
         "unknown field"},
        {R"({"A": {"type": "SettableValue", "defaultValue": "three"}})", "A.defaultValue",
         "expected a number"},
        {R"({"A": {"type": "AbsoluteValueHolder"}})", "A", "unknown kind"},
        {R"({"A": {"type": "ScriptableValueNonSerialized"}})", "A.value", "missing required field"},
        {R"({"A": {"type": "Variable", "baseMultipliers": ["@Nowhere"]}})", "A.baseMultipliers[0]",
         "unresolved reference '@Nowhere'"},
        {R"({"A": {"type": "Variable", "baseMultipliers": [{"value": 2}]}})",
         "A.baseMultipliers[0]", "needs a \"type\""},
        {R"({"A": {"type": "TemporaryValueDuration", "temporaryValue": "@B"},
             "B": {"type": "SettableValue"}})",
         "A.temporaryValue", "expected TemporaryValue"},
        {R"({"A": {"type": "Variable", "baseMultipliers": "@B"}, "B": {"type": "SettableValue"}})",
         "A.baseMultipliers", "expected a list"},
        {R"({"A": 5})", "A", "definition is an object"},
        {R"({"A": {"type": "SettableValue"})", "", "not valid JSON"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        auto content = load(c.json, "broken.json");
        ASSERT_FALSE(content->ok());
        const auto& e = content->errors().front();
        EXPECT_EQ(e.file, "broken.json");
        EXPECT_EQ(e.path, c.path);
        EXPECT_NE(e.message.find(c.message), std::string::npos) << e.message;
    }
    // An unknown kind must not end the load: the unknown field in B and the unknown kind in C are
    // still found, which makes 3 faults.
    auto many = load(
        R"({"A": {"type": "Nope"}, "B": {"type": "SettableValue", "oops": 1}, "C": {"type": "Nope"}})");
    EXPECT_EQ(many->errors().size(), 3u) << "every fault is reported, not just the first";
}

TEST(ContentLoader, DuplicateAssetAcrossFiles) {
    auto content =
        Content::loadTexts(registry(), {{"one.json", R"({"Money": {"type": "SettableValue"}})"},
                                        {"two.json", R"({"Money": {"type": "SettableValue"}})"}});
    // The clash counts as one fault, laid at the later file in the list, with the earlier one
    // named in the message.
    ASSERT_EQ(content->errors().size(), 1u);
    EXPECT_EQ(content->errors()[0].file, "two.json");
    EXPECT_NE(content->errors()[0].message.find("also in one.json"), std::string::npos);
}

TEST(ContentLoader, CopiesGetTheirOwnKeysAndPointAtEachOther) {
    testing_support::TestEngine t;
    auto content = load(R"({
        "StorageValue": {"type": "SettableValue"},
        "StorageFilling": {"type": "TemporaryValue", "maxDuration": "@StorageMax"},
        "StorageMax": {"type": "SettableValue", "defaultValue": 100},
        "Shared": {"type": "Variable", "baseMultipliers": ["@StorageMax"]}
    })");
    ASSERT_TRUE(content->ok()) << content->errorReport();
    // The callback names the copies, and the copied StorageFilling uses its new name as its key.
    // The result is looked up by the original names.
    auto copies = content->copyAssets({"StorageFilling", "StorageMax"},
                                      [](const content::AssetRecord& r) { return r.name + "_2"; });
    auto filling = std::dynamic_pointer_cast<TemporaryValue>(copies["StorageFilling"]);
    auto max = std::dynamic_pointer_cast<SettableValue>(copies["StorageMax"]);
    // A missing name or a cast to the wrong type gives a null pointer, which is caught here before
    // it is used.
    ASSERT_TRUE(filling && max);
    EXPECT_EQ(filling->preferencesKey, "StorageFilling_2");
    EXPECT_EQ(filling->maxDuration, max)
        << "a copy's references to its own parts point into the copy";
    EXPECT_NE(max, content->get<SettableValue>("StorageMax"));
    // Writes through the copy. If both shared a stored key, the original would now read 7 instead
    // of its default of 100.
    max->SetValue(7);
    EXPECT_EQ(content->get<SettableValue>("StorageMax")->Value(), 100)
        << "the original keeps its own key";
    // Shared was not in the list of assets to copy, so its reference must still lead to the
    // original.
    EXPECT_EQ(content->get<Variable>("Shared")->baseMultipliers()[0],
              content->get<SettableValue>("StorageMax"));
}
