#pragma once

#include <string>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace eng {
class Scene;
}

namespace smokestack {
class Popup;
}

namespace smokestack::scene {

// Small helpers that build the screen interface in code: elements placed by anchors inside
// their parent, in canvas units of the 1080 x 1920 reference screen.
struct Anchor {
    eng::Vec2 min{0.5f, 0.5f};
    eng::Vec2 max{0.5f, 0.5f};
    eng::Vec2 pivot{0.5f, 0.5f};

    static Anchor topLeft() { return {{0, 1}, {0, 1}, {0, 1}}; }
    static Anchor topRight() { return {{1, 1}, {1, 1}, {1, 1}}; }
    static Anchor top() { return {{0.5f, 1}, {0.5f, 1}, {0.5f, 1}}; }
    static Anchor bottom() { return {{0.5f, 0}, {0.5f, 0}, {0.5f, 0}}; }
    static Anchor center() { return {}; }
    static Anchor left() { return {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}}; }
    static Anchor right() { return {{1, 0.5f}, {1, 0.5f}, {1, 0.5f}}; }
    static Anchor stretch() { return {{0, 0}, {1, 1}, {0.5f, 0.5f}}; }
};

eng::RectTransform& element(eng::GameObject& parent, const std::string& name, Anchor anchor,
                            eng::Vec2 position, eng::Vec2 size);
eng::Image& image(eng::GameObject& parent, const std::string& name, const std::string& sprite,
                  Anchor anchor, eng::Vec2 position, eng::Vec2 size);
eng::Label& label(eng::GameObject& parent, const std::string& name, const std::string& text,
                  float fontSize, Anchor anchor, eng::Vec2 position, eng::Vec2 size);
// A button with a background sprite and an optional icon and caption.
eng::Button& button(eng::GameObject& parent, const std::string& name, const std::string& background,
                    Anchor anchor, eng::Vec2 position, eng::Vec2 size);

// An element filling its parent.
eng::RectTransform& stretched(eng::GameObject& parent, const std::string& name);
// A screen-overlay canvas on the 1080 x 1920 reference screen, drawn in `order`.
eng::GameObject& overlayCanvas(eng::Scene& scene, const std::string& name, int order);
// A label in the ink colour without an outline, centred at `at`.
eng::Label& inkLabel(eng::GameObject& parent, const std::string& name, const std::string& text,
                     float size, eng::Vec2 at, eng::Vec2 box);

// A dialog: a dimming mask over the screen and a panel with a title and a close button, under
// `name`/Container/Panel; it starts closed.
struct Dialog {
    eng::GameObject* root = nullptr;
    eng::GameObject* panel = nullptr;
    Popup* popup = nullptr;
};
Dialog dialog(eng::GameObject& canvas, const std::string& name, const std::string& title,
              eng::Vec2 size);

// The palette of the screen interface.
namespace palette {
inline const eng::Color kInk = eng::Color::fromBytes(0x2A, 0x23, 0x42);
inline const eng::Color kWhite = eng::Color::fromBytes(0xFF, 0xFF, 0xFF);
inline const eng::Color kCream = eng::Color::fromBytes(0xFF, 0xF6, 0xE0);
inline const eng::Color kGold = eng::Color::fromBytes(0xFF, 0xC8, 0x3D);
inline const eng::Color kMask = eng::Color::fromBytes(0x1B, 0x16, 0x2E, 0xB0);
}  // namespace palette

}  // namespace smokestack::scene
