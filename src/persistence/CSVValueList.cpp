/*
 * Turns one column of a table into numbers, all or nothing, and answers indexed reads from the
 * kept copy.
 */
#include "persistence/CSVValueList.h"

#include <limits>

#include "persistence/CSVManager.h"
#include "persistence/CSVValue.h"

namespace smokestack {

bool CSVValueList::load() const {
    const CSVTable& table = CSVManager::GetData(file);
    // Collected locally first, so returning at a bad cell leaves the members untouched.
    std::vector<double> values;
    values.reserve(table.size());
    for (std::size_t row = 0; row < table.size(); ++row) {
        const CSVCell* cell = CSVValue::FindCell(table, static_cast<int>(row), columnId);
        if (!cell || !std::holds_alternative<float>(*cell)) return false;
        values.push_back(static_cast<double>(std::get<float>(*cell)));
    }
    // GetValue needs at least one entry once loaded, because size() - 1 would wrap around on an
    // empty list.
    if (values.empty()) return false;
    _values = std::move(values);
    isLoaded_ = true;
    return true;
}

double CSVValueList::GetValue(int rowIndex) const {
    if (!isLoaded_ && !load()) return std::numeric_limits<double>::quiet_NaN();
    if (rowIndex < 0) rowIndex = 0;
    std::size_t index = static_cast<std::size_t>(rowIndex);
    if (index >= _values.size()) index = _values.size() - 1;
    return _values[index];
}

}  // namespace smokestack
