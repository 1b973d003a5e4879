/*
 * Turns values into text and puts text into labels. The append functions add to the end of the
 * caller's string, so a view can build prefix, value and suffix in one buffer before setLabelText
 * compares it with what the label shows. fillPlaceholders clears its output first, then copies the
 * pattern from left to right and replaces what readPlaceholder recognises.
 */
#include "ui/views/ViewText.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>

#include "economy/NumberFormatter.h"
#include "engine/GameObject.h"
#include "engine/ui/Label.h"

namespace smokestack {

void findViewLabels(const eng::GameObject& object, eng::Ref<eng::Label>& plain,
                    eng::Ref<eng::Label>& rich) {
    // One label set beforehand is enough to skip the lookup; the other then stays absent.
    if (plain || rich) return;
    eng::Label* label = object.getComponent<eng::Label>();
    if (!label) return;
    if (label->rich)
        rich = eng::Ref<eng::Label>(label);
    else
        plain = eng::Ref<eng::Label>(label);
}

void setLabelText(eng::Label* label, std::string_view text) {
    if (label && label->text != text) label->text.assign(text);
}

void appendViewValue(std::string& out, double value) {
    out += NumberFormatter::Format(value, NumberFormat::Full);
}

void appendViewValue(std::string& out, int value) {
    // A 32-bit int needs at most 11 characters, sign included, so the conversion does not run out
    // of room.
    char buf[16];
    auto r = std::to_chars(buf, buf + sizeof buf, value);
    out.append(buf, r.ptr);
}

void appendViewValue(std::string& out, std::string_view value) {
    out.append(value);
}

namespace {

// Widest padding a placeholder may ask for (a typo must not make a huge text).
constexpr int kMaxPadding = 256;

// Reads "{N[,width][:format]}" starting at the opening brace. Returns the position after the
// closing brace, or npos when the text there is not such a placeholder.
std::size_t readPlaceholder(std::string_view p, std::size_t open, int& index, int& width) {
    std::size_t i = open + 1;
    auto digits = [&](int& out) {
        const char* begin = p.data() + i;
        auto r = std::from_chars(begin, p.data() + p.size(), out);
        if (r.ec != std::errc()) return false;
        i += static_cast<std::size_t>(r.ptr - begin);
        return true;
    };
    // The first character is tested separately because from_chars would also take a minus sign, as
    // in "{-1}". The width below may be negative.
    if (i >= p.size() || p[i] < '0' || p[i] > '9' || !digits(index)) return std::string_view::npos;
    width = 0;
    if (i < p.size() && p[i] == ',') {
        ++i;
        while (i < p.size() && p[i] == ' ')
            ++i;
        if (!digits(width)) return std::string_view::npos;
    }
    if (i < p.size() && p[i] == ':') {
        std::size_t close = p.find('}', i);
        if (close == std::string_view::npos) return close;
        i = close;
    }
    if (i >= p.size() || p[i] != '}') return std::string_view::npos;
    return i + 1;
}

}  // namespace

void fillPlaceholders(std::string_view pattern, const std::vector<std::string>& args,
                      std::string& out) {
    out.clear();
    std::size_t i = 0;
    while (i < pattern.size()) {
        const char c = pattern[i];
        // Doubled braces are taken before placeholders, so "{{0}}" becomes "{0}" and not the first
        // argument.
        if ((c == '{' || c == '}') && i + 1 < pattern.size() && pattern[i + 1] == c) {
            out.push_back(c);
            i += 2;
            continue;
        }
        if (c == '{') {
            int index = 0, width = 0;
            std::size_t end = readPlaceholder(pattern, i, index, width);
            if (end != std::string_view::npos && index >= 0 &&
                static_cast<std::size_t>(index) < args.size()) {
                const std::string& arg = args[static_cast<std::size_t>(index)];
                // Limited before std::abs, because the lowest int has no positive counterpart. For
                // "abc", a width of 5 puts 2 spaces in front and -5 puts them behind; a width of 2
                // adds none and cuts nothing. Lengths are counted in bytes.
                width = std::clamp(width, -kMaxPadding, kMaxPadding);
                const std::size_t pad = static_cast<std::size_t>(std::abs(width));
                const std::size_t fill = pad > arg.size() ? pad - arg.size() : 0;
                if (width > 0) out.append(fill, ' ');
                out += arg;
                if (width < 0) out.append(fill, ' ');
                i = end;
                continue;
            }
        }
        // For a placeholder that was not filled, only its opening brace is copied here; the scan
        // goes on with the next character, so the rest follows as ordinary text.
        out.push_back(c);
        ++i;
    }
}

}  // namespace smokestack
