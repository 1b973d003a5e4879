#pragma once

#include <memory>
#include <string>

#include "engine/Asset.h"
#include "persistence/CSVText.h"
#include "values/IValue.h"

namespace smokestack {

// The cell of a table at `rowIndex`, column `columnId`, as text (a number cell gives the
// number's shortest text). Kept once read; reads empty and tries again while the cell is
// missing. Parses the table itself, outside the shared cache.
class CSVString : public Asset, public virtual IAccessor<std::string> {
public:
    std::string columnId;
    std::shared_ptr<const CSVText> file;
    int rowIndex = 0;

    CSVString() = default;
    CSVString(std::shared_ptr<const CSVText> table, std::string column, int row = 0)
        : columnId(std::move(column)), file(std::move(table)), rowIndex(row) {}

    std::string Value() const override;
    bool isLoaded() const { return isLoaded_; }

private:
    mutable std::string _value;
    mutable bool isLoaded_ = false;
};

}  // namespace smokestack
