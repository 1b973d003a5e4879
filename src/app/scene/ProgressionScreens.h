#pragma once

namespace eng {
class Scene;
}
namespace smokestack::content {
class Content;
}

namespace smokestack::scene {

// The upgrade-amount switch (its manager and its button on the HUD) and the collection album
// (its popup and its button).
void buildProgressionScreens(eng::Scene& scene, const content::Content& content);

}  // namespace smokestack::scene
