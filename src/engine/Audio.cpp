#include "engine/Audio.h"

namespace eng {

void SilentAudio::playMusic(const std::string& path) {
    current_ = path;
    playing_ = true;
}

void SilentAudio::stopMusic() {
    playing_ = false;
}

}  // namespace eng
