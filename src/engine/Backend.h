#pragma once

#include <filesystem>

namespace eng {

class Engine;

// The platform edge: window, input events and drawing. The headless backend does nothing.
class Backend {
public:
    virtual ~Backend() = default;
    virtual bool headless() const = 0;
    // Called once by the engine at the end of its construction: the backend sets the screen
    // size and installs its services (text metrics, audio).
    virtual void attach(Engine& /*engine*/) {}
    // Reads pending platform events (input, pause, resume, quit) into the engine.
    virtual void pollEvents(Engine& /*engine*/) {}
    virtual void render(Engine& /*engine*/) {}
    // Seconds of real time since the last frame when running on the wall clock.
    virtual double waitForNextFrame(Engine& engine);
    // Saves the next drawn frame as a PNG file. False when this backend draws nothing.
    virtual bool requestScreenshot(const std::filesystem::path& /*file*/) { return false; }
};

class HeadlessBackend : public Backend {
public:
    bool headless() const override { return true; }
};

}  // namespace eng
