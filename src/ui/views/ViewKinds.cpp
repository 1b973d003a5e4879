/*
 * Ties each kind name to a function that fills an object of that kind from its JSON fields. The
 * functions pull fields through an ObjectReader, which also takes the error reports, and supply
 * the defaults for fields that may be left out. The readers written out here report a fault and
 * carry on, so one pass over the content can show several faults.
 */
#include "ui/views/ViewKinds.h"

#include <optional>
#include <string>

#include "engine/content/Content.h"
#include "engine/content/ContentRegistry.h"
#include "engine/content/ObjectReader.h"
#include "economy/FormatKinds.h"
#include "economy/Resource.h"
#include "economy/views/CashFly.h"
#include "economy/views/ResourceAccessors.h"
#include "economy/views/ResourcesViewManager.h"
#include "effects/buttons/EffectStateColors.h"
#include "effects/buttons/ImageMaterial.h"
#include "ui/views/ValueTextStyle.h"
#include "values/Accessors.h"
#include "world/ContentReading.h"

namespace smokestack {

using content::Json;
using content::ObjectReader;

namespace {

// Names must match exactly, case included. Any other name gives an empty result, and the caller
// decides whether that is an error.
std::optional<ResourcesManager::Type> resourceTypeFromName(const std::string& name) {
    if (name == "Money") return ResourcesManager::Type::Money;
    if (name == "Diamonds") return ResourcesManager::Type::Diamonds;
    return std::nullopt;
}

// Fills the table with one entry per resource. An absent or null list adds nothing and is no
// error, while a faulty entry is reported and skipped so that the entries after it still load.
void readResourceViewSettings(ResourceViewSettingsTable& table, ObjectReader& r) {
    const Json* j = r.raw("entries");
    if (!j || j->is_null()) return;
    if (!j->is_array()) {
        r.fieldError("entries", "expected a list of {resource, name, color, symbol}");
        return;
    }
    for (std::size_t i = 0; i < j->size(); ++i) {
        // The index in the path lets an error point at its entry: the third one ends in
        // ".entries[2]".
        const std::string path = r.path() + ".entries[" + std::to_string(i) + "]";
        if (!(*j)[i].is_object()) {
            r.context().error(path, "expected {resource, name, color, symbol}");
            continue;
        }
        ObjectReader fields(r.context(), (*j)[i], path);
        auto resource = fields.requiredObject<Resource>("resource");
        ResourceViewSettings settings;
        settings.name = fields.text("name");
        settings.color = readColor(fields, "color", eng::Color{});
        settings.symbol = fields.text("symbol");
        fields.finish();
        // Checked only after the other fields are read, so an entry without a usable resource
        // still has the rest of its fields looked at.
        if (!resource) continue;
        // An existing key is left as it is: of two entries for one resource the first stays in the
        // table and the second is reported.
        if (!table.settings.emplace(resource, std::move(settings)).second)
            r.context().error(path, "the resource \"" + resource->name + "\" has settings already");
    }
}

}  // namespace

ResourcesManager::Type readResourceType(ObjectReader& r, std::string_view field) {
    const Json* j = r.raw(field);
    if (!j || j->is_null()) return ResourcesManager::Type::Money;
    // A string that names no kind falls through to the same error as a number or an object would.
    if (j->is_string())
        if (auto type = resourceTypeFromName(j->get<std::string>())) return *type;
    r.fieldError(field, "expected a resource kind, \"Money\" or \"Diamonds\"");
    return ResourcesManager::Type::Money;
}

void registerViewKinds(content::ContentRegistry& registry) {
    // The origin, the distance and the resource may be left out; the template, the count and the
    // target are required.
    registry.add<CashFly>("CashFly", [](CashFly& e, ObjectReader& r) {
        e.bitTemplate = r.requiredObject<IAccessor<eng::PrefabPtr>>("template");
        e.count = r.requiredObject<IValue>("count");
        e.origin = r.object<IAccessor<eng::GameObject*>>("origin");
        e.target = r.requiredObject<IAccessor<eng::GameObject*>>("target");
        e.distance = r.real("distance", 0);
        e.resource = r.object<Resource>("resource");
    });
    registry.add<ResourceDisplay>("ResourceDisplay", [](ResourceDisplay& a, ObjectReader& r) {
        a.resource = readResourceType(r, "resource");
    });
    registry.add<ResourceBitTemplate>("ResourceBitTemplate",
                                      [](ResourceBitTemplate& a, ObjectReader& r) {
                                          a.resource = readResourceType(r, "resource");
                                      });
    registry.add<ResourceIconCode>("ResourceIconCode", [](ResourceIconCode& a, ObjectReader& r) {
        // The field has two forms, told apart by looking at the JSON before either reader runs. A
        // string such as "Diamonds" is a kind name and becomes a constant accessor; everything
        // else, a missing field included, is read as a required accessor object. A string is
        // therefore never looked up as a reference to an accessor.
        auto field = r.json().find("resource");
        if (field != r.json().end() && field->is_string())
            a.resource = std::make_shared<ConstantAccessor<ResourcesManager::Type>>(
                readResourceType(r, "resource"));
        else
            a.resource = r.requiredObject<IAccessor<ResourcesManager::Type>>("resource");
    });
    registry.add<ResourceViewSettingsTable>("ResourceViewSettings", &readResourceViewSettings);

    registry.add<ValueTextStyle>("ValueTextStyle", [](ValueTextStyle& s, ObjectReader& r) {
        s.prefix = r.text("prefix");
        s.suffix = r.text("suffix");
        s.format = readNumberFormat(r, "format", NumberFormat::Amount);
        // A style that leaves out a delay still writes -1 to the views it is applied to, which
        // makes them refresh every frame; it does not keep the view's own delay.
        s.updateDelay = r.real("updateDelay", -1);
        s.updateDelayNonFocus = r.real("updateDelayNonFocus", -1);
    });
    registry.add<EffectStateColors>("EffectStateColors", [](EffectStateColors& c, ObjectReader& r) {
        c.ready = readColor(r, "ready", eng::Color{});
        c.notReady = readColor(r, "notReady", eng::Color{});
        c.used = readColor(r, "used", eng::Color{});
    });
    registry.add<ImageMaterial>("ImageMaterial", [](ImageMaterial& m, ObjectReader& r) {
        m.spritePath = r.text("sprite");
        m.color = readColor(r, "color", eng::Color{});
    });
}

}  // namespace smokestack
