#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/Log.h"

// What every fuzz target shares: the input as text, a quiet log, and a way to report a broken
// promise (an abort the fuzzer records as a crash with its input).
namespace fuzz_support {

inline std::string text(const std::uint8_t* data, std::size_t size) {
    return std::string(reinterpret_cast<const char*>(data), size);
}

// Keeps the log off the console (the readers log every fault they meet).
inline void quietLog() {
    static bool done = false;
    if (done) return;
    done = true;
    eng::log::setEchoInfo(false);
    eng::log::addSink([](eng::log::Level, std::string_view) {});
}

inline void require(bool promise) {
    if (!promise) std::abort();
}

}  // namespace fuzz_support
