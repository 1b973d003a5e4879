/*
 * Logs a stored number found out of range, once per key for the life of the process, and hands
 * back the replacement the caller chose.
 */
#include "persistence/StoredRange.h"

#include <algorithm>
#include <set>
#include <string>

#include "engine/Log.h"

namespace smokestack::detail {

int reportOutOfRange(std::string_view key, int value, int lowest, int highest, int instead) {
    static std::set<std::string, std::less<>> reported;
    // insert reports whether the key is new, so a value read every frame logs a single line.
    if (reported.insert(std::string(key)).second)
        eng::log::errorf("Stored {0} is {1}, outside {2}..{3}; using {4}", key, value, lowest,
                         std::max(lowest, highest), instead);
    return instead;
}

}  // namespace smokestack::detail
