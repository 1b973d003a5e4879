#pragma once

#include "values/IValue.h"
#include "world/AccessorBases.h"

namespace smokestack {

// The number of current missions that can be claimed. Its change list is never raised: views
// read it again when they refresh.
class ClaimableMissionsCount : public OwnEventValue {
public:
    double Value() const override;
};

// Floors built over the whole game: the floor count of every lot of this age, plus
// floorsPerFactory for each factory of the earlier ages (each was complete to move on). It does
// not drop at an age change. It raises no change: read it every frame.
class FloorsBuiltTotal : public OwnEventValue {
public:
    IValuePtr floorsPerFactory;  // a complete factory's floors; absent: 0
    double Value() const override;
};

// The most floors the game can hold so far: floorsPerFactory for each factory of this age and
// the earlier ones. It raises no change.
class FloorsBuiltMax : public OwnEventValue {
public:
    IValuePtr floorsPerFactory;
    double Value() const override;
};

// CEOs unlocked, and CEOs the game has (0 without a CEO manager). They raise no change: read them
// every frame.
class UnlockedCEOsCount : public OwnEventValue {
public:
    double Value() const override;
};
class AvailableCEOsCount : public OwnEventValue {
public:
    double Value() const override;
};

}  // namespace smokestack
