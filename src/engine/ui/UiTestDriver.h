#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/Math.h"

namespace eng {

class Engine;
class GameObject;

// Drives the game through the real pointer routing, for tests and scripted sessions: objects are
// named by their path ("Canvas/HUD/SettingsButton"), the pointer is fed to the engine's input and
// frames are run, so presses reach receivers exactly as a player's would. Installs the engine's
// event system when it has none.
class UiTestDriver {
public:
    explicit UiTestDriver(Engine& engine, double frameSeconds = 1.0 / 60.0);

    // Press over the object's centre, one frame, release there, one frame. False (with
    // lastError) when the object is missing, inactive or off screen. When another element lies
    // over the centre the press still happens; lastError then names what was hit.
    bool click(std::string_view path);
    bool clickAt(Vec2 screen);
    // Press, move in `steps` frames to the end point, release, one more frame.
    bool drag(Vec2 from, Vec2 to, int steps = 8);
    bool drag(std::string_view fromPath, Vec2 delta, int steps = 8);
    bool dragTo(std::string_view fromPath, std::string_view toPath, int steps = 8);
    // Mouse wheel at a point (positive: up), one frame.
    void scroll(Vec2 at, float amount);
    void frames(int n);

    // Active in the hierarchy; for a screen interface element also on screen (not clipped away,
    // not scaled to nothing) and not fully transparent.
    bool isVisible(std::string_view path) const;
    // Text of the label on the object, or of the first active label below it.
    std::optional<std::string> labelText(std::string_view path) const;
    // Where the object is on screen: a UI element's centre, a collider's centre, or the
    // projection of the object's position.
    std::optional<Vec2> screenCenter(std::string_view path) const;
    // What the pointer would hit at a point (after a layout pass).
    GameObject* hitAt(Vec2 screen) const;

    GameObject* find(std::string_view path) const;
    static std::string pathOf(const GameObject& object);
    const std::string& lastError() const { return lastError_; }

private:
    std::optional<Vec2> centerOf(const GameObject& object) const;
    bool onScreen(Vec2 p) const;
    void layout() const;

    Engine& engine_;
    double frameSeconds_;
    std::string lastError_;
};

}  // namespace eng
