/*
 * Presents local notifications through libnotify when a session bus appears to be there. The
 * factory returns null without one; otherwise the presenter starts the library on its first show()
 * and stops it in its destructor. The first failure of either step latches it off, so later calls
 * return false without trying again.
 */
#include "engine/sdl/DesktopNotifications.h"

#include <libnotify/notify.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/Log.h"

namespace eng {

namespace {

// Whether a session bus is there to talk to, without starting one.
bool sessionBusPresent() {
    if (const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS"); address && *address)
        return true;
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (!runtime || !*runtime) return false;
    std::error_code ec;
    // The error_code overload makes a failed lookup count as no bus instead of throwing.
    return std::filesystem::exists(std::filesystem::path(runtime) / "bus", ec);
}

class DesktopNotifications : public NotificationPresenter {
public:
    ~DesktopNotifications() override {
        if (initialised_) notify_uninit();
    }

    bool show(const LocalNotification& n) override {
        if (off_) return false;
        if (!initialised_) {
            initialised_ = notify_init("Smokestack");
            if (!initialised_) return turnOff("the notification library did not start");
        }
        NotifyNotification* shown =
            notify_notification_new(n.title.c_str(), n.message.c_str(), "applications-games");
        GError* error = nullptr;
        const bool ok = notify_notification_show(shown, &error);
        // Our reference is dropped whether or not showing worked, so this must come before the
        // returns.
        g_object_unref(G_OBJECT(shown));
        if (ok) return true;
        // The message belongs to the error, so it is copied before the error is freed.
        std::string reason = error && error->message ? error->message : "unknown error";
        if (error) g_error_free(error);
        return turnOff(reason);
    }

private:
    bool turnOff(const std::string& reason) {
        off_ = true;
        log::infof("Desktop notifications unavailable ({0}): kept in the schedule and the log",
                   reason);
        return false;
    }

    bool initialised_ = false;
    bool off_ = false;
};

}  // namespace

std::unique_ptr<NotificationPresenter> makeDesktopNotifications() {
    if (!sessionBusPresent()) return nullptr;
    return std::make_unique<DesktopNotifications>();
}

}  // namespace eng
