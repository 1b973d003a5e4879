#pragma once

#include <limits>
#include <vector>

#include "effects/buttons/StateContainerRef.h"
#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/Log.h"

namespace smokestack {

// Runs after the effect containers in a frame, so feedback shows the state cached this frame.
inline constexpr int EFFECT_FEEDBACK_EXECUTION_ORDER = 10;

// Turns an effect's cached state into something the player sees, for a list of targets. Each
// target carries one feedback per state; used wins over ready, ready over not ready. The state
// is read from a state container (the effect container on this object unless one is given);
// with forceUpdate the feedback also asks the container to refresh every forcedUpdateDelay
// seconds, for containers that do not refresh themselves.
template <class TargetType, class FeedbackType>
class EffectButtonStateFeedback : public eng::Component {
public:
    struct Target {
        TargetType target{};
        FeedbackType ready{};
        FeedbackType notReady{};
        FeedbackType used{};
    };

    StateContainerRef effectButtonView;
    std::vector<Target> targets;
    bool forceUpdate = false;
    float forcedUpdateDelay = 0;  // game seconds
    float lastForcedUpdate = std::numeric_limits<float>::lowest();

    int executionOrder() const override { return EFFECT_FEEDBACK_EXECUTION_ORDER; }

    void Awake() override { container(false); }

    void OnEnable() override {
        if (IEffectStateContainer* c = container(false)) ApplyState(c->isReady(), c->isUsed());
    }

    void Update() override {
        IEffectStateContainer* c = container(true);
        if (!c) return;
        const float now = eng::time().time();
        if (forceUpdate && now >= lastForcedUpdate + forcedUpdateDelay) {
            c->UpdateState();
            lastForcedUpdate = now;
        }
        ApplyState(c->isReady(), c->isUsed());
    }

    virtual void ApplyState(bool isReady, bool isUsed) {
        for (const Target& t : targets)
            ApplyState(t.target, Choose(t.ready, t.notReady, t.used, isReady, isUsed));
    }
    virtual void ApplyState(const TargetType& target, const FeedbackType& feedback) = 0;

    // The feedback for a state: used, else ready, else not ready.
    static const FeedbackType& Choose(const FeedbackType& ready, const FeedbackType& notReady,
                                      const FeedbackType& used, bool isReady, bool isUsed) {
        if (isUsed) return used;
        return isReady ? ready : notReady;
    }

protected:
    virtual const char* feedbackName() const = 0;

private:
    // The container read; looked up on this object while none is given. The first frame
    // without one logs an error.
    IEffectStateContainer* container(bool report) {
        if (IEffectStateContainer* c = effectButtonView.get()) return c;
        effectButtonView = this->gameObject().template getComponent<IEffectStateContainer>();
        if (IEffectStateContainer* c = effectButtonView.get()) return c;
        if (report && !reportedMissing_) {
            eng::log::errorf("{0} on \"{1}\" has no effect state to show", feedbackName(), name());
            reportedMissing_ = true;
        }
        return nullptr;
    }

    bool reportedMissing_ = false;
};

}  // namespace smokestack
