#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"

namespace smokestack {

// The game's music and sound effects. The music follows the save record's music setting; sound
// cues (core/SoundCues.h) arrive through GameHooks::playSound and are played once a frame,
// after every other update: a cue heard several times in one frame plays once, and a button's
// tap gives way to what the tap led to (a purchase, a dialog). The sound setting mutes the
// clips; OnCue is raised for every cue all the same (haptics listen to it).
class SoundManager : public eng::Component {
public:
    static constexpr int EXECUTION_ORDER = 10000;

    // The first sound manager created (null when none is alive).
    static SoundManager* instance();
    // Content path of a cue's clip: "audio/<cue>.wav".
    static std::string clipOf(const std::string& cue);

    std::string bgMusic;  // content path of the looping track

    // A cue played this frame (once per frame, whatever the sound setting).
    eng::Event<const std::string&> OnCue;

    int executionOrder() const override { return EXECUTION_ORDER; }
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // While an advertisement shows: stops the music, and plays it again afterwards (only with
    // the music setting on).
    void pauseMusic(bool isPaused);
    // The music setting changed: plays or stops the music.
    void soundSettingsChanged();
    // Queues a cue for the end of this frame's updates.
    void playSound(const std::string& cue);

private:
    void flush();

    std::vector<std::string> pending_;
    eng::EventId clickHandler_ = 0;
    bool hooked_ = false;
};

}  // namespace smokestack
