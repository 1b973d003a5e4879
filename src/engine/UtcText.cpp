/*
 * Turns tick counts into ISO 8601 text by plain integer arithmetic, without the C library's
 * calendar functions. Ticks are split into seconds, milliseconds and days, and the day number
 * becomes a date. The cache runs that full conversion when the second changes, and otherwise
 * overwrites three digits in the text it holds.
 */
#include "engine/UtcText.h"

#include <cstdio>

#include "engine/UtcClock.h"

namespace eng {

namespace {

// Days since 1970-01-01 to a proleptic Gregorian date.
void civilFromDays(std::int64_t days, std::int64_t& year, int& month, int& day) {
    // Counts from 0000-03-01 instead, so a leap day falls at the end of its year. For 2026-01-01,
    // day 20454 becomes 739922: era 5, year 25 of it, day 306, month index 10. That is January,
    // which belongs to the next calendar year, hence 2026.
    days += 719468;
    const std::int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const std::int64_t dayOfEra = days - era * 146097;
    const std::int64_t yearOfEra =
        (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const std::int64_t monthIndex = (5 * dayOfYear + 2) / 153;
    day = static_cast<int>(dayOfYear - (153 * monthIndex + 2) / 5 + 1);
    month = static_cast<int>(monthIndex < 10 ? monthIndex + 3 : monthIndex - 9);
    year = yearOfEra + era * 400 + (month <= 2 ? 1 : 0);
}

// Rounds down where plain division rounds towards zero: one tick before 1970 gives second -1, so
// the milliseconds come out as 999, not negative.
std::int64_t floorDiv(std::int64_t a, std::int64_t b) {
    std::int64_t q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

}  // namespace

std::string utcText(std::int64_t ticks) {
    const std::int64_t sinceEpoch = ticks - UtcClock::kUnixEpochTicks;
    const std::int64_t seconds = floorDiv(sinceEpoch, UtcClock::kTicksPerSecond);
    const int millis = static_cast<int>((sinceEpoch - seconds * UtcClock::kTicksPerSecond) / 10000);
    const std::int64_t days = floorDiv(seconds, 86400);
    const int inDay = static_cast<int>(seconds - days * 86400);
    std::int64_t year = 0;
    int month = 0, day = 0;
    civilFromDays(days, year, month, day);
    char buf[48];
    std::snprintf(buf, sizeof buf, "%04lld-%02d-%02dT%02d:%02d:%02d.%03dZ",
                  static_cast<long long>(year), month, day, inDay / 3600, inDay / 60 % 60,
                  inDay % 60, millis);
    return buf;
}

const std::string& UtcTextCache::text(std::int64_t ticks) {
    const std::int64_t sinceEpoch = ticks - UtcClock::kUnixEpochTicks;
    const std::int64_t second = floorDiv(sinceEpoch, UtcClock::kTicksPerSecond);
    // The size test forces a full build while no text is held, so the index below cannot wrap
    // around.
    if (second != second_ || text_.size() < 5) {
        second_ = second;
        text_ = utcText(ticks);
        return text_;
    }
    // Same second: only the milliseconds ("SS.mmmZ" ends the text) change.
    const int millis = static_cast<int>((sinceEpoch - second * UtcClock::kTicksPerSecond) / 10000);
    const std::size_t at = text_.size() - 4;
    text_[at] = static_cast<char>('0' + millis / 100);
    text_[at + 1] = static_cast<char>('0' + millis / 10 % 10);
    text_[at + 2] = static_cast<char>('0' + millis % 10);
    return text_;
}

}  // namespace eng
