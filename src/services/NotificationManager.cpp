/*
 * Keeps a list of callbacks and turns their results into platform notifications when the app
 * pauses; resuming or starting cancels them. Callbacks arrive through RegisterScheduler or in
 * batches through a GameHooks function that OnAwake installs and OnDestroy clears. The hook
 * remembers its last batch, which it passes to UnregisterScheduler when the next one arrives.
 */
#include "services/NotificationManager.h"

#include <algorithm>

#include "core/GameHooks.h"
#include "engine/Engine.h"

namespace smokestack {

namespace {

using Function = NotificationJob (*)();

// std::function has no equality between two callables, so this compares the plain function
// pointers inside. target() gives null for any other callable, and the two then count as
// different.
bool sameScheduler(const NotificationScheduler& a, const NotificationScheduler& b) {
    const Function* fa = a.target<Function>();
    const Function* fb = b.target<Function>();
    return fa && fb && *fa == *fb;
}

}  // namespace

void NotificationManager::RegisterScheduler(NotificationScheduler scheduler) {
    // Calling an empty std::function throws, which would otherwise surface at the next pause.
    if (!scheduler) return;
    for (const auto& s : _notificationSchedulers)
        if (sameScheduler(s, scheduler)) return;
    _notificationSchedulers.push_back(std::move(scheduler));
}

bool NotificationManager::UnregisterScheduler(const NotificationScheduler& scheduler) {
    auto it =
        std::find_if(_notificationSchedulers.begin(), _notificationSchedulers.end(),
                     [&](const NotificationScheduler& s) { return sameScheduler(s, scheduler); });
    if (it == _notificationSchedulers.end()) return false;
    _notificationSchedulers.erase(it);
    return true;
}

void NotificationManager::Schedule(const NotificationJob& notification) {
    const double delay = static_cast<double>(notification.delay.count());
    if (delay <= 0) return;
    eng::Engine& engine = eng::engine();
    engine.notifications().send(notification.title, notification.message, delay, _iconColor,
                                engine.clock().nowTicks());
}

void NotificationManager::CancelAllNotifications() {
    eng::engine().notifications().cancelAll();
}

void NotificationManager::OnAwake() {
    // The last instance to awake owns the hook, so an earlier one destroyed later leaves it in
    // place.
    hookOwner_ = this;
    GameHooks::registerNotificationBuilders = [this](std::vector<NotificationBuilder> builders) {
        for (const auto& old : _shellBuilders)
            UnregisterScheduler(old);
        // Stored before the loop below moves the elements out of builders.
        _shellBuilders = builders;
        for (auto& b : builders)
            RegisterScheduler(std::move(b));
    };
}

void NotificationManager::Start() {
    // Whatever a run that ended in the background left scheduled is over: the player is back.
    CancelAllNotifications();
    eng::engine().notifications().flush();
}

void NotificationManager::OnApplicationPause(bool paused) {
    if (!paused) {
        CancelAllNotifications();
        return;
    }
    // A scheduler may register another while it runs: go over the list as it was.
    const std::vector<NotificationScheduler> schedulers = _notificationSchedulers;
    for (const auto& scheduler : schedulers)
        Schedule(scheduler());
}

void NotificationManager::OnDestroy() {
    if (hookOwner_ == this) {
        hookOwner_ = nullptr;
        GameHooks::registerNotificationBuilders = nullptr;
    }
    MonoSingleton::OnDestroy();
}

}  // namespace smokestack
