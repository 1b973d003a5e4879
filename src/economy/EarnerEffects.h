#pragma once

#include <memory>

#include "effects/EmbeddedEffect.h"
#include "values/IValue.h"

namespace smokestack {

class Earner;
class Resource;

// Makes an earner automatic; used once it is.
class EarnerAuto : public EmbeddedEffect {
public:
    std::shared_ptr<Earner> earner;

    void Apply() override;
    bool IsReady() override { return true; }
    bool IsUsed() override;
};

// Makes an earner active; used once it is.
class ActivateEarner : public EmbeddedEffect {
public:
    std::shared_ptr<Earner> earner;

    void Apply() override;
    bool IsReady() override { return true; }
    bool IsUsed() override;
};

// Earns one amount of an earner by hand; ready while the earner is active.
class TriggerEarner : public EmbeddedEffect {
public:
    std::shared_ptr<Earner> earner;

    void Apply() override;
    bool IsReady() override;
};

// Adds an amount to a resource, shown at once unless the display is left to catch up (a reward
// that flies into its counter).
class EarnResource : public EmbeddedEffect {
public:
    EarnResource() = default;
    EarnResource(std::shared_ptr<Resource> resource, IValuePtr amount)
        : resource(std::move(resource)), amount(std::move(amount)) {}

    std::shared_ptr<Resource> resource;
    IValuePtr amount;
    bool delayedDisplay = false;

    void Apply() override;
    bool IsReady() override { return true; }
};

// Resets a resource to its initial value; ready when the resource holds at least the minimum.
class ResetResource : public EmbeddedEffect {
public:
    std::shared_ptr<Resource> resource;
    IValuePtr minimum;

    void Apply() override;
    bool IsReady() override;
};

}  // namespace smokestack
