/*
 * Looks up one numeric cell of a parsed table and caches it after the first success; the lookup
 * itself is static, so a whole column can be read with it too.
 */
#include "persistence/CSVValue.h"

#include "persistence/CSVManager.h"

namespace smokestack {

namespace {

std::string trimmed(const std::string& s) {
    const char* space = " \t\r\n\f\v";
    std::size_t first = s.find_first_not_of(space);
    if (first == std::string::npos) return {};
    return s.substr(first, s.find_last_not_of(space) - first + 1);
}

}  // namespace

const CSVCell* CSVValue::FindCell(const CSVTable& table, int row, const std::string& columnId) {
    if (row < 0 || static_cast<std::size_t>(row) >= table.size()) return nullptr;
    const CSVRow& cells = table[static_cast<std::size_t>(row)];
    // Only the requested id is trimmed, and the result must equal the table's own key exactly: "
    // Cost " finds "Cost" but not "cost".
    auto it = cells.find(trimmed(columnId));
    return it == cells.end() ? nullptr : &it->second;
}

double CSVValue::Value() const {
    if (!isLoaded_) {
        const CSVCell* cell = FindCell(CSVManager::GetData(file), rowIndex, columnId);
        if (cell && std::holds_alternative<float>(*cell)) {
            _value = static_cast<double>(std::get<float>(*cell));
            isLoaded_ = true;
        }
    }
    return _value;
}

}  // namespace smokestack
