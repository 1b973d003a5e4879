#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "engine/Math.h"
#include "engine/Random.h"
#include "engine/Tween.h"

namespace eng {

class GameObject;
class Transform;

// The engine's tweens: builds them and plays them once a frame, each on scaled or unscaled time.
//
// A new tween plays from the next update on (or from this frame's tween phase when created
// earlier in the frame). Its start value is read when its delay is over. A duration of 0 jumps
// to the end on the next update; to set the end value right now, call complete() on the handle
// straight after creating the tween.
//
// Tweens on a transform take its scene object as their target: once the object is destroyed
// they stop silently (no value change, no callback).
//
// Any callback may create, kill or complete tweens, or call killAll / completeAllThenKillAll.
class Tweens {
public:
    Tweens() = default;
    ~Tweens();
    Tweens(const Tweens&) = delete;
    Tweens& operator=(const Tweens&) = delete;

    // Plays every standalone tween by one frame. Asked for from inside a tween callback, it
    // does nothing (the frame in progress goes on).
    void update(float scaledDt, float unscaledDt);

    // Stops every tween; with complete, each first jumps to its end and fires onComplete.
    void killAll(bool complete = false);
    // Completes every running tween (firing its onComplete), then kills whatever is left.
    // Tweens created by those callbacks are left running.
    void completeAllThenKillAll();
    // Stops the tweens whose target (or id) is `target`; returns how many.
    int killTarget(const void* target, bool complete = false);
    int killTarget(const GameObject& object, bool complete = false);
    int killTarget(const Transform& transform, bool complete = false);

    // Standalone tweens still running (waiting, playing or paused).
    std::size_t count() const;

    // Generic tweens of a value read and written through callbacks.
    TweenRef to(std::function<float()> getter, std::function<void(float)> setter, float end,
                float duration);
    TweenRef to(std::function<Vec2()> getter, std::function<void(Vec2)> setter, Vec2 end,
                float duration);
    TweenRef to(std::function<Vec3()> getter, std::function<void(Vec3)> setter, Vec3 end,
                float duration);
    TweenRef to(std::function<Color()> getter, std::function<void(Color)> setter, Color end,
                float duration);
    // Does nothing for `seconds`, then calls back.
    TweenRef delayedCall(float seconds, std::function<void()> callback);

    // Transform tweens. Axis: 0 x, 1 y, 2 z.
    TweenRef moveTo(Transform& transform, Vec3 worldEnd, float duration);
    TweenRef moveLocalTo(Transform& transform, Vec3 localEnd, float duration);
    TweenRef moveAxis(Transform& transform, int axis, float worldEnd, float duration);
    TweenRef moveLocalAxis(Transform& transform, int axis, float localEnd, float duration);
    TweenRef scaleTo(Transform& transform, Vec3 end, float duration);
    TweenRef scaleTo(Transform& transform, float end, float duration);
    // Turns about z to an absolute angle in degrees, through whole turns (10 to 730 is two full
    // turns, never the shortest way). x and y angles are kept.
    TweenRef rotateLocalZTo(Transform& transform, float endDegrees, float duration);
    // Each local euler angle to its end, through whole turns as well.
    TweenRef rotateLocalTo(Transform& transform, Vec3 endDegrees, float duration);

    // Shakes: `vibrato` shakes per second (at least one), each to a random offset of size
    // `strength` whose direction swings round by 180 degrees give or take up to `randomness`
    // degrees from the last one. With fadeOut the offsets shrink to nothing by the end. The
    // shake ends where it started. Linear ease by default.
    TweenRef shakePosition(Transform& transform, float duration, float strength, int vibrato = 10,
                           float randomness = 90, bool fadeOut = true);
    // The same about z, in degrees.
    TweenRef shakeRotationZ(Transform& transform, float duration, float strength, int vibrato = 10,
                            float randomness = 90, bool fadeOut = true);
    // Moves along a Catmull-Rom curve from the position at the start through the world points
    // (10 subdivisions per segment), at even speed along the curve. With lookAhead > 0 the
    // object faces the point that fraction of the path further on.
    TweenRef path(Transform& transform, std::vector<Vec3> worldPoints, float duration,
                  float lookAhead = 0);

    SequenceRef sequence();

private:
    template <class T, class... Args>
    TweenRef add(Args&&... args);
    Random& shakeRandom();
    // Drops ended tweens and those now owned by a sequence.
    void compact();

    std::vector<std::shared_ptr<Tween>> tweens_;   // standalone tweens, and recently ended ones
    std::vector<std::shared_ptr<Tween>> dropped_;  // ended ones on their way out (kept storage)
    Random localRandom_;                           // shakes when no engine is running
    int iterating_ = 0;   // passes over tweens_ running now (they rely on it not shrinking)
    bool dirty_ = false;  // something in tweens_ has ended or joined a sequence
};

}  // namespace eng
