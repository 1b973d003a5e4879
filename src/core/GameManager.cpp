/*
 * Answers app-wide questions from the remote record, the preferences and the pointer routing, and
 * builds the local notifications. Start hands over the builder functions themselves rather than
 * finished jobs, so a delay is worked out when its builder is called. Two builders take the
 * shortest timer among the lots reported through GameHooks, and the other two use fixed delays.
 */
#include "core/GameManager.h"

#include <cmath>
#include <limits>
#include <vector>

#include "core/GameHooks.h"
#include "engine/Engine.h"
#include "engine/PrefsStore.h"
#include "engine/ui/EventSystem.h"
#include "persistence/DataManager.h"
#include "persistence/Keys.h"

namespace smokestack {

namespace {

constexpr int kNever = std::numeric_limits<int>::max();  // "no such timer": the longest delay

// Whole seconds of a remaining time (truncated), kept within 0 .. the largest 32-bit integer.
int wholeSeconds(double seconds) {
    // NaN fails both comparisons below and would reach the cast, which is undefined for it.
    // Dividing 0 seconds left by a factor of 0 gives NaN; a positive time divided by 0 gives
    // infinity, which the upper bound catches.
    if (std::isnan(seconds)) return kNever;
    if (seconds <= 0) return 0;
    if (seconds >= static_cast<double>(kNever)) return kNever;
    return static_cast<int>(seconds);
}

std::vector<LotTimers> currentLots() {
    return GameHooks::lotTimers ? GameHooks::lotTimers() : std::vector<LotTimers>{};
}

NotificationJob job(const char* title, const char* message, int seconds) {
    return NotificationJob{title, message, std::chrono::seconds(seconds)};
}

}  // namespace

bool GameManager::storageAutoCollect() {
    return DataManager::abData.conveyorEnabled;
}

bool GameManager::newFeatures() {
    if (!eng::Engine::hasCurrent()) return false;
    const eng::PrefsStore& prefs = eng::prefs();
    return prefs.hasKey(keys::kAbNewFeatures2) && prefs.getInt(keys::kAbNewFeatures2, 0) > 0;
}

void GameManager::SwitchGroup() {
    // The old state is read before the write: a stored 1 becomes 0, while a missing key or a
    // stored 0 becomes 1.
    eng::prefs().setInt(keys::kAbNewFeatures2, newFeatures() ? 0 : 1);
    eng::engine().requestQuit();
}

bool GameManager::IsPointerOverUIElement() {
    if (GameHooks::pointerOverScreenInterface) return GameHooks::pointerOverScreenInterface();
    if (!eng::Engine::hasCurrent()) return false;
    // The screen-space hit test of the pointer routing, at the pointer's current position.
    return eng::pointerOverUi(eng::engine().input().position());
}

NotificationJob GameManager::FactoriesFullNotification() {
    int delay = kNever;
    // The soonest full factory sets the delay. With 3600 seconds left and an offline factor of 2,
    // a lot counts as 1800; with no factory at all the delay stays kNever.
    for (const LotTimers& lot : currentLots()) {
        if (!lot.hasFactory) continue;
        delay = std::min(delay,
                         wholeSeconds(lot.storageFillingRemaining / lot.storageOfflineMultiplier));
    }
    return job("Storage Full!", "Your factories are full, come back to collect your cash!", delay);
}

NotificationJob GameManager::LongTimeNoSeeNotification() {
    // Seven days in seconds (7 * 86400).
    return job("Time to build more! :D", "Your workers are counting on you!", 604800);
}

NotificationJob GameManager::PermitNotification() {
    int delay = kNever;
    for (const LotTimers& lot : currentLots())
        if (lot.hasFactory) delay = std::min(delay, wholeSeconds(lot.zoningWaitingRemaining));
    return job("Permit received!", "Ready to build!", delay);
}

NotificationJob GameManager::Day3Notification() {
    // Three days in seconds (3 * 86400).
    return job("Your workers miss you :'(", "We miss you, please come back :'(", 259200);
}

void GameManager::Start() {
    eng::time().setTargetFrameRate(60);
    if (GameHooks::registerNotificationBuilders)
        GameHooks::registerNotificationBuilders({&FactoriesFullNotification,
                                                 &LongTimeNoSeeNotification, &PermitNotification,
                                                 &Day3Notification});
}

void GameManager::Update() {
    if (DataManager::abData.preventSwipeUp != lastPreventSwipeUp)
        lastPreventSwipeUp = DataManager::abData.preventSwipeUp;
}

}  // namespace smokestack
