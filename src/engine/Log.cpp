#include "engine/Log.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <system_error>

namespace eng::log {

namespace {
struct State {
    // Every line goes to the file in one write call, unbuffered: a killed or crashed game
    // loses no line it wrote.
    int fd = -1;
    std::filesystem::path file;
    std::uint64_t bytes = 0;  // in the file so far
    std::uint64_t maxBytes = kMaxFileBytes;
    std::string line;  // reused buffer for the line being written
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

int openForAppend(const std::filesystem::path& file) {
    return ::open(file.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0666);
}

// Past its cap the file becomes "<file>.1" (replacing the older one) and a new one starts.
void rotateIfFull(State& s, std::size_t lineBytes) {
    if (s.bytes == 0 || s.bytes + lineBytes <= s.maxBytes) return;
    ::close(s.fd);
    std::error_code ec;
    std::filesystem::rename(s.file, s.file.string() + ".1", ec);
    if (ec) std::filesystem::remove(s.file, ec);
    s.fd = openForAppend(s.file);
    s.bytes = 0;
}

void writeToFile(State& s, std::string_view tag, std::string_view text) {
    s.line.assign(tag);
    s.line.append(text);
    s.line.push_back('\n');
    rotateIfFull(s, s.line.size());
    if (s.fd < 0) return;
    s.bytes += s.line.size();
    const char* data = s.line.data();
    std::size_t left = s.line.size();
    while (left > 0) {
        ssize_t n = ::write(s.fd, data, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return;  // a full disk: the line is lost, the game goes on
        }
        data += n;
        left -= static_cast<std::size_t>(n);
    }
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
    if (shown && s.fd >= 0) writeToFile(s, tag, line);
    // A sink may remove itself while running; iterate over a copy of the ids.
    if (!s.sinks.empty()) {
        auto copy = s.sinks;
        for (auto& [id, sink] : copy)
            sink(level, line);
    }
}

void openFile(const std::filesystem::path& file, std::uint64_t maxBytes) {
    closeFile();
    State& s = state();
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    s.fd = openForAppend(file);
    s.file = file;
    s.maxBytes = maxBytes;
    const auto size = std::filesystem::file_size(file, ec);
    s.bytes = ec ? 0 : size;
}

void closeFile() {
    State& s = state();
    if (s.fd >= 0) ::close(s.fd);
    s.fd = -1;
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
