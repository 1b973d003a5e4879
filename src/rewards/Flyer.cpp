/*
 * Sends an object along one randomly picked screen path and destroys it on arrival. Start turns
 * the path's viewport points into world points through the main camera, measures them, and hands
 * them to a linear path tween whose completion destroys the object. OnDestroy kills that tween, so
 * it doesn't go on moving a transform that is gone.
 */
#include "rewards/Flyer.h"

#include "engine/Engine.h"
#include "engine/Tweens.h"
#include "engine/render/Camera.h"

namespace smokestack {

namespace {
constexpr float LOOK_AHEAD = 0.1f;  // of the path, when the flyer faces its way
}  // namespace

std::vector<eng::Vec3> Flyer::Trajectory::GetWorldPoints(float camDistance) const {
    std::vector<eng::Vec3> out;
    const eng::Camera* camera = eng::Camera::main();
    // Start takes the empty list as nothing to fly and destroys the object.
    if (!camera) return out;
    out.reserve(viewportPoints.size());
    for (const eng::Vec2& v : viewportPoints)
        out.push_back(camera->viewportToWorldPoint({v.x, v.y, camDistance}));
    return out;
}

float Flyer::Trajectory::GetLength(const std::vector<eng::Vec3>& worldPoints) {
    float length = 0;
    for (std::size_t i = 1; i < worldPoints.size(); ++i)
        length += (worldPoints[i] - worldPoints[i - 1]).length();
    return length;
}

void Flyer::Start() {
    if (trajectories.empty()) {
        eng::scene().destroy(gameObject());
        return;
    }
    const int pick = eng::random().range(0, static_cast<int>(trajectories.size()));
    std::vector<eng::Vec3> points =
        trajectories[static_cast<std::size_t>(pick)].GetWorldPoints(camDistance);
    if (points.empty()) {
        eng::scene().destroy(gameObject());
        return;
    }
    const float length = Trajectory::GetLength(points);
    // 12 units at speed 3 take 4 seconds; a speed of 0 or less gives 0 instead of dividing by it.
    flightTime_ = speed > 0 ? length / speed : 0;
    transform().setPosition(points.front());
    // The object already stands on the first point, so the tween gets only the points still ahead.
    points.erase(points.begin());
    eng::GameObject* self = &gameObject();
    eng::Ref<eng::GameObject> flying(self);
    eng::tweens()
        .path(transform(), std::move(points), flightTime_, lookAtDirection ? LOOK_AHEAD : 0)
        .ease(eng::Ease::Linear)
        .onComplete([flying] {
            if (eng::GameObject* o = flying.get()) eng::scene().destroy(*o);
        });
}

void Flyer::OnDestroy() {
    if (eng::Engine::hasCurrent()) eng::tweens().killTarget(transform());
}

}  // namespace smokestack
