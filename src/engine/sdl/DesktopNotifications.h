#pragma once

#include <memory>

#include "engine/LocalNotifications.h"

namespace eng {

// Shows notifications through the desktop's notification service (libnotify over the session
// bus). Null when there is no session bus (CI, Xvfb): the caller then keeps to the schedule
// file and the log. The first failure to show (no notification daemon) turns it off quietly.
std::unique_ptr<NotificationPresenter> makeDesktopNotifications();

}  // namespace eng
