/*
 * Exercises the audio and haptics services of a headless engine, which record requests so that a
 * test can read them back. The casts reach the recording types behind the engine's general
 * interfaces.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Audio.h"
#include "engine/Haptics.h"
#include "support/TestEngine.h"

namespace {

TEST(EngineServices, HeadlessAudioAndHapticsKeepWhatWasAskedFor) {
    testing_support::TestEngine t;
    auto* audio = dynamic_cast<eng::SilentAudio*>(&t.engine().audio());
    ASSERT_NE(audio, nullptr);
    EXPECT_FALSE(audio->musicPlaying());
    audio->playMusic("audio/theme.ogg");
    EXPECT_TRUE(audio->musicPlaying());
    EXPECT_EQ(audio->currentMusic(), "audio/theme.ogg");
    audio->stopMusic();
    EXPECT_FALSE(audio->musicPlaying());
    // Sound effects are listed apart from music, so the theme played above does not appear here.
    audio->playSound("audio/tap.wav");
    EXPECT_EQ(audio->soundsPlayed(), std::vector<std::string>{"audio/tap.wav"});
    t.engine().pause();  // the app in the background: its sound holds
    EXPECT_TRUE(audio->paused());
    t.engine().resume();
    EXPECT_FALSE(audio->paused());

    auto* haptics = dynamic_cast<eng::RecordingHaptics*>(&t.engine().haptics());
    ASSERT_NE(haptics, nullptr);
    t.engine().haptics().play(eng::HapticKind::Success);
    // None leaves no record: three plays give two entries, Success and Light, in call order.
    t.engine().haptics().play(eng::HapticKind::None);
    t.engine().haptics().play(eng::HapticKind::Light);
    EXPECT_EQ(haptics->played(),
              (std::vector<eng::HapticKind>{eng::HapticKind::Success, eng::HapticKind::Light}));
    EXPECT_STREQ(eng::hapticKindName(eng::HapticKind::Rigid), "rigid");

    // Replaceable, like every platform service.
    t.engine().setHaptics(std::make_unique<eng::RecordingHaptics>());
    // An empty list shows that the engine now answers with the new object, since the old one held
    // two entries.
    EXPECT_TRUE(dynamic_cast<eng::RecordingHaptics&>(t.engine().haptics()).played().empty());
}

}  // namespace
