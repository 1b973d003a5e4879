#pragma once

namespace eng {
class Scene;
}
namespace smokestack::content {
class Content;
}

namespace smokestack::scene {

// The boost shop (its popup and its button on the HUD), the crate popup and the crates that
// cross the screen.
void buildShopScreens(eng::Scene& scene, const content::Content& content);

}  // namespace smokestack::scene
