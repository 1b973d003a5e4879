#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/GameHooks.h"
#include "engine/Analytics.h"
#include "engine/Component.h"
#include "engine/Object.h"

namespace smokestack {

// The value of an analytics event: a number or a text; it is sent as text.
using AnalyticsValue = std::variant<double, std::string>;

enum class LevelAction { Start = 0, Replay = 1, Fail = 2, Complete = 3 };

// The one funnel for analytics events. logEvent adds the context entries (age, selected lot,
// level, game state, device) to the event's own, sends one design event per entry and the bare
// name to the analytics services, and the name as an event token to the attribution service.
// The manager also reports progression ("levels"), samples the frame rate, counts launches and
// decides when to ask for a store review. While one exists it answers the world's analytics
// hooks.
class AnalyticManager : public eng::Component {
public:
    // Unscaled seconds of the last frame-rate samples, and the frames counted since.
    static inline float timeStampSinceLastFrameCheck3 = 0;
    static inline float timeStampSinceLastFrameCheck30 = 0;
    static inline int frameCount3 = 0;
    static inline int frameCount30 = 0;

    // The first one created (null when none).
    static AnalyticManager* instance() { return instance_.get(); }

    // `value` and `customParams` are optional (null: not given). Parameters keep their order;
    // a later one of the same name replaces an earlier one.
    static void logEvent(std::string_view eventName, const AnalyticsValue* value = nullptr,
                         const std::vector<AnalyticsParameter>* customParams = nullptr);
    static void logEvent(std::string_view eventName, const AnalyticsValue& value) {
        logEvent(eventName, &value);
    }
    static void logEvent(std::string_view eventName,
                         const std::vector<AnalyticsParameter>& customParams) {
        logEvent(eventName, nullptr, &customParams);
    }
    // A negative `stars` or `levelTime` is not given.
    static void logLevel(int level, LevelAction action, int stars = -1, int levelTime = -1);
    // The free gift first while it was never collected (when the game has one), else the store
    // review prompt.
    static void askReview();
    // Forwards an ad event to the analytics services unchanged.
    static void logAdEvent(eng::AdAction adAction, eng::AdType adType, std::string_view adSdkName,
                           std::string_view adPlacement);

    // Back to the start of a run (tests).
    static void ResetStatics();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    static void sampleFrameRate(float now, float& stamp, int& count, float seconds,
                                const char* eventName, const char* debugName);

    static inline eng::Ref<AnalyticManager> instance_;
};

}  // namespace smokestack
