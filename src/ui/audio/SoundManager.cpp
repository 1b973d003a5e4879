/*
 * Cues come in through the playSound hook or the any-button click event, wait in a list without
 * duplicates, and leave it together when Update flushes. The first instance to wake takes the
 * global hooks and gives them up when destroyed. Music calls go straight to the engine's audio and
 * do not pass through the queue.
 */
#include "ui/audio/SoundManager.h"

#include <algorithm>

#include "core/GameHooks.h"
#include "core/SoundCues.h"
#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "persistence/DataManager.h"

namespace smokestack {

namespace {
eng::Ref<SoundManager>& firstCreated() {
    static eng::Ref<SoundManager> ref;
    return ref;
}
eng::Audio& audio() {
    return eng::engine().audio();
}
}  // namespace

SoundManager* SoundManager::instance() {
    return firstCreated().get();
}

std::string SoundManager::clipOf(const std::string& cue) {
    return "audio/" + cue + ".wav";
}

void SoundManager::Awake() {
    // A later instance leaves here with hooked_ still false, so its OnDestroy does not clear the
    // hooks of the first one.
    if (firstCreated().get()) return;
    firstCreated() = eng::Ref<SoundManager>(this);
    hooked_ = true;
    eng::Ref<SoundManager> self(this);
    GameHooks::soundSettingsChanged = [self] {
        if (SoundManager* s = self.get()) s->soundSettingsChanged();
    };
    GameHooks::playSound = [self](const std::string& cue) {
        if (SoundManager* s = self.get()) s->playSound(cue);
    };
    clickHandler_ = eng::Button::anyClicked.add([self](eng::Button&) {
        if (SoundManager* s = self.get()) s->playSound(sound_cues::TAP);
    });
}

void SoundManager::Start() {
    if (DataManager::saveData.musicEnabled && !bgMusic.empty()) audio().playMusic(bgMusic);
    // Loaded now, so the first tap of each kind is heard at once.
    for (const char* cue : sound_cues::ALL)
        audio().loadSound(clipOf(cue));
}

void SoundManager::OnDestroy() {
    if (!hooked_) return;
    hooked_ = false;
    GameHooks::soundSettingsChanged = nullptr;
    GameHooks::playSound = nullptr;
    eng::Button::anyClicked.remove(clickHandler_);
    if (firstCreated().raw() == this) firstCreated().reset();
}

void SoundManager::pauseMusic(bool isPaused) {
    if (!DataManager::saveData.musicEnabled) return;
    if (isPaused)
        audio().stopMusic();
    else if (!bgMusic.empty())
        audio().playMusic(bgMusic);
}

void SoundManager::soundSettingsChanged() {
    if (DataManager::saveData.musicEnabled && !bgMusic.empty())
        audio().playMusic(bgMusic);
    else
        audio().stopMusic();
}

void SoundManager::playSound(const std::string& cue) {
    if (std::find(pending_.begin(), pending_.end(), cue) == pending_.end()) pending_.push_back(cue);
}

void SoundManager::Update() {
    flush();
}

void SoundManager::flush() {
    if (pending_.empty()) return;
    std::vector<std::string> cues;
    // The list is emptied before the loop, so a cue queued by an OnCue listener waits for the next
    // flush instead of changing the list being walked.
    cues.swap(pending_);
    const bool onlyTaps = std::all_of(cues.begin(), cues.end(),
                                      [](const std::string& c) { return c == sound_cues::TAP; });
    // Read at play time: the tap on the sound switch is heard when it turns the sound on.
    const bool soundOn = DataManager::saveData.soundEnabled;
    for (const std::string& cue : cues) {
        // With a tap and one other cue queued, onlyTaps is false and the tap is skipped entirely,
        // neither played nor raised. A tap alone passes.
        if (cue == sound_cues::TAP && !onlyTaps) continue;
        if (soundOn) audio().playSound(clipOf(cue));
        OnCue.raise(cue);
    }
}

}  // namespace smokestack
