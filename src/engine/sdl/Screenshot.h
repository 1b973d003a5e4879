#pragma once

#include <filesystem>
#include <string>

#include <SDL.h>

namespace eng {

// Saves what the renderer has drawn so far this frame (call before presenting it) as a PNG.
// False with `error` filled on failure.
bool saveScreenshot(SDL_Renderer* renderer, const std::filesystem::path& file,
                    std::string* error = nullptr);

}  // namespace eng
