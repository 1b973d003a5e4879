#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "core/AdEvent.h"
#include "core/NotificationJob.h"
#include "engine/Math.h"
#include "engine/Prefab.h"
#include "engine/render/Sprite.h"

namespace eng {
class Component;
class GameObject;
}  // namespace eng

namespace smokestack {

// The timers of one lot that the notification texts need (seconds left, as the timed values
// report them).
struct LotTimers {
    bool hasFactory = false;
    double storageFillingRemaining = 0;   // until the factory's storage is full
    double storageOfflineMultiplier = 1;  // the storage timer's offline factor
    double zoningWaitingRemaining = 0;    // until the zoning permit arrives
};

// One reward burst: `count` bits made from `bitTemplate` spread around `origin`, then fly one by
// one into `target` (a counter); `bitLanded(index, count)` runs as each bit arrives, in order.
struct RewardBurstRequest {
    eng::PrefabPtr bitTemplate;
    int count = 0;
    eng::GameObject* origin = nullptr;
    eng::GameObject* target = nullptr;
    float distance = 0;       // radius of the spread
    float timeOut = 0;        // seconds to spread
    float timeIn = 0;         // seconds for one bit to fly in
    float timeInBetween = 0;  // seconds between two bits leaving
    // May be empty.
    std::function<void(int index, int total)> bitLanded;
};

// The two sections of the boost shop.
enum class ShopSection { Warps = 0, Boosts = 1 };

// Calls from the main loop into subsystems that register themselves when they exist. Each hook
// is empty (does nothing) until its subsystem fills it in.
struct GameHooks {
    // The factories' video-floor record is saved when the app pauses or quits.
    static inline std::function<void()> saveFactoriesVideoRecord;
    // Sum of the storage values of every lot that holds a factory (0 with no lot container).
    static inline std::function<double()> totalStorageValue;
    // The timers of every lot of the lot container, in lot order (empty or unset: no lots).
    static inline std::function<std::vector<LotTimers>()> lotTimers;
    // True when the pointer is over an element of the screen interface (unset: the engine's
    // pointer routing answers).
    static inline std::function<bool()> pointerOverScreenInterface;
    // Hands the notification builders to the local notification service, in order. Each call
    // replaces the builders handed before (the app shell hands them again after a scene reload).
    static inline std::function<void(std::vector<NotificationBuilder>)>
        registerNotificationBuilders;
    // True while the current touch has turned into a horizontal or vertical drag (the input
    // manager's drag state); effect buttons ignore clicks then (unset: no drag). Same question
    // as WorldHooks::dragRunning.
    static inline std::function<bool()> dragInProgress;
    // Whether a view is in the player's current focus; views out of focus refresh on their
    // slower schedule (unset: every view is in focus).
    static inline std::function<bool(const eng::Component& view)> isInFocus;
    // A number that stays the same as long as every answer of isInFocus does (unset: answers
    // are asked for each time). Drawn from one rising count, so no two states share one.
    static inline std::function<std::uint64_t()> focusGeneration;
    // The hook's answer (true while it is unset), kept by the view while the focus generation
    // holds (asked for every frame by every view, the lookup behind it was a good share of the
    // frame).
    struct KeptFocus {
        std::uint64_t generation = 0;
        bool inFocus = true;
        bool known = false;
    };
    static bool InFocus(const eng::Component& view, KeptFocus& kept) {
        if (!isInFocus) return true;
        if (!focusGeneration) return isInFocus(view);
        const std::uint64_t generation = focusGeneration();
        if (!kept.known || kept.generation != generation)
            kept = {generation, isInFocus(view), true};
        return kept.inFocus;
    }
    // Plays a reward burst (unset: every bit lands at once, see CashFly::LandAllBitsAtOnce).
    static inline std::function<void(const RewardBurstRequest&)> rewardBurst;
    // The music setting changed in the save record: the sound layer plays or stops the music
    // (unset: nothing plays).
    static inline std::function<void()> soundSettingsChanged;
    // A sound cue happened (names in core/SoundCues.h): the sound layer plays its clip and
    // haptic (unset: nothing plays).
    static inline std::function<void(const std::string& cue)> playSound;

    // What the advertising manager starts and reports (each unset: nothing happens).
    // The analytics services start (before the first event).
    static inline std::function<void()> initializeAnalytics;
    // An ad event of the analytics services: the step, the ad type, the ad network's name and
    // the ad unit.
    static inline std::function<void(AdAction, AdType, const std::string& network,
                                     const std::string& unit)>
        logAdEvent;
    // Custom dimension 1 or 2 of the analytics services (the A/B variant and group).
    static inline std::function<void(int index, const std::string& value)> setAnalyticsDimension;
    // The install-attribution service starts with its app token (a secret: never log it).
    static inline std::function<void(const std::string& appToken)> startAttribution;
    // The new-features group is on: the age-worker and video-floor records are loaded.
    static inline std::function<void()> loadWorkerRecords;
    // The tutorial starts; called once the ad service is ready and the remote values are in.
    static inline std::function<void()> startTutorial;
    // The boost shop: scrolls to a section when it is open, otherwise opens at it (unset: there
    // is no shop yet, nothing happens).
    static inline std::function<void(ShopSection)> openShop;
    // Shows the free gift (unset: there is none; the review request goes on to the review).
    static inline std::function<void()> showFreeGift;
};

class CEO;
class Factory;
class Floor;

// One parameter of an analytics event: a number or a text.
struct AnalyticsParameter {
    std::string name;
    std::variant<double, std::string> value;
};

// A floating text to show once (the "+price" of a stored product, the money of a box).
struct FloatingTextRequest {
    eng::PrefabPtr textTemplate;  // the text effect template (may be empty headless)
    std::string text;
    eng::Vec3 position;                 // world position
    eng::GameObject* parent = nullptr;  // the object it is shown under
    eng::Color topColor{1, 1, 1, 1};
    eng::Color bottomColor{1, 1, 1, 1};
};

// Calls from the factory world (lots, factories, floors, storage) into systems that are built
// on top of it. Every hook is empty until its system fills it in; an empty hook does nothing
// (queries answer "no").
struct WorldHooks {
    // Analytics: an event with its parameters, and a level start (level, stars, time).
    static inline std::function<void(const std::string&, const std::vector<AnalyticsParameter>&)>
        logEvent;
    static inline std::function<void(int level, int stars, int time)> levelStart;
    // Advertising: an interstitial is requested.
    static inline std::function<void()> requestInterstitial;

    // Tutorial: whether the intro runs, the named flags ("firstFactory", "secondFactory",
    // "newFloor", "firstUpgrade", "manualProductSpawn"), and one more manual spawn counted.
    static inline std::function<bool()> introTutorialRunning;
    static inline std::function<bool(const std::string&)> tutorialFlag;
    static inline std::function<void(const std::string&)> setTutorialFlag;
    static inline std::function<void()> countManualSpawn;

    // Camera: one shake burst (a floor was unlocked).
    static inline std::function<void()> cameraShakeBurst;
    // Input: true while a horizontal or vertical drag runs (taps are then ignored).
    static inline std::function<bool()> dragRunning;

    // The feedback shown when a factory reaches its last floor.
    static inline std::function<void(Factory&)> showFactoryCompleteFeedback;

    // Worker record: whether floor `floor` of lot `lot` was ever stored, and a save of the
    // record from the live lots.
    static inline std::function<bool(int lot, int floor)> workerRecordFloorExists;
    static inline std::function<void()> saveWorkerRecord;
    // Video floor offer of a factory: shown or hidden, and its video counter.
    static inline std::function<void(Factory&, bool active)> setVideoFloorOffer;
    static inline std::function<void(Factory&, int videosToWatch)> updateVideoFloorCount;
    // Buy-worker button of a floor: its price, and whether it can be pressed.
    static inline std::function<void(Floor&, double price)> setupBuyWorkerButton;
    static inline std::function<void(Floor&, bool interactable)> setBuyWorkerButtonInteractable;

    // Floating texts.
    static inline std::function<void(const FloatingTextRequest&)> showFloatingText;

    // Managers: the one with an id (null when unknown), the end of its active phase, and the
    // picture of its body.
    static inline std::function<CEO*(const std::string& id)> findCEO;
    static inline std::function<void(CEO&)> endCEOActive;
    static inline std::function<eng::SpritePtr(CEO&)> ceoBodySprite;

    // The floor the floor info popup shows (null when none).
    static inline std::function<Floor*()> infoPopupFloor;
};

}  // namespace smokestack
