/*
 * Creates one scene object for each of the four service components and sets nothing on them, so
 * each has to start from its own defaults.
 */
#include "app/scene/ServicesScene.h"

#include "engine/Scene.h"
#include "services/AnalyticManager.h"
#include "services/NotificationManager.h"
#include "services/ReviewPrompt.h"
#include "services/ZevAnalyticsManager.h"

namespace smokestack::scene {

void buildServices(eng::Scene& scene) {
    scene.createObject("AnalyticManager").addComponent<AnalyticManager>();
    scene.createObject("ZevAnalyticsManager").addComponent<ZevAnalyticsManager>();
    scene.createObject("NotificationManager").addComponent<NotificationManager>();
    scene.createObject("ReviewPrompt").addComponent<ReviewPrompt>();
}

}  // namespace smokestack::scene
