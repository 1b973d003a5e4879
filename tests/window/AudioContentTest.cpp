#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "app/scene/AudioScene.h"
#include "core/SoundCues.h"
#include "engine/sdl/SdlAudio.h"
#include "support/TestEngine.h"
#include "ui/audio/SoundManager.h"

namespace {

// Every sound cue has a clip in content/, and it and the music load through the sound device
// (SDL's dummy device here); all of the game's audio stays small.
TEST(AudioContent, EveryCueAndTheMusicLoad) {
    const char* dir = std::getenv("SMOKESTACK_CONTENT_DIR");
    ASSERT_NE(dir, nullptr);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    testing_support::LogCapture log;
    eng::SdlAudio audio(dir);
    ASSERT_TRUE(audio.deviceOpen());
    for (const char* cue : smokestack::sound_cues::ALL)
        EXPECT_TRUE(audio.loadSound(smokestack::SoundManager::clipOf(cue))) << cue;
    audio.playMusic(smokestack::scene::MUSIC_TRACK);
    EXPECT_TRUE(log.errors().empty()) << log.errors().front();

    std::uintmax_t bytes = 0;
    for (const auto& entry :
         std::filesystem::directory_iterator(std::filesystem::path(dir) / "audio"))
        bytes += entry.file_size();
    EXPECT_LE(bytes, 3u * 1024 * 1024);
}

}  // namespace
