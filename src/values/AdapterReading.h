/*
 * Reads a content field as an accessor to a T, taking either an object that already is such an
 * accessor or a T itself, which gets wrapped in a fixed one.
 */
#pragma once

// How fields holding accessors are read from content.

#include "engine/content/ObjectReader.h"
#include "values/Adapters.h"

namespace smokestack {

template <class T>
IAccessorPtr<T*> readAccessor(content::ObjectReader& reader, std::string_view field,
                              bool required) {
    if (!reader.has(field)) {
        if (required)
            reader.fieldError(field,
                              "missing required field (" + content::kindName(typeid(T)) + ")");
        reader.raw(field);
        return nullptr;
    }
    const auto* json = reader.raw(field);
    if (json && json->is_null()) return nullptr;
    auto any = reader.object<Authored>(field);
    if (!any) return nullptr;
    // Tried before the plain target, so an object that is both is used as an accessor.
    if (auto acc = std::dynamic_pointer_cast<IAccessor<T*>>(any)) return acc;
    if (auto target = std::dynamic_pointer_cast<T>(any))
        return std::make_shared<Accessible<T>>(target);
    // Applied to the object itself, typeid gives its actual type, so the message names the kind
    // that was found and not Authored.
    const Authored& found = *any;
    reader.fieldError(field, "expected " + content::kindName(typeid(T)) +
                                 " or an accessor to one, found " +
                                 content::kindName(typeid(found)));
    return nullptr;
}

}  // namespace smokestack
