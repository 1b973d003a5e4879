/*
 * Tells the content registry how to fill each resource, earner and earning effect from authored
 * data. Plain resources share one reader, and the bound kinds extend it with their consumable and
 * mapping function. Readers only fill fields and report content errors; the mapping function of a
 * bound is tried out later, in a callback left with the content context. References to other
 * objects are requested by the type the field needs, so an effect names its earner or resource in
 * the data.
 */
#include "economy/ResourceKinds.h"

#include <cmath>
#include <string>
#include <vector>

#include "engine/content/Content.h"
#include "engine/content/ContentRegistry.h"
#include "engine/content/ObjectReader.h"
#include "economy/Consumable.h"
#include "economy/Currency.h"
#include "economy/EarnedBound.h"
#include "economy/EarnedBoundDynamic.h"
#include "economy/Earner.h"
#include "economy/EarnerEffects.h"
#include "economy/NonConsumable.h"
#include "economy/ResourceValue.h"
#include "values/Adapters.h"
#include "values/FormulaInputsCheck.h"
#include "values/MappingKinds.h"

namespace smokestack {

using content::ObjectReader;

namespace {

// "initialValue" and "key" (the asset name unless given).
void readResourceFields(Resource& resource, ObjectReader& r) {
    resource.initialValue = r.number("initialValue", 0);
    // The current key is passed as the default, so an absent field leaves it as it was.
    resource.key = r.text("key", resource.key);
}

// Fits a type that derives from Resource and has both a boundConsumable and a mappingFunction
// field.
template <class Bound>
void readBoundFields(Bound& resource, ObjectReader& r) {
    readResourceFields(resource, r);
    resource.boundConsumable = r.requiredObject<Consumable>("boundConsumable");
    resource.mappingFunction = readMappingFunction(r, "mappingFunction");
    content::ContentContext& context = r.context();
    // The callback holds the context and the resource by reference, so both must still exist when
    // it runs. The path is built now and copied in, which spares the callback from needing the
    // reader.
    context.afterReading([&context, &resource, path = r.path() + ".mappingFunction"] {
        // The bound follows amounts earned: nothing at first, then any number.
        std::vector<double> amounts{0};
        // Gives 32 inputs in all: the 0 above, then 1, 10, 100 and so on up to 1e30.
        for (int power = 0; power <= 30; ++power)
            amounts.push_back(std::pow(10.0, power));
        checkFormulaAtInputs(context, *resource.mappingFunction, path, amounts, "amount");
    });
}

// A constant delay must be positive: 0 would earn without end, a negative one never.
void checkDelay(const IValuePtr& delay, ObjectReader& r) {
    // Only a constant can be judged while reading; for another kind of value, or none, the cast
    // gives null and nothing is reported. Writing the test as !(value > 0) also rejects NaN, which
    // value <= 0 would let through.
    auto constant = std::dynamic_pointer_cast<AbsoluteValue>(delay);
    if (constant && !(constant->value > 0))
        r.fieldError("delay", "seconds per earning must be positive; found " +
                                  std::to_string(constant->value));
}

// Takes the earner field instead of the whole effect, so the three effect kinds below can share it
// without a common base.
void readEarnerEffect(std::shared_ptr<Earner>& earner, ObjectReader& r) {
    earner = r.requiredObject<Earner>("earner");
}

}  // namespace

void registerResourceKinds(content::ContentRegistry& registry) {
    registry.add<NonConsumable>("NonConsumable", &readResourceFields);
    registry.add<Consumable>("Consumable", &readResourceFields);
    registry.add<Currency>("Currency", &readResourceFields);
    registry.add<EarnedBound>("EarnedBound", &readBoundFields<EarnedBound>);
    registry.add<EarnedBoundDynamic>("EarnedBoundDynamic", &readBoundFields<EarnedBoundDynamic>);

    registry.add<ResourceValue>("ResourceValue", [](ResourceValue& v, ObjectReader& r) {
        v.resource = r.requiredObject<Resource>("resource");
        v.displayValue = r.boolean("displayValue", true);
    });

    registry.add<Earner>("Earner", [](Earner& e, ObjectReader& r) {
        e.resource = r.requiredObject<Resource>("resource");
        e.delay = r.requiredObject<IValue>("delay");
        // Has to follow the line that fills the delay, since it inspects the object just read.
        checkDelay(e.delay, r);
        e.amount = r.requiredObject<IValue>("amount");
        e.initActive = r.boolean("initActive", false);
        e.initAuto = r.boolean("initAuto", false);
        // The name looked up in the data starts with a capital O, unlike the member it fills and
        // the fields around it.
        e.onlyOffline = r.boolean("OnlyOffline", false);
    });

    registry.add<EarnerAuto>("EarnerAuto",
                             [](EarnerAuto& e, ObjectReader& r) { readEarnerEffect(e.earner, r); });
    registry.add<ActivateEarner>("ActivateEarner", [](ActivateEarner& e, ObjectReader& r) {
        readEarnerEffect(e.earner, r);
    });
    registry.add<TriggerEarner>(
        "TriggerEarner", [](TriggerEarner& e, ObjectReader& r) { readEarnerEffect(e.earner, r); });
    registry.add<EarnResource>("EarnResource", [](EarnResource& e, ObjectReader& r) {
        e.resource = r.requiredObject<Resource>("resource");
        e.amount = r.requiredObject<IValue>("amount");
        e.delayedDisplay = r.boolean("delayedDisplay", false);
    });
    // A missing minimum counts as 0.
    registry.add<ResetResource>("ResetResource", [](ResetResource& e, ObjectReader& r) {
        e.resource = r.requiredObject<Resource>("resource");
        e.minimum = r.object<IValue>("minimum");
    });
}

}  // namespace smokestack
