#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "engine/Format.h"

namespace eng::log {

enum class Level { Info, Error };

using Sink = std::function<void(Level, std::string_view)>;

// Writes one line at the given level to standard error, the log file (when opened) and every
// extra sink (tests capture lines this way).
void write(Level level, std::string_view line);

inline void info(std::string_view line) {
    write(Level::Info, line);
}
inline void error(std::string_view line) {
    write(Level::Error, line);
}
template <class... A>
void infof(std::string_view pattern, const A&... args) {
    write(Level::Info, eng::format(pattern, args...));
}
template <class... A>
void errorf(std::string_view pattern, const A&... args) {
    write(Level::Error, eng::format(pattern, args...));
}

// Opens (appends to) the log file; lines before this go to standard error only. Each line
// reaches the file as it is written (no buffer), so a kill loses none.
void openFile(const std::filesystem::path& file);
void closeFile();
// Information lines can be kept off standard error (errors always go there).
void setEchoInfo(bool echo);
bool echoInfo();
int addSink(Sink sink);
void removeSink(int id);

}  // namespace eng::log
