/*
 * Tells the content registry how to fill each kind of persistence asset from its authored object.
 * Each registered function copies fields out of an ObjectReader and reports unusable content
 * through that same reader. The kinds that read cells take their table as a CSVText object through
 * readTable, while a CSVText resolves its own file name to the path that CSVText::Text opens
 * later.
 */
#include "persistence/PersistenceKinds.h"

#include <filesystem>

#include "engine/content/Content.h"
#include "engine/content/ContentRegistry.h"
#include "engine/content/ObjectReader.h"
#include "persistence/ABValue.h"
#include "persistence/CSVString.h"
#include "persistence/CSVText.h"
#include "persistence/CSVValue.h"
#include "persistence/CSVValueList.h"
#include "persistence/ResetProgress.h"

namespace smokestack {

using content::ObjectReader;

namespace {

// A table file named relative to the content file that names it, as a path relative to the
// content folder.
std::string tablePath(ObjectReader& r, const std::string& file) {
    std::filesystem::path path(file);
    if (path.is_absolute()) return path.generic_string();
    // For a content file "balance/costs.json", the name "../tables/a.csv" joins to
    // "balance/../tables/a.csv" and normalizes to "tables/a.csv".
    std::filesystem::path base = std::filesystem::path(r.context().file()).parent_path();
    return (base / path).lexically_normal().generic_string();
}

void readCSVText(CSVText& table, ObjectReader& r) {
    bool inline_ = r.has("text");
    bool file = r.has("file");
    if (inline_ && file) r.error("give the table as \"text\" or as \"file\", not both");
    if (!inline_ && !file) r.error("missing the table: \"text\" or \"file\"");
    table.text = r.text("text");
    std::string path = r.text("file");
    // Resolving an empty name could give the content file's folder, and a non-empty `file` makes
    // Text() ignore the inline text.
    if (!path.empty()) table.file = tablePath(r, path);
}

// Here "file" refers to a CSVText object, not to a path as it does in readCSVText.
std::shared_ptr<const CSVText> readTable(ObjectReader& r) {
    return r.requiredObject<CSVText>("file");
}

}  // namespace

void registerPersistenceKinds(content::ContentRegistry& registry) {
    registry.add<ABValue>("ABValue", [](ABValue& v, ObjectReader& r) {
        v.defaultValue = r.number("defaultValue", 0);
        v.abKey = r.text("abKey");
        if (!v.abKey.empty() && !ABValue::IsRecordField(v.abKey))
            r.fieldError("abKey", "\"" + v.abKey + "\" names no number field of the remote record");
    });
    registry.add<ResetProgress>("ResetProgress", [](ResetProgress& e, ObjectReader& r) {
        auto values = r.objects<Authored>("keptValues");
        for (std::size_t i = 0; i < values.size(); ++i) {
            if (!values[i]) continue;
            // Cast by run-time type; the result shares ownership with the entry it came from.
            auto saveable = std::dynamic_pointer_cast<ISaveable>(values[i]);
            if (!saveable) {
                // typeid on a reference gives the object's run-time type, so the message names the
                // actual kind rather than Authored.
                const Authored& kind = *values[i];
                r.fieldError("keptValues", "entry " + std::to_string(i) + " is a " +
                                               content::kindName(typeid(kind)) +
                                               ", which cannot be kept across a reset");
                continue;
            }
            e.keptValues.push_back(std::move(saveable));
        }
    });
    registry.add<CSVText>("CSVText", readCSVText);
    registry.add<CSVValue>("CSVValue", [](CSVValue& v, ObjectReader& r) {
        v.file = readTable(r);
        v.columnId = r.requiredText("columnId");
        v.rowIndex = r.integer("rowIndex", 0);
    });
    registry.add<CSVValueList>("CSVValueList", [](CSVValueList& v, ObjectReader& r) {
        v.file = readTable(r);
        v.columnId = r.requiredText("columnId");
    });
    registry.add<CSVString>("CSVString", [](CSVString& v, ObjectReader& r) {
        v.file = readTable(r);
        v.columnId = r.requiredText("columnId");
        v.rowIndex = r.integer("rowIndex", 0);
    });
}

}  // namespace smokestack
