#pragma once

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Tween.h"

namespace smokestack {

class Floor;

// The press of a floor as a picture: its push piece goes down and comes back up on every
// stroke of the worker, at the floor's press speed.
class Press : public eng::Component {
public:
    static constexpr float SMASH_TIME = 0.05f;     // down, divided by the press speed
    static constexpr float RELEASE_DELAY = 0.25f;  // held down, divided by the press speed
    static constexpr float RELEASE_TIME = 0.1f;    // back up, divided by the press speed

    eng::Ref<eng::GameObject> pushButton;  // the moving piece
    eng::Vec3 downPos{};                   // its local position when down
    eng::Vec3 upPos{};                     // its local position at rest, taken when created
    eng::Ref<Floor> floor;                 // the floor above this object when not set

    // Down, from the top; a movement still running is finished first. Returns the movement.
    eng::TweenRef Smash();
    // Back up after a pause, from the bottom; a movement still running is finished first.
    void Release();
    // One stroke: down, then up.
    void SmashAndRelease();

    void Awake() override;
    void OnDestroy() override;

private:
    // The floor's press speed (1 when it has none, so that the piece still moves).
    float speed() const;
    // Finishes the running movement without letting a finished stroke start its way back.
    void finishMovement();

    eng::TweenRef movement_;
    bool finishing_ = false;
    eng::EventId strokeHandler_ = 0;
};

}  // namespace smokestack
