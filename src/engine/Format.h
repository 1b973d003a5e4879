#pragma once

#include <charconv>
#include <concepts>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>

namespace eng {

// Text of a value the way log lines and composed texts show it. Doubles use the shortest text
// that reads back to the same number.
inline void appendText(std::string& out, std::string_view v) {
    out.append(v);
}
inline void appendText(std::string& out, const std::string& v) {
    out.append(v);
}
inline void appendText(std::string& out, const char* v) {
    out.append(v ? v : "");
}
inline void appendText(std::string& out, char v) {
    out.push_back(v);
}
inline void appendText(std::string& out, bool v) {
    out.append(v ? "True" : "False");
}
template <std::integral T>
requires(!std::same_as<T, bool> && !std::same_as<T, char>) void appendText(std::string& out, T v) {
    char buf[32];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    out.append(buf, r.ptr);
}
template <std::floating_point T>
void appendText(std::string& out, T v) {
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    out.append(buf, r.ptr);
}

template <class T>
std::string toText(const T& v) {
    std::string s;
    appendText(s, v);
    return s;
}

namespace detail {
using Appender = void (*)(std::string&, const void*);
template <class T>
void appendErased(std::string& out, const void* p) {
    appendText(out, *static_cast<const T*>(p));
}
std::string formatErased(std::string_view pattern, const Appender* appenders,
                         const void* const* args, std::size_t count);
// Character arrays (string literals) travel as views; everything else by reference.
template <class T>
decltype(auto) normalizeArg(const T& v) {
    if constexpr (std::is_array_v<T>)
        return std::string_view(v);
    else
        return (v);
}
}  // namespace detail

// Composes a text from a pattern with numbered placeholders "{0}", "{1}"... or sequential "{}".
// "{{" and "}}" stand for single braces; a placeholder without an argument is kept as written.
template <class... A>
std::string format(std::string_view pattern, const A&... args) {
    if constexpr (sizeof...(A) == 0) {
        return detail::formatErased(pattern, nullptr, nullptr, 0);
    } else {
        std::tuple<decltype(detail::normalizeArg(args))...> held{detail::normalizeArg(args)...};
        return std::apply(
            [&](const auto&... v) {
                const detail::Appender appenders[] = {
                    &detail::appendErased<std::remove_cvref_t<decltype(v)>>...};
                const void* ptrs[] = {static_cast<const void*>(&v)...};
                return detail::formatErased(pattern, appenders, ptrs, sizeof...(A));
            },
            held);
    }
}

}  // namespace eng
