/*
 * Drives the game's sound, vibration and effect components on a headless engine and reads back
 * which clips, music and haptics came out. Each test builds the scene with load(), triggers
 * something through a static call, a component or a button, and usually lets frames pass before it
 * reads the recorded lists. The settings live in the static DataManager::saveData, so a test
 * changes them there, before load() or midway. Because those statics and the hooks outlive a test,
 * the fixture resets them on both sides of it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GameHooks.h"
#include "core/SoundCues.h"
#include "engine/Audio.h"
#include "engine/Haptics.h"
#include "engine/PrefsStore.h"
#include "engine/ui/Button.h"
#include "persistence/DataManager.h"
#include "support/TestEngine.h"
#include "ui/audio/EffectManager.h"
#include "ui/audio/HapticButton.h"
#include "ui/audio/SoundManager.h"
#include "ui/audio/VibrationManager.h"

using namespace smokestack;
using eng::HapticKind;
using testing_support::TestEngine;

namespace {

// The game's sound and haptics objects in an empty scene, on the silent audio and the
// recording haptics of the headless engine.
class AudioTest : public ::testing::Test {
protected:
    TestEngine t;
    std::vector<std::string> events;  // analytics events as "name:Status"

    void SetUp() override {
        DataManager::ResetStatics();
        // The lambda holds this fixture's address, so TearDown has to drop it before the fixture
        // dies. An event without a Status parameter is kept as its bare name; with one it becomes,
        // for example, "Haptic:Enabled".
        WorldHooks::logEvent = [this](const std::string& name,
                                      const std::vector<AnalyticsParameter>& params) {
            std::string line = name;
            for (const auto& p : params)
                if (p.name == "Status") line += ":" + std::get<std::string>(p.value);
            events.push_back(line);
        };
    }
    void TearDown() override {
        WorldHooks::logEvent = nullptr;
        DataManager::ResetStatics();
    }

    // Called by the tests rather than by SetUp, so that they can change settings or look at the
    // prefs before any component exists. The frame lets the components start, and the lists are
    // cleared afterwards so that they hold only what the test itself causes.
    void load() {
        t.engine().loadScene([](eng::Scene& s) {
            s.createObject("SoundManager").addComponent<SoundManager>().bgMusic = "audio/music.ogg";
            s.createObject("VibrationManager").addComponent<VibrationManager>();
            s.createObject("HapticButton").addComponent<HapticButton>();
            auto& effects = s.createObject("EffectManager").addComponent<EffectManager>();
            // Binds one cue to a rumble; the cue tests see it as HapticKind::Medium.
            effects.cueHaptics = {{sound_cues::BUY, EffectManager::Operation::MediumRumble}};
        });
        t.frame();
        haptics().clear();
        audio().clearSounds();
    }
    // A cast to a reference throws when the engine runs another audio backend, so a wrong setup
    // fails here and not through a null pointer.
    eng::SilentAudio& audio() { return dynamic_cast<eng::SilentAudio&>(t.engine().audio()); }
    eng::RecordingHaptics& haptics() {
        return dynamic_cast<eng::RecordingHaptics&>(t.engine().haptics());
    }
};

}  // namespace

// Pairs of rows bracket each cool-down. A second Light is dropped after 0.02 s but plays after
// 0.05 s, and a Warning after a Failure is dropped at 0.05 s but plays at 0.2 s. A higher priority
// cuts in without waiting, as Selection does 0.01 s after Heavy.
TEST_F(AudioTest, VibrationKeepsItsPriorityAndCoolDown) {
    struct Case {
        HapticKind first;
        double gap;  // real seconds until the second request
        HapticKind second;
        bool secondPlays;
    };
    const Case cases[] = {
        {HapticKind::Light, 0.02, HapticKind::Light, false},      // within the cool-down
        {HapticKind::Light, 0.02, HapticKind::Success, true},     // higher priority
        {HapticKind::Failure, 0.05, HapticKind::Warning, false},  // lower priority
        {HapticKind::Failure, 0.2, HapticKind::Warning, true},    // cool-down over
        {HapticKind::Light, 0.05, HapticKind::Light, true},
        {HapticKind::Heavy, 0.01, HapticKind::Medium, false},
        {HapticKind::Heavy, 0.01, HapticKind::Selection, true},
        {HapticKind::Success, 0.1, HapticKind::Success, false},  // equal priority waits
        {HapticKind::Light, 0.0, HapticKind::Rigid, false},      // not a kind it accepts
    };
    load();
    for (const Case& c : cases) {
        t.frame(1.0);  // every earlier cool-down is over
        haptics().clear();
        VibrationManager::Haptic(c.first);
        t.frame(c.gap);
        VibrationManager::Haptic(c.second);
        // The first request is expected in every row, since the long frame above has ended
        // whatever came before it.
        std::vector<HapticKind> expected{c.first};
        if (c.secondPlays) expected.push_back(c.second);
        EXPECT_EQ(haptics().played(), expected)
            << eng::hapticKindName(c.first) << " then " << eng::hapticKindName(c.second)
            << " after " << c.gap << " s";
    }
}

TEST_F(AudioTest, HapticSwitchStartsOnAndReportsEachChange) {
    // Read before load(), because loading the scene is what writes the key.
    EXPECT_FALSE(t.engine().prefs().hasKey("Haptic"));
    load();
    // The fallback of -1 differs from both stored states, so a missing key cannot pass for "on".
    EXPECT_EQ(t.engine().prefs().getInt("Haptic", -1), 1);  // a fresh install has haptics on
    HapticButton* button = HapticButton::instance();
    ASSERT_NE(button, nullptr);

    button->ChangeHaptic();
    EXPECT_FALSE(HapticButton::isHapticActive());
    // Switching off is silent, while switching on answers with one Success, so the player feels
    // that it works.
    EXPECT_TRUE(haptics().played().empty());
    button->ChangeHaptic();
    EXPECT_TRUE(HapticButton::isHapticActive());
    EXPECT_EQ(haptics().played(), std::vector<HapticKind>{HapticKind::Success});
    EXPECT_EQ(events, (std::vector<std::string>{"Haptic:Disabled", "Haptic:Enabled"}));
}

TEST_F(AudioTest, MusicFollowsTheSettingAndPausesForAdvertisements) {
    // Set before load() so that SoundManager already starts with the music off.
    DataManager::saveData.musicEnabled = false;
    load();
    EXPECT_FALSE(audio().musicPlaying());
    SoundManager& sounds = *SoundManager::instance();
    sounds.pauseMusic(false);  // with the music off an advertisement's end plays nothing
    EXPECT_FALSE(audio().musicPlaying());

    DataManager::saveData.musicEnabled = true;
    // Ends the test if loading installed no hook, since the next statement calls it.
    ASSERT_TRUE(GameHooks::soundSettingsChanged);  // the settings dialog tells it this way
    GameHooks::soundSettingsChanged();
    EXPECT_TRUE(audio().musicPlaying());
    EXPECT_EQ(audio().currentMusic(), "audio/music.ogg");
    sounds.pauseMusic(true);
    EXPECT_FALSE(audio().musicPlaying());
    sounds.pauseMusic(false);
    EXPECT_TRUE(audio().musicPlaying());

    DataManager::saveData.musicEnabled = false;
    GameHooks::soundSettingsChanged();
    EXPECT_FALSE(audio().musicPlaying());
}

TEST_F(AudioTest, CuesPlayOnceAFrameAndATapGivesWayToWhatItLedTo) {
    load();
    eng::Button* button = &t.scene().createObject("Button").addComponent<eng::Button>();
    // Gives the new button a frame in the scene before it is clicked.
    t.frame();

    button->submit();  // a click on its own: the tap
    t.frame();
    EXPECT_EQ(audio().soundsPlayed(), std::vector<std::string>{"audio/tap.wav"});

    audio().clearSounds();
    button->submit();
    // Both cues fall into the same frame as the click. The tap is dropped in favour of the
    // purchase, and the repeated cue still yields one clip and one rumble.
    playSound(sound_cues::BUY);  // what the click bought
    playSound(sound_cues::BUY);
    t.frame();
    EXPECT_EQ(audio().soundsPlayed(), std::vector<std::string>{"audio/buy.wav"});
    // The haptics were last cleared in load(), so this also shows that the plain tap above caused
    // none.
    EXPECT_EQ(haptics().played(), std::vector<HapticKind>{HapticKind::Medium});

    // The sound setting mutes the clips; the haptics bound to cues still play.
    audio().clearSounds();
    haptics().clear();
    DataManager::saveData.soundEnabled = false;
    playSound(sound_cues::BUY);
    t.frame();
    EXPECT_TRUE(audio().soundsPlayed().empty());
    EXPECT_EQ(haptics().played(), std::vector<HapticKind>{HapticKind::Medium});

    // ... unless the vibration setting or the haptics switch is off.
    haptics().clear();
    DataManager::saveData.rumbleEnabled = false;
    playSound(sound_cues::BUY);
    t.frame();
    // Turned back on before the other switch goes off, so that each of the two settings is tried
    // with the other one enabled.
    DataManager::saveData.rumbleEnabled = true;
    HapticButton::instance()->ChangeHaptic();
    playSound(sound_cues::BUY);
    t.frame();
    EXPECT_TRUE(haptics().played().empty());
}

TEST_F(AudioTest, WinPatternPlaysInRealTime) {
    load();
    t.engine().time().setTimeScale(0);  // game time stands still; the pattern does not wait for it
    EffectManager::instance()->playWin();
    // The first beat sounds inside playWin() itself, before a frame has run; the other four need
    // time to pass.
    EXPECT_EQ(haptics().played(), std::vector<HapticKind>{HapticKind::Heavy});
    // 40 frames of 1/60 s are about 0.67 s of real time, enough for the whole pattern.
    t.frames(40);
    EXPECT_EQ(haptics().played(),
              (std::vector<HapticKind>{HapticKind::Heavy, HapticKind::Light, HapticKind::Medium,
                                       HapticKind::Light, HapticKind::Heavy}));
    haptics().clear();
    DataManager::saveData.rumbleEnabled = false;
    // With the vibration setting off even the immediate first beat must stay away.
    EffectManager::instance()->playWin();
    t.frames(40);
    EXPECT_TRUE(haptics().played().empty());
}
