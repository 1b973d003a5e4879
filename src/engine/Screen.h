#pragma once

#include "engine/Math.h"

namespace eng {

// The drawable area in pixels and its safe part (the whole window on desktop).
struct Screen {
    int width = 540;
    int height = 960;
    Rect safeArea{0, 0, 540, 960};
    float dpiScale = 1;  // pixels per logical pixel (high-DPI windows)
};

}  // namespace eng
