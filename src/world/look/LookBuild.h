#pragma once

#include <memory>
#include <string>

#include "engine/GameObject.h"
#include "engine/Math.h"

namespace eng {
class Button;
class Image;
class Label;
class RectTransform;
class SpriteRenderer;
}  // namespace eng

namespace smokestack {

class CountdownBar;

namespace content {
class Content;
}

class Factory;
class Floor;
class IEffect;
class IValue;
class IValueValueTextView;

// Small helpers that build the factory world's pictures and its world-space controls in code.
// World pieces are in world units; world-space canvases measure CANVAS_UNIT world units per
// canvas unit, so a canvas unit is one pixel of the art (100 pixels per world unit).
namespace look {

inline constexpr float CANVAS_UNIT = 0.01f;

// The palette of the world's art.
namespace colors {
inline const eng::Color kOutline = eng::Color::fromBytes(0x2A, 0x23, 0x42);
inline const eng::Color kWhite = eng::Color::fromBytes(0xFB, 0xFA, 0xFF);
inline const eng::Color kCream = eng::Color::fromBytes(0xFF, 0xF4, 0xDC);
inline const eng::Color kGold = eng::Color::fromBytes(0xFF, 0xC2, 0x33);
inline const eng::Color kLemon = eng::Color::fromBytes(0xFF, 0xE6, 0x6D);
inline const eng::Color kGreen = eng::Color::fromBytes(0x4C, 0xC2, 0x6E);
inline const eng::Color kMint = eng::Color::fromBytes(0x7B, 0xE8, 0xC4);
inline const eng::Color kRed = eng::Color::fromBytes(0xF2, 0x54, 0x5B);
inline const eng::Color kSky = eng::Color::fromBytes(0x8E, 0xD1, 0xF5);
inline const eng::Color kPill = eng::Color::fromBytes(0x2A, 0x23, 0x42, 0xB8);
}  // namespace colors

// A plain child object at a local position.
eng::GameObject& node(eng::GameObject& parent, const std::string& name, eng::Vec3 at = {});
// A picture of `size` world units; its pivot (fractions of the picture) sits at `at`.
eng::SpriteRenderer& sprite(eng::GameObject& parent, const std::string& name,
                            const std::string& path, eng::Vec2 size, eng::Vec3 at,
                            eng::Vec2 pivot = {0.5f, 0.5f}, int order = 0);
// The same picture on an object that exists.
eng::SpriteRenderer& spriteOn(eng::GameObject& object, const std::string& path, eng::Vec2 size,
                              eng::Vec2 pivot = {0.5f, 0.5f}, int order = 0);

// Makes `object` a world-space canvas of `size` canvas units centred on the object.
eng::RectTransform& worldCanvasOn(eng::GameObject& object, eng::Vec2 size);
// A new world-space canvas under `parent`, centred at `at` (world units, local to the parent).
eng::RectTransform& worldCanvas(eng::GameObject& parent, const std::string& name, eng::Vec3 at,
                                eng::Vec2 size);

// Elements of a canvas, in canvas units, centred at `at` from the parent's centre.
eng::RectTransform& element(eng::GameObject& parent, const std::string& name, eng::Vec2 at,
                            eng::Vec2 size);
eng::Image& image(eng::GameObject& parent, const std::string& name, const std::string& path,
                  eng::Vec2 at, eng::Vec2 size);
eng::Label& label(eng::GameObject& parent, const std::string& name, const std::string& text,
                  float fontSize, eng::Vec2 at, eng::Vec2 size);
// A button with a background picture (empty: an invisible touch area).
eng::Button& button(eng::GameObject& parent, const std::string& name, const std::string& path,
                    eng::Vec2 at, eng::Vec2 size);

// Reads the effect asset `name` again with "ThisFactory" and "ThisFloor" standing for the
// given factory and floor (either may be null). Null, with a logged error, when it is missing
// or not an effect.
std::shared_ptr<IEffect> readEffect(content::Content* content, const std::string& name,
                                    Factory* factory, Floor* floor = nullptr);

// A label that shows a value in a number format (`format` is a NumberFormat), refreshed ten
// times a second in focus.
IValueValueTextView& valueText(eng::GameObject& parent, const std::string& name,
                               std::shared_ptr<IValue> value, int format, float fontSize,
                               eng::Vec2 at, eng::Vec2 size, const std::string& prefix = "",
                               const std::string& suffix = "");

// A bar on a dark track that fills as a countdown runs out (`total`: the whole wait, may be
// null or read 0 when unknown).
CountdownBar& countdownBar(eng::GameObject& parent, std::shared_ptr<IValue> remaining,
                           std::shared_ptr<IValue> total, eng::Vec2 at, eng::Vec2 size);

// Shows or hides an object when its state differs.
void setActive(eng::GameObject* object, bool active);

// Puts a guidance finger under the control it points at, at `tip` (local to the control): the
// tutorial's hand points there and its spotlight finds the control as the finger's parent.
void attachFinger(const eng::Ref<eng::GameObject>& finger, eng::GameObject& control,
                  eng::Vec3 tip = {});

}  // namespace look
}  // namespace smokestack
