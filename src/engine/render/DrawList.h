#pragma once

#include <string>
#include <variant>
#include <vector>

#include "engine/Math.h"
#include "engine/render/Sprite.h"

namespace eng {

// What a frame draws, in order, built during the render phase by the world renderer and the
// screen interface and carried out by the window backend. All positions are screen pixels,
// origin bottom-left, y up.
struct DrawQuad {
    const Sprite* sprite = nullptr;  // null: a solid colour
    Vec2 corners[4];                 // bottom-left, bottom-right, top-right, top-left
    // Texture coordinates at the bottom-left and top-right corners, y up, in the sprite's own
    // image: 0..1 covers its `uv` sub-rectangle (sprite sheets); beyond 1 the image repeats.
    Vec2 uvMin{0, 0};
    Vec2 uvMax{1, 1};
    Color color;                    // multiplies the texture (alpha included)
    Color bottomColor{0, 0, 0, 0};  // when its alpha > 0: the bottom edge uses it (a gradient)
    // When set: the size in pixels of the whole image this quad shows a part of. The pieces of
    // one sliced image share it, so they are cut from one raster and meet without seams.
    Vec2 rasterSize{0, 0};
};

enum class TextAlign { Left, Center, Right };
enum class TextVAlign { Top, Middle, Bottom };

struct DrawText {
    std::string text;
    bool rich =
        false;  // understands <sprite=N>, <sprite="name" index=N>, <color=#RRGGBB>...</color>
    float fontSize = 24;  // pixels
    Rect box;             // where the text goes
    TextAlign align = TextAlign::Center;
    TextVAlign valign = TextVAlign::Middle;
    bool wrap = false;
    Color color;
    // Vertical two-colour gradient over each line, from gradientTop at its top to
    // gradientBottom at its foot; these colours replace `color` (alpha included).
    bool gradient = false;
    Color gradientTop, gradientBottom;
    bool bold = false;
    float outline = 0;  // outline width in pixels (dark outline for readability)
};

// Restricts drawing to a screen rectangle until the matching pop (scroll views).
struct DrawClipPush {
    Rect rect;
};
struct DrawClipPop {};

using DrawCommand = std::variant<DrawQuad, DrawText, DrawClipPush, DrawClipPop>;

class DrawList {
public:
    void clear() { commands_.clear(); }
    void add(DrawCommand c) { commands_.push_back(std::move(c)); }
    const std::vector<DrawCommand>& commands() const { return commands_; }
    std::size_t size() const { return commands_.size(); }

private:
    std::vector<DrawCommand> commands_;
};

// Text size as the window will draw it. The window backend measures with the real font; the
// headless backend estimates from the font size, so layouts work without a window.
class TextMetrics {
public:
    virtual ~TextMetrics() = default;
    virtual Vec2 measure(const std::string& text, bool rich, float fontSize, float wrapWidth) const;
};

}  // namespace eng
