/*
 * Builds the engine a test runs on and the helpers around it: a capture of log lines, a scratch
 * folder and a search for bad copies of a file. The capture and the folder tie their cleanup to
 * their lifetime, so a test that ends early still leaves no sink or folder behind.
 */
#include "support/TestEngine.h"

#include <unistd.h>
#include <algorithm>
#include <atomic>
#include <random>

namespace testing_support {

TestEngine::TestEngine(std::filesystem::path dataDir, std::int32_t seed) {
    auto clock = std::make_unique<eng::ManualUtcClock>();
    // Taken before the clock moves into the configuration; the engine owns it from then on, so
    // this pointer is valid as long as the engine.
    clock_ = clock.get();
    eng::EngineConfig config;
    config.dataDir = std::move(dataDir);
    config.clock = std::move(clock);
    config.seed = seed;
    config.writeLogFile = false;
    engine_ = std::make_unique<eng::Engine>(std::move(config));
}

LogCapture::LogCapture() {
    sink_ = eng::log::addSink([this](eng::log::Level level, std::string_view line) {
        // Both lists grow together, so one index gives a line and its error mark.
        lines_.emplace_back(line);
        isError_.push_back(level == eng::log::Level::Error);
    });
}

LogCapture::~LogCapture() {
    // The sink holds a pointer to this object and must go before it does.
    eng::log::removeSink(sink_);
}

std::vector<std::string> LogCapture::errors() const {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < lines_.size(); ++i)
        if (isError_[i]) out.push_back(lines_[i]);
    return out;
}

bool LogCapture::contains(const std::string& fragment) const {
    for (const auto& l : lines_)
        if (l.find(fragment) != std::string::npos) return true;
    return false;
}

ScratchDir::ScratchDir() {
    static std::atomic<int> counter{0};
    std::random_device rd;
    // Process id, counter and random number together keep parallel runs and several folders in one
    // test apart.
    path_ = std::filesystem::temp_directory_path() /
            ("smokestack-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++) +
             "-" + std::to_string(rd()));
    std::filesystem::create_directories(path_);
}

ScratchDir::~ScratchDir() {
    std::error_code ec;
    // The error code form does not throw when removal fails, which in a destructor would end the
    // program.
    std::filesystem::remove_all(path_, ec);
}

std::vector<std::filesystem::path> badCopiesOf(const std::filesystem::path& file) {
    std::vector<std::filesystem::path> out;
    std::error_code ec;
    const std::string prefix = file.filename().string() + ".";
    for (const auto& e : std::filesystem::directory_iterator(file.parent_path(), ec)) {
        const std::string name = e.path().filename().string();
        // At least one character must stand between prefix and ending: "a.json.5.bad" matches,
        // "a.json.bad" does not.
        if (name.size() > prefix.size() + 4 && name.compare(0, prefix.size(), prefix) == 0 &&
            name.compare(name.size() - 4, 4, ".bad") == 0)
            out.push_back(e.path());
    }
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace testing_support
