#pragma once

#include <cstdint>

#include "engine/Component.h"
#include "engine/Object.h"

namespace smokestack {

// Tells value views whether they belong to what the player is looking at; views out of focus
// refresh on their slower schedule. With no focus manager in the scene every view is in focus.
class FocusManager : public eng::Component {
public:
    // The manager: the one that registered itself, else looked up in the scene once.
    static FocusManager* instance();
    static inline bool hasAlreadyTried = false;

    static bool IsInFocus(const eng::Component& view);
    // Stays the same while every answer of IsInFocus does (see GameHooks::focusGeneration).
    static std::uint64_t Generation();

    void Awake() override;
    void OnDestroy() override;
    virtual void OnAwake() {}

protected:
    virtual bool IsInFocus_Internal(const eng::Component& view) = 0;
    // A manager that cannot tell when its answers change draws a new generation each time.
    virtual std::uint64_t Generation_Internal() { return NewGeneration(); }
    static std::uint64_t NewGeneration() { return ++lastGeneration_; }

private:
    static inline eng::Ref<FocusManager> instance_;
    static inline std::uint64_t lastGeneration_ = 0;
};

}  // namespace smokestack
