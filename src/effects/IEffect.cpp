/*
 * Supplies the default diagnostic text of an effect: ToString takes the object's dynamic type, and
 * shortClassName turns it into a readable name without qualifiers.
 */
#include "effects/IEffect.h"

#include <cxxabi.h>

#include <cstdlib>
#include <string_view>
#include <typeinfo>

namespace smokestack {

namespace {

// "smokestack::Cost" -> "Cost", "(anonymous namespace)::Probe<int>" -> "Probe<int>".
std::string shortClassName(const std::type_info& type) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    // When demangling fails, the raw type name is used. The text is copied, so the buffer can be
    // freed straight after; free accepts null.
    std::string full = status == 0 && demangled ? demangled : type.name();
    std::free(demangled);

    // This goes first because the marker contains a space: the loop below would otherwise turn
    // "(anonymous namespace)::Probe" into "(anonymous Probe".
    constexpr std::string_view anonymous = "(anonymous namespace)::";
    for (auto at = full.find(anonymous); at != std::string::npos; at = full.find(anonymous))
        full.erase(at, anonymous.size());

    // Drop every qualifier: a word followed by "::".
    std::string out;
    // Holds the identifier being read; a colon discards it and a separator commits it, so
    // "a::B<c::D>" becomes "B<D>".
    std::string word;
    for (char c : full) {
        if (c == ':') {
            word.clear();
            continue;
        }
        if (c == '<' || c == '>' || c == ',' || c == ' ' || c == '*' || c == '&') {
            out += word;
            out.push_back(c);
            word.clear();
            continue;
        }
        word.push_back(c);
    }
    return out + word;
}

}  // namespace

std::string IEffect::ToString() {
    return shortClassName(typeid(*this));
}

}  // namespace smokestack
