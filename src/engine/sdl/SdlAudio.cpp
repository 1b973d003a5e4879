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
#ifdef __EMSCRIPTEN__
    return true;  // the browser's own (the sound starts with the first touch)
#else
    if (std::getenv("SDL_AUDIODRIVER")) return true;
    std::error_code ec;
    if (std::filesystem::exists("/dev/snd", ec)) return true;
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR")) {
        std::filesystem::path dir(runtime);
        for (const char* server : {"pulse/native", "pipewire-0"})
            if (std::filesystem::exists(dir / server, ec)) return true;
    }
    return std::getenv("PULSE_SERVER") != nullptr;
#endif
}

#ifdef __EMSCRIPTEN__
constexpr bool kDecodeOnFirstPlay = true;
#else
constexpr bool kDecodeOnFirstPlay = false;
#endif

}  // namespace

SdlAudio::SdlAudio(std::filesystem::path contentDir)
    : libs_(SdlLibraries::acquire()), contentDir_(std::move(contentDir)) {
    if (!soundMayWork()) {
        log::warning("No sound device on this machine; the game plays silently");
        return;
    }
    subsystem_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    // A short buffer: a tap's sound follows the tap within a frame or two.
    if (subsystem_) open_ = Mix_OpenAudio(kRate, MIX_DEFAULT_FORMAT, 2, 1024) == 0;
    if (!open_) {
        log::warningf("No sound device ({0}); the game plays silently", SDL_GetError());
        return;
    }
    Mix_AllocateChannels(kChannels);
}

SdlAudio::~SdlAudio() {
    if (open_) {
        Mix_HaltMusic();
        if (music_) Mix_FreeMusic(music_);
        Mix_HaltChannel(-1);
        for (auto& [path, c] : chunks_)
            if (c) Mix_FreeChunk(c);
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
    if (music_ && !Mix_PlayingMusic()) {
        Mix_PlayMusic(music_, -1);
        if (paused_) Mix_PauseMusic();
    }
}

void SdlAudio::stopMusic() {
    wanted_ = false;
    if (open_) Mix_HaltMusic();
}

bool SdlAudio::musicPlaying() const {
    return wanted_;
}

Mix_Chunk* SdlAudio::chunk(const std::string& path) {
    auto it = chunks_.find(path);
    if (it != chunks_.end()) return it->second;
    Mix_Chunk* loaded = Mix_LoadWAV((contentDir_ / path).string().c_str());
    if (!loaded) log::errorf("Cannot load sound {0}: {1}", path, Mix_GetError());
    chunks_[path] = loaded;
    return loaded;
}

bool SdlAudio::loadSound(const std::string& path) {
    // Without a device the clip is only looked for. In a web page it is decoded when it first
    // plays: the device runs at the browser's rate, so each clip is converted, which would hold
    // up the first frame.
    if (!open_ || kDecodeOnFirstPlay) {
        std::error_code ec;
        return std::filesystem::is_regular_file(contentDir_ / path, ec);
    }
    return chunk(path) != nullptr;
}

void SdlAudio::playSound(const std::string& path) {
    if (!open_ || paused_) return;
    // With every channel busy the sound is dropped: the ones playing are as recent.
    if (Mix_Chunk* c = chunk(path)) Mix_PlayChannel(-1, c, 0);
}

void SdlAudio::setPaused(bool paused) {
    if (paused == paused_) return;
    paused_ = paused;
    if (!open_) return;
    if (paused) {
        Mix_Pause(-1);
        Mix_PauseMusic();
    } else {
        Mix_Resume(-1);
        Mix_ResumeMusic();
    }
}

}  // namespace eng
