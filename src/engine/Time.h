#pragma once

namespace eng {

// Frame clocks. Scaled time follows the global time scale (0 freezes it); unscaled and real
// time do not. The engine advances the clocks once per frame; tests drive them with chosen
// frame durations.
class Time {
public:
    // Longest frame the game clocks accept; a longer gap (a stall, a debugger) is cut to this.
    static constexpr double kMaxDeltaTime = 1.0 / 3.0;
    static constexpr float kDefaultFixedDeltaTime = 0.02f;

    float time() const { return static_cast<float>(time_); }
    double timeAsDouble() const { return time_; }
    float deltaTime() const { return deltaTime_; }
    float unscaledTime() const { return static_cast<float>(unscaledTime_); }
    float unscaledDeltaTime() const { return unscaledDeltaTime_; }
    double realtimeSinceStartup() const { return realtime_; }
    float timeSinceLevelLoad() const { return static_cast<float>(time_ - levelLoadTime_); }
    int frameCount() const { return frameCount_; }

    float timeScale() const { return timeScale_; }
    void setTimeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }
    // Physics step in scaled seconds.
    float fixedDeltaTime() const { return fixedDeltaTime_; }
    void setFixedDeltaTime(float step) { fixedDeltaTime_ = step > 1e-5f ? step : 1e-5f; }
    int targetFrameRate() const { return targetFrameRate_; }
    void setTargetFrameRate(int fps) { targetFrameRate_ = fps; }

    // Engine side: start a new frame that lasted `realSeconds` of real time.
    void beginFrame(double realSeconds) {
        if (realSeconds < 0) realSeconds = 0;
        realtime_ += realSeconds;
        double dt = realSeconds > kMaxDeltaTime ? kMaxDeltaTime : realSeconds;
        unscaledDeltaTime_ = static_cast<float>(dt);
        unscaledTime_ += dt;
        deltaTime_ = static_cast<float>(dt * timeScale_);
        time_ += dt * timeScale_;
        ++frameCount_;
    }
    void markLevelLoaded() { levelLoadTime_ = time_; }

private:
    double time_ = 0;
    double unscaledTime_ = 0;
    double realtime_ = 0;
    double levelLoadTime_ = 0;
    float deltaTime_ = 0;
    float unscaledDeltaTime_ = 0;
    float timeScale_ = 1;
    float fixedDeltaTime_ = kDefaultFixedDeltaTime;
    int frameCount_ = 0;
    int targetFrameRate_ = -1;
};

}  // namespace eng
