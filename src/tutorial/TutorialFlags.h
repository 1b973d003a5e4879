#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace smokestack {

// The steps of the first session, each kept as a flag in the preferences store.
enum class TutorialStep {
    FirstFactory,
    CollectButton,
    FirstUpgrade,
    NewFloor,
    FirstCeo,
    SecondFactory,
    BuyWorker,
    SpeedUpProduction,
    ManualProductSpawn,
    CompleteMission,
};

struct TutorialStepInfo {
    TutorialStep step;
    const char* property;   // the name other systems use ("newFloor")
    const char* key;        // "Tutorial_newFloor"
    const char* eventName;  // the analytics step ("NewFloor")
};

// A flag is set once its key exists (the stored integer is 1 and never read). Setting one the
// first time announces it to analytics ("OnBoarding" with "Event" = the step) and writes the log
// line "OnBoarding_" + step; the new-floor step also asks for a review (or the free gift).
class TutorialFlags {
public:
    // Analytics and the review request, filled in by the scene (empty: nothing is sent).
    static inline std::function<void(const std::string& event, const std::string& step)> announce;
    static inline std::function<void()> askReview;

    static const TutorialStepInfo& Info(TutorialStep step);
    static std::optional<TutorialStep> Named(std::string_view property);

    static bool IsSet(TutorialStep step);
    // Whatever the value, the flag ends up set; only the first time is announced.
    static void Set(TutorialStep step);
    // Writes the key without announcing anything (the shortcuts of the flows).
    static void WriteDirectly(TutorialStep step);
};

}  // namespace smokestack
