/*
 * Drives coroutines over frames. Starting a routine hands its coroutine frame to a task record and
 * runs it up to its first wait; the wait writes its condition into that record and control falls
 * back to the scheduler. The step passes then compare the record with the clocks and resume the
 * innermost coroutine, which hands over to its parent as it ends. The done, stopped and running
 * flags decide when a frame may be destroyed, and pruning at the end of a pass drops the finished
 * records.
 */
#include "engine/Routine.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Time.h"

namespace eng {

namespace {
// The scheduler that is resuming routines right now (waits read its clocks).
Routines* g_activeScheduler = nullptr;
}  // namespace

// Returning the parent's handle continues it directly, without a trip through the scheduler. A
// stopped task gets the no-op handle instead, which brings control back to resume(), where the
// frames are destroyed.
std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
    promise_type& p = h.promise();
    if (p.continuation && p.task && !p.task->stopped) {
        p.task->leaf = p.continuation;
        return p.continuation;
    }
    if (p.task && !p.continuation) p.task->done = true;
    return std::noop_coroutine();
}

// The rethrow is there to find the type of the exception. Stopping the task ends the whole stack:
// final suspension then does not continue the parent, so a parent never takes a nested routine's
// failure for a normal return.
void Routine::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        log::errorf("Routine failed: {0}", e.what());
    } catch (...) {
        log::error("Routine failed with an unknown error");
    }
    if (task) task->stopped = true;
}

Routine Routine::completed() {
    struct Done {
        static Routine make() { co_return; }
    };
    return Done::make();
}

namespace wait {

void Awaiter::await_suspend(Routine::Handle h) noexcept {
    RoutineTask* task = h.promise().task;
    if (!task) return;
    const Time* time = g_activeScheduler ? &g_activeScheduler->time() : nullptr;
    if (!time && Engine::hasCurrent()) time = &Engine::current().time();
    task->leaf = h;
    task->wait = kind;
    // The stamp keeps a wait from ending in the frame it began in: due() wants a later frame, so
    // seconds(0) begun in frame 10 resumes in frame 11 at the earliest.
    task->frame = time ? time->frameCount() : 0;
    task->predicate = predicate;
    if (kind == WaitKind::Seconds) task->until = (time ? time->timeAsDouble() : 0) + amount;
    if (kind == WaitKind::RealSeconds)
        task->until = (time ? time->realtimeSinceStartup() : 0) + amount;
}

Awaiter nextFrame() {
    return {WaitKind::NextFrame};
}
Awaiter seconds(double s) {
    return {WaitKind::Seconds, s};
}
Awaiter realSeconds(double s) {
    return {WaitKind::RealSeconds, s};
}
Awaiter endOfFrame() {
    return {WaitKind::EndOfFrame};
}
Awaiter until(std::function<bool()> predicate) {
    return {WaitKind::Until, 0, std::move(predicate)};
}

}  // namespace wait

Routines::Routines(const Time& time) : time_(time) {}

Routines::~Routines() {
    stopEverything();
}

RoutineHandle Routines::start(Routine routine, GameObject* host) {
    if (!routine.valid()) return {};
    auto task = std::make_shared<RoutineTask>();
    task->id = nextId_++;
    Routine::Handle h = routine.release();
    h.promise().task = task.get();
    task->root = h;
    task->leaf = h;
    if (host) {
        task->host = Ref<GameObject>(host);
        task->hosted = true;
    }
    tasks_.push_back(task);
    resume(task);
    return RoutineHandle(task);
}

void Routines::resume(const std::shared_ptr<RoutineTask>& task) {
    // A routine may start another one, which nests this call; the outer scheduler has to be put
    // back afterwards.
    Routines* previous = g_activeScheduler;
    g_activeScheduler = this;
    task->wait = WaitKind::None;
    task->running = true;
    task->leaf.resume();
    task->running = false;
    g_activeScheduler = previous;
    if (task->root.done()) task->done = true;
    if (task->done || task->stopped) finish(*task);
}

void Routines::finish(RoutineTask& task) {
    if (task.running) return;  // destroyed once it returns to the scheduler
    // Destroying the root also frees routines it awaits as temporaries, since those Routine
    // objects live in the frame of the awaiting coroutine. Clearing the handles makes a second
    // call skip this block.
    if (task.root) {
        task.root.destroy();
        task.root = {};
        task.leaf = {};
    }
    if (!task.done) task.stopped = true;
}

void Routines::stop(const RoutineHandle& handle) {
    if (auto t = handle.task_.lock()) {
        t->stopped = true;
        finish(*t);
    }
}

void Routines::stopAll(const GameObject& host) {
    // Works on a copy, because destroying a frame runs the destructors of its locals, and these
    // may start or stop routines.
    for (auto& t : std::vector<std::shared_ptr<RoutineTask>>(tasks_)) {
        if (t->hosted && t->host.get() == &host) {
            t->stopped = true;
            finish(*t);
        }
    }
}

void Routines::stopEverything() {
    for (auto& t : std::vector<std::shared_ptr<RoutineTask>>(tasks_)) {
        t->stopped = true;
        finish(*t);
    }
    tasks_.clear();
}

bool Routines::due(const RoutineTask& t, bool endOfFrame) const {
    switch (t.wait) {
        case WaitKind::EndOfFrame:
            return endOfFrame;
        case WaitKind::NextFrame:
            return !endOfFrame && t.frame < time_.frameCount();
        case WaitKind::Seconds:
            return !endOfFrame && t.frame < time_.frameCount() && time_.timeAsDouble() >= t.until;
        case WaitKind::RealSeconds:
            return !endOfFrame && t.frame < time_.frameCount() &&
                   time_.realtimeSinceStartup() >= t.until;
        case WaitKind::Until:
            return !endOfFrame && t.frame < time_.frameCount() && (!t.predicate || t.predicate());
        case WaitKind::None:
            return false;
    }
    return false;
}

void Routines::step() {
    // Routines started during this pass first run their waits next frame (frame stamps).
    for (std::size_t i = 0; i < tasks_.size(); ++i) {
        // The copied pointer keeps the task alive while a resumed routine makes the list grow or
        // clears it.
        std::shared_ptr<RoutineTask> t = tasks_[i];
        if (t->done || t->stopped) continue;
        if (t->hosted) {
            GameObject* host = t->host.get();
            if (!host) {
                t->stopped = true;
                finish(*t);
                continue;
            }
            // The wake-up time is absolute and goes on passing while the host is inactive: a wait
            // until 12.0 resumes in the first step after reactivation if the clock then reads
            // 15.0.
            if (!host->activeInHierarchy()) continue;
        }
        if (due(*t, false)) resume(t);
    }
    prune();
}

void Routines::stepEndOfFrame() {
    inEndOfFrame_ = true;
    std::vector<std::shared_ptr<RoutineTask>> waiting;
    for (auto& t : tasks_)
        if (!t->done && !t->stopped && t->wait == WaitKind::EndOfFrame) waiting.push_back(t);
    for (auto& t : waiting) {
        if (t->done || t->stopped || t->wait != WaitKind::EndOfFrame) continue;
        if (t->hosted) {
            GameObject* host = t->host.get();
            if (!host) {
                t->stopped = true;
                finish(*t);
                continue;
            }
            if (!host->activeInHierarchy()) continue;
        }
        // A routine that waits for the end of the frame again inside this pass waits for the
        // next frame's end: its frame stamp is then this frame, and it is not in `waiting`.
        resume(t);
    }
    inEndOfFrame_ = false;
    prune();
}

void Routines::prune() {
    std::erase_if(tasks_, [](const std::shared_ptr<RoutineTask>& t) {
        return (t->done || t->stopped) && !t->running && !t->root;
    });
}

std::size_t Routines::count() const {
    std::size_t n = 0;
    for (auto& t : tasks_)
        n += !t->done && !t->stopped;
    return n;
}

}  // namespace eng
