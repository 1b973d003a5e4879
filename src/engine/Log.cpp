#include "engine/Log.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>

namespace eng::log {

namespace {
struct State {
    std::ofstream file;
    bool echoInfo = false;
    bool debugLines = std::getenv("SMOKESTACK_LOG_DEBUG") != nullptr;
    std::map<int, Sink> sinks;
    int nextSink = 1;
};
State& state() {
    static State s;
    return s;
}
const char* tagOf(Level level) {
    switch (level) {
        case Level::Debug:
            return "[debug] ";
        case Level::Info:
            return "[info] ";
        case Level::Warning:
            return "[warning] ";
        case Level::Error:
            return "[error] ";
    }
    return "[info] ";
}
}  // namespace

void write(Level level, std::string_view line) {
    State& s = state();
    const char* tag = tagOf(level);
    const bool shown = level != Level::Debug || s.debugLines;
    // Warnings and errors always reach standard error.
    if (shown && (level >= Level::Warning || s.echoInfo)) {
        std::fprintf(stderr, "%s%.*s\n", tag, static_cast<int>(line.size()), line.data());
    }
    if (shown && s.file.is_open()) {
        s.file << tag << line << '\n';
        if (level == Level::Error) s.file.flush();
    }
    // A sink may remove itself while running; iterate over a copy of the ids.
    if (!s.sinks.empty()) {
        auto copy = s.sinks;
        for (auto& [id, sink] : copy)
            sink(level, line);
    }
}

void openFile(const std::filesystem::path& file) {
    State& s = state();
    if (s.file.is_open()) s.file.close();
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    s.file.open(file, std::ios::app);
}

void closeFile() {
    state().file.close();
}
void setEchoInfo(bool echo) {
    state().echoInfo = echo;
}
bool echoInfo() {
    return state().echoInfo;
}
void setDebugLines(bool on) {
    state().debugLines = on;
}

int addSink(Sink sink) {
    State& s = state();
    int id = s.nextSink++;
    s.sinks[id] = std::move(sink);
    return id;
}

void removeSink(int id) {
    state().sinks.erase(id);
}

}  // namespace eng::log
