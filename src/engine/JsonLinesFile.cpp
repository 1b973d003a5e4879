/*
 * Appends lines to a file capped in size and keeps one older generation beside it, and offers the
 * string escaping for JSON text. write opens the file on first use, rotates it when the next line
 * would pass the cap, and collects whole lines in a buffer that goes out when full, on flush, on
 * rotation and on destruction. The tracked size includes buffered bytes, so the cap holds before
 * they reach the file. Nothing here locks, so calls on one object must not overlap.
 */
#include "engine/JsonLinesFile.h"

#include <system_error>

#include "engine/Log.h"

namespace eng {

namespace {

constexpr std::size_t kBufferBytes = 64 * 1024;

// Length of the UTF-8 sequence starting at text[i], or 0 when it is not a valid one.
std::size_t utf8Length(std::string_view text, std::size_t i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    std::size_t n = 0;
    // Leads 0x80 to 0xBF are continuation bytes, and 0xC0 and 0xC1 could only start overlong
    // forms, so none of them is accepted.
    if (lead >= 0xC2 && lead <= 0xDF)
        n = 2;
    else if (lead >= 0xE0 && lead <= 0xEF)
        n = 3;
    else if (lead >= 0xF0 && lead <= 0xF4)
        n = 4;
    else
        return 0;
    // A sequence cut off by the end of the text is invalid; this also keeps the reads below in
    // range.
    if (i + n > text.size()) return 0;
    for (std::size_t k = 1; k < n; ++k)
        if ((byte(i + k) & 0xC0) != 0x80) return 0;
    // Overlong forms, surrogates and code points past U+10FFFF.
    if (lead == 0xE0 && byte(i + 1) < 0xA0) return 0;
    if (lead == 0xED && byte(i + 1) > 0x9F) return 0;
    if (lead == 0xF0 && byte(i + 1) < 0x90) return 0;
    if (lead == 0xF4 && byte(i + 1) > 0x8F) return 0;
    return n;
}

}  // namespace

void appendJsonString(std::string& out, std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    out.push_back('"');
    for (std::size_t i = 0; i < text.size();) {
        // A run of plain characters is copied at once.
        std::size_t plain = i;
        while (plain < text.size()) {
            const auto c = static_cast<unsigned char>(text[plain]);
            // Bytes from 0x80 up leave the fast run because they must be checked as UTF-8 first.
            if (c < 0x20 || c >= 0x80 || c == '"' || c == '\\') break;
            ++plain;
        }
        if (plain > i) {
            out.append(text.data() + i, plain - i);
            i = plain;
            continue;
        }
        const auto c = static_cast<unsigned char>(text[i]);
        switch (c) {
            case '"':
                out.append("\\\"");
                break;
            case '\\':
                out.append("\\\\");
                break;
            case '\n':
                out.append("\\n");
                break;
            case '\r':
                out.append("\\r");
                break;
            case '\t':
                out.append("\\t");
                break;
            default:
                if (c >= 0x80) {
                    if (std::size_t n = utf8Length(text, i)) {
                        out.append(text.substr(i, n));
                        i += n;
                        // Continues the outer loop and so skips the single-byte step at the
                        // bottom, as i has already moved past the sequence.
                        continue;
                    }
                    // Only one byte is consumed, so a three-byte character cut after two bytes
                    // gives two replacement marks.
                    out.append("\\ufffd");  // a byte that is not UTF-8
                } else {
                    out.append("\\u00");
                    out.push_back(kHex[c >> 4]);
                    out.push_back(kHex[c & 0xF]);
                }
        }
        ++i;
    }
    out.push_back('"');
}

// Caps below 256 bytes are raised to 256.
JsonLinesFile::JsonLinesFile(std::filesystem::path file, std::uintmax_t maxBytes)
    : file_(std::move(file)), maxBytes_(maxBytes < 256 ? 256 : maxBytes) {}

JsonLinesFile::~JsonLinesFile() {
    if (!out_) return;
    writeBuffer();
    std::fclose(out_);
}

std::filesystem::path JsonLinesFile::rotatedFile() const {
    std::filesystem::path rotated = file_;
    rotated += ".1";
    return rotated;
}

bool JsonLinesFile::open() {
    if (out_) return true;
    // One failed open is final for this object: later writes return at once, and the warning is
    // logged only once.
    if (failed_ || file_.empty()) return false;
    std::error_code ec;
    std::filesystem::create_directories(file_.parent_path(), ec);
    out_ = std::fopen(file_.c_str(), "ab");
    if (!out_) {
        failed_ = true;
        log::warningf("Cannot write {0}: nothing more is kept there in this run", file_.string());
        return false;
    }
    std::setvbuf(out_, nullptr, _IONBF, 0);  // the buffer of whole lines is ours
    buffer_.reserve(kBufferBytes + 1024);
    const auto existing = std::filesystem::file_size(file_, ec);
    size_ = ec ? 0 : existing;
    // A last line cut off (a crash while writing) is ended, so the next line stands alone.
    if (size_ > 0) {
        // A second handle is needed because the append stream cannot read. If the last byte is not
        // a newline, one is added and counted in the size.
        std::FILE* in = std::fopen(file_.c_str(), "rb");
        if (in && std::fseek(in, -1, SEEK_END) == 0 && std::fgetc(in) != '\n') {
            std::fputc('\n', out_);
            ++size_;
        }
        if (in) std::fclose(in);
    }
    return true;
}

void JsonLinesFile::writeBuffer() {
    if (!out_ || buffer_.empty()) return;
    fwrite_unlocked(buffer_.data(), 1, buffer_.size(), out_);
    buffer_.clear();
}

// The buffer goes out first, so its lines stay in the old generation. The rename replaces an
// earlier ".1" file, so at most two generations exist.
void JsonLinesFile::rotate() {
    writeBuffer();
    std::fclose(out_);
    // Must be null here, or open would take the file as already open and return early.
    out_ = nullptr;
    std::error_code ec;
    std::filesystem::rename(file_, rotatedFile(), ec);
    if (ec) std::filesystem::remove(file_, ec);  // never let the file grow past its cap
    size_ = 0;
    open();
}

void JsonLinesFile::write(std::string_view line) {
    if (!open()) return;
    const std::uintmax_t bytes = line.size() + 1;
    // With a cap of 256 and 200 bytes used, a line of 60 needs 61 and makes 261, so the file is
    // rotated first. An empty file is not rotated.
    if (size_ > 0 && size_ + bytes > maxBytes_) {
        rotate();
        if (!out_) return;
    }
    if (bytes > maxBytes_) return;  // a line longer than the whole cap is dropped
    // Marks where this line begins, so the replacement of line breaks leaves the newlines of
    // earlier buffered lines alone.
    const std::size_t start = buffer_.size();
    buffer_.append(line);
    // (Two single-character searches: find_first_of of a set is far slower.)
    if (line.find('\n') != std::string_view::npos || line.find('\r') != std::string_view::npos)
        for (std::size_t i = start; i < buffer_.size(); ++i)
            if (buffer_[i] == '\n' || buffer_[i] == '\r') buffer_[i] = ' ';
    buffer_.push_back('\n');
    if (buffer_.size() >= kBufferBytes) writeBuffer();
    size_ += bytes;
}

// The stream has no buffer of its own, so this hands the lines to the system; it does not force
// them to the disk.
void JsonLinesFile::flush() {
    writeBuffer();
}

}  // namespace eng
