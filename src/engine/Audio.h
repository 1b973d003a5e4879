#pragma once

#include <string>

namespace eng {

// Background music. Paths are relative to the content folder. The window backend plays through
// the sound device; headless runs only keep track of what would be playing.
class Audio {
public:
    virtual ~Audio() = default;
    // Starts the track, looping, replacing any track that plays.
    virtual void playMusic(const std::string& path) = 0;
    virtual void stopMusic() = 0;
    virtual bool musicPlaying() const = 0;
};

// Plays nothing; remembers the track that would be playing (tests read it).
class SilentAudio : public Audio {
public:
    void playMusic(const std::string& path) override;
    void stopMusic() override;
    bool musicPlaying() const override { return playing_; }
    const std::string& currentMusic() const { return current_; }

private:
    std::string current_;
    bool playing_ = false;
};

}  // namespace eng
