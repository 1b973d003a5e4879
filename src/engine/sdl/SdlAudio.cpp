#include "engine/sdl/SdlAudio.h"

#include <cstdlib>
#include <system_error>

#include "engine/Log.h"

namespace eng {

namespace {

// False when this machine plainly has no way to make sound (no sound card, no sound server),
// as in containers and on build machines: trying would only fill the log with the sound
// libraries' complaints.
bool soundMayWork() {
    if (std::getenv("SDL_AUDIODRIVER")) return true;
    std::error_code ec;
    if (std::filesystem::exists("/dev/snd", ec)) return true;
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR")) {
        std::filesystem::path dir(runtime);
        for (const char* server : {"pulse/native", "pipewire-0"})
            if (std::filesystem::exists(dir / server, ec)) return true;
    }
    return std::getenv("PULSE_SERVER") != nullptr;
}

}  // namespace

SdlAudio::SdlAudio(std::filesystem::path contentDir)
    : libs_(SdlLibraries::acquire()), contentDir_(std::move(contentDir)) {
    if (!soundMayWork()) {
        log::info("No sound device on this machine; music stays silent");
        return;
    }
    subsystem_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (subsystem_) open_ = Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 2048) == 0;
    if (!open_) log::infof("No sound device ({0}); music stays silent", SDL_GetError());
}

SdlAudio::~SdlAudio() {
    if (open_) {
        Mix_HaltMusic();
        if (music_) Mix_FreeMusic(music_);
        Mix_CloseAudio();
    }
    if (subsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudio::playMusic(const std::string& path) {
    wanted_ = true;
    if (!open_) {
        current_ = path;
        return;
    }
    if (path != current_ || !music_) {
        Mix_HaltMusic();
        if (music_) Mix_FreeMusic(music_);
        music_ = Mix_LoadMUS((contentDir_ / path).string().c_str());
        current_ = path;
        if (!music_) {
            log::errorf("Cannot play music {0}: {1}", path, Mix_GetError());
            return;
        }
    }
    if (music_ && !Mix_PlayingMusic()) Mix_PlayMusic(music_, -1);
}

void SdlAudio::stopMusic() {
    wanted_ = false;
    if (open_) Mix_HaltMusic();
}

bool SdlAudio::musicPlaying() const {
    return wanted_;
}

}  // namespace eng
