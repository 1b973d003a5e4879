#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Object.h"

namespace smokestack {

class Factory;
class Lot;

// What the worker and video-floor records share: the lots they mirror and their stored text.
namespace stored_record {

// The lots of the lot container in lot order (empty without one).
const std::vector<eng::Ref<Lot>>& lots();
// The factory built on `lot`, or null when the lot holds none.
Factory* builtFactory(const Lot* lot);

// Writes `text` under `key` and flushes the preferences store to disk.
void write(std::string_view key, const std::string& text);

// Logs a stored text that does not read as its record, keeping the text in the log.
void logUnreadable(std::string_view key, const std::string& why, const std::string& text);
// The text stored under `key` (empty when it holds a number), or null when there is none.
const std::string* storedText(std::string_view key);

// The record stored under `key` read by `parse`: nothing when there is none, or when its text
// does not read (logged with the text, which the caller then replaces).
template <class Record, class Parse>
std::optional<Record> read(std::string_view key, Parse parse) {
    const std::string* text = storedText(key);
    if (!text) return std::nullopt;
    std::string why;
    std::optional<Record> record = parse(*text, &why);
    if (!record) logUnreadable(key, why, *text);
    return record;
}

}  // namespace stored_record

}  // namespace smokestack
