#pragma once

#include <string>
#include <vector>

#include "core/GameHooks.h"

// The factory world's calls into the systems built on top of it (analytics, advertising,
// tutorial, camera, worker and video-floor records, buy-worker buttons, floating texts,
// managers). Every call goes through here, so each reaches its system through one hook of
// WorldHooks and does nothing while that hook is empty.
namespace smokestack::world_calls {

inline void logEvent(const std::string& name, const std::vector<AnalyticsParameter>& params = {}) {
    if (WorldHooks::logEvent) WorldHooks::logEvent(name, params);
}
inline void levelStart(int level) {
    if (WorldHooks::levelStart) WorldHooks::levelStart(level, -1, -1);
}
inline void requestInterstitial() {
    if (WorldHooks::requestInterstitial) WorldHooks::requestInterstitial();
}
inline bool introTutorialRunning() {
    return WorldHooks::introTutorialRunning && WorldHooks::introTutorialRunning();
}
inline bool tutorialFlag(const std::string& flag) {
    return WorldHooks::tutorialFlag && WorldHooks::tutorialFlag(flag);
}
inline void setTutorialFlag(const std::string& flag) {
    if (WorldHooks::setTutorialFlag) WorldHooks::setTutorialFlag(flag);
}
inline void countManualSpawn() {
    if (WorldHooks::countManualSpawn) WorldHooks::countManualSpawn();
}
inline void cameraShakeBurst() {
    if (WorldHooks::cameraShakeBurst) WorldHooks::cameraShakeBurst();
}
// The world's own hook, else the main loop's drag state (the same question).
inline bool dragRunning() {
    if (WorldHooks::dragRunning) return WorldHooks::dragRunning();
    return GameHooks::dragInProgress && GameHooks::dragInProgress();
}
inline void showFactoryCompleteFeedback(Factory& factory) {
    if (WorldHooks::showFactoryCompleteFeedback) WorldHooks::showFactoryCompleteFeedback(factory);
}
inline bool workerRecordFloorExists(int lot, int floor) {
    return WorldHooks::workerRecordFloorExists && WorldHooks::workerRecordFloorExists(lot, floor);
}
inline void saveWorkerRecord() {
    if (WorldHooks::saveWorkerRecord) WorldHooks::saveWorkerRecord();
}
inline void setVideoFloorOffer(Factory& factory, bool active) {
    if (WorldHooks::setVideoFloorOffer) WorldHooks::setVideoFloorOffer(factory, active);
}
inline void updateVideoFloorCount(Factory& factory, int videos) {
    if (WorldHooks::updateVideoFloorCount) WorldHooks::updateVideoFloorCount(factory, videos);
}
inline void setupBuyWorkerButton(Floor& floor, double price) {
    if (WorldHooks::setupBuyWorkerButton) WorldHooks::setupBuyWorkerButton(floor, price);
}
inline void setBuyWorkerButtonInteractable(Floor& floor, bool interactable) {
    if (WorldHooks::setBuyWorkerButtonInteractable)
        WorldHooks::setBuyWorkerButtonInteractable(floor, interactable);
}
inline void showFloatingText(const FloatingTextRequest& request) {
    if (WorldHooks::showFloatingText) WorldHooks::showFloatingText(request);
}
inline CEO* findCEO(const std::string& id) {
    return WorldHooks::findCEO && !id.empty() ? WorldHooks::findCEO(id) : nullptr;
}
inline void endCEOActive(CEO& ceo) {
    if (WorldHooks::endCEOActive) WorldHooks::endCEOActive(ceo);
}
inline eng::SpritePtr ceoBodySprite(CEO& ceo) {
    return WorldHooks::ceoBodySprite ? WorldHooks::ceoBodySprite(ceo) : nullptr;
}
inline Floor* infoPopupFloor() {
    return WorldHooks::infoPopupFloor ? WorldHooks::infoPopupFloor() : nullptr;
}

}  // namespace smokestack::world_calls
