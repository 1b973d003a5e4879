/*
 * Turns table text into rows. Read cuts the text with SplitLines, takes column names from the
 * first line, and passes every piece SplitCells finds in the later lines to ParseCell, which
 * decides between number and text.
 */
#include "persistence/CSVReader.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace smokestack {

namespace {

std::size_t quoteCount(std::string_view s) {
    std::size_t n = 0;
    for (char c : s)
        n += c == '"';
    return n;
}

bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

std::string_view trimSpaces(std::string_view s) {
    while (!s.empty() && isSpace(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && isSpace(s.back()))
        s.remove_suffix(1);
    return s;
}

// A finite decimal number spanning the whole text (no "inf", "nan" or hexadecimal forms).
bool parseFloat(std::string_view s, float& out) {
    s = trimSpaces(s);
    // std::from_chars takes a leading minus but rejects a plus.
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    if (s.empty()) return false;
    std::size_t first = s.front() == '-' ? 1 : 0;
    if (first >= s.size()) return false;
    char lead = s[first];
    if (!(lead >= '0' && lead <= '9') && lead != '.') return false;
    float value = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    // Stopping before the end means trailing characters, so "1.5kg" stays text.
    if (ec != std::errc() || end != s.data() + s.size() || !std::isfinite(value)) return false;
    out = value;
    return true;
}

}  // namespace

std::vector<std::string> CSVReader::SplitLines(std::string_view text) {
    std::vector<std::string> out;
    std::size_t start = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (c != '\r' && c != '\n') {
            ++i;
            continue;
        }
        out.emplace_back(text.substr(start, i - start));
        // CR LF and LF CR are one break each.
        const bool pair =
            i + 1 < text.size() && (text[i + 1] == '\r' || text[i + 1] == '\n') && text[i + 1] != c;
        i += pair ? 2 : 1;
        start = i;
    }
    // Text that ends in a line break yields one last empty line here, which Read then skips.
    out.emplace_back(text.substr(start));
    return out;
}

std::vector<std::string> CSVReader::SplitCells(std::string_view line) {
    std::vector<std::string> out;
    // A separator cuts only when an even number of quotes follows it. In a,"b;c",d the total is 2:
    // the first comma has 2 left and cuts, the semicolon has 1 left and does not, the last comma
    // has 0 left and cuts.
    const std::size_t total = quoteCount(line);
    std::size_t seen = 0;
    std::size_t start = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
        char c = line[i];
        if (c == '"') {
            ++seen;
        } else if ((c == ';' || c == ',') && (total - seen) % 2 == 0) {
            out.emplace_back(line.substr(start, i - start));
            start = i + 1;
        }
    }
    out.emplace_back(line.substr(start));
    return out;
}

CSVCell CSVReader::ParseCell(std::string_view piece) {
    std::size_t first = piece.find_first_not_of(TRIM_CHARS);
    // An empty piece, or one made only of quotes, becomes empty text.
    if (first == std::string_view::npos) return std::string();
    std::size_t last = piece.find_last_not_of(TRIM_CHARS);
    piece = piece.substr(first, last - first + 1);
    std::string text;
    text.reserve(piece.size());
    for (char c : piece)
        if (c != '\\') text += c;
    float number = 0;
    // The test comes after stripping, so a quoted "12" is also a number.
    if (parseFloat(text, number)) return number;
    return text;
}

CSVTable CSVReader::Read(std::string_view text) {
    CSVTable rows;
    std::vector<std::string> lines = SplitLines(text);
    if (lines.size() < 2) return rows;
    std::vector<std::string> header = SplitCells(lines[0]);
    for (std::size_t i = 1; i < lines.size(); ++i) {
        std::vector<std::string> pieces = SplitCells(lines[i]);
        // The raw piece is tested, so a line starting with a quoted empty cell is kept.
        if (pieces.empty() || pieces[0].empty()) continue;
        CSVRow row;
        // When two columns share a name, the later cell replaces the earlier one.
        for (std::size_t j = 0; j < header.size() && j < pieces.size(); ++j)
            row[header[j]] = ParseCell(pieces[j]);
        rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace smokestack
