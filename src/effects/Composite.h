#pragma once

#include <memory>
#include <string>
#include <vector>

#include "effects/EmbeddedEffect.h"

namespace smokestack {

using EffectList = std::vector<std::shared_ptr<IEffect>>;

// Counts how deep the current call runs through effects that hold other effects. An effect that
// contains itself (a composite naming the asset that holds it) would otherwise recurse without
// end: content like that is refused when it loads, and this depth limit catches whatever is
// built another way. The holder found too deep logs one error and answers not ready, not used,
// with no texts and no sub-effects, and applies nothing.
class EffectNesting {
public:
    static constexpr int MAX_DEPTH = 64;

    EffectNesting() { ++depth_; }
    ~EffectNesting() { --depth_; }
    EffectNesting(const EffectNesting&) = delete;
    EffectNesting& operator=(const EffectNesting&) = delete;

    // True when this call is nested too deep; logs once per holder (`reported` is its flag).
    bool tooDeep(IEffect& holder, bool& reported) const;

private:
    static inline int depth_ = 0;
};

// Several effects applied as one: ready when every member is, used when any member is, and
// applied member by member in list order within one call. Empty members are skipped.
class Composite : public EmbeddedEffect {
public:
    EffectList subActions;

    Composite() = default;
    explicit Composite(EffectList subActions) : subActions(std::move(subActions)) {}

    void Apply() override;
    bool IsReady() override;
    bool IsUsed() override;
    // Each member's non-empty condition, each preceded by one space.
    std::string Condition() override;
    // Each member's non-empty description, each followed by a line break.
    std::string Description() override;
    // The composite never matches itself: its members are searched in order, depth first.
    IEffect* FindSubEffect(SubEffectMatch match) override;
    void FindSubEffects(SubEffectMatch match, std::vector<IEffect*>& out) override;
    // "Composite: " and the members' texts joined with ",".
    std::string ToString() override;

private:
    bool nestingReported_ = false;
};

}  // namespace smokestack
