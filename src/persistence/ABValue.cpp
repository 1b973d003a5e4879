#include "persistence/ABValue.h"

#include <optional>

#include "persistence/DataManager.h"

namespace smokestack {

namespace {

// The field's number (flags read 1 or 0), or nothing when the record has no such field.
std::optional<double> recordNumber(const ABData& record, std::string_view key) {
    if (key.empty()) return std::nullopt;
    nlohmann::ordered_json json = toJson(record);
    auto it = json.find(key);
    if (it == json.end()) return std::nullopt;
    if (it->is_boolean()) return it->get<bool>() ? 1.0 : 0.0;
    if (it->is_number()) return it->get<double>();
    return std::nullopt;
}

}  // namespace

double ABValue::Value() const {
    if (!isInitialized) {
        value = recordNumber(DataManager::abData, abKey).value_or(defaultValue);
        isInitialized = true;
    }
    return value;
}

bool ABValue::IsRecordField(std::string_view key) {
    return recordNumber(ABData{}, key).has_value();
}

}  // namespace smokestack
