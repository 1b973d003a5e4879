#pragma once

#include <string>
#include <string_view>

#include "engine/sdl/SdlLibraries.h"

namespace eng {

// Draws an SVG document into a new surface of width x height pixels (32-bit with alpha). A
// size of another shape than the document's stretches it. Null with `error` filled when the
// document cannot be read.
SurfacePtr rasterizeSvg(std::string_view svg, int width, int height, std::string& error);

// The document as the SVG renderer reads it right: gradient coordinates given as plain
// fractions of the shape's box (x2="1") become percentages, which is what the renderer
// understands; with width and height > 0 the root element is set to that size, stretched.
std::string prepareSvg(std::string_view svg, int width = 0, int height = 0);

// True when some pixel of the surface is not fully transparent.
bool hasVisiblePixels(SDL_Surface* surface);

}  // namespace eng
