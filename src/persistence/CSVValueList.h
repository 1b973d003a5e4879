#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Asset.h"
#include "persistence/CSVText.h"
#include "values/IValue.h"

namespace smokestack {

// A whole column of a table as numbers, in row order, loaded on first use and kept for the run.
class CSVValueList : public Asset {
public:
    std::string columnId;
    std::shared_ptr<const CSVText> file;

    CSVValueList() = default;
    CSVValueList(std::shared_ptr<const CSVText> table, std::string column)
        : columnId(std::move(column)), file(std::move(table)) {}

    // The number at `rowIndex`; an index past the last row reads the last row and a negative
    // one the first. Reads not-a-number while the column cannot be loaded (no rows, a row
    // without the column, or a text cell: the load is tried again on the next call).
    double GetValue(int rowIndex) const;
    bool isLoaded() const { return isLoaded_; }
    // Never raised.
    Handlers& OnValueChanged() { return handlers_; }

private:
    bool load() const;

    mutable std::vector<double> _values;
    mutable bool isLoaded_ = false;
    Handlers handlers_;
};

}  // namespace smokestack
