#pragma once

#include <string_view>
#include <type_traits>

namespace smokestack {

namespace detail {
int reportOutOfRange(std::string_view key, int value, int lowest, int highest, int instead);
}

// A stored whole number that feeds a level, an index or a count, brought into its valid range
// [lowest, highest] on read: a number outside it (a damaged or hand-edited store) gives the
// nearest end, with one logged error per key. The entry itself is left as it is.
inline int clampStored(std::string_view key, int value, int lowest, int highest) {
    if (value >= lowest && value <= highest) return value;
    const int nearest = value < lowest ? lowest : (highest < lowest ? lowest : highest);
    return detail::reportOutOfRange(key, value, lowest, highest, nearest);
}

// The same with a key made only when there is an error to name it in (a key built from parts,
// read every frame).
template <class MakeKey, std::enable_if_t<std::is_invocable_v<MakeKey>, int> = 0>
int clampStored(MakeKey&& makeKey, int value, int lowest, int highest) {
    if (value >= lowest && value <= highest) return value;
    return clampStored(std::string_view(makeKey()), value, lowest, highest);
}

// The same for a number where anything outside the range means `none` (an index past a list
// is no entry rather than its last one).
inline int storedOrNone(std::string_view key, int value, int lowest, int highest, int none) {
    if (value >= lowest && value <= highest) return value;
    return detail::reportOutOfRange(key, value, lowest, highest, none);
}

}  // namespace smokestack
