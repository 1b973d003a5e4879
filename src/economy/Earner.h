#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/Asset.h"
#include "persistence/PrefKey.h"
#include "values/IValue.h"

namespace smokestack {

class Resource;

// A producer of a resource, advanced by the main loop. While active and automatic, every second
// adds amount / delay of its resource, in the frame pass and for the time away; once active it
// can also be triggered by hand for one amount. Both flags are stored under the asset's name, so
// two earners must not share a name.
class Earner : public Asset {
public:
    static constexpr std::string_view ACTIVE_KEY = "Active";
    static constexpr std::string_view AUTO_KEY = "Auto";

    std::shared_ptr<Resource> resource;  // the resource earned
    IValuePtr delay;                     // seconds per earning cycle; must be positive
    IValuePtr amount;                    // amount per cycle
    bool initActive = false;             // active flag while none is stored
    bool initAuto = false;               // automatic flag while none is stored
    bool onlyOffline = false;            // true: earns only during the offline catch-up
    double timeSinceLastEarning = 0;     // towards the next earning; not stored

    // True: skipped by the frame pass, earns only during the offline catch-up.
    virtual bool OnlyOffline() const { return onlyOffline; }

    double Amount() const;
    // Share of the current cycle accumulated: timeSinceLastEarning / delay.
    double Progress() const;
    const std::string& ActiveKey() const { return keys().active.text(); }
    const std::string& AutoKey() const { return keys().automatic.text(); }
    bool IsActive() const;
    void SetIsActive(bool active);
    bool IsAuto() const;
    void SetIsAuto(bool automatic);

    // Makes the earner active for good.
    void Activate() { SetIsActive(true); }
    // Makes the earner automatic for good.
    void SetAuto() { SetIsAuto(true); }
    // One amount at once when active; the accumulated time is left alone.
    void Trigger();
    // Advances the earner by deltaTime seconds, credits its resource itself (shown at once) and
    // returns what it earned; 0 when it is not active and automatic. Earnings are proportional:
    // any number of cycles, fractions included, in one call.
    virtual double UpdateEarner(double deltaTime);

private:
    struct KeySlots {
        std::string stem;  // the name these were built from
        PrefKey active;
        PrefKey automatic;
    };
    const KeySlots& keys() const;

    mutable KeySlots keys_;
    mutable bool keysBuilt_ = false;
    bool reportedBadDelay_ = false;
};

}  // namespace smokestack
