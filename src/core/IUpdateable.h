#pragma once

namespace smokestack {

// Something that changes with time and is advanced by the main loop.
class IUpdateable {
public:
    virtual ~IUpdateable() = default;
    // True: skipped by the frame pass, advanced only during the offline catch-up.
    virtual bool OnlyOffline() const = 0;
    virtual void Advance(double deltaTime, bool offline) = 0;
};

// Something the main loop sets up once when it is created.
class IAwakeable {
public:
    virtual ~IAwakeable() = default;
    virtual void Awake() = 0;
};

}  // namespace smokestack
