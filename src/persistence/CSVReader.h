#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace smokestack {

// A cell of a tuning table: a single-precision number or a text.
using CSVCell = std::variant<float, std::string>;
// One row: column name to cell. Columns the line had no cell for are absent.
using CSVRow = std::map<std::string, CSVCell>;
using CSVTable = std::vector<CSVRow>;

// Reads comma- or semicolon-separated tuning tables. The first line names the columns; every
// later line is a row. Cells may be quoted; a quoted cell may hold separators but not line
// breaks, so a stray quote never joins lines. Lines may end in CR LF, LF CR, LF or CR, mixed
// in one file.
class CSVReader {
public:
    // The rules, written as regular expressions (the splitting follows them by hand):
    // a separator outside quotes (an even number of quotes follows it on the line)...
    static constexpr std::string_view SPLIT_RE = R"re([;,](?=(?:[^"]*"[^"]*")*(?![^"]*")))re";
    // ...and a line break, the two-character forms tried first.
    static constexpr std::string_view LINE_SPLIT_RE = "\r\n|\n\r|\n|\r";
    // Stripped from both ends of every cell.
    static constexpr std::string_view TRIM_CHARS = "\"";

    // The rows of a table, in file order; a table of fewer than two lines has none. Lines that
    // are empty or start with a separator are skipped; cells beyond the header are ignored.
    static CSVTable Read(std::string_view text);

    // The table's lines, split at every line break.
    static std::vector<std::string> SplitLines(std::string_view text);
    // The pieces of one line at the separators outside quotes.
    static std::vector<std::string> SplitCells(std::string_view line);
    // A cell from a piece: outer quotes stripped and backslashes removed, then a number when the
    // whole rest (white space around allowed) is a finite decimal number with a '.' decimal
    // point, else the text.
    static CSVCell ParseCell(std::string_view piece);
};

}  // namespace smokestack
