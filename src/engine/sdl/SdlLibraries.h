#pragma once

#include <memory>

#include <SDL.h>

namespace eng {

// Keeps SDL and SDL_ttf initialised while any holder lives (the window, the audio device,
// off-screen drawing in tests). Subsystems (video, audio) are started by their users.
class SdlLibraries {
public:
    static std::shared_ptr<SdlLibraries> acquire();
    ~SdlLibraries();
    SdlLibraries(const SdlLibraries&) = delete;
    SdlLibraries& operator=(const SdlLibraries&) = delete;

    bool fontsReady() const { return ttfReady_; }

private:
    SdlLibraries();
    bool ttfReady_ = false;
};

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

struct TextureDeleter {
    void operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }
};
using TexturePtr = std::unique_ptr<SDL_Texture, TextureDeleter>;

}  // namespace eng
