#pragma once

#include <memory>
#include <string>

#include "core/GameHooks.h"
#include "effects/EmbeddedEffect.h"
#include "engine/Object.h"

namespace eng {
class GameObject;
}

namespace smokestack {

class EffectApplyButtonView;

// The boost shop and the crates as the automatic player takes them (on screen they are
// controls). Measurement helpers: the game itself does not use them.

// Taps the crate that came first, once it has been on its way `minAge` seconds (a player needs
// a moment to see it). Ready while such a crate flies and a tap would take it (no popup open).
class TapCrate : public EmbeddedEffect {
public:
    float minAge = 1.5f;

    void Apply() override;
    bool IsReady() override;
};

// The effect of a button of the game's screens: ready and used as that effect is, applied as
// it is, its price and sub-effects found through it. Not ready while the button is missing.
class ScreenButtonAction : public EmbeddedEffect {
public:
    void Apply() override;
    bool IsReady() override;
    bool IsUsed() override;
    IEffect* FindSubEffect(SubEffectMatch match) override;
    void FindSubEffects(SubEffectMatch match, std::vector<IEffect*>& out) override;

protected:
    virtual IEffect* target() const = 0;
    // The effect of the apply button under `object`, looked for once per object (asked every
    // frame: a walk of the object's subtree each time cost more than the effect's own check).
    IEffect* buttonEffectUnder(eng::GameObject& object) const;

private:
    mutable eng::Ref<eng::GameObject> lookedIn_;
    mutable eng::Ref<EffectApplyButtonView> found_;
};

// The collect button of the crate popup while it is open (`doubled`: its double-with-a-video
// button, ready only while videos exist).
class CollectCrate : public ScreenButtonAction {
public:
    bool doubled = false;

protected:
    IEffect* target() const override;
};

// The buy button of one offer of the boost shop (its index in the section's display order).
class BuyShopOffer : public ScreenButtonAction {
public:
    ShopSection section = ShopSection::Boosts;
    int index = 0;

protected:
    IEffect* target() const override;
};

// The spin wheel's spin button, opening the wheel first when it is closed. Ready while the
// spin is (a video loaded, the cooldown over) and no other popup is open.
class SpinTheWheel : public ScreenButtonAction {
public:
    void Apply() override;
    bool IsReady() override;

protected:
    IEffect* target() const override;
};

// The free gift's collect button while the gift is on show.
class CollectFreeGift : public EmbeddedEffect {
public:
    void Apply() override;
    bool IsReady() override;
};

// Names where the diamonds an action moves come from or go to, in the pacing report: put it in
// a composite with the action. Always ready; applying it does nothing.
class PacingLabel : public EmbeddedEffect {
public:
    std::string label;

    void Apply() override {}
    bool IsReady() override { return true; }
};

}  // namespace smokestack
