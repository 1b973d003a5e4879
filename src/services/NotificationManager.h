#pragma once

#include <vector>

#include "core/MonoSingleton.h"
#include "core/NotificationJob.h"
#include "engine/Math.h"

namespace smokestack {

// A callback that builds one notification from the game's state when the app is paused.
using NotificationScheduler = NotificationBuilder;

// Schedules local notifications when the app goes to the background and cancels them all when
// it comes back (and when it starts: a player who opens the game is back). It does not know
// what to announce: registered schedulers each build one notification at the moment of the
// pause. While it exists it takes the app shell's notification builders.
class NotificationManager : public MonoSingleton<NotificationManager> {
public:
    int debugNotificationDelay = 0;         // not used by the scheduling
    bool requestPermissionOnStart = false;  // not used by the scheduling

    eng::Color iconColor() const { return _iconColor; }
    void setIconColor(eng::Color color) { _iconColor = color; }

    // Adds a scheduler unless it is already registered. Two schedulers are the same when they
    // call the same function; other callables (lambdas) are each their own.
    void RegisterScheduler(NotificationScheduler scheduler);
    // True when it was registered.
    bool UnregisterScheduler(const NotificationScheduler& scheduler);
    std::size_t schedulerCount() const { return _notificationSchedulers.size(); }

    // Hands one notification to the platform; one without a delay above zero is skipped.
    void Schedule(const NotificationJob& notification);
    void CancelAllNotifications();
    void RequestPermission() { _hasRequestedPermission = true; }
    bool hasRequestedPermission() const { return _hasRequestedPermission; }

    void OnAwake() override;
    void Start() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

private:
    eng::Color _iconColor{0, 0, 0, 1};
    std::vector<NotificationScheduler> _notificationSchedulers;
    std::vector<NotificationScheduler> _shellBuilders;  // the app shell's, replaced as a batch
    bool _hasRequestedPermission = false;
    static inline const NotificationManager* hookOwner_ = nullptr;  // fills the shell's hook
};

}  // namespace smokestack
