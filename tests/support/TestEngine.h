#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Log.h"

namespace testing_support {

// An engine for one test: a manual UTC clock, preferences in memory (or in a scratch folder),
// and helpers to step frames.
class TestEngine {
public:
    explicit TestEngine(std::filesystem::path dataDir = {}, std::int32_t seed = 1);

    eng::Engine& engine() { return *engine_; }
    eng::Scene& scene() { return engine_->scene(); }
    eng::Time& time() { return engine_->time(); }
    eng::ManualUtcClock& clock() { return *clock_; }

    void frame(double dt = 1.0 / 60.0) { engine_->step(dt); }
    void frames(int n, double dt = 1.0 / 60.0) {
        for (int i = 0; i < n; ++i)
            engine_->step(dt);
    }

private:
    eng::ManualUtcClock* clock_ = nullptr;
    std::unique_ptr<eng::Engine> engine_;
};

// Collects log lines while alive.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    const std::vector<std::string>& lines() const { return lines_; }
    std::vector<std::string> errors() const;
    bool contains(const std::string& fragment) const;

private:
    int sink_;
    std::vector<std::string> lines_;
    std::vector<bool> isError_;
};

// A folder under the system temp folder, removed when the object goes away.
class ScratchDir {
public:
    ScratchDir();
    ~ScratchDir();
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// The bad copies of `file` in its folder ("<file>.<time>.bad", "<file>.<time>-2.bad", ...),
// full paths sorted by name.
std::vector<std::filesystem::path> badCopiesOf(const std::filesystem::path& file);

}  // namespace testing_support
