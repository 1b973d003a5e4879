/*
 * Forwards the value interface to the held resource; each call tests the pointer first, so a
 * default-built adapter can be used as it is.
 */
#include "economy/ResourceValue.h"

#include "economy/Resource.h"

namespace smokestack {

double ResourceValue::Value() const {
    if (!resource) return 0;
    return displayValue ? resource->displayValue() : resource->value();
}

Handlers& ResourceValue::OnValueChanged() {
    return resource ? resource->OnValueChanged : own_;
}

std::string ResourceValue::ToString() const {
    return resource ? resource->name : std::string();
}

}  // namespace smokestack
