/*
 * Builds tweens for values, transforms, timers and sequences, and plays the standalone ones frame
 * by frame. A builder puts its tween in tweens_ and returns a handle; update then advances it
 * until it ends or a sequence adopts it, and compact takes it off the list. Callbacks may create
 * or kill tweens in the middle of a pass, so loops fix their length up front, iterating_ turns
 * away a nested update, and dirty_ leaves removal to update. Transform tweens keep a bare
 * reference or pointer, so they are tied to the life token of the transform's object.
 */
#include "engine/Tweens.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"

namespace eng {

namespace {

float plus(float a, float b) {
    return a + b;
}
Vec2 plus(Vec2 a, Vec2 b) {
    return a + b;
}
Vec3 plus(Vec3 a, Vec3 b) {
    return a + b;
}
// Channels, alpha included, are summed without a clamp: 0.8 plus a relative 0.5 ends at 1.3.
Color plus(Color a, Color b) {
    return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a};
}

// Returns a reference into `v`, so the axis setters can assign through it. An axis other than 1 or
// 2 means x.
float& component(Vec3& v, int axis) {
    return axis == 1 ? v.y : axis == 2 ? v.z : v.x;
}

// A value read and written through callbacks, eased from its start to its end.
template <class T>
class ValueTween final : public Tween {
public:
    ValueTween(std::function<T()> getter, std::function<void(T)> setter, T end, float duration)
        : Tween(duration), getter_(std::move(getter)), setter_(std::move(setter)), end_(end) {}

protected:
    // Turns the given end into real end points. With a current value of 10 and an end of 3: plain
    // plays 10 to 3, relative 10 to 13, from 3 to 10, and both together 13 to 10. It overwrites
    // end_, so a second run would add a relative offset twice.
    void captureStart() override {
        T current = getter_();
        if (relative_) end_ = plus(current, end_);
        if (from_) {
            start_ = end_;
            end_ = current;
        } else {
            start_ = current;
        }
    }
    // The loop number is not needed: each loop covers the same range, and only the eased progress
    // differs.
    void apply(float eased, std::int64_t) override {
        // The exact end points, so a finished tween leaves exactly its end value.
        setter_(eased == 1.0f ? end_ : eased == 0.0f ? start_ : lerp(start_, end_, eased));
    }

private:
    std::function<T()> getter_;
    std::function<void(T)> setter_;
    T end_;
    T start_{};
};

// Nothing to animate: a timer for its completion callback.
class DelayTween final : public Tween {
public:
    explicit DelayTween(float duration) : Tween(duration) {}

protected:
    // The base class still counts the time, which is all that the completion callback needs.
    void apply(float, std::int64_t) override {}
};

// A transform shaken through a fixed list of offsets, back to where it started.
class ShakeTween final : public Tween {
public:
    enum class Kind { Position, RotationZ };

    ShakeTween(Transform& transform, Kind kind, float duration, std::vector<Vec2> offsets)
        : Tween(duration), transform_(transform), kind_(kind), points_(std::move(offsets)) {
        // The zeros at both ends make the shake leave from and return to the origin. They also
        // guarantee two points, which apply relies on when it subtracts 2 from the size.
        points_.insert(points_.begin(), Vec2{});
        points_.push_back(Vec2{});
    }

protected:
    // Offsets are later added to this fixed origin and not to the current value, so they cannot
    // pile up from frame to frame.
    void captureStart() override {
        origin_ =
            kind_ == Kind::Position ? transform_.localPosition() : transform_.localEulerAngles();
    }
    void apply(float eased, std::int64_t) override {
        // Spreads progress evenly over the gaps between points: with 4 points, 0.5 gives s = 1.5,
        // halfway from point 1 to point 2. The clamp matters for eases that overshoot, as a
        // negative s must not reach the unsigned cast below.
        float s = clamp01(eased) * static_cast<float>(points_.size() - 1);
        // At full progress s is the last index; capping k one lower keeps k + 1 in range and gives
        // a fraction of 1, which is the final zero offset.
        std::size_t k = std::min(static_cast<std::size_t>(s), points_.size() - 2);
        Vec2 offset = lerp(points_[k], points_[k + 1], s - static_cast<float>(k));
        if (kind_ == Kind::Position) {
            transform_.setLocalPosition(origin_ + Vec3{offset.x, offset.y, 0});
        } else {
            // x and y are read back each time, so other code can turn those axes during the shake.
            // Only the x part of the offset is used, as degrees.
            Vec3 euler = transform_.localEulerAngles();
            euler.z = origin_.z + offset.x;
            transform_.setLocalEulerAngles(euler);
        }
    }

private:
    Transform& transform_;
    Kind kind_;
    std::vector<Vec2> points_;  // offsets visited in turn, starting and ending at zero
    Vec3 origin_{};
};

// A transform moved along a Catmull-Rom curve, at even speed along it.
class PathTween final : public Tween {
public:
    // Samples per stretch between two knots: 3 knots give 2 * 10 + 1 = 21 points.
    static constexpr int kSubdivisions = 10;

    PathTween(Transform& transform, std::vector<Vec3> points, float duration, float lookAhead)
        : Tween(duration),
          transform_(transform),
          points_(std::move(points)),
          lookAhead_(lookAhead) {}

protected:
    // Samples the curve from wherever the transform is when the tween starts, then measures it.
    // Points that nearly coincide with the previous knot are dropped, as they would add stretches
    // without length. If none remain, the curve is the single starting point and its length is 0.
    void captureStart() override {
        std::vector<Vec3> knots{transform_.position()};
        for (Vec3 p : points_)
            if (Vec3::distance(p, knots.back()) > 1e-6f) knots.push_back(p);
        curve_.clear();
        for (std::size_t i = 0; i + 1 < knots.size(); ++i) {
            // The end knots are doubled, so the curve starts and ends at the real ends.
            Vec3 p0 = knots[i == 0 ? 0 : i - 1];
            Vec3 p1 = knots[i];
            Vec3 p2 = knots[i + 1];
            Vec3 p3 = knots[std::min(i + 2, knots.size() - 1)];
            // Stops short of t = 1, because that point is the first sample of the next stretch;
            // the very last knot is added after the loops.
            for (int s = 0; s < kSubdivisions; ++s)
                curve_.push_back(catmullRom(p0, p1, p2, p3, static_cast<float>(s) / kSubdivisions));
        }
        curve_.push_back(knots.back());
        // A running total with one entry per curve point, so both lists share an index. Gaps of 2
        // and 3 give 0, 2, 5.
        lengths_.assign(1, 0.0f);
        for (std::size_t i = 1; i < curve_.size(); ++i)
            lengths_.push_back(lengths_.back() + Vec3::distance(curve_[i - 1], curve_[i]));
    }
    void apply(float eased, std::int64_t) override {
        Vec3 here = pointAt(eased);
        transform_.setPosition(here);
        // lookAhead_ is a share of the whole length, not a distance: 0.1 faces a point 10% further
        // on. At the end both points meet, lookAt is skipped and the last facing stays.
        if (lookAhead_ > 0) {
            Vec3 ahead = pointAt(std::min(clamp01(eased) + lookAhead_, 1.0f));
            if (Vec3::distance(ahead, here) > 1e-6f) transform_.lookAt(ahead);
        }
    }

private:
    // Gives p1 at t = 0 and p2 at t = 1. The outer points only shape the bend: the curve leaves p1
    // along p2 - p0, so neighbouring stretches join without a kink.
    static Vec3 catmullRom(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t) {
        float t2 = t * t, t3 = t2 * t;
        return 0.5f * (2.0f * p1 + (p2 - p0) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                       (3.0f * p1 - p0 - 3.0f * p2 + p3) * t3);
    }
    // Maps a share of the length to a point, which is what keeps the speed even. With lengths 0,
    // 2, 5 and u = 0.5, d is 2.5, the search stops at index 2, and f = 0.5 / 3, about 0.17 of the
    // way along that piece. Progress outside 0..1 is held at the ends.
    Vec3 pointAt(float u) const {
        // The zero length test also catches a curve of one point, for which the clamp below would
        // have an upper bound under its lower one.
        if (u >= 1.0f || lengths_.back() <= 0) return curve_.back();
        if (u <= 0.0f) return curve_.front();
        float d = u * lengths_.back();
        auto it = std::upper_bound(lengths_.begin(), lengths_.end(), d);
        std::size_t i = static_cast<std::size_t>(it - lengths_.begin());  // 1 .. size - 1
        // Rounding can bring d up to the total length, where the search returns the end of the
        // list.
        i = std::clamp<std::size_t>(i, 1, curve_.size() - 1);
        float span = lengths_[i] - lengths_[i - 1];
        float f = span > 0 ? (d - lengths_[i - 1]) / span : 1.0f;
        return lerp(curve_[i - 1], curve_[i], f);
    }

    Transform& transform_;
    std::vector<Vec3> points_;
    float lookAhead_;
    std::vector<Vec3> curve_;     // sampled points
    std::vector<float> lengths_;  // distance along the curve at each sampled point
};

// Shake offsets: a direction that swings round by about half a turn each time.
std::vector<Vec2> shakeOffsets(Random& random, float duration, float strength, int vibrato,
                               float randomness, bool fadeOut, bool oneAxis) {
    // `vibrato` is swings per second: 10 over half a second makes 5. Even a zero duration gets one
    // swing.
    int count = std::max(1, static_cast<int>(std::lround(static_cast<float>(vibrato) * duration)));
    randomness = std::clamp(randomness, 0.0f, 180.0f);
    // On one axis (its x) the swings alternate sides, each off the axis by up to `randomness`;
    // in the plane each swing turns from the last one, so the direction wanders.
    float base = oneAxis ? (random.value() < 0.5f ? 0.0f : 180.0f) : random.range(0.0f, 360.0f);
    float angle = base;
    std::vector<Vec2> offsets;
    offsets.reserve(static_cast<std::size_t>(count));
    for (int k = 0; k < count; ++k) {
        // On one axis the angle is worked out afresh from `base`, so errors do not add up: base 0
        // and randomness 20 give swings within 20 degrees of 0, 180, 0 and so on. In the plane the
        // angle accumulates.
        if (oneAxis)
            angle =
                base + 180.0f * static_cast<float>(k % 2) + random.range(-randomness, randomness);
        else if (k > 0)
            angle += 180.0f + random.range(-randomness, randomness);
        float size = strength;
        // Four swings are scaled by 1, 0.75, 0.5 and 0.25. The factor never reaches 0 here; the
        // closing zero comes from ShakeTween.
        if (fadeOut) size *= 1.0f - static_cast<float>(k) / static_cast<float>(count);
        offsets.push_back({std::cos(angle * kDeg2Rad) * size, std::sin(angle * kDeg2Rad) * size});
    }
    return offsets;
}

// The object is the default target, and guards the tween even when the target is changed.
void targetTransform(Tween& tween, Transform& transform) {
    // The key is the object's address, not the transform's, and killTarget looks transforms up the
    // same way.
    GameObject& object = transform.gameObject();
    tween.setTarget(object.lifeToken(), &object);
    tween.setGuard(object.lifeToken());
}

}  // namespace

Tweens::~Tweens() {
    // Handles kept elsewhere read as killed from now on.
    for (auto& t : tweens_)
        t->kill(false);
}

template <class T, class... Args>
TweenRef Tweens::add(Args&&... args) {
    auto tween = std::make_shared<T>(std::forward<Args>(args)...);
    // The list is an owner of its own, so a tween plays on when the caller throws the handle away.
    tweens_.push_back(tween);
    return TweenRef(std::move(tween));
}

void Tweens::update(float scaledDt, float unscaledDt) {
    if (iterating_ > 0) return;  // a callback asked for a frame inside a frame
    ++iterating_;
    // Tweens created during this pass are appended and first play on the next update; tweens_
    // may grow (and reallocate) but never shrinks until the pass is over.
    const std::size_t n = tweens_.size();
    for (std::size_t i = 0; i < n; ++i) {
        // Points at the tween, not at its slot: a callback that adds tweens can move the slots,
        // while the tween stays put and the list keeps it alive.
        Tween* t = tweens_[i].get();
        if (t->isActive() && !t->inSequence()) t->advance(t->unscaled() ? unscaledDt : scaledDt);
        // Checked after advancing, so a tween that ended just now is removed in this same update.
        if (!t->isActive() || t->inSequence()) dirty_ = true;
    }
    --iterating_;
    if (dirty_) compact();
}

// Closes the gaps while keeping the order: A, ended B, C becomes A, C. Sequence members leave here
// too, since their sequence drives them.
void Tweens::compact() {
    dirty_ = false;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < tweens_.size(); ++i) {
        std::shared_ptr<Tween>& t = tweens_[i];
        if (t->isActive() && !t->inSequence()) {
            if (kept != i) tweens_[kept] = std::move(t);
            ++kept;
        } else {
            dropped_.push_back(std::move(t));
        }
    }
    tweens_.resize(kept);
    // The ended tweens (and their callbacks' captures) go only now, with tweens_ in order again.
    std::vector<std::shared_ptr<Tween>> dying;
    // Destroying captures can run game code that comes back here, even into update. Working on a
    // local list keeps that from disturbing the clearing, and the check below avoids overwriting
    // anything dropped meanwhile.
    dying.swap(dropped_);
    dying.clear();
    if (dropped_.empty()) dropped_.swap(dying);  // keep the storage for next time
}

void Tweens::killAll(bool complete) {
    if (complete) {
        completeAllThenKillAll();
        return;
    }
    // Killing runs no game code, so nothing can be added meanwhile.
    for (auto& t : tweens_)
        if (!t->inSequence()) t->kill(false);
    // Only marks the list, because this may be called from a callback while update is still
    // walking it.
    dirty_ = true;
}

void Tweens::completeAllThenKillAll() {
    ++iterating_;
    // Only the tweens running now: those created by the callbacks below keep running.
    const std::size_t n = tweens_.size();
    for (std::size_t i = 0; i < n; ++i) {
        // A copy, so the tween outlives its own callbacks even if they make the list reallocate.
        std::shared_ptr<Tween> t = tweens_[i];
        if (!t->inSequence()) t->complete();
    }
    // Kills whatever completing left active; for the finished ones this does nothing.
    for (std::size_t i = 0; i < n; ++i)
        if (!tweens_[i]->inSequence()) tweens_[i]->kill(false);
    --iterating_;
    dirty_ = true;
}

// Matches the target key or the id, and returns how many active standalone tweens it ended.
// Sequence members are passed over, so a sequence goes only by its own target or id.
int Tweens::killTarget(const void* target, bool complete) {
    if (!target) return 0;
    // A counter and not a flag: called from a callback inside update it goes from 1 to 2 and back,
    // so the list stays locked until update itself is done.
    ++iterating_;
    int killed = 0;
    const std::size_t n = tweens_.size();
    for (std::size_t i = 0; i < n; ++i) {
        const Tween& seen = *tweens_[i];
        if (!seen.isActive() || seen.inSequence() || !seen.matches(target)) continue;
        // Held while it runs its ending, which may add tweens (and move the list).
        std::shared_ptr<Tween> t = tweens_[i];
        ++killed;
        t->kill(complete);
    }
    --iterating_;
    if (killed) dirty_ = true;
    return killed;
}

int Tweens::killTarget(const GameObject& object, bool complete) {
    return killTarget(static_cast<const void*>(&object), complete);
}

// Goes by the owning object, so it also ends tweens aimed at that object which never touch the
// transform.
int Tweens::killTarget(const Transform& transform, bool complete) {
    return killTarget(static_cast<const void*>(&transform.gameObject()), complete);
}

// Ended tweens may still sit in the list until the next update, so they are filtered out: after a
// plain killAll this is 0 at once.
std::size_t Tweens::count() const {
    return static_cast<std::size_t>(std::count_if(
        tweens_.begin(), tweens_.end(), [](auto& t) { return t->isActive() && !t->inSequence(); }));
}

TweenRef Tweens::to(std::function<float()> getter, std::function<void(float)> setter, float end,
                    float duration) {
    // A missing callback yields an empty handle, on which further calls do nothing. The tween made
    // below has no target yet; unless the caller sets one, it does not stop when objects used by
    // the callbacks die.
    if (!getter || !setter) return {};
    return add<ValueTween<float>>(std::move(getter), std::move(setter), end, duration);
}

TweenRef Tweens::to(std::function<Vec2()> getter, std::function<void(Vec2)> setter, Vec2 end,
                    float duration) {
    if (!getter || !setter) return {};
    return add<ValueTween<Vec2>>(std::move(getter), std::move(setter), end, duration);
}

TweenRef Tweens::to(std::function<Vec3()> getter, std::function<void(Vec3)> setter, Vec3 end,
                    float duration) {
    if (!getter || !setter) return {};
    return add<ValueTween<Vec3>>(std::move(getter), std::move(setter), end, duration);
}

TweenRef Tweens::to(std::function<Color()> getter, std::function<void(Color)> setter, Color end,
                    float duration) {
    if (!getter || !setter) return {};
    return add<ValueTween<Color>>(std::move(getter), std::move(setter), end, duration);
}

// The wait is the tween's duration, not its delay, so elapsed() counts it and complete() on the
// handle fires the callback early. Negative seconds count as 0. No object is attached.
TweenRef Tweens::delayedCall(float seconds, std::function<void()> callback) {
    TweenRef ref = add<DelayTween>(seconds);
    ref.onComplete(std::move(callback));
    return ref;
}

TweenRef Tweens::moveTo(Transform& transform, Vec3 worldEnd, float duration) {
    // The lambdas outlive this call, so they copy a pointer to the transform. The start position
    // is read when the tween starts, not here.
    Transform* t = &transform;
    TweenRef ref = add<ValueTween<Vec3>>([t] { return t->position(); },
                                         [t](Vec3 p) { t->setPosition(p); }, worldEnd, duration);
    targetTransform(*ref.tween(), transform);
    return ref;
}

TweenRef Tweens::moveLocalTo(Transform& transform, Vec3 localEnd, float duration) {
    Transform* t = &transform;
    TweenRef ref =
        add<ValueTween<Vec3>>([t] { return t->localPosition(); },
                              [t](Vec3 p) { t->setLocalPosition(p); }, localEnd, duration);
    targetTransform(*ref.tween(), transform);
    return ref;
}

TweenRef Tweens::moveAxis(Transform& transform, int axis, float worldEnd, float duration) {
    Transform* t = &transform;
    TweenRef ref = add<ValueTween<float>>(
        [t, axis] {
            Vec3 p = t->position();
            return component(p, axis);
        },
        [t, axis](float v) {
            // Reads the whole position again on each step and replaces one axis, so tweens on
            // different axes of one transform can run together.
            Vec3 p = t->position();
            component(p, axis) = v;
            t->setPosition(p);
        },
        worldEnd, duration);
    targetTransform(*ref.tween(), transform);
    return ref;
}

TweenRef Tweens::moveLocalAxis(Transform& transform, int axis, float localEnd, float duration) {
    Transform* t = &transform;
    TweenRef ref = add<ValueTween<float>>(
        [t, axis] {
            Vec3 p = t->localPosition();
            return component(p, axis);
        },
        [t, axis](float v) {
            Vec3 p = t->localPosition();
            component(p, axis) = v;
            t->setLocalPosition(p);
        },
        localEnd, duration);
    targetTransform(*ref.tween(), transform);
    return ref;
}

TweenRef Tweens::scaleTo(Transform& transform, Vec3 end, float duration) {
    Transform* t = &transform;
    TweenRef ref = add<ValueTween<Vec3>>([t] { return t->localScale(); },
                                         [t](Vec3 s) { t->setLocalScale(s); }, end, duration);
    targetTransform(*ref.tween(), transform);
    return ref;
}

// With relative the same amount goes on each axis: a scale of 1, 2, 1 and an end of 0.5 gives 1.5,
// 2.5, 1.5.
TweenRef Tweens::scaleTo(Transform& transform, float end, float duration) {
    return scaleTo(transform, Vec3{end, end, end}, duration);
}

// An end of 720 from 0 makes two full turns, while 350 to 10 turns back through 340 degrees
// instead of forward through 20.
TweenRef Tweens::rotateLocalZTo(Transform& transform, float endDegrees, float duration) {
    Transform* t = &transform;
    // Plain interpolation of the angle: no wrapping, so whole turns are played out.
    TweenRef ref = add<ValueTween<float>>([t] { return t->localEulerAngles().z; },
                                          [t](float z) {
                                              Vec3 e = t->localEulerAngles();
                                              e.z = z;
                                              t->setLocalEulerAngles(e);
                                          },
                                          endDegrees, duration);
    targetTransform(*ref.tween(), transform);
    return ref;
}

// The three angles are eased separately, which need not be the shortest turn.
TweenRef Tweens::rotateLocalTo(Transform& transform, Vec3 endDegrees, float duration) {
    Transform* t = &transform;
    TweenRef ref =
        add<ValueTween<Vec3>>([t] { return t->localEulerAngles(); },
                              [t](Vec3 e) { t->setLocalEulerAngles(e); }, endDegrees, duration);
    targetTransform(*ref.tween(), transform);
    return ref;
}

TweenRef Tweens::shakePosition(Transform& transform, float duration, float strength, int vibrato,
                               float randomness, bool fadeOut) {
    // The random numbers are drawn now, not when the tween starts, so the order of building
    // decides which shake gets which.
    auto offsets =
        shakeOffsets(shakeRandom(), duration, strength, vibrato, randomness, fadeOut, false);
    TweenRef ref =
        add<ShakeTween>(transform, ShakeTween::Kind::Position, duration, std::move(offsets));
    targetTransform(*ref.tween(), transform);
    // Linear gives each swing the same time; another ease, which the caller may still set, would
    // crowd the swings together in places.
    return ref.ease(Ease::Linear);
}

TweenRef Tweens::shakeRotationZ(Transform& transform, float duration, float strength, int vibrato,
                                float randomness, bool fadeOut) {
    // The last argument keeps the swings on one axis, as only their x part turns the transform;
    // `strength` is therefore in degrees.
    auto offsets =
        shakeOffsets(shakeRandom(), duration, strength, vibrato, randomness, fadeOut, true);
    TweenRef ref =
        add<ShakeTween>(transform, ShakeTween::Kind::RotationZ, duration, std::move(offsets));
    targetTransform(*ref.tween(), transform);
    return ref.ease(Ease::Linear);
}

TweenRef Tweens::path(Transform& transform, std::vector<Vec3> worldPoints, float duration,
                      float lookAhead) {
    TweenRef ref = add<PathTween>(transform, std::move(worldPoints), duration, lookAhead);
    targetTransform(*ref.tween(), transform);
    return ref;
}

SequenceRef Tweens::sequence() {
    // Not made through add, whose TweenRef lacks the calls for filling a sequence.
    auto s = std::make_shared<Sequence>();
    tweens_.push_back(s);
    return SequenceRef(std::move(s));
}

Random& Tweens::shakeRandom() {
    // The game's shared generator when an engine runs, so a seeded game shakes the same way.
    return Engine::hasCurrent() ? eng::random() : localRandom_;
}

}  // namespace eng
