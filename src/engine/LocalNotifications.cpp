/*
 * Keeps the waiting notifications in memory, turns each delay into an absolute due tick, and
 * writes the list out as JSON. Sending, cancelling and delivering change the list and mark it
 * dirty; the file is written only by a later flush() that finds the mark set. The caller passes in
 * the current ticks, so no clock is read here.
 */
#include "engine/LocalNotifications.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

#include "engine/Files.h"
#include "engine/JsonLinesFile.h"
#include "engine/Log.h"
#include "engine/UtcClock.h"
#include "engine/UtcText.h"

namespace eng {

namespace {

// The largest signed 32-bit value, 2147483647. A delay equal to it is already refused, which also
// bounds the product that send() converts to ticks.
constexpr double kNever = std::numeric_limits<std::int32_t>::max();

std::string colorText(Color c) {
    const auto byte = [](float v) {
        // Clamping first keeps each channel within two hex digits: 0.5 gives 127.5, rounds to 128
        // and prints as 80, while 1.7 prints as ff.
        return static_cast<unsigned>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
    };
    char buf[16];
    std::snprintf(buf, sizeof buf, "#%02x%02x%02x", byte(c.r), byte(c.g), byte(c.b));
    return buf;
}

}  // namespace

LocalNotifications::LocalNotifications(std::filesystem::path file) : file_(std::move(file)) {}

void LocalNotifications::send(const std::string& title, const std::string& message,
                              double delaySeconds, Color iconColor, std::int64_t nowTicks) {
    // The negated test also skips NaN, which delaySeconds <= 0 would let through.
    if (!(delaySeconds > 0)) return;
    if (delaySeconds >= kNever) {
        log::infof("Notification \"{0}\" not scheduled: it has no time", title);
        return;
    }
    LocalNotification n{
        title, message,
        nowTicks + static_cast<std::int64_t>(delaySeconds * UtcClock::kTicksPerSecond),
        delaySeconds, iconColor};
    log::infof("Notification scheduled for {0} (in {1} s): {2} - {3}", utcText(n.dueTicks),
               delaySeconds, title, message);
    pending_.push_back(std::move(n));
    dirty_ = true;
}

void LocalNotifications::cancelAll() {
    if (!pending_.empty()) log::infof("Notifications cancelled: {0} pending", pending_.size());
    pending_.clear();
    dirty_ = true;
}

void LocalNotifications::deliverDue(std::int64_t nowTicks) {
    if (pending_.empty()) return;
    // Waiting entries go to the front and due ones to the back, both still in the order they were
    // sent. An entry due exactly at nowTicks counts as due.
    auto due =
        std::stable_partition(pending_.begin(), pending_.end(),
                              [&](const LocalNotification& n) { return n.dueTicks > nowTicks; });
    if (due == pending_.end()) return;
    for (auto it = due; it != pending_.end(); ++it) {
        const bool shown = presenter_ && presenter_->show(*it);
        log::infof("Notification due: {0} - {1}{2}", it->title, it->message,
                   shown ? "" : " (no desktop notifications: not shown)");
        ++delivered_;
    }
    pending_.erase(due, pending_.end());
    dirty_ = true;
}

std::string LocalNotifications::scheduleText() const {
    std::string out = "{\"pending\":[";
    bool first = true;
    for (const LocalNotification& n : pending_) {
        if (!first) out += ',';
        first = false;
        out += "{\"title\":";
        appendJsonString(out, n.title);
        out += ",\"message\":";
        appendJsonString(out, n.message);
        out += ",\"due\":\"" + utcText(n.dueTicks) + "\",\"delaySeconds\":";
        char buf[32];
        // Gives the shortest text that reads back as the same double, with a point as decimal mark
        // in every locale.
        auto r = std::to_chars(buf, buf + sizeof buf, n.delaySeconds);
        out.append(buf, r.ptr);
        out += ",\"iconColor\":\"" + colorText(n.iconColor) + "\"}";
    }
    out += "]}\n";
    return out;
}

void LocalNotifications::flush() {
    if (!dirty_) return;
    dirty_ = false;
    if (file_.empty()) return;
    std::string error;
    if (!files::writeAllTextAtomic(file_, scheduleText(), &error))
        log::warningf("Cannot write the notification schedule {0}: {1}", file_.string(), error);
}

}  // namespace eng
