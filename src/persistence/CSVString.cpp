/*
 * Gives one table cell as text. Numeric cells pass through CSVReader's float first, so a cell
 * written 1.50 reads as "1.5" and 007 as "7".
 */
#include "persistence/CSVString.h"

#include <charconv>

#include "persistence/CSVReader.h"
#include "persistence/CSVValue.h"

namespace smokestack {

namespace {

std::string cellText(const CSVCell& cell) {
    if (const std::string* text = std::get_if<std::string>(&cell)) return *text;
    char buffer[32];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, std::get<float>(cell));
    return ec == std::errc() ? std::string(buffer, end) : std::string();
}

}  // namespace

std::string CSVString::Value() const {
    if (!isLoaded_ && file) {
        CSVTable table = CSVReader::Read(file->Text());
        // Only a found cell sets isLoaded_, so until then each call parses the whole table again.
        if (const CSVCell* cell = CSVValue::FindCell(table, rowIndex, columnId)) {
            _value = cellText(*cell);
            isLoaded_ = true;
        }
    }
    return _value;
}

}  // namespace smokestack
