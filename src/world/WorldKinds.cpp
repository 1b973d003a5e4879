/*
 * Lets the content registry build the factory world's objects from JSON. Each kind pairs a type
 * tag with a reader, if it has fields, that fills the object through an ObjectReader. The helpers
 * at the top read the shapes that need their own checks: product lists, factory lists per age, the
 * grind-rate mode and definitions kept as JSON. They report a mistake with its path or field and
 * go on with a fallback, so that one pass can report several.
 */
#include "world/WorldKinds.h"

#include <string>

#include "engine/content/Content.h"
#include "engine/content/ContentRegistry.h"
#include "engine/content/ObjectReader.h"
#include "economy/Consumable.h"
#include "persistence/CSVValueList.h"
#include "values/AdapterReading.h"
#include "values/IncrementalStat.h"
#include "values/IncrementalStatEmbedded.h"
#include "values/SettableValue.h"
#include "values/TemporaryValue.h"
#include "values/Variable.h"
#include "world/ContentReading.h"
#include "world/FactoriesManager.h"
#include "world/Factory.h"
#include "world/FactoryAccessors.h"
#include "world/FactoryData.h"
#include "world/FactoryIncrementalStat.h"
#include "world/FactoryTemplate.h"
#include "world/Floor.h"
#include "world/FloorAccessors.h"
#include "world/LotAccessors.h"
#include "world/LotsContainer.h"
#include "world/Product.h"
#include "world/StorageEffects.h"
#include "world/WorkerSpeeder.h"
#include "world/WorldAccessors.h"
#include "world/WorldValidation.h"

namespace smokestack {

using content::Json;
using content::ObjectReader;

namespace {

// With `required` false a missing field is left for the caller to judge, as FactoryFloorCount does
// with its two alternatives.
IAccessorPtr<Factory*> readFactory(ObjectReader& r, std::string_view field = "factory",
                                   bool required = true) {
    return readAccessor<Factory>(r, field, required);
}

IAccessorPtr<Floor*> readFloor(ObjectReader& r) {
    return readAccessor<Floor>(r, "floor", true);
}

// For kinds whose one authored field is the factory. `A` needs a `factory` member that can take
// the accessor pointer; a kind with more fields needs a reader of its own, as FactoryEarnings has.
template <class A>
void addFactoryAccessor(content::ContentRegistry& registry, const std::string& tag) {
    registry.add<A>(tag, [](A& a, ObjectReader& r) { a.factory = readFactory(r); });
}

// The same for kinds that read only a `floor`. The field is required here, as readFloor has no
// optional form.
template <class A>
void addFloorAccessor(content::ContentRegistry& registry, const std::string& tag) {
    registry.add<A>(tag, [](A& a, ObjectReader& r) { a.floor = readFloor(r); });
}

// "products": ["Bolt", {"name": "Gear", "sprite": "art/products/gear.svg"}, ...]
// The pictures of the products go to `sprites`, in the same order (empty: a plain shape).
std::vector<eng::PrefabPtr> readProducts(ObjectReader& r, std::vector<std::string>& sprites) {
    std::vector<eng::PrefabPtr> out;
    const Json* j = r.raw("products");
    // A missing or null list means no products and is not an error; a value of another type is.
    if (!j || j->is_null()) return out;
    if (!j->is_array()) {
        r.fieldError("products", "expected a list of product names or {name, sprite}");
        return out;
    }
    // Both lists grow only at the end of the loop body, so a rejected entry cannot put them out of
    // step. ["Bolt", 5, {"name": "Gear", "sprite": "g.svg"}] reports products[1] and yields Bolt
    // with "" at index 0 and Gear with "g.svg" at index 1.
    for (std::size_t i = 0; i < j->size(); ++i) {
        const Json& entry = (*j)[i];
        const std::string path = r.path() + ".products[" + std::to_string(i) + "]";
        ProductArt art;
        if (entry.is_string()) {
            art.name = entry.get<std::string>();
        } else if (entry.is_object()) {
            // The object gets a reader of its own with the entry's path, so that errors inside it
            // point to the entry and not to the whole asset.
            ObjectReader fields(r.context(), entry, path);
            art.name = fields.requiredText("name");
            art.sprite = fields.text("sprite");
            fields.finish();
        } else {
            r.context().error(path, "a product is a name or {name, sprite}");
            continue;
        }
        if (art.name.empty()) {
            r.context().error(path, "a product needs a name");
            continue;
        }
        out.push_back(Product::MakeTemplate(art));
        sprites.push_back(art.sprite);
    }
    return out;
}

bool isFactoryData(const std::shared_ptr<Authored>& a) {
    return std::dynamic_pointer_cast<FactoryData>(a) != nullptr;
}

// "agesFactories": [["@Mill", "@Forge"], ["@Lab"]]
std::vector<FactoryList> readAgesFactories(ObjectReader& r) {
    std::vector<FactoryList> out;
    const Json* j = r.raw("agesFactories");
    // Unlike the products, this list has to be there: null is reported like a missing field.
    if (!j || j->is_null()) {
        r.fieldError("agesFactories", "missing required field (a list of factory lists)");
        return out;
    }
    if (!j->is_array()) {
        r.fieldError("agesFactories", "expected a list (one per age) of lists of factory kinds");
        return out;
    }
    for (std::size_t a = 0; a < j->size(); ++a) {
        const std::string agePath = r.path() + ".agesFactories[" + std::to_string(a) + "]";
        const Json& age = (*j)[a];
        FactoryList list;
        // An age that is not a list is reported but still adds an empty list below. Ages go by
        // position, so dropping it would move those after it: with a bad entry 0, the factories of
        // age 1 would become those of age 0.
        if (!age.is_array()) {
            r.context().error(agePath, "expected a list of factory kinds");
        } else {
            for (std::size_t i = 0; i < age.size(); ++i) {
                const std::string path = agePath + "[" + std::to_string(i) + "]";
                // The cast below gives null when no FactoryData came back, and that null is added
                // too. The other factories keep their positions, and code that walks the list has
                // to allow for null entries.
                auto made =
                    r.context().readValue(age[i], path, typeid(FactoryData), &isFactoryData);
                list.push_back(std::dynamic_pointer_cast<FactoryData>(made));
            }
        }
        out.push_back(std::move(list));
    }
    return out;
}

GrindRateMode readGrindRateMode(ObjectReader& r) {
    const Json* j = r.raw("grindRateMode");
    // An absent mode means Linear, and so does a wrong one after its error, so the caller gets one
    // of the three modes in each case.
    if (!j || j->is_null()) return GrindRateMode::Linear;
    if (j->is_string()) {
        const std::string mode = j->get<std::string>();
        if (mode == "Linear") return GrindRateMode::Linear;
        if (mode == "Loop") return GrindRateMode::Loop;
        if (mode == "List") return GrindRateMode::List;
        r.fieldError("grindRateMode",
                     "expected \"Linear\", \"Loop\" or \"List\", found \"" + mode + "\"");
        return GrindRateMode::Linear;
    }
    // A value that is not a string is read as a number. The range is tested before the cast,
    // because the cast itself would accept 3 and give a value that is none of the three modes.
    const int code = r.integer("grindRateMode", 0);
    if (code < 0 || code > 2) {
        r.fieldError("grindRateMode", "expected 0 (Linear), 1 (Loop) or 2 (List)");
        return GrindRateMode::Linear;
    }
    return static_cast<GrindRateMode>(code);
}

// A definition read again for every copy: kept as written, an object with a "type".
Json readDefinition(ObjectReader& r, std::string_view field, bool required) {
    const Json* j = r.raw(field);
    // A null Json is returned both for an absent optional field and after an error, so whoever
    // uses the definition has to test for null before reading it.
    if (!j || j->is_null()) {
        if (required) r.fieldError(field, "missing required field (an inline definition)");
        return Json();
    }
    // A reference such as "@Mill" is a string and is refused here: the definition must be written
    // out in place, because each copy is read from it anew.
    if (!j->is_object() || !j->contains("type")) {
        r.fieldError(field, "expected an inline definition (an object with a \"type\")");
        return Json();
    }
    return *j;
}

// Fields read with requiredObject have to be in the data. Those read with object may be left out
// and are then null, which users of the template must allow for. The template holds these as
// finished objects, while its last three fields stay JSON.
void readFactoryTemplate(FactoryTemplate& t, ObjectReader& r) {
    t.floorCountStat = r.requiredObject<FactoryIncrementalStat>("floorCountStat");
    t.storageValue = r.requiredObject<SettableValue>("storageValue");
    t.storageFilling = r.requiredObject<TemporaryValue>("storageFilling");
    t.storageCollectStat = r.requiredObject<FactoryIncrementalStat>("storageCollectStat");
    t.globalMultiplierStat = r.object<IncrementalStat>("globalMultiplierStat");
    t.zoningWaiting = r.requiredObject<TemporaryValue>("zoningWaiting");
    t.zoningLevelsRequested = r.requiredObject<SettableValue>("zoningLevelsRequested");
    t.speedMultiplier = r.object<Variable>("speedMultiplier");
    t.pricesMultiplier = r.object<Variable>("pricesMultiplier");
    t.costsMultiplier = r.object<Variable>("costsMultiplier");
    t.storageFillingMaxTime = r.requiredObject<IValue>("storageFillingMaxTime");
    t.zoningUnlockStat = r.requiredObject<IncrementalStat>("zoningUnlockStat");
    t.lotPricesMultiplier = r.object<IValue>("lotPricesMultiplier");
    t.lotCostsMultiplier = r.object<IValue>("lotCostsMultiplier");
    t.buildingWaitingMultiplier = r.object<Variable>("buildingWaitingMultiplier");
    t.zoningWaitingMultiplier = r.object<Variable>("zoningWaitingMultiplier");
    t.storageFillingTime = r.object<IValue>("storageFillingTime");
    t.money = r.object<Consumable>("money");
    // Only the floor's stat is demanded; the two speeds may be absent and then hold a null Json.
    t.floorStat = readDefinition(r, "floorStat", true);
    t.floorSpeed = readDefinition(r, "floorSpeed", false);
    t.conveyorSpeed = readDefinition(r, "conveyorSpeed", false);
}

void registerAssets(content::ContentRegistry& registry) {
    registry.add<FactoryIncrementalStat>(
        "FactoryIncrementalStat", [](FactoryIncrementalStat& s, ObjectReader& r) {
            // Read as the plain stat it extends.
            const auto* base = r.context().registry().find("IncrementalStat");
            // Looked up while reading, not while registering, so it does not matter which of the
            // two kinds is registered first.
            if (!base) {
                r.error("the IncrementalStat kind is not registered");
                return;
            }
            // The base reader fills the inherited part of the object; no field is read for the
            // derived class itself.
            base->read(s, r);
        });
    registry.add<FactoryData>("FactoryData", [](FactoryData& d, ObjectReader& r) {
        d.price = r.object<IValue>("price");
        d.products = readProducts(r, d.productSprites);
        d.color = readColor(r, "color", eng::Color{});
        d.logoPath = r.text("logo");
    });
    registry.add<FactoryCatalogue>("FactoryCatalogue", [](FactoryCatalogue& c, ObjectReader& r) {
        c.agesFactories = readAgesFactories(r);
        c.lotsOffsets = r.objects<IValue>("lotsOffsets");
        c.grindRateMode = readGrindRateMode(r);
        c.floorGrindRates = r.object<CSVValueList>("floorGrindRates");
        // Depends on the two reads above it. The column is optional for Linear and Loop, but List
        // takes its rates from it.
        if (c.grindRateMode == GrindRateMode::List && !c.floorGrindRates)
            r.fieldError("floorGrindRates", "the List grind-rate mode needs a table column");
    });
    registry.add<LotsSettings>("LotsSettings", [](LotsSettings& s, ObjectReader& r) {
        s.lotsCountStat = r.requiredObject<IncrementalStat>("lotsCountStat");
        s.money = r.requiredObject<Consumable>("money");
    });
    registry.add<FactoryTemplate>("FactoryTemplate", &readFactoryTemplate);
}

// A kind added with only a tag, such as LotsCount, takes no fields from data. For the rest the
// reader decides which fields are read and which are required, so a new member of one of these
// classes keeps its default until it is read here.
void registerAccessors(content::ContentRegistry& registry) {
    registry.add<LotsCount>("LotsCount");
    registry.add<LotFloorCount>("LotFloorCount", [](LotFloorCount& v, ObjectReader& r) {
        v.lotIndex = r.integer("lotIndex", 0);
    });
    registry.add<MaxFloorCount>("MaxFloorCount");

    registry.add<FactoryEarnings>("FactoryEarnings", [](FactoryEarnings& v, ObjectReader& r) {
        v.factory = readFactory(r);
        v.overrideFullStorage = r.boolean("overrideFullStorage", false);
        v.includingSpeeders = r.boolean("includingSpeeders", false);
    });
    addFactoryAccessor<FactoryValue>(registry, "FactoryValue");
    addFactoryAccessor<FactoryFloorCountValue>(registry, "FactoryFloorCountValue");
    registry.add<FactoryFloorCount>("FactoryFloorCount", [](FactoryFloorCount& v, ObjectReader& r) {
        // Both are read as optional, because either one will do. The test after them reports data
        // that gives neither; data that gives both is accepted.
        v.factory = readFactory(r, "factory", false);
        v.factoryAccessor = readFactory(r, "factoryAccessor", false);
        if (!v.factory && !v.factoryAccessor)
            r.error("a FactoryFloorCount needs a \"factory\" or a \"factoryAccessor\"");
    });
    addFactoryAccessor<FactoryStorageValue>(registry, "FactoryStorageValue");
    addFactoryAccessor<FactoryStorageSettableValue>(registry, "FactoryStorageSettableValue");
    addFactoryAccessor<FactoryStorageFilling>(registry, "FactoryStorageFilling");
    addFactoryAccessor<FactoryStorageFillingMaxTime>(registry, "FactoryStorageFillingMaxTime");
    addFactoryAccessor<FactoryStorageCollectStat>(registry, "FactoryStorageCollectStat");
    addFactoryAccessor<FactoryStorageCollectRate>(registry, "FactoryStorageCollectRate");
    addFactoryAccessor<FactoryGlobalMultiplierStat>(registry, "FactoryGlobalMultiplierStat");
    addFactoryAccessor<FactoryZoningStat>(registry, "FactoryZoningStat");
    addFactoryAccessor<FactoryZoningWaiting>(registry, "FactoryZoningWaiting");
    addFactoryAccessor<FactoryZoningLevelsRequested>(registry, "FactoryZoningLevelsRequested");
    addFactoryAccessor<FactoryCEO>(registry, "FactoryCEO");
    addFactoryAccessor<FactorySpeedMultiplier>(registry, "FactorySpeedMultiplier");
    addFactoryAccessor<FactoryPricesMultiplier>(registry, "FactoryPricesMultiplier");
    addFactoryAccessor<FactoryCostsMultiplier>(registry, "FactoryCostsMultiplier");
    addFactoryAccessor<FactoryLotValuesMultiplier>(registry, "FactoryLotValuesMultiplier");
    addFactoryAccessor<FactoryLotCostsMultiplier>(registry, "FactoryLotCostsMultiplier");
    addFactoryAccessor<FactoryLotIndex>(registry, "FactoryLotIndex");
    addFactoryAccessor<FactoryOverallLotIndex>(registry, "FactoryOverallLotIndex");
    addFactoryAccessor<FactoryFloorOffset>(registry, "FactoryFloorOffset");
    addFactoryAccessor<FactoryLastUnlockedFloor>(registry, "FactoryLastUnlockedFloor");
    addFactoryAccessor<FactoryCollectButton>(registry, "FactoryCollectButton");
    registry.add<FactoryName>("FactoryName", [](FactoryName& v, ObjectReader& r) {
        // The key is "factoryData", but its value is read as a factory accessor, like "factory"
        // elsewhere.
        v.factoryData = readFactory(r, "factoryData");
    });
    registry.add<FactoryIncrementalStatFactory>(
        "FactoryIncrementalStatFactory", [](FactoryIncrementalStatFactory& v, ObjectReader& r) {
            // The stat only tells which factory is meant: its value is not read.
            v.stat = r.nameOnly<FactoryIncrementalStat>("stat", true);
        });

    addFloorAccessor<FloorStat>(registry, "FloorStat");
    registry.add<FloorEarningsValue>(
        "FloorEarningsValue", [](FloorEarningsValue& v, ObjectReader& r) {
            v.floor = readFloor(r);
            v.addedLevels = r.object<IValue>("addedLevels");
            v.includingSpeeders = r.boolean("includingSpeeders", false);
        });
    addFloorAccessor<FloorLevel>(registry, "FloorLevel");
    addFloorAccessor<FloorCurrentSpeed>(registry, "FloorCurrentSpeed");
    addFloorAccessor<FloorIndex>(registry, "FloorIndex");
    addFloorAccessor<FloorOverallIndex>(registry, "FloorOverallIndex");
    addFloorAccessor<FloorOverallGrindRate>(registry, "FloorOverallGrindRate");
    addFloorAccessor<FloorFactory>(registry, "FloorFactory");
    addFloorAccessor<FloorProduct>(registry, "FloorProduct");
    addFloorAccessor<FloorWorkerPrice>(registry, "FloorWorkerPrice");

    registry.add<GlobalEarningsCalculatedValue>(
        "GlobalEarningsCalculatedValue", [](GlobalEarningsCalculatedValue& v, ObjectReader& r) {
            v.overrideFullStorage = r.boolean("overrideFullStorage", false);
        });
    registry.add<TotalStorageValue>("TotalStorageValue");
    registry.add<GrindRateForOverallFloorIndex>(
        "GrindRateForOverallFloorIndex", [](GrindRateForOverallFloorIndex& v, ObjectReader& r) {
            v.overallFloorIndex = r.requiredObject<IValue>("overallFloorIndex");
        });
    registry.add<CurrentFactory>("CurrentFactory");
    registry.add<InfoPopupFloorAccessor>("InfoPopupFloorAccessor");
    registry.add<ProductName>("ProductName", [](ProductName& v, ObjectReader& r) {
        v.product = r.requiredObject<IAccessor<const eng::Prefab*>>("product");
    });
    registry.add<WorkerSpeederMultiplier>("WorkerSpeederMultiplier",
                                          [](WorkerSpeederMultiplier& v, ObjectReader& r) {
                                              // Data can give just the floor. workerSpeeder stays
                                              // empty, so speeder() goes through the floor to find
                                              // the tap control at each call.
                                              v.floor = readAccessor<Floor>(r, "floor", true);
                                          });
}

// Both collecting effects take an optional multiplier. CollectAllStorages reads no factory, while
// the other two must name the one they act on.
void registerEffects(content::ContentRegistry& registry) {
    registry.add<FactoryCollectStorage>("FactoryCollectStorage",
                                        [](FactoryCollectStorage& e, ObjectReader& r) {
                                            e.factory = readFactory(r);
                                            e.multiplier = r.object<IValue>("multiplier");
                                        });
    registry.add<CollectAllStorages>("CollectAllStorages",
                                     [](CollectAllStorages& e, ObjectReader& r) {
                                         e.multiplier = r.object<IValue>("multiplier");
                                     });
    registry.add<FactoryBuyZoning>("FactoryBuyZoning", [](FactoryBuyZoning& e, ObjectReader& r) {
        e.factory = readFactory(r);
    });
}

}  // namespace

// The three groups use distinct tags, and none looks up another kind while registering, so they do
// not depend on their order.
void registerWorldKinds(content::ContentRegistry& registry) {
    registerAssets(registry);
    registerAccessors(registry);
    registerEffects(registry);
    registry.addCheck("world", &validateWorld);
}

}  // namespace smokestack
