/*
 * Copies the renderer's current pixels into a 32-bit surface, makes them opaque and writes them as
 * a PNG, handing the failing step's message to the optional error string.
 */
#include "engine/sdl/Screenshot.h"

#include <SDL_image.h>

#include "engine/sdl/SdlLibraries.h"

namespace eng {

bool saveScreenshot(SDL_Renderer* renderer, const std::filesystem::path& file, std::string* error) {
    auto fail = [&](const std::string& why) {
        if (error) *error = why;
        return false;
    };
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer, &w, &h) != 0 || w <= 0 || h <= 0)
        return fail(SDL_GetError());
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!surface) return fail(SDL_GetError());
    if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, surface->pixels,
                             surface->pitch) != 0)
        return fail(SDL_GetError());
    // The window has no transparency: store the picture opaque.
    auto* pixels = static_cast<Uint32*>(surface->pixels);
    // The pitch is in bytes and may exceed the visible row, so it is divided by 4 to step in
    // pixels.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            pixels[y * (surface->pitch / 4) + x] |= 0xFF000000u;
    std::error_code ec;
    // A failure here is not reported by itself; the save below then fails and reports.
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    if (IMG_SavePNG(surface.get(), file.string().c_str()) != 0) return fail(IMG_GetError());
    return true;
}

}  // namespace eng
