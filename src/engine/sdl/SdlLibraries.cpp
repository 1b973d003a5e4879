/*
 * Starts SDL and SDL_ttf for the first holder and shuts them down after the last one; a later
 * acquire starts both again.
 */
#include "engine/sdl/SdlLibraries.h"

#include <SDL_ttf.h>

#include "engine/Log.h"

namespace eng {

std::shared_ptr<SdlLibraries> SdlLibraries::acquire() {
    // Weak, so this static does not itself keep the libraries running.
    static std::weak_ptr<SdlLibraries> current;
    if (auto live = current.lock()) return live;
    std::shared_ptr<SdlLibraries> made(new SdlLibraries());
    current = made;
    return made;
}

SdlLibraries::SdlLibraries() {
    SDL_SetMainReady();
    if (SDL_Init(0) != 0) log::errorf("SDL could not start: {0}", SDL_GetError());
    ttfReady_ = TTF_Init() == 0;
    if (!ttfReady_) log::errorf("SDL_ttf could not start: {0}", TTF_GetError());
}

SdlLibraries::~SdlLibraries() {
    if (ttfReady_) TTF_Quit();
    SDL_Quit();
}

}  // namespace eng
