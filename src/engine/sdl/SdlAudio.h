#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include <SDL_mixer.h>

#include "engine/Audio.h"
#include "engine/sdl/SdlLibraries.h"

namespace eng {

// Music and sound effects through the sound device (SDL_mixer). Without a device it stays
// silent (one warning in the log) but keeps the same state, so the game behaves alike with or
// without sound.
class SdlAudio : public Audio {
public:
    // Sounds that can play at once; one more is dropped.
    static constexpr int kChannels = 16;
    // The device runs at the rate of the game's clips, so loading them converts nothing but
    // mono to stereo (at another rate, loading the clips would hold up the first frame).
    static constexpr int kRate = 22050;

    explicit SdlAudio(std::filesystem::path contentDir);
    ~SdlAudio() override;

    void playMusic(const std::string& path) override;
    void stopMusic() override;
    bool musicPlaying() const override;
    bool loadSound(const std::string& path) override;
    void playSound(const std::string& path) override;
    void setPaused(bool paused) override;
    bool deviceOpen() const { return open_; }

private:
    Mix_Chunk* chunk(const std::string& path);

    std::shared_ptr<SdlLibraries> libs_;
    std::filesystem::path contentDir_;
    bool subsystem_ = false;
    bool open_ = false;
    bool paused_ = false;
    Mix_Music* music_ = nullptr;
    std::string current_;
    bool wanted_ = false;  // playing as far as the game knows
    // Loaded clips by path; a clip that failed to load is kept as null (reported once).
    std::map<std::string, Mix_Chunk*> chunks_;
};

}  // namespace eng
