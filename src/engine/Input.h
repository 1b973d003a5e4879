#pragma once

#include <vector>

#include "engine/Math.h"

namespace eng {

// The one pointer (mouse or primary finger), in screen pixels with y up from the bottom-left.
// The backend feeds platform events; tests feed it directly.
class Input {
public:
    Vec2 position() const { return position_; }
    bool held() const { return held_; }
    bool pressedThisFrame() const { return pressed_; }
    bool releasedThisFrame() const { return released_; }
    float wheel() const { return wheel_; }  // scroll amount this frame (positive: up)

    // Feeding (backend or tests). Events between frames are kept until the next frame uses them.
    void moveTo(Vec2 p) { position_ = p; }
    void press(Vec2 p) {
        position_ = p;
        held_ = true;
        pressedPending_ = true;
    }
    void release(Vec2 p) {
        position_ = p;
        held_ = false;
        releasedPending_ = true;
    }
    void scroll(float amount) { wheelPending_ += amount; }

    // Engine side: the events fed since the last frame become this frame's.
    void beginFrame() {
        pressed_ = pressedPending_;
        released_ = releasedPending_;
        wheel_ = wheelPending_;
        pressedPending_ = releasedPending_ = false;
        wheelPending_ = 0;
    }

private:
    Vec2 position_{};
    bool held_ = false;
    bool pressed_ = false, released_ = false;
    bool pressedPending_ = false, releasedPending_ = false;
    float wheel_ = 0, wheelPending_ = 0;
};

}  // namespace eng
