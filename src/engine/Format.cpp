/*
 * Expands a pattern in one pass from left to right, calling for each placeholder the type-erased
 * appender stored at the same index as its argument. Inserted text is not scanned again, so braces
 * inside an argument stay as they are.
 */
#include "engine/Format.h"

namespace eng::detail {

std::string formatErased(std::string_view pattern, const Appender* appenders,
                         const void* const* args, std::size_t count) {
    std::string out;
    out.reserve(pattern.size() + 16 * count);
    std::size_t next = 0;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        char c = pattern[i];
        // Doubled braces are tested before placeholders, so "{{0}}" gives "{0}" rather than an
        // argument.
        if (c == '{' && i + 1 < pattern.size() && pattern[i + 1] == '{') {
            out.push_back('{');
            ++i;
            continue;
        }
        if (c == '}' && i + 1 < pattern.size() && pattern[i + 1] == '}') {
            out.push_back('}');
            ++i;
            continue;
        }
        if (c == '{') {
            std::size_t close = pattern.find('}', i);
            if (close != std::string_view::npos) {
                std::string_view inside = pattern.substr(i + 1, close - i - 1);
                // Only an empty placeholder advances the counter, so in "{0} {}" both take
                // argument 0.
                std::size_t index = next;
                bool ok = true;
                if (!inside.empty()) {
                    index = 0;
                    for (char d : inside) {
                        if (d < '0' || d > '9') {
                            ok = false;
                            break;
                        }
                        index = index * 10 + static_cast<std::size_t>(d - '0');
                    }
                } else {
                    ++next;
                }
                if (ok && index < count) {
                    appenders[index](out, args[index]);
                    i = close;
                    continue;
                }
            }
        }
        // Reached by plain characters and by the opening brace of a rejected placeholder, whose
        // remaining characters then follow one by one.
        out.push_back(c);
    }
    return out;
}

}  // namespace eng::detail
