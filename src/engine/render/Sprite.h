#pragma once

#include <memory>
#include <string>

#include "engine/Math.h"

namespace eng {

// An image of the game's art: an SVG file under the content folder, rasterised by the window
// backend at whatever size it is drawn (and cached per size). Headless runs never load pixels.
struct Sprite {
    std::string path;  // relative to the content folder, e.g. "art/ui/coin.svg"
    Vec2 size{1, 1};   // natural size (the SVG's width and height), for aspect ratios
    // Optional sub-rectangle of the image in [0,1] texture space (sprite sheets), y-up.
    Rect uv{0, 0, 1, 1};
};
using SpritePtr = std::shared_ptr<const Sprite>;

}  // namespace eng
