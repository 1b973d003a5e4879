/*
 * Teaches the content registry how to build the age objects from JSON. Each registration pairs a
 * kind name with a function that fills a new object from its fields, or with none when the kind
 * has no fields to read. The list of ages is read by hand, because its entries may leave out the
 * type name; both that path and the registered Age kind go through readAge, so an age has the same
 * fields either way.
 */
#include "progression/AgeKinds.h"

#include <string>

#include "engine/content/Content.h"
#include "engine/content/ContentRegistry.h"
#include "engine/content/ObjectReader.h"
#include "effects/IEffect.h"
#include "progression/AgeAccessors.h"
#include "progression/AgesManager.h"
#include "progression/IfNextAge.h"
#include "progression/UpgradeAge.h"
#include "rewards/ComingSoonPopup.h"
#include "values/SettableValue.h"
#include "world/ContentReading.h"
#include "world/FactoryData.h"

namespace smokestack {

using content::Json;
using content::ObjectReader;

namespace {

// Only the id is required. The colour passes its present value as the fallback, so an age that
// gives none keeps the default set in Age.
void readAge(Age& age, ObjectReader& r) {
    age.id = r.requiredText("id");
    age.ageName = r.text("ageName");
    age.factories = r.objects<FactoryData>("factories");
    age.backgroundColor = readColor(r, "backgroundColor", age.backgroundColor);
}

// "ages": [{"id": "A", "ageName": "...", ...}, ...]; the "type" of each entry may be left out.
std::vector<std::shared_ptr<Age>> readAges(ObjectReader& r) {
    std::vector<std::shared_ptr<Age>> out;
    // The raw JSON is taken so that a missing list and one of the wrong shape get separate errors.
    // Either way the result is an empty list, and reading of the set-up goes on.
    const Json* j = r.raw("ages");
    if (!j || j->is_null()) {
        r.fieldError("ages", "missing required field (a list of ages)");
        return out;
    }
    if (!j->is_array()) {
        r.fieldError("ages", "expected a list of ages");
        return out;
    }
    for (std::size_t i = 0; i < j->size(); ++i) {
        const Json& entry = (*j)[i];
        // The path carries the position, as in ".ages[2]", so an error points at the entry in the
        // content.
        const std::string path = r.path() + ".ages[" + std::to_string(i) + "]";
        if (!entry.is_object()) {
            r.context().error(path,
                              "an age is an object {id, ageName, backgroundColor, factories}");
            // A bad entry is reported and skipped, and the others are still read, so one pass
            // shows the errors of the whole list. Later ages then move down one place, since an
            // age's number is its position in the result.
            continue;
        }
        auto age = std::make_shared<Age>();
        // The content is const, so the entry is copied before its type is removed.
        Json fields = entry;
        if (auto type = fields.find("type"); type != fields.end()) {
            // The type is optional, but when present it has to be the text "Age". The string check
            // comes first because get would throw on a number or an object.
            if (!type->is_string() || type->get<std::string>() != "Age") {
                r.context().error(path, "an entry of the ages list is an Age");
                continue;
            }
            // readAge does not read the type, so it is removed and the reader sees only the fields
            // of the age.
            fields.erase("type");
        }
        ObjectReader reader(r.context(), fields, path);
        readAge(*age, reader);
        reader.finish();
        out.push_back(age);
    }
    return out;
}

}  // namespace

// The names given here are the ones content uses as "type", so renaming one breaks the content
// that mentions it.
void registerAgeKinds(content::ContentRegistry& registry) {
    registry.add<Age>("Age", &readAge);
    registry.add<AgesSettings>("AgesSettings", [](AgesSettings& s, ObjectReader& r) {
        s.ages = readAges(r);
        s.currentAgeValue = r.requiredObject<SettableValue>("currentAgeValue");
        s.tokens = r.requiredObject<SettableValue>("tokens");
        // Read with object instead of requiredObject, as the reward may be absent; AgesManager
        // tests it for null before use.
        s.factoryCompleteReward = r.object<IEffect>("factoryCompleteReward");
    });
    registry.add<CurrentAge>("CurrentAge");
    registry.add<CurrentAgeTokens>("CurrentAgeTokens");
    registry.add<CurrentAgeFactoriesCount>("CurrentAgeFactoriesCount");
    registry.add<PastAgesFactoriesCount>("PastAgesFactoriesCount");
    registry.add<AgeName>("AgeName", [](AgeName& a, ObjectReader& r) {
        a.ageIndex = r.requiredObject<IValue>("ageIndex");
    });
    registry.add<UpgradeAge>("UpgradeAge");
    registry.add<IfNextAge>("IfNextAge", [](IfNextAge& e, ObjectReader& r) {
        e.effect = r.requiredObject<IEffect>("effect");
    });
    registry.add<ComingSoonSettings>("ComingSoonSettings",
                                     [](ComingSoonSettings& s, ObjectReader& r) {
                                         s.valuesToReset = r.objects<IResettable>("valuesToReset");
                                         // Each text passes its present value as the fallback, so
                                         // content overrides only the texts it gives.
                                         s.title = r.text("title", s.title);
                                         s.message = r.text("message", s.message);
                                         s.restartText = r.text("restartText", s.restartText);
                                     });
}

}  // namespace smokestack
