#pragma once

namespace smokestack {

namespace content {
class ContentRegistry;
}  // namespace content

// Registers what content authors for the screen's views and effect buttons: the reward-bit
// flight ("CashFly"), the resource accessors ("ResourceDisplay", "ResourceBitTemplate",
// "ResourceIconCode"), the resources' display settings ("ResourceViewSettings"), text styles
// of value views ("ValueTextStyle") and effect-state looks ("EffectStateColors",
// "ImageMaterial").
void registerViewKinds(content::ContentRegistry& registry);

}  // namespace smokestack
