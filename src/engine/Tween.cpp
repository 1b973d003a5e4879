/*
 * Moves values over time, alone or on the timeline of a sequence. A tween on its own is driven by
 * advance(), which uses up the delay, captures the start, counts loops and hands an eased position
 * to apply(). A sequence is itself a tween: its apply() moves a playhead over items laid out once
 * at the start, and places the member tweens through seek(). Callbacks may kill a tween from
 * inside, so the state is read again before work goes on.
 */
#include "engine/Tween.h"

#include <algorithm>
#include <cmath>

#include "engine/Log.h"

namespace eng {

// ---- Tween ----

void Tween::setLoops(int count, LoopType type) {
    loops_ = count < 0 ? -1 : std::max(count, 1);
    loopType_ = type;
}

void Tween::setTarget(std::shared_ptr<LifeToken> token, const void* key) {
    target_ = std::move(token);
    targetKey_ = key;
}

float Tween::elapsed() const {
    if (!started_) return 0.0f;
    return static_cast<float>(static_cast<double>(loop_) * duration_ + loopTime_);
}

int Tween::completedLoops() const {
    return static_cast<int>(state_ == State::Completed ? loop_ + 1 : loop_);
}

// With complete set, a playing tween outside a sequence jumps to its end; a member is just killed.
// A kill during finish() stops it before onComplete.
void Tween::kill(bool complete) {
    if (complete && state_ == State::Playing && !parent_) {
        this->complete();
        return;
    }
    if (state_ == State::Playing || state_ == State::Finishing) markKilled();
}

void Tween::complete() {
    if (state_ != State::Playing || parent_) return;
    if (!targetAlive()) {
        markKilled();
        return;
    }
    if (!started_) {
        start();
        if (state_ != State::Playing) return;
    }
    finish();
}

void Tween::advance(float dt) {
    if (state_ != State::Playing || paused_) return;
    if (!targetAlive()) {
        markKilled();
        return;
    }
    // Written this way round so that NaN becomes 0 too, not just negative steps.
    if (!(dt > 0)) dt = 0;
    if (!started_) {
        delayLeft_ -= dt;
        if (delayLeft_ > 0) return;
        dt = -delayLeft_;  // the part of the frame after the delay already plays
        start();
        if (state_ != State::Playing) return;
    }
    if (duration_ <= 0) {
        if (loops_ >= 0) {
            finish();
            return;
        }
        applyAt(loop_, 1.0f);
    } else {
        loopTime_ += dt;
        // A hair of tolerance, so a tween of N frames ends on frame N despite rounding.
        double whole = std::floor(loopTime_ / duration_ + 1e-5);
        if (whole >= 1) {
            if (loops_ >= 0 && static_cast<double>(loop_) + whole >= loops_) {
                finish();
                return;
            }
            // For a 0.5 s loop, 0.4 + 0.3 gives 0.7: one loop is counted and 0.2 carries over. The
            // tolerance can count a loop a hair early, hence the max() against a negative rest.
            loop_ += static_cast<std::int64_t>(whole);
            loopTime_ = std::max(0.0, loopTime_ - whole * duration_);
        }
        applyAt(loop_, static_cast<float>(loopTime_ / duration_));
    }
    if (state_ == State::Playing && onUpdate_) onUpdate_();
}

void Tween::start() {
    started_ = true;
    delayLeft_ = 0;
    captureStart();
}

void Tween::applyAt(std::int64_t loop, float t) {
    // Odd Yoyo loops run from end to start. The flip comes before the easing, so the curve is
    // retraced rather than run anew: t = 0.25 becomes 0.75.
    if (loopType_ == LoopType::Yoyo && (loop & 1)) t = 1.0f - t;
    apply(eng::ease(ease_, t), loop);
}

void Tween::finish() {
    // Finishing keeps advance() and complete() out while callbacks run, yet lets kill() through.
    state_ = State::Finishing;
    loop_ = finalLoop();
    loopTime_ = duration_;
    applyAt(loop_, 1.0f);
    if (state_ != State::Finishing) return;  // a callback on the way killed it
    if (onUpdate_) onUpdate_();
    if (state_ != State::Finishing) return;
    state_ = State::Completed;
    ended();
    // Moved out first: the callback may replace or drop this tween's callbacks.
    if (auto callback = std::move(onComplete_)) {
        onComplete_ = nullptr;
        callback();
    }
}

void Tween::markKilled() {
    state_ = State::Killed;
    ended();
}

// Time taken on a sequence's timeline, delay included; endless loops count as one there. A delay
// of 0.2 with 3 loops of 0.5 gives 1.7.
float Tween::timelineLength() const {
    return delay_ + duration() * static_cast<float>(loops_ > 0 ? loops_ : 1);
}

// Shows the tween at x seconds from its place in the sequence and returns whether it is over
// there. Reaching the end leaves the state as Playing, so later loops and backward sweeps can seek
// it again.
bool Tween::seek(float x, bool backwards) {
    if (state_ != State::Playing) return true;
    if (!targetAlive()) return x >= timelineLength();
    if (!started_) {
        if (x < delay_) return false;
        start();
        if (state_ != State::Playing) return true;
    }
    std::int64_t loops = loops_ > 0 ? loops_ : 1;
    float p = x - delay_;
    // A member with no length is at its end at p = 0 going forwards but must show its start going
    // backwards, so this test comes first.
    if (backwards && p <= 0) {
        loop_ = 0;
        loopTime_ = 0;
        applyAt(0, 0.0f);
    } else if (duration_ <= 0 || p >= duration_ * static_cast<float>(loops)) {
        loop_ = loops - 1;
        loopTime_ = duration_;
        applyAt(loop_, 1.0f);
        if (state_ == State::Playing && onUpdate_) onUpdate_();
        return true;
    } else {
        p = std::max(p, 0.0f);
        loop_ = std::min(static_cast<std::int64_t>(p / duration_), loops - 1);
        loopTime_ = p - static_cast<double>(loop_) * duration_;
        applyAt(loop_, static_cast<float>(loopTime_ / duration_));
    }
    if (state_ == State::Playing && onUpdate_) onUpdate_();
    return false;
}

// ---- Sequence ----

bool Sequence::adopt(const std::shared_ptr<Tween>& tween) {
    if (!tween || !isActive() || laidOut_) return false;
    bool cycle = false;
    for (const Tween* s = this; s && !cycle; s = s->parent_)
        cycle = s == tween.get();
    if (cycle || tween->parent_ || tween->started_ || !tween->isActive()) {
        log::error("Tweens: only a tween that has not started yet can join a sequence, once");
        return false;
    }
    tween->parent_ = this;
    if (!target_ && tween->target_) {
        target_ = tween->target_;
        targetKey_ = tween->targetKey_;
    }
    return true;
}

void Sequence::add(Item item) {
    if (isActive() && !laidOut_) items_.push_back(std::move(item));
}

void Sequence::append(std::shared_ptr<Tween> tween) {
    if (adopt(tween)) add({Place::Append, 0, 0, std::move(tween), {}});
}

void Sequence::appendInterval(float seconds) {
    if (seconds > 0) add({Place::Append, 0, seconds, nullptr, {}});
}

void Sequence::appendCallback(std::function<void()> callback) {
    if (callback) add({Place::Append, 0, 0, nullptr, std::move(callback)});
}

void Sequence::insert(float atTime, std::shared_ptr<Tween> tween) {
    if (adopt(tween)) add({Place::Insert, std::max(atTime, 0.0f), 0, std::move(tween), {}});
}

void Sequence::insertCallback(float atTime, std::function<void()> callback) {
    if (callback) add({Place::Insert, std::max(atTime, 0.0f), 0, nullptr, std::move(callback)});
}

void Sequence::join(std::shared_ptr<Tween> tween) {
    if (adopt(tween)) add({Place::Join, 0, 0, std::move(tween), {}});
}

// Before the layout this follows the same rules as layout() without storing places, so the two
// must change together.
float Sequence::duration() const {
    if (laidOut_) return duration_;
    float total = 0, lastStart = 0;
    for (const Item& it : items_) {
        float length = it.tween ? it.tween->timelineLength() : it.span;
        float at = it.place == Place::Append   ? total
                   : it.place == Place::Insert ? it.at
                                               : lastStart;
        if (it.tween) lastStart = at;
        total = std::max(total, at + length);
    }
    return total;
}

float Sequence::layout() {
    float total = 0, lastStart = 0;
    for (Item& it : items_) {
        float length = it.tween ? it.tween->timelineLength() : it.span;
        if (it.place == Place::Append)
            it.at = total;
        else if (it.place == Place::Join)
            it.at = lastStart;
        // Callbacks and intervals leave lastStart alone, so join() lines up with the latest tween,
        // an inserted one too. Appending A (0.5), joining B (0.3) and appending C puts them at 0,
        // 0 and 0.5.
        if (it.tween) lastStart = it.at;
        total = std::max(total, it.at + length);
    }
    // Intervals only push later members back; the playhead needs the rest in time order.
    std::erase_if(items_, [](const Item& it) { return !it.tween && !it.callback; });
    // Stable, so items at the same time keep the order they were added in.
    std::stable_sort(items_.begin(), items_.end(),
                     [](const Item& a, const Item& b) { return a.at < b.at; });
    laidOut_ = true;
    return total;
}

void Sequence::captureStart() {
    duration_ = layout();
}

// Each call draws a new serial and hands it down; when interrupted(serial) says so after a
// callback or a member's seek, the walk returns false and this call leaves the rest undone.
void Sequence::apply(float eased, std::int64_t loop) {
    std::uint32_t serial = ++serial_;
    if (loop != shownLoop_) {
        // Play out the loop we were in, then get ready for the new one.
        bool wasBackwards = loopType() == LoopType::Yoyo && (shownLoop_ & 1);
        // In Yoyo the new loop begins where the old one stopped. From loop 0 straight to loop 2,
        // the playhead goes to the end, sweeps back to 0 and then moves forward again.
        if (!moveTo(wasBackwards ? 0.0f : duration_, serial)) return;
        if (loopType() == LoopType::Restart) {
            if (!rewind(serial)) return;
        } else if (bool(loop & 1) == wasBackwards) {
            // Skipped a whole loop in one step: sweep back over it.
            if (!moveTo(wasBackwards ? duration_ : 0.0f, serial)) return;
        }
        shownLoop_ = loop;
    }
    moveTo(eased * duration_, serial);
}

bool Sequence::moveTo(float time, std::uint32_t serial) {
    bool done = time >= last_ ? forward(time, serial) : backward(time, serial);
    if (done) last_ = time;
    return done;
}

bool Sequence::forward(float time, std::uint32_t serial) {
    // Items do not move once laid out, so references stay valid through callbacks.
    for (Item& it : items_) {
        if (it.passed) continue;
        if (it.at > time) break;
        if (!it.tween) {
            // Set before the call, so a callback that moves the playhead again does not set itself
            // off twice.
            it.passed = true;
            it.callback();
            if (interrupted(serial)) return false;
            continue;
        }
        Tween& member = *it.tween;
        bool ended = member.seek(time - it.at, false);
        if (interrupted(serial)) return false;
        if (!ended) continue;
        it.passed = true;
        if (member.isActive() && member.targetAlive() && member.onComplete_) {
            auto callback = member.onComplete_;  // a copy: it fires again in later loops
            callback();
            if (interrupted(serial)) return false;
        }
    }
    return true;
}

// Goes from last to first, so where members share a value the earliest has the final say. With A
// over 0 to 1 and B over 1 to 2, moving from 2 to 0.5 puts B at its start, then A at 0.5. Callback
// items do not run on the way back, but those later than time are armed again.
bool Sequence::backward(float time, std::uint32_t serial) {
    for (auto i = items_.size(); i-- > 0;) {
        Item& it = items_[i];
        if (it.at > time) it.passed = false;
        if (!it.tween || !it.tween->started_ || it.at > last_) continue;
        if (it.at + it.tween->timelineLength() <= time) continue;  // still fully played
        it.passed = false;
        it.tween->seek(std::max(time - it.at, 0.0f), true);
        if (interrupted(serial)) return false;
    }
    return true;
}

bool Sequence::rewind(std::uint32_t serial) {
    for (auto i = items_.size(); i-- > 0;) {
        Item& it = items_[i];
        it.passed = false;
        if (!it.tween || !it.tween->started_) continue;
        it.tween->seek(0.0f, true);
        if (interrupted(serial)) return false;
    }
    last_ = 0;
    return true;
}

// Hands the sequence's own end state to members still playing, nested ones included, without
// calling their onComplete.
void Sequence::ended() {
    for (Item& it : items_) {
        if (!it.tween || it.tween->state_ != State::Playing) continue;
        it.tween->state_ = state() == State::Completed ? State::Completed : State::Killed;
        it.tween->ended();
    }
}

// ---- Handles ----

Sequence* SequenceRef::sequence() const {
    // The cast is unchecked: t_ must hold a Sequence or nothing. With nothing, the chained calls
    // below do nothing and still return this handle.
    return static_cast<Sequence*>(t_.get());
}

SequenceRef& SequenceRef::append(const TweenRef& tween) {
    if (Sequence* s = sequence()) s->append(tween.tween());
    return *this;
}

SequenceRef& SequenceRef::append(const SequenceRef& sequence) {
    if (Sequence* s = this->sequence()) s->append(sequence.tween());
    return *this;
}

SequenceRef& SequenceRef::appendInterval(float seconds) {
    if (Sequence* s = sequence()) s->appendInterval(seconds);
    return *this;
}

SequenceRef& SequenceRef::appendCallback(std::function<void()> callback) {
    if (Sequence* s = sequence()) s->appendCallback(std::move(callback));
    return *this;
}

SequenceRef& SequenceRef::insert(float atTime, const TweenRef& tween) {
    if (Sequence* s = sequence()) s->insert(atTime, tween.tween());
    return *this;
}

SequenceRef& SequenceRef::insertCallback(float atTime, std::function<void()> callback) {
    if (Sequence* s = sequence()) s->insertCallback(atTime, std::move(callback));
    return *this;
}

SequenceRef& SequenceRef::join(const TweenRef& tween) {
    if (Sequence* s = sequence()) s->join(tween.tween());
    return *this;
}

}  // namespace eng
