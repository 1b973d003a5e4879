#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "engine/Format.h"

namespace eng::log {

// Debug lines tell what a platform service would do where it has no device (a vibration);
// they reach the sinks always, standard error and the log file only when debug lines are on.
enum class Level { Debug, Info, Warning, Error };

using Sink = std::function<void(Level, std::string_view)>;

// Writes one line at the given level to the log file (when opened), every extra sink (tests
// capture lines this way) and standard error: warnings and errors always, information lines
// only when echoed (setEchoInfo, the --verbose option).
void write(Level level, std::string_view line);

inline void info(std::string_view line) {
    write(Level::Info, line);
}
inline void warning(std::string_view line) {
    write(Level::Warning, line);
}
inline void error(std::string_view line) {
    write(Level::Error, line);
}
inline void debug(std::string_view line) {
    write(Level::Debug, line);
}
template <class... A>
void infof(std::string_view pattern, const A&... args) {
    write(Level::Info, eng::format(pattern, args...));
}
template <class... A>
void warningf(std::string_view pattern, const A&... args) {
    write(Level::Warning, eng::format(pattern, args...));
}
template <class... A>
void debugf(std::string_view pattern, const A&... args) {
    write(Level::Debug, eng::format(pattern, args...));
}
template <class... A>
void errorf(std::string_view pattern, const A&... args) {
    write(Level::Error, eng::format(pattern, args...));
}

// Opens (appends to) the log file; lines before this go to standard error only. Each line
// reaches the file as it is written (no buffer), so a kill loses none. The file is capped: a
// line that would take it past maxBytes first turns it into "<file>.1" (replacing the older
// one) and starts a new file.
inline constexpr std::uint64_t kMaxFileBytes = 2 * 1024 * 1024;
void openFile(const std::filesystem::path& file, std::uint64_t maxBytes = kMaxFileBytes);
void closeFile();
// Whether information lines also go to standard error (off unless set; warnings and errors
// always go there).
void setEchoInfo(bool echo);
bool echoInfo();
// Debug lines on standard error and in the log file; off unless $SMOKESTACK_LOG_DEBUG is set.
void setDebugLines(bool on);
int addSink(Sink sink);
void removeSink(int id);

}  // namespace eng::log
