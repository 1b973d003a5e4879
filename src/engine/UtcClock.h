#pragma once

#include <cstdint>

namespace eng {

// UTC time as a count of 100-nanosecond ticks since 0001-01-01 00:00:00 (proleptic Gregorian).
class UtcClock {
public:
    static constexpr std::int64_t kTicksPerSecond = 10'000'000;
    // Ticks from 0001-01-01 to the Unix epoch 1970-01-01.
    static constexpr std::int64_t kUnixEpochTicks = 621'355'968'000'000'000;

    // The largest shift either way that a user may ask for (about 317 years): any such shift
    // keeps the tick count far from its ends. NaN and infinities are out of range too.
    static constexpr double kMaxShiftSeconds = 1e10;
    static bool isShiftInRange(double seconds) {
        return seconds >= -kMaxShiftSeconds && seconds <= kMaxShiftSeconds;
    }

    virtual ~UtcClock() = default;
    virtual std::int64_t nowTicks() const = 0;
    // Moves the clock forward (or back, when negative) by this many seconds.
    virtual void shift(double seconds) = 0;

    static std::int64_t fromUnixSeconds(double seconds) {
        return kUnixEpochTicks + static_cast<std::int64_t>(seconds * kTicksPerSecond);
    }
    static double secondsBetween(std::int64_t fromTicks, std::int64_t toTicks) {
        return static_cast<double>(toTicks - fromTicks) / kTicksPerSecond;
    }
};

// The machine's clock, shifted by a fixed offset (the --clock-offset option) and by simulated
// time spent in the background.
class SystemUtcClock : public UtcClock {
public:
    explicit SystemUtcClock(double offsetSeconds = 0) : offsetSeconds_(offsetSeconds) {}
    std::int64_t nowTicks() const override;
    void shift(double seconds) override { offsetSeconds_ += seconds; }
    double offsetSeconds() const { return offsetSeconds_; }

private:
    double offsetSeconds_;
};

// A clock that only moves when told to (tests, headless runs).
class ManualUtcClock : public UtcClock {
public:
    explicit ManualUtcClock(std::int64_t ticks = fromUnixSeconds(1'767'225'600))  // 2026-01-01
        : ticks_(ticks) {}
    std::int64_t nowTicks() const override { return ticks_; }
    void set(std::int64_t ticks) { ticks_ = ticks; }
    void shift(double seconds) override {
        ticks_ += static_cast<std::int64_t>(seconds * kTicksPerSecond);
    }

private:
    std::int64_t ticks_;
};

}  // namespace eng
