#pragma once

namespace eng {
class Scene;
}
namespace smokestack::content {
class Content;
}

namespace smokestack::scene {

// The spin wheel (its popup and its button on the HUD) and the free gift's overlay, which the
// first review request shows.
void buildWheelScreens(eng::Scene& scene, const content::Content& content);

}  // namespace smokestack::scene
