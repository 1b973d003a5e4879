#pragma once

#include <string>
#include <type_traits>
#include <vector>

#include "engine/Authored.h"
#include "engine/Routine.h"

namespace smokestack {

class IEffect;

// A kind test used by the sub-effect search: true when the effect is of the kind looked for.
using SubEffectMatch = bool (*)(IEffect& effect);

// The match for kind T (a class or an interface).
template <class T>
bool IsEffectOfKind(IEffect& effect) {
    if constexpr (std::is_base_of_v<T, IEffect>) {
        return true;  // every effect is one
    } else {
        return dynamic_cast<T*>(&effect) != nullptr;
    }
}

// Every player action and reward: something that can say whether it can be applied now, whether
// its outcome is already in place, and that changes the game when applied. Owners ask IsReady
// before Apply; Apply itself does not check.
class IEffect : public virtual Authored {
public:
    // Performs the effect at once.
    virtual void Apply() = 0;
    // The effect can be applied now (enough money, a video loaded, a lock open...).
    virtual bool IsReady() = 0;
    // The outcome is already in place, so applying again makes no sense.
    virtual bool IsUsed() = 0;
    // Performs the effect as a routine over one or more frames; it ends when the effect is done.
    // The routine refers to this effect, which must outlive it.
    virtual eng::Routine Apply_CR() = 0;
    // Short text of what the effect needs (a formatted price); empty when nothing.
    virtual std::string Condition() = 0;
    // What the effect does, for info panels; empty when nothing.
    virtual std::string Description() = 0;

    // The first effect of kind T found in this effect, or null.
    template <class T>
    T* GetSubEffect() {
        IEffect* found = FindSubEffect(&IsEffectOfKind<T>);
        return found ? dynamic_cast<T*>(found) : nullptr;
    }
    // Every effect of kind T found in this effect, in order.
    template <class T>
    std::vector<T*> GetSubEffects() {
        std::vector<IEffect*> found;
        FindSubEffects(&IsEffectOfKind<T>, found);
        std::vector<T*> out;
        out.reserve(found.size());
        for (IEffect* effect : found)
            if (T* typed = dynamic_cast<T*>(effect)) out.push_back(typed);
        return out;
    }

    // The search behind GetSubEffect / GetSubEffects. By default an effect matches itself only;
    // effects that hold others and want them found override both.
    virtual IEffect* FindSubEffect(SubEffectMatch match) { return match(*this) ? this : nullptr; }
    virtual void FindSubEffects(SubEffectMatch match, std::vector<IEffect*>& out) {
        if (match(*this)) out.push_back(this);
    }

    // Text for diagnostic output: the class name unless the effect gives one.
    virtual std::string ToString();
};

// An effect that charges an amount.
class IPricedEffect : public virtual IEffect {
public:
    // The amount the effect will charge, read afresh on every call.
    virtual double Price() = 0;
};

// An effect whose outcome can be taken back.
class IEffectReversible : public virtual IEffect {
public:
    virtual void Unapply() = 0;
};

// A component that applies an effect (the apply buttons and containers). The applier owns its
// effect; the pointer it gives is borrowed and stays valid while the applier lives. Null when
// it has none.
class IEffectApplier {
public:
    virtual ~IEffectApplier() = default;
    virtual IEffect* EffectToApply() const = 0;
};

// A holder of an effect's cached readiness and used state, refreshed by UpdateState.
class IEffectStateContainer {
public:
    virtual ~IEffectStateContainer() = default;
    virtual bool isReady() const = 0;
    virtual bool isUsed() const = 0;
    virtual void UpdateState() = 0;
};

}  // namespace smokestack
