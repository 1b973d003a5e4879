/*
 * Checks how CSV text becomes rows of number and text cells, and how assets then pick cells out of
 * them. The earlier tests hand text straight to CSVReader; the later ones go through CSVValue,
 * CSVValueList and CSVString, built by hand or loaded from JSON content. Parsed tables sit in a
 * cache shared by the whole process, so the fixture empties it around each test. A table kept in a
 * file is read with an engine running on the folder that holds it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/content/Content.h"
#include "engine/content/ContentRegistry.h"
#include "engine/Engine.h"
#include "persistence/CSVManager.h"
#include "persistence/CSVReader.h"
#include "persistence/CSVString.h"
#include "persistence/CSVText.h"
#include "persistence/CSVValue.h"
#include "persistence/CSVValueList.h"
#include "persistence/PersistenceKinds.h"
#include "support/TestEngine.h"

using namespace smokestack;
using testing_support::LogCapture;
using testing_support::ScratchDir;

namespace {

// Builds a table asset with its text inline, so a test needs neither a file nor an engine to read
// it.
std::shared_ptr<CSVText> table(std::string text) {
    auto t = std::make_shared<CSVText>();
    t->name = "Table";
    t->text = std::move(text);
    return t;
}

// A missing column or a text cell throws here and fails the test, so a test that expects a cell to
// be absent asks contains instead.
float number(const CSVRow& row, const std::string& column) {
    return std::get<float>(row.at(column));
}
std::string text(const CSVRow& row, const std::string& column) {
    return std::get<std::string>(row.at(column));
}

// The shared cache starts empty in every test.
class CSVTest : public ::testing::Test {
protected:
    void SetUp() override { CSVManager::Clear(); }
    void TearDown() override { CSVManager::Clear(); }
};

}  // namespace

TEST_F(CSVTest, TablesWithoutRows) {
    // The last text has a blank line and a line whose first cell is empty; neither makes a row.
    for (const char* t : {"", "level;rate", "level;rate\n", "level;rate\n\n;5\n"})
        EXPECT_TRUE(CSVReader::Read(t).empty()) << t;
}

TEST_F(CSVTest, SemicolonTableAndItsColumn) {
    auto rates = table("level;rate\n1;2.5\n2;3");
    CSVTable rows = CSVReader::Read(rates->text);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(number(rows[0], "rate"), 2.5f);
    EXPECT_EQ(number(rows[1], "rate"), 3.0f);
    EXPECT_EQ(number(rows[1], "level"), 2.0f);

    CSVValueList column(rates, "rate");
    EXPECT_EQ(column.GetValue(0), 2.5);
    EXPECT_EQ(column.GetValue(1), 3);
    // An index outside the column is held to its ends: 7 gives the last of the two values, -1 the
    // first.
    EXPECT_EQ(column.GetValue(7), 3);
    EXPECT_EQ(column.GetValue(-1), 2.5);
}

TEST_F(CSVTest, QuotedCellsKeepSeparatorsAndQuotes) {
    CSVTable rows = CSVReader::Read(
        "name,note,n\r\n"
        "\"a,b\",\"say \"\"hi\"\"; ok\",1\r\n"
        "plain,\"\\\"x\\\"\",3");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(text(rows[0], "name"), "a,b");
    EXPECT_EQ(text(rows[0], "note"), "say \"\"hi\"\"; ok");  // only the outer quotes go
    EXPECT_EQ(number(rows[0], "n"), 1.0f);
    EXPECT_EQ(text(rows[1], "note"), "\"x");  // quotes stripped first, then backslashes removed
    EXPECT_EQ(number(rows[1], "n"), 3.0f);
}

// Every line break ends a line, inside quotes too: a quote left open on one line never joins
// it to the lines after, so a stray quote costs at most its own row's cells.
TEST_F(CSVTest, LineBreaksEndALineEvenInsideQuotes) {
    CSVTable rows = CSVReader::Read("id;size\n1;5\"\n2;6\n3;7\"\n4;8");
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_FALSE(rows[0].contains("size"));  // the open quote keeps that line in one cell
    EXPECT_EQ(number(rows[1], "size"), 6.0f);
    EXPECT_FALSE(rows[2].contains("size"));
    EXPECT_EQ(number(rows[3], "size"), 8.0f);

    // The separator in the second line has no quote after it, so that line still splits in two,
    // unlike 1;5" above, where an open quote follows the separator.
    rows = CSVReader::Read("name;note\n\"two\nlines\";x");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(text(rows[0], "name"), "two");
    EXPECT_EQ(text(rows[1], "name"), "lines");
    EXPECT_EQ(text(rows[1], "note"), "x");
}

TEST_F(CSVTest, MixedLineBreaks) {
    // Uses \r\n, \n, \r, \n\r and a doubled \r\n between rows. The empty lines some of these leave
    // add no rows, so column a reads 1, 3, 5, 7, 9.
    CSVTable rows = CSVReader::Read("a;b\r\n1;2\n3;4\r5;6\n\r7;8\r\n\r\n9;10");
    ASSERT_EQ(rows.size(), 5u);
    for (std::size_t i = 0; i < rows.size(); ++i)
        EXPECT_EQ(number(rows[i], "a"), static_cast<float>(2 * i + 1)) << i;
}

TEST_F(CSVTest, SkippedLinesShortRowsAndExtraCells) {
    // The line starting with a comma has an empty first cell and is skipped like the blank one.
    // The short row has no entry for y at all, and the 8 beyond the last header is dropped.
    CSVTable rows = CSVReader::Read("id,x,y\n,1,2\n\n1,5\n2,6,7,8\n");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].size(), 2u);
    EXPECT_FALSE(rows[0].contains("y"));
    EXPECT_EQ(rows[1].size(), 3u);
    EXPECT_EQ(number(rows[1], "y"), 7.0f);
}

TEST_F(CSVTest, HeaderNamesAreKeptAsWritten) {
    CSVTable rows = CSVReader::Read("id; rate\n1;4");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_TRUE(rows[0].contains(" rate"));
}

TEST_F(CSVTest, CellsThatAreNumbers) {
    struct Case {
        const char* piece;
        bool isNumber;
        float value;
    };
    // Spaces and outer quotes are dropped before the number is read. The whole cell must then be a
    // finite decimal that fits a float, so 1e60, hex, inf and trailing words stay text.
    for (const Case& c :
         {Case{"2.5", true, 2.5f}, Case{" 2.5 ", true, 2.5f}, Case{"\"-4\"", true, -4},
          Case{"+1e3", true, 1000}, Case{".5", true, 0.5f}, Case{"0.1", true, 0.1f},
          Case{"", false, 0}, Case{"abc", false, 0}, Case{"inf", false, 0}, Case{"nan", false, 0},
          Case{"0x10", false, 0}, Case{"1e60", false, 0}, Case{"3 apples", false, 0},
          Case{"-", false, 0}}) {
        CSVCell cell = CSVReader::ParseCell(c.piece);
        ASSERT_EQ(std::holds_alternative<float>(cell), c.isNumber) << c.piece;
        if (c.isNumber) {
            EXPECT_EQ(std::get<float>(cell), c.value) << c.piece;
        }
    }
}

TEST_F(CSVTest, CSVValueReadsOneNumberCellOnce) {
    auto t = table("id;rate;label\n1;0.1;cheap\n2;3;dear");
    // The column id is trimmed, although header names are not.
    CSVValue rate(t, " rate ", 0);
    // Cells hold floats, so the result is 0.1f widened to double, which is not equal to the double
    // 0.1.
    EXPECT_EQ(rate.Value(), static_cast<double>(0.1f));
    EXPECT_TRUE(rate.isLoaded());
    CSVValue second(t, "rate", 1);
    EXPECT_EQ(second.Value(), 3);

    // A text cell, a row past the end, an unknown column and no table at all: the value is NaN and
    // stays unloaded.
    for (CSVValue failing : {CSVValue(t, "label"), CSVValue(t, "rate", 5), CSVValue(t, "none"),
                             CSVValue(nullptr, "rate")}) {
        EXPECT_TRUE(std::isnan(failing.Value()));
        EXPECT_FALSE(failing.isLoaded());
    }
}

TEST_F(CSVTest, TablesAreParsedOnceThroughTheSharedCache) {
    auto t = table("id;rate\n1;4");
    const CSVTable& first = CSVManager::GetData(t);
    t->text = "id;rate\n1;9";
    // The cache goes by the asset, not by its text, so changing the text after the first read
    // leaves the parsed rows at 4.
    EXPECT_EQ(&CSVManager::GetData(t), &first);
    EXPECT_EQ(CSVValue(t, "rate").Value(), 4);
    EXPECT_EQ(CSVString(t, "rate").Value(), "9");  // reads the table itself
}

TEST_F(CSVTest, CSVStringGivesCellsAsText) {
    auto t = table("id;rate;label\n1;2.5;\"cheap, cheerful\"\n2;3;x");
    EXPECT_EQ(CSVString(t, "rate").Value(), "2.5");
    EXPECT_EQ(CSVString(t, "rate", 1).Value(), "3");
    EXPECT_EQ(CSVString(t, "label").Value(), "cheap, cheerful");
    CSVString missing(t, "label", 9);
    EXPECT_EQ(missing.Value(), "");
    EXPECT_FALSE(missing.isLoaded());
}

TEST_F(CSVTest, CSVValueListWithAGapIsRetried) {
    auto t = table("id;rate\n1;2\n2;soon");
    CSVValueList column(t, "rate");
    // One cell that is not a number spoils the whole column, even for row 0, whose own cell is 2.
    EXPECT_TRUE(std::isnan(column.GetValue(0)));
    EXPECT_FALSE(column.isLoaded());
    EXPECT_TRUE(std::isnan(CSVValueList(table("id;rate"), "rate").GetValue(0)));
}

TEST_F(CSVTest, ContentKindsInlineAndFromAFile) {
    ScratchDir dir;
    std::filesystem::create_directories(dir.path() / "tables");
    std::ofstream(dir.path() / "tables" / "ceo.csv") << "id;Duration\n0;30\n1;45\n";

    content::ContentRegistry registry;
    registerPersistenceKinds(registry);
    auto loaded = content::Content::loadTexts(registry, {{"tables/ceos.json", R"({
        "CEOTable": {"type": "CSVText", "file": "ceo.csv"},
        "Rates": {"type": "CSVText", "text": "level;rate\n1;2.5\n2;3"},
        "SecondDuration": {"type": "CSVValue", "file": "@CEOTable", "columnId": "Duration",
                           "rowIndex": 1},
        "RateList": {"type": "CSVValueList", "file": "@Rates", "columnId": "rate"},
        "RateText": {"type": "CSVString", "file": "@Rates", "columnId": "rate"}
    })"}});
    ASSERT_TRUE(loaded->ok()) << loaded->errorReport();
    // The file name is taken relative to the folder of the JSON that names it: ceo.csv in
    // tables/ceos.json becomes tables/ceo.csv.
    EXPECT_EQ(loaded->get<CSVText>("CEOTable")->file, "tables/ceo.csv");
    EXPECT_EQ(loaded->get<CSVValueList>("RateList")->GetValue(1), 3);
    EXPECT_EQ(loaded->get<CSVString>("RateText")->Value(), "2.5");

    // The inline tables above were read without an engine; the file is found through this engine's
    // content folder, so the engine must exist before Value is called.
    eng::EngineConfig config;
    config.contentDir = dir.path();
    config.writeLogFile = false;
    eng::Engine engine(std::move(config));
    EXPECT_EQ(loaded->get<CSVValue>("SecondDuration")->Value(), 45);

    auto missing = std::make_shared<CSVText>();
    missing->file = "tables/nothing.csv";
    LogCapture log;
    EXPECT_EQ(missing->Text(), "");
    EXPECT_EQ(log.errors().size(), 1u);
}

TEST_F(CSVTest, ContentKindErrors) {
    content::ContentRegistry registry;
    registerPersistenceKinds(registry);
    auto loaded = content::Content::loadTexts(registry, {{"bad.json", R"({
        "Both": {"type": "CSVText", "text": "a;b", "file": "x.csv"},
        "Neither": {"type": "CSVText"},
        "NoTable": {"type": "CSVValue", "columnId": "rate"},
        "NoColumn": {"type": "CSVString", "file": "@Neither"}
    })"}});
    // The load collects its errors instead of stopping at the first: two sources of text, no
    // source, no table and no column.
    EXPECT_EQ(loaded->errors().size(), 4u) << loaded->errorReport();
}
