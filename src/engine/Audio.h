#pragma once

#include <string>
#include <vector>

namespace eng {

// Music and sound effects. Paths are relative to the content folder. The window backend plays
// through the sound device; headless runs only keep track of what would be playing.
class Audio {
public:
    virtual ~Audio() = default;
    // Starts the track, looping, replacing any track that plays.
    virtual void playMusic(const std::string& path) = 0;
    virtual void stopMusic() = 0;
    virtual bool musicPlaying() const = 0;
    // Loads a clip once and keeps it; false when it cannot be read.
    virtual bool loadSound(const std::string& path) = 0;
    // Plays a clip once over whatever plays (loading it first when needed).
    virtual void playSound(const std::string& path) = 0;
    // The app went to the background (everything holds) or came back.
    virtual void setPaused(bool paused) = 0;
};

// Plays nothing; remembers the track that would be playing and the latest clips played (tests
// read them).
class SilentAudio : public Audio {
public:
    static constexpr std::size_t kKeptSounds = 256;

    void playMusic(const std::string& path) override;
    void stopMusic() override;
    bool musicPlaying() const override { return playing_; }
    bool loadSound(const std::string&) override { return true; }
    void playSound(const std::string& path) override;
    void setPaused(bool paused) override { paused_ = paused; }

    const std::string& currentMusic() const { return current_; }
    bool paused() const { return paused_; }
    // The clips played, oldest first (at most the last kKeptSounds).
    const std::vector<std::string>& soundsPlayed() const { return sounds_; }
    void clearSounds() { sounds_.clear(); }

private:
    std::string current_;
    bool playing_ = false;
    bool paused_ = false;
    std::vector<std::string> sounds_;
};

}  // namespace eng
