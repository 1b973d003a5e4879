#pragma once

#include <limits>
#include <memory>
#include <string>

#include "engine/Asset.h"
#include "persistence/CSVReader.h"
#include "persistence/CSVText.h"
#include "values/IValue.h"

namespace smokestack {

// The cell of a table at `rowIndex`, column `columnId` (white space around the id ignored), for
// the whole run: the first successful read keeps it. Until one succeeds (no such row or column,
// or a text cell), it reads not-a-number and every read tries again.
class CSVValue : public Asset, public virtual IValue {
public:
    std::string columnId;
    std::shared_ptr<const CSVText> file;
    int rowIndex = 0;

    CSVValue() = default;
    CSVValue(std::shared_ptr<const CSVText> table, std::string column, int row = 0)
        : columnId(std::move(column)), file(std::move(table)), rowIndex(row) {}

    double Value() const override;
    // Never raised.
    Handlers& OnValueChanged() override { return handlers_; }
    std::string ToString() const override { return columnId; }
    bool isLoaded() const { return isLoaded_; }

    // The cell at (row, column) of a table; none when the row or column is missing.
    static const CSVCell* FindCell(const CSVTable& table, int row, const std::string& columnId);

private:
    mutable double _value = std::numeric_limits<double>::quiet_NaN();
    mutable bool isLoaded_ = false;
    Handlers handlers_;
};

}  // namespace smokestack
