/*
 * Tracks music and clips without playing them; stopping keeps the track's name, and a full clip
 * list drops its oldest.
 */
#include "engine/Audio.h"

namespace eng {

void SilentAudio::playMusic(const std::string& path) {
    current_ = path;
    playing_ = true;
}

void SilentAudio::stopMusic() {
    playing_ = false;
}

void SilentAudio::playSound(const std::string& path) {
    if (sounds_.size() >= kKeptSounds) sounds_.erase(sounds_.begin());
    sounds_.push_back(path);
}

}  // namespace eng
