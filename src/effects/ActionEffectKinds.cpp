/*
 * Teaches the content registry how to fill action effects and accessors from authored JSON. The
 * registration function pairs a kind name with a reader, and the helpers above it handle the
 * fields with rules of their own: vectors, haptic kinds, shop sections and event parameters. A bad
 * value in these is reported and then replaced by a default or dropped, so reading goes on and one
 * pass can report several mistakes.
 */
#include "effects/ActionEffectKinds.h"

#include <set>
#include <string>

#include "engine/content/Content.h"
#include "engine/content/ContentRegistry.h"
#include "engine/content/ObjectReader.h"
#include "effects/ClosePopup.h"
#include "effects/EffectDescription.h"
#include "effects/InstantiateObject.h"
#include "effects/LogEvent.h"
#include "effects/OpenFactoryPopup.h"
#include "effects/OpenShop.h"
#include "effects/SceneAccessors.h"
#include "effects/TriggerHaptic.h"
#include "values/Accessors.h"

namespace smokestack {

using content::Json;
using content::ObjectReader;

namespace {

// An absent field gives the default vector without an error; a list such as [1, 2] gives the same
// vector but reports one.
eng::Vec3 readVector(ObjectReader& r, std::string_view field) {
    if (!r.has(field)) return {};
    std::vector<double> v = r.numbers(field);
    if (v.size() != 3) {
        r.fieldError(field, "expected three numbers [x, y, z]");
        return {};
    }
    return {static_cast<float>(v[0]), static_cast<float>(v[1]), static_cast<float>(v[2])};
}

eng::HapticKind readHapticKind(ObjectReader& r, std::string_view field) {
    const std::string name = r.requiredText(field);
    using K = eng::HapticKind;
    // The text is compared with what hapticKindName gives, so a kind missing from this list cannot
    // be authored even if the enum has it.
    for (K kind : {K::None, K::Selection, K::Success, K::Warning, K::Failure, K::Light, K::Medium,
                   K::Heavy, K::Rigid, K::Soft})
        if (name == eng::hapticKindName(kind)) return kind;
    // An empty name adds no error at this point and still ends as None.
    if (!name.empty())
        r.fieldError(field,
                     "expected a haptic kind: none, selection, success, warning, failure, light, "
                     "medium, heavy, rigid or soft");
    return K::None;
}

ShopSection readSection(ObjectReader& r, std::string_view field) {
    const Json* j = r.raw(field);
    if (!j) return ShopSection::Warps;
    if (j->is_string() && *j == "Warps") return ShopSection::Warps;
    if (j->is_string() && *j == "Boosts") return ShopSection::Boosts;
    // The range test comes before the cast: 0 and 1 pass, while 2 or the float 1.0 falls through
    // to the error.
    if (j->is_number_integer() && (*j == 0 || *j == 1))
        return static_cast<ShopSection>(j->get<int>());
    r.fieldError(field, "expected a shop section: \"Warps\" or \"Boosts\"");
    return ShopSection::Warps;
}

void readLogEvent(LogEvent& e, ObjectReader& r) {
    e.eventName = r.requiredObject<IAccessor<std::string>>("eventName");
    e.eventValue = r.object<IAccessor<std::string>>("eventValue");
    const Json* list = r.raw("customParams");
    if (!list || list->is_null()) return;
    if (!list->is_array()) {
        r.fieldError("customParams", "expected a list of {key, value}");
        return;
    }
    // Set before the loop, so an empty list still counts as given, unlike an absent or null one.
    e.hasCustomParams = true;
    std::set<std::string> keys;
    for (std::size_t i = 0; i < list->size(); ++i) {
        // The index goes into the path, so an error in the second entry points at customParams[1].
        const std::string path = r.path() + ".customParams[" + std::to_string(i) + "]";
        if (!(*list)[i].is_object()) {
            r.context().error(path, "expected {key, value}");
            continue;
        }
        ObjectReader fields(r.context(), (*list)[i], path);
        LogEvent::CustomParam param;
        param.key = fields.requiredText("key");
        param.value = fields.requiredObject<IAccessor<std::string>>("value");
        // The insert fails on a repeated key, so of two entries with the key "a" the first is kept
        // and the second is reported and dropped.
        if (!param.key.empty() && !keys.insert(param.key).second)
            fields.fieldError("key", "the key \"" + param.key + "\" is there twice");
        else
            e.customParams.push_back(std::move(param));
        fields.finish();
    }
}

}  // namespace

void registerActionEffectKinds(content::ContentRegistry& registry) {
    registry.add<InstantiateObject>("InstantiateObject", [](InstantiateObject& e, ObjectReader& r) {
        e.objectTemplate = r.requiredObject<IAccessor<eng::PrefabPtr>>("template");
        e.spawner = r.object<IAccessor<eng::GameObject*>>("spawner");
        e.offset = readVector(r, "offset");
        e.destroyAfterDelay = r.boolean("destroyAfterDelay", false);
        e.destroyDelay = r.real("destroyDelay", 1);
    });
    registry.add<LogEvent>("LogEvent", &readLogEvent);
    registry.add<TriggerHaptic>("TriggerHaptic", [](TriggerHaptic& e, ObjectReader& r) {
        e.hapticType = readHapticKind(r, "hapticType");
    });
    registry.add<ClosePopup>("ClosePopup", [](ClosePopup& e, ObjectReader& r) {
        e.popup = r.object<IAccessor<Popup*>>("popup");
    });
    registry.add<OpenShop>(
        "OpenShop", [](OpenShop& e, ObjectReader& r) { e.section = readSection(r, "section"); });
    registry.add<OpenFactoryPopup>("OpenFactoryPopup", [](OpenFactoryPopup& e, ObjectReader& r) {
        e.OnFactoryChosenEffect = r.object<IEffect>("OnFactoryChosenEffect");
    });
    registry.add<EffectOpenFactoriesPopup>("EffectOpenFactoriesPopup");
    registry.add<EffectDescription>("EffectDescription", [](EffectDescription& a, ObjectReader& r) {
        // An accessor of an effect (a button's), or an effect itself.
        auto any = r.requiredObject<Authored>("effect");
        // The accessor form is tried first. A plain effect is wrapped in an accessor, so the
        // description reads both forms the same way; when nothing was read, no further error is
        // added here.
        if (auto accessor = std::dynamic_pointer_cast<IAccessor<IEffect*>>(any))
            a.effect = accessor;
        else if (auto effect = std::dynamic_pointer_cast<IEffect>(any))
            a.effect = std::make_shared<Accessible<IEffect>>(effect);
        else if (any)
            r.fieldError("effect", "expected an effect or an accessor of one");
    });
    registry.add<SceneObjectAt>("SceneObjectAt", [](SceneObjectAt& a, ObjectReader& r) {
        a.path = r.requiredText("path");
    });
    registry.add<ScenePopupAt>(
        "ScenePopupAt", [](ScenePopupAt& a, ObjectReader& r) { a.path = r.requiredText("path"); });
}

}  // namespace smokestack
