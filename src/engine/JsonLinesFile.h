#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

namespace eng {

// Appends `text` to `out` as a JSON string literal (quotes included); control characters and
// bytes that are not UTF-8 are escaped, so any text gives one valid line.
void appendJsonString(std::string& out, std::string_view text);

// A log of one JSON object per line that never grows past its cap: when the next line would
// take the file past `maxBytes`, the file becomes `name.1` (replacing the older one) and a new
// file starts. So the two files together stay under twice the cap. Lines are buffered and
// reach the disk, whole lines only, when the buffer fills, on flush() and when the log closes;
// a line cut off by a crash is ended before the next run writes, so it spoils no other line.
//
// A file that cannot be opened disables the log (one warning); nothing is thrown.
class JsonLinesFile {
public:
    static constexpr std::uintmax_t kDefaultMaxBytes = 2u * 1024 * 1024;

    explicit JsonLinesFile(std::filesystem::path file, std::uintmax_t maxBytes = kDefaultMaxBytes);
    ~JsonLinesFile();
    JsonLinesFile(const JsonLinesFile&) = delete;
    JsonLinesFile& operator=(const JsonLinesFile&) = delete;

    // Writes one line (without its line end; a line end inside is replaced by a space).
    void write(std::string_view line);
    void flush();

    const std::filesystem::path& file() const { return file_; }
    std::filesystem::path rotatedFile() const;
    std::uintmax_t maxBytes() const { return maxBytes_; }
    // Bytes in the current file, buffered lines included.
    std::uintmax_t size() const { return size_; }
    bool ok() const { return out_ != nullptr; }

private:
    bool open();
    void rotate();
    void writeBuffer();

    std::filesystem::path file_;
    std::uintmax_t maxBytes_;
    std::uintmax_t size_ = 0;
    std::FILE* out_ = nullptr;
    std::string buffer_;   // whole lines not yet written
    bool failed_ = false;  // opening failed once: stay quiet
};

}  // namespace eng
