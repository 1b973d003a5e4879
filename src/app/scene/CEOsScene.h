#pragma once

namespace eng {
class Scene;
}

namespace smokestack {

namespace content {
class Content;
}

namespace scene {

// The managers: the CEOs manager (run-time copies of the content's CEOs), the HUD's managers
// button, the CEO list and the single-CEO popup. Built after the HUD, whose button it adds.
void buildCEOs(eng::Scene& scene, const content::Content& content);

}  // namespace scene
}  // namespace smokestack
