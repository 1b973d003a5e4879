#pragma once

#include <chrono>
#include <functional>
#include <string>

namespace smokestack {

// A local notification to schedule: its texts and how long from now it is due.
struct NotificationJob {
    std::string title;
    std::string message;
    std::chrono::seconds delay{0};
};

// Builds a notification from the game's state at the time it is called.
using NotificationBuilder = std::function<NotificationJob()>;

}  // namespace smokestack
