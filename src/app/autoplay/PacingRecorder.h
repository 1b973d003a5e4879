#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"

namespace smokestack {

class IEffect;
class Resource;

// One row of the pacing record, taken at each whole game minute.
struct PacingSample {
    int minute = 0;
    double money = 0;
    double moneyEarned = 0;
    double diamonds = 0;
    double diamondsEarned = 0;
    double diamondsSpent = 0;
    int missionsClaimed = 0;
    std::vector<int> floors;  // floor count per lot (0 without a factory)
    int lotsBought = 0;
    int factoriesComplete = 0;
    int age = 0;
    int interstitials = 0;  // shown since the record started
    int videos = 0;         // rewarded videos watched to the end since the record started
    int ceosUnlocked = 0;
    int ceosActive = 0;  // CEOs whose active boost runs
};

// Something that moved the game on, as the pacing report shows it.
struct PacingEvent {
    enum class Kind {
        FirstFloorUpgrade,
        FactoryBuilt,
        Floor,   // a new floor; `number` is the floor count reached
        Permit,  // a zoning permit; `number` is the permits bought for that factory
        LotBought,
        FactoryComplete,
        AgeComplete,      // every factory of the age complete: the time machine is ready
        NewAge,           // `number` is the new age number
        MissionClaimed,   // `number` is the missions claimed so far
        Interstitial,     // an interstitial shown; `number` counts them from 1
        RewardedVideo,    // a rewarded video watched to the end; `number` counts them from 1
        CEOUnlocked,      // `number` is the CEOs unlocked so far
        BoostAffordable,  // the diamonds earned first cover the cheapest profit boost of the shop
        BoostBought,      // the first boost of the shop bought
    };
    Kind kind = Kind::Floor;
    double seconds = 0;  // game time since the record started
    int age = 0;
    int lot = -1;
    int number = 0;
    double moneyEarned = 0;  // the money earned total at that moment
    double wallSeconds = 0;  // real time since the record started (game time and time away)

    // "lot 0 floor 2", "age 1 lot 3 complete", "first floor upgrade", "first interstitial"...
    std::string Name() const;
};

// Diamonds that came in and went out under one label (an action's PacingLabel, or "other").
struct DiamondFlow {
    std::string label;
    double earned = 0;
    double spent = 0;
};

// A return to the game after a time in the background, as a session player finds it.
struct PacingReturn {
    double wallSeconds = 0;       // real time since the record started, on coming back
    double awaySeconds = 0;       // how long the game was in the background
    bool storageFull = false;     // a factory's storage had filled up meanwhile
    bool welcomeBack = false;     // the welcome-back dialog showed
    double collected = 0;         // the money its collect button took in
    bool somethingToBuy = false;  // after that, a priced action of the player was affordable
    bool changed = false;         // the storages held more, or a wait had ended, since leaving
    // An upgrade of any floor of the lot shown was affordable (what a player has on screen,
    // beyond the automatic player's own actions).
    bool floorUpgradeAffordable = false;
};

// The longest stretch without an action, not counting the time a building or zoning wait ran
// on the lot being played.
struct PacingGap {
    double seconds = 0;  // length without the waits
    double from = 0;     // the action before it
    double to = 0;       // the action after it
};

// Watches a game being played and keeps its pacing: a row per game minute, every step of
// progress, and the gaps between actions. Collecting a storage does not count as an action.
class PacingRecorder : public eng::Component {
public:
    std::shared_ptr<Resource> money;      // absent: the resources manager's money
    std::shared_ptr<Resource> diamonds;   // absent: the resources manager's diamonds
    double gapWindowSeconds = 3600;       // gaps count while both actions fall in this window
    int lotColumns = 0;                   // floor columns of a row; 0: the most lots of any age
    double curveStepSeconds = 5;          // how often the money earned curve is sampled
    double claimGapWindowSeconds = 7200;  // waits for a mission count while they end in it
    // The session pattern played ("casual"; empty: the player never left) and the real days
    // within which its first age should be complete.
    std::string sessionsLabel;
    std::optional<std::pair<double, double>> firstAgeDays;

    const std::vector<PacingSample>& samples() const { return samples_; }
    const std::vector<PacingEvent>& events() const { return events_; }
    const PacingGap& longestGap() const { return longestGap_; }
    // The longest wait for the next mission claim within the claim window, from the start for
    // the first one and up to now (or the window's end) after the last one.
    PacingGap longestClaimGap() const;
    int missionsClaimed() const { return missionsClaimed_; }
    // Whether the game played has missions (a missions manager was there at the start).
    bool missionsPlayed() const { return claimHandler_ != 0; }
    // (game seconds, money earned) every curveStepSeconds.
    const std::vector<std::pair<double, double>>& curve() const { return curve_; }
    // Diamonds by source and sink, in the order the labels first moved diamonds.
    const std::vector<DiamondFlow>& diamondFlows() const { return diamondFlows_; }
    // Game seconds during which a timed profit boost ran.
    double boostSeconds() const { return boostSeconds_; }
    // Crates sent across the screen and crates taken, so far.
    int cratesSpawned() const;
    int cratesCaught() const;
    double elapsed() const;
    // Real time since the record started: the game time and the time in the background.
    double wallElapsed() const;
    // (real seconds, money earned) with the game curve's points, and one on leaving and on
    // coming back, so that an absence shows as a flat stretch.
    const std::vector<std::pair<double, double>>& wallCurve() const { return wallCurve_; }
    const std::vector<PacingReturn>& returns() const { return returns_; }
    // Whether the game played had managers, and the share of the time an unlocked CEO had its
    // active boost running (0 without CEOs).
    bool hasCEOs() const { return sawCEOs_; }
    double ceoActiveUptime() const;
    // The first event of a kind (and lot, and number, when given), or null.
    const PacingEvent* Find(PacingEvent::Kind kind, int lot = -1, int number = -1,
                            int age = 0) const;

    // An action was taken at this moment.
    void RecordAction(IEffect& effect);
    // A mission was claimed at this moment.
    void RecordMissionClaim();
    // The game goes to the background now; it came back (its wallSeconds are filled in here).
    void RecordLeave();
    void RecordReturn(PacingReturn back);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    int executionOrder() const override { return 1000; }  // after the frame's actions

private:
    struct LotState {
        bool built = false;
        int floors = 0;
        int permits = 0;
        bool complete = false;
    };

    Resource* moneyResource() const;
    Resource* diamondsResource() const;
    double now() const;
    void AddWallPoint();
    void Observe();
    void TakeSample(int minute);
    void Add(PacingEvent::Kind kind, int lot, int number);
    void FindFirstFloorUpgrade();
    void ObserveAds();
    void ObserveCEOs(double deltaTime);
    void ObserveRewards();
    void CountDiamonds(const std::string& label, double delta);

    std::vector<PacingSample> samples_;
    std::vector<PacingEvent> events_;
    std::vector<std::pair<double, double>> curve_;
    PacingGap longestGap_;
    PacingGap longestClaimGap_;
    int missionsClaimed_ = 0;
    double lastClaim_ = 0;
    eng::EventId claimHandler_ = 0;
    std::vector<LotState> lots_;
    std::vector<std::pair<const void*, int>> floorLevels_;  // until the first upgrade
    bool upgradeFound_ = false;
    // The floors are looked at after each action of the player and once a second of game time
    // (a walk over every floor's level each frame was a good share of the frame).
    bool floorsDue_ = true;
    double nextFloorLook_ = 0;
    bool ageCompleteReported_ = false;
    bool lotsSeen_ = false;
    int age_ = 0;
    int lotsBought_ = 0;
    int interstitials_ = 0;
    int videos_ = 0;
    int interCountAtStart_ = 0;  // the save record's counters when the record started
    int videoCountAtStart_ = 0;
    bool sawCEOs_ = false;
    int ceosUnlocked_ = 0;
    double ceoUnlockedSeconds_ = 0;  // summed over the unlocked CEOs
    double ceoActiveSeconds_ = 0;
    int nextMinute_ = 0;
    double nextCurvePoint_ = 0;
    double start_ = 0;
    std::int64_t wallStart_ = 0;  // UTC ticks
    std::vector<std::pair<double, double>> wallCurve_;
    std::vector<PacingReturn> returns_;
    double lastAction_ = -1;
    double waitSinceAction_ = 0;
    eng::EventId actionHandler_ = 0;
    std::vector<DiamondFlow> diamondFlows_;
    std::string actionLabel_;  // the label of this frame's action
    double lastDiamonds_ = 0;
    double boostSeconds_ = 0;
    bool boostAffordableSeen_ = false;
    bool boostBoughtSeen_ = false;
};

}  // namespace smokestack
