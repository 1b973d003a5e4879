#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/Math.h"

namespace eng {

// One notification waiting for its time.
struct LocalNotification {
    std::string title;
    std::string message;
    std::int64_t dueTicks = 0;  // UTC ticks
    double delaySeconds = 0;    // as asked, from the moment it was sent
    Color iconColor{0, 0, 0, 1};
};

// Shows a notification on the desktop. False when it could not be shown.
class NotificationPresenter {
public:
    virtual ~NotificationPresenter() = default;
    virtual bool show(const LocalNotification& notification) = 0;
};

// The app's local notifications. There is no phone here: the pending schedule is kept in a
// JSON file of the data folder (written on flush(), which the engine calls after pausing and
// resuming, so a batch is one write) and in the log. While the app stays in the background, the
// engine hands due notifications to the desktop presenter when there is one; without one they
// are only logged. Cancelling empties the schedule.
class LocalNotifications {
public:
    explicit LocalNotifications(std::filesystem::path file = {});

    // Schedules a notification `delaySeconds` from `nowTicks`. A delay that is not above zero,
    // or that is the largest 32-bit number of seconds or more (no such event), is skipped.
    void send(const std::string& title, const std::string& message, double delaySeconds,
              Color iconColor, std::int64_t nowTicks);
    void cancelAll();
    // Shows (or logs) the notifications due at `nowTicks` and drops them from the schedule.
    void deliverDue(std::int64_t nowTicks);
    // Writes the schedule file when it changed.
    void flush();

    const std::vector<LocalNotification>& pending() const { return pending_; }
    int deliveredCount() const { return delivered_; }
    const std::filesystem::path& file() const { return file_; }
    void setPresenter(std::unique_ptr<NotificationPresenter> presenter) {
        presenter_ = std::move(presenter);
    }
    bool hasPresenter() const { return presenter_ != nullptr; }

    // The schedule as the file holds it: {"pending":[{"title":...,"message":...,"due":...,
    // "delaySeconds":...,"iconColor":"#000000"}]}.
    std::string scheduleText() const;

private:
    std::filesystem::path file_;
    std::vector<LocalNotification> pending_;
    std::unique_ptr<NotificationPresenter> presenter_;
    bool dirty_ = false;
    int delivered_ = 0;
};

}  // namespace eng
