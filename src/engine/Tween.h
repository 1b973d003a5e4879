#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/Easing.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

namespace eng {

class Sequence;
class Tweens;
class TweenRef;
class SequenceRef;

enum class LoopType {
    Restart,  // every loop plays from the start value again
    Yoyo,     // odd loops play backwards
};

// The shared state of one running animation. Game code never holds it directly: builders on
// Tweens return a TweenRef (or SequenceRef) handle. A tween waits out its delay, reads its
// start value, then plays `duration` seconds per loop, eased per loop.
class Tween {
public:
    enum class State {
        Playing,    // waiting for its delay or playing (maybe paused)
        Finishing,  // jumping to its end; its completion callback comes next
        Completed,  // reached its end (or was completed); onComplete has fired
        Killed,     // stopped without reaching its end
    };

    virtual ~Tween() = default;
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    // Settings (meant to be made before the tween starts).
    void setEase(int code) { ease_ = code; }
    void setDelay(float seconds) { delay_ = delayLeft_ = seconds > 0 ? seconds : 0; }
    void setLoops(int count, LoopType type);
    void setRelative(bool relative) { relative_ = relative; }
    void setFrom(bool from) { from_ = from; }
    void setUnscaled(bool unscaled) { unscaled_ = unscaled; }
    void setOnComplete(std::function<void()> callback) { onComplete_ = std::move(callback); }
    void setOnUpdate(std::function<void()> callback) { onUpdate_ = std::move(callback); }
    // The tween stops silently (no value change, no callback) once the token reads dead. `key`
    // is what Tweens::killTarget matches.
    void setTarget(std::shared_ptr<LifeToken> token, const void* key);
    void setId(const void* id) { id_ = id; }
    // Also stops silently once this token reads dead, whatever the target is set to (tweens
    // that hold a transform guard it with its object's token).
    void setGuard(std::shared_ptr<LifeToken> token) { guard_ = std::move(token); }
    void setPaused(bool paused) { paused_ = paused; }

    // Control. All of them are no-ops on a finished or killed tween.
    void kill(bool complete = false);
    // Jumps to the end value and fires onComplete. An infinite tween jumps to the end of the
    // loop it is in. A tween still in its delay reads its start value first.
    void complete();

    State state() const { return state_; }
    bool isActive() const { return state_ == State::Playing; }
    bool isComplete() const { return state_ == State::Completed; }
    bool isPaused() const { return paused_; }
    bool started() const { return started_; }
    bool unscaled() const { return unscaled_; }
    bool inSequence() const { return parent_ != nullptr; }
    float delay() const { return delay_; }
    virtual float duration() const { return duration_; }
    int loops() const { return loops_; }
    LoopType loopType() const { return loopType_; }
    int easeCode() const { return ease_; }
    // Seconds played after the delay, over all loops.
    float elapsed() const;
    int completedLoops() const;
    bool targetAlive() const { return (!target_ || target_->alive) && (!guard_ || guard_->alive); }
    const void* targetKey() const { return targetKey_; }
    const void* id() const { return id_; }
    bool matches(const void* key) const { return key && (key == targetKey_ || key == id_); }

    // Engine side: advances a standalone tween by one frame's time.
    void advance(float dt);

protected:
    explicit Tween(float duration) : duration_(duration > 0 ? duration : 0) {}

    // Reads the start value(s); called once, when the delay is over.
    virtual void captureStart() {}
    // Shows the tween at eased progress `eased` (0 start, 1 end) within loop `loop`.
    virtual void apply(float eased, std::int64_t loop) = 0;
    // The tween ended (completed or killed); sequences pass it on to their members.
    virtual void ended() {}

    bool relative_ = false;
    bool from_ = false;
    float duration_ = 0;

private:
    friend class Sequence;
    friend class Tweens;

    void start();
    // Shows raw progress `t` (0..1, before easing and the yoyo flip) of loop `loop`.
    void applyAt(std::int64_t loop, float t);
    void finish();
    void markKilled();
    std::int64_t finalLoop() const { return loops_ > 0 ? loops_ - 1 : loop_; }
    // Sequence side: seconds on the sequence's timeline this tween takes (delay included; an
    // infinite tween counts one loop).
    float timelineLength() const;
    // Sequence side: shows the tween `x` seconds after its own start on the timeline (before
    // its start it is left alone). Going backwards, a point at or before its start shows the
    // start value. Returns true once x is at or past its end.
    bool seek(float x, bool backwards);

    State state_ = State::Playing;
    int ease_ = 0;
    float delay_ = 0;
    float delayLeft_ = 0;
    int loops_ = 1;  // -1: infinite
    LoopType loopType_ = LoopType::Restart;
    bool unscaled_ = false;
    bool paused_ = false;
    bool started_ = false;
    Sequence* parent_ = nullptr;  // the sequence this tween is a member of, which drives it
    std::int64_t loop_ = 0;
    double loopTime_ = 0;  // seconds into the current loop
    std::shared_ptr<LifeToken> target_;
    std::shared_ptr<LifeToken> guard_;
    const void* targetKey_ = nullptr;
    const void* id_ = nullptr;
    std::function<void()> onComplete_;
    std::function<void()> onUpdate_;
};

// A timeline of tweens, pauses and callbacks played as one tween. Members are laid out when
// the sequence starts; members added after that are ignored. The default ease is Linear.
//
// Callbacks and member completions fire each time the playhead passes them going forwards
// (once per Restart loop; not on the backward half of a Yoyo loop). Completing the sequence
// plays the rest of its timeline at once, callbacks included. A member whose target dies is
// skipped silently; a sequence without a target of its own takes the first target among its
// members, so it stops with that object.
class Sequence final : public Tween {
public:
    Sequence() : Tween(0) { setEase(static_cast<int>(Ease::Linear)); }

    void append(std::shared_ptr<Tween> tween);
    void appendInterval(float seconds);
    void appendCallback(std::function<void()> callback);
    void insert(float atTime, std::shared_ptr<Tween> tween);
    // Plays alongside the last appended (or inserted) member.
    void join(std::shared_ptr<Tween> tween);
    void insertCallback(float atTime, std::function<void()> callback);

    float duration() const override;

protected:
    void captureStart() override;
    void apply(float eased, std::int64_t loop) override;
    void ended() override;

private:
    enum class Place { Append, Insert, Join };
    struct Item {
        Place place;
        float at;    // Insert: the given time; after layout: the start time on the timeline
        float span;  // interval length (no tween, no callback)
        std::shared_ptr<Tween> tween;
        std::function<void()> callback;
        bool passed = false;  // fully played in the current forward pass
    };

    bool adopt(const std::shared_ptr<Tween>& tween);
    void add(Item item);
    float layout();
    // Moves the playhead to `time`; false when a callback took over (killed or completed us).
    bool moveTo(float time, std::uint32_t serial);
    bool forward(float time, std::uint32_t serial);
    bool backward(float time, std::uint32_t serial);
    bool rewind(std::uint32_t serial);
    bool interrupted(std::uint32_t serial) const {
        return serial != serial_ || state() == State::Killed;
    }

    std::vector<Item> items_;  // in timeline order once laid out
    bool laidOut_ = false;
    float last_ = 0;  // playhead after the previous move
    std::int64_t shownLoop_ = 0;
    std::uint32_t serial_ = 0;  // bumped by every move, so a nested move stops the outer one
};

// Fluent settings and control shared by TweenRef and SequenceRef. An empty handle, or one whose
// tween has finished or been killed, is inert: every call is a safe no-op.
template <class Self>
class TweenHandle {
public:
    Self& ease(int code) {
        return set([&](Tween& t) { t.setEase(code); });
    }
    Self& ease(Ease code) { return ease(static_cast<int>(code)); }
    Self& delay(float seconds) {
        return set([&](Tween& t) { t.setDelay(seconds); });
    }
    // count: how many times it plays (-1: forever).
    Self& loops(int count, LoopType type = LoopType::Restart) {
        return set([&](Tween& t) { t.setLoops(count, type); });
    }
    // The end value is an offset from the start value read when the tween starts.
    Self& relative(bool relative = true) {
        return set([&](Tween& t) { t.setRelative(relative); });
    }
    // Plays from the end value to the value the target has when the tween starts.
    Self& from() {
        return set([](Tween& t) { t.setFrom(true); });
    }
    // Runs on unscaled time, so it also plays while the game clock is frozen.
    Self& unscaled(bool unscaled = true) {
        return set([&](Tween& t) { t.setUnscaled(unscaled); });
    }
    Self& onComplete(std::function<void()> callback) {
        return set([&](Tween& t) { t.setOnComplete(std::move(callback)); });
    }
    // Called after every change of the value.
    Self& onUpdate(std::function<void()> callback) {
        return set([&](Tween& t) { t.setOnUpdate(std::move(callback)); });
    }
    Self& target(std::shared_ptr<LifeToken> token) {
        return set([&](Tween& t) {
            const void* key = token.get();
            t.setTarget(std::move(token), key);
        });
    }
    Self& target(GameObject& object) {
        return set([&](Tween& t) { t.setTarget(object.lifeToken(), &object); });
    }
    Self& id(const void* id) {
        return set([&](Tween& t) { t.setId(id); });
    }

    void kill(bool complete = false) {
        if (t_) t_->kill(complete);
    }
    void complete() {
        if (t_) t_->complete();
    }
    void pause() {
        if (t_) t_->setPaused(true);
    }
    void play() {
        if (t_) t_->setPaused(false);
    }

    bool valid() const { return t_ != nullptr; }
    bool isActive() const { return t_ && t_->isActive(); }
    bool isComplete() const { return t_ && t_->isComplete(); }
    bool isPlaying() const { return isActive() && !t_->isPaused(); }
    float elapsed() const { return t_ ? t_->elapsed() : 0.0f; }
    float duration() const { return t_ ? t_->duration() : 0.0f; }
    int completedLoops() const { return t_ ? t_->completedLoops() : 0; }
    // Drops the handle (the tween keeps running).
    void reset() { t_.reset(); }
    const std::shared_ptr<Tween>& tween() const { return t_; }

protected:
    TweenHandle() = default;
    explicit TweenHandle(std::shared_ptr<Tween> t) : t_(std::move(t)) {}

    template <class F>
    Self& set(F&& f) {
        if (t_ && t_->isActive()) f(*t_);
        return static_cast<Self&>(*this);
    }

    std::shared_ptr<Tween> t_;
};

// Handle to a tween made by one of the Tweens builders.
class TweenRef : public TweenHandle<TweenRef> {
public:
    TweenRef() = default;
    explicit TweenRef(std::shared_ptr<Tween> t) : TweenHandle(std::move(t)) {}
};

// Handle to a sequence made by Tweens::sequence(). Members given to it belong to it from then
// on: they no longer play on their own, complete() on a member's handle does nothing and kill()
// only takes that member out of the sequence. Only a tween that has not started can join.
class SequenceRef : public TweenHandle<SequenceRef> {
public:
    SequenceRef() = default;
    explicit SequenceRef(std::shared_ptr<Sequence> s) : TweenHandle(std::move(s)) {}

    SequenceRef& append(const TweenRef& tween);
    SequenceRef& append(const SequenceRef& sequence);
    SequenceRef& appendInterval(float seconds);
    SequenceRef& appendCallback(std::function<void()> callback);
    SequenceRef& insert(float atTime, const TweenRef& tween);
    SequenceRef& insertCallback(float atTime, std::function<void()> callback);
    SequenceRef& join(const TweenRef& tween);

    operator TweenRef() const { return TweenRef(t_); }

private:
    Sequence* sequence() const;
};

}  // namespace eng
