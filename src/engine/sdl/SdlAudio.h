#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include <SDL_mixer.h>

#include "engine/Audio.h"
#include "engine/sdl/SdlLibraries.h"

namespace eng {

// Music through the sound device (SDL_mixer). Without a device it stays silent but keeps the
// same state, so the game behaves alike with or without sound.
class SdlAudio : public Audio {
public:
    explicit SdlAudio(std::filesystem::path contentDir);
    ~SdlAudio() override;

    void playMusic(const std::string& path) override;
    void stopMusic() override;
    bool musicPlaying() const override;
    bool deviceOpen() const { return open_; }

private:
    std::shared_ptr<SdlLibraries> libs_;
    std::filesystem::path contentDir_;
    bool subsystem_ = false;
    bool open_ = false;
    Mix_Music* music_ = nullptr;
    std::string current_;
    bool wanted_ = false;  // playing as far as the game knows
};

}  // namespace eng
