/*
 * Checks how desktop notifications behave when the desktop cannot show them, by steering the
 * environment that the session bus is found through. With no bus address there is no notifier at
 * all, while an unreachable address yields one whose show reports failure.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "engine/LocalNotifications.h"
#include "engine/sdl/DesktopNotifications.h"
#include "support/TestEngine.h"

namespace {

// Sets an environment variable for the test's length (unset when value is null).
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        // The text is copied because setenv may invalidate the pointer getenv gave, and an absent
        // optional keeps unset apart from set but empty.
        if (const char* old = std::getenv(name)) old_ = old;
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~ScopedEnv() {
        if (old_)
            setenv(name_, old_->c_str(), 1);
        else
            unsetenv(name_);
    }

private:
    const char* name_;
    std::optional<std::string> old_;
};

TEST(DesktopNotifications, WithoutASessionBusThereIsNoDesktopToShowThem) {
    ScopedEnv bus("DBUS_SESSION_BUS_ADDRESS", nullptr);
    ScopedEnv runtime("XDG_RUNTIME_DIR", "/nonexistent-runtime-dir");
    EXPECT_EQ(eng::makeDesktopNotifications(), nullptr);
}

TEST(DesktopNotifications, ABusWithoutANotificationServiceTurnsThemOffQuietly) {
    ScopedEnv bus("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent-bus-socket");
    auto desktop = eng::makeDesktopNotifications();
    ASSERT_NE(desktop, nullptr);
    testing_support::LogCapture log;
    eng::LocalNotification n{"Storage Full!", "Come back", 0, 60, {0, 0, 0, 1}};
    EXPECT_FALSE(desktop->show(n));
    // The second call fails like the first but adds no log line.
    EXPECT_FALSE(desktop->show(n));
    EXPECT_EQ(log.lines().size(), 1u) << "said once";
    EXPECT_TRUE(log.errors().empty());
}

}  // namespace
