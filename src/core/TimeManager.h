#pragma once

#include <functional>

#include "core/MonoSingleton.h"
#include "engine/Tween.h"
#include "persistence/PersistentType.h"

namespace smokestack {

// Owns the global time scale (slow motion) and its persisted on/off setting. Scale changes also
// scale the physics step. The animations run on real time, so one towards 0 still ends.
// Animations and instant changes happen only while slow motion is enabled, unless forced.
class TimeManager : public MonoSingleton<TimeManager> {
public:
    static constexpr const char* SLOW_MOTION_ENABLED_KEY = "SlowMotionEnabled";
    static constexpr float AB_TEST_ENABLED_SHARE = 0.5f;

    float referenceTimeScale = 1;     // the normal time scale
    float initialFixedDeltaTime = 0;  // the physics step at normal speed, taken when created

    // The stored setting; a first read stores "on" when nothing is stored.
    static bool slowMotionEnabled();
    static void setSlowMotionEnabled(bool enabled);

    float timeScale() const { return GetTimeScale(); }
    void setTimeScale(float scale) { SetTimeScale(scale); }
    float GetTimeScale() const;
    void SetTimeScale(float scale);

    void TweenTimeScale(float targetValue, float time, float delay, int ease,
                        std::function<void()> onComplete = {}, bool forced = false);
    void TweenTimeScaleToNormal(float time, float delay, int ease,
                                std::function<void()> onComplete = {}, bool forced = false);
    void SetTimeScaleInstantly(float targetValue, bool forced = false);
    void SetTimeScaleInstantlyToNormal();
    // To the target, a hold, then to backValue; both animations eased alike.
    void TweenTimeScaleAndBack(float targetValue, float timeToTarget, float timeAtTarget,
                               float backValue, float backTime, int ease, bool forced = false);
    void TweenTimeScaleAndBackToNormal(float targetValue, float timeToTarget, float timeAtTarget,
                                       float backTime, int ease);

    // True while a time-scale animation of this manager is running.
    bool animating() const { return tween_.isActive(); }

    void OnAwake() override;
    void OnDestroy() override;

    static inline PersistentBool _slowMotionEnabled{SLOW_MOTION_ENABLED_KEY, true};

private:
    bool allowed(bool forced) const { return forced || slowMotionEnabled(); }
    void stopAnimation();
    eng::TweenRef scaleTween(float targetValue, float duration, int ease);

    eng::TweenRef tween_;
};

}  // namespace smokestack
