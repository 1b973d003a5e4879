#pragma once

namespace eng {
class Scene;
}

namespace smokestack::scene {

// The services: analytics (with its milestone events), local notifications and the store
// review request.
void buildServices(eng::Scene& scene);

// The stand-in for the store's review flow: a dialog with five stars and "Not now".
void buildStoreReviewDialog(eng::Scene& scene);

// The popup telling the player that something needs a network connection.
void buildNoInternetPopup(eng::Scene& scene);

}  // namespace smokestack::scene
