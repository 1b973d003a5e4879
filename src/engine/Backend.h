#pragma once

namespace eng {

class Engine;

// The platform edge: window, input events and drawing. The headless backend does nothing.
class Backend {
public:
    virtual ~Backend() = default;
    virtual bool headless() const = 0;
    // Reads pending platform events (input, pause, resume, quit) into the engine.
    virtual void pollEvents(Engine& /*engine*/) {}
    virtual void render(Engine& /*engine*/) {}
    // Seconds of real time since the last frame when running on the wall clock.
    virtual double waitForNextFrame(Engine& engine);
};

class HeadlessBackend : public Backend {
public:
    bool headless() const override { return true; }
};

}  // namespace eng
