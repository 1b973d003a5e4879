#pragma once

#include <string_view>

#include "economy/ResourcesManager.h"

namespace smokestack {

namespace content {
class ContentRegistry;
class ObjectReader;
}  // namespace content

// A resource kind by name ("Money" or "Diamonds"); absent or unknown: Money (unknown is an
// error on the field).
ResourcesManager::Type readResourceType(content::ObjectReader& r, std::string_view field);

// Registers what content authors for the screen's views and effect buttons: the reward-bit
// flight ("CashFly"), the resource accessors ("ResourceDisplay", "ResourceBitTemplate",
// "ResourceIconCode"), the resources' display settings ("ResourceViewSettings"), text styles
// of value views ("ValueTextStyle") and effect-state looks ("EffectStateColors",
// "ImageMaterial").
void registerViewKinds(content::ContentRegistry& registry);

}  // namespace smokestack
