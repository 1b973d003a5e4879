#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace smokestack {

// An object (a crate, say) that crosses the screen along one of its paths, picked at random,
// and removes itself at the end.
class Flyer : public eng::Component {
public:
    // A path through points of the screen (viewport coordinates: 0 to 1 across and up).
    struct Trajectory {
        std::vector<eng::Vec2> viewportPoints;

        // The world points the main camera sees at those viewport points, `camDistance` ahead.
        std::vector<eng::Vec3> GetWorldPoints(float camDistance) const;
        // The length of the straight lines between consecutive points.
        static float GetLength(const std::vector<eng::Vec3>& worldPoints);
    };

    float camDistance = 10;  // how far ahead of the camera the path lies
    float speed = 1;         // world units per second
    bool lookAtDirection = false;
    std::vector<Trajectory> trajectories;

    // Seconds the flight takes (0 before it starts).
    float flightTime() const { return flightTime_; }

    void Start() override;
    void OnDestroy() override;

private:
    float flightTime_ = 0;
};

}  // namespace smokestack
