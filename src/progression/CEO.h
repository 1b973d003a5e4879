#pragma once

#include <memory>
#include <string>

#include "engine/Asset.h"
#include "engine/Object.h"
#include "engine/render/Sprite.h"

namespace smokestack {

class CSVText;
class CSVValue;
class IEffect;
class IEffectReversible;
class IncrementalStatEmbedded;
class TemporaryValue;

// A manager the player unlocks at random and then levels up. Its passive effect holds while it
// is unlocked and is applied again at every level change; its active effect is switched on for
// `timerDuration` seconds, after which a cooldown of `cooldownDuration` seconds runs. The level
// is stored under id + "_Level"; the timers under their authored key + "_" + id.
//
// The asset is authored data; the game plays with run-time copies made by CEOsManager, one per
// asset, each set up by Init.
class CEO : public Asset {
public:
    // Column names of the CEO data table; only the durations are read.
    static constexpr const char* MULTIPLIER = "Multiplier";
    static constexpr const char* DURATION = "Duration";
    static constexpr const char* COOLDOWN = "Cooldown";
    static constexpr const char* EFFECT = "Effect";
    static constexpr const char* NAME = "Name";

    std::string id;
    std::string iconPath;                      // portrait, under the content folder
    std::string bodyPath;                      // the figure shown on the factory it runs
    std::shared_ptr<TemporaryValue> timer;     // 1 while active
    std::shared_ptr<TemporaryValue> cooldown;  // 1 while cooling down
    std::shared_ptr<const CSVText> data;       // the CEO data table: row `index` is this CEO's
    int index = -1;                            // position in the manager's list, set by Init
    std::string ceoName;
    std::shared_ptr<IEffect> effectPassive;
    std::shared_ptr<IEffectReversible> effectActive;
    std::shared_ptr<IncrementalStatEmbedded> upgradeStat;
    std::string description;

    CEO();
    ~CEO() override;
    CEO(const CEO&) = delete;
    CEO& operator=(const CEO&) = delete;

    eng::SpritePtr icon() const;
    eng::SpritePtr body() const;

    // The row's "Duration" and "Cooldown" cells, in seconds (not-a-number when unreadable).
    double timerDuration();
    double cooldownDuration();
    bool isActivated() const;
    bool isUnlocked() const;

    // Authoring step, run when the CEO is read: the level is kept under the id, and every
    // multiplier of the passive effect carries the id as its key (applying the passive again
    // replaces its multipliers instead of stacking them).
    void SetupID();

    // Run-time set-up of a copy: the timers become this CEO's own (key + "_" + id) and run with
    // the main loop (every frame and in the offline catch-up); the timer's end and every level
    // change are followed; an unlocked CEO's passive effect is applied.
    void Init(int index);
    bool initialised() const { return initialised_; }
    // Stops following the main loop (the manager that owns the copy is going away).
    void Retire();

    // Adds timerDuration to the timer (value 1) and applies the active effect.
    void ActivateActive();
    // Adds cooldownDuration to the cooldown (value 1) and takes the active effect off. The timer
    // is left as it is.
    void UnactivateActive();

private:
    void OnTimerComplete();
    void OnLevelChanged();
    // The cell of `column` in this CEO's row (created on first use).
    double tableCell(std::shared_ptr<CSVValue>& cache, const char* column);
    // A duration to run: a positive number, else 0 with one logged error (a timer set for a
    // duration that is not a positive number would never run down).
    double runnableDuration(double seconds, const char* column, bool& reported) const;

    std::shared_ptr<CSVValue> timerDuration_;
    std::shared_ptr<CSVValue> cooldownDuration_;
    bool timerReported_ = false;
    bool cooldownReported_ = false;
    bool initialised_ = false;
    std::shared_ptr<eng::LifeToken> life_;  // the main loop's entries for the timers
    mutable eng::SpritePtr icon_;
    mutable eng::SpritePtr body_;
};

}  // namespace smokestack
