#pragma once

#include "engine/render/DrawList.h"

namespace eng {

class Engine;

// Draws every screen interface into the frame's draw list: world canvases first (far to near,
// projected through the main camera), then overlay canvases by sortingOrder, the highest on top.
// Within a canvas elements are drawn in hierarchy order (a parent, then its children in sibling
// order), with the canvas groups' alpha applied and clipping rectangles around masked children.
// Elements fully outside the screen or their clip, or fully transparent, add nothing.
class UiRenderer {
public:
    // Subscribes to the engine's render phase (once per engine).
    static void install(Engine& engine);
    // Runs the layout pass and appends the commands to `out` (what the render phase does).
    static void build(Engine& engine, DrawList& out);
};

}  // namespace eng
