#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Object.h"

namespace eng {

class Time;
class Routines;

enum class WaitKind { None, NextFrame, Seconds, RealSeconds, EndOfFrame, Until };

// Scheduler record of one running routine (its whole stack of nested routines).
struct RoutineTask {
    std::uint64_t id = 0;
    std::coroutine_handle<> root;
    std::coroutine_handle<> leaf;  // the innermost routine, resumed when the wait is over
    WaitKind wait = WaitKind::None;
    double until = 0;  // Seconds / RealSeconds: time to wake up
    int frame = 0;     // frame in which the wait began
    std::function<bool()> predicate;
    Ref<GameObject> host;
    bool hosted = false;
    bool running = false;  // inside a resume right now
    bool done = false;
    bool stopped = false;
};

// A routine over frames: a coroutine returning Routine. Inside it, co_await one of the waits
// below, or another Routine (which then runs nested, and this one continues when it ends).
// A Routine does nothing until it is started on the scheduler or awaited.
class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle h) noexcept;
        void await_resume() noexcept {}
    };

    struct promise_type {
        RoutineTask* task = nullptr;
        std::coroutine_handle<> continuation;
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };

    Routine() = default;
    explicit Routine(Handle h) : h_(h) {}
    Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            reset();
            h_ = std::exchange(o.h_, {});
        }
        return *this;
    }
    ~Routine() { reset(); }

    bool valid() const { return static_cast<bool>(h_); }
    Handle release() { return std::exchange(h_, {}); }

    struct NestedAwaiter {
        Handle child;
        bool await_ready() const noexcept { return !child || child.done(); }
        template <class P>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<P> parent) noexcept {
            child.promise().continuation = parent;
            child.promise().task = parent.promise().task;
            if (child.promise().task) child.promise().task->leaf = child;
            return child;
        }
        void await_resume() const noexcept {}
    };
    // Awaiting a routine runs it nested; the Routine object must outlive the await, which holds
    // for the usual `co_await someRoutine();`.
    NestedAwaiter operator co_await() & { return NestedAwaiter{h_}; }
    NestedAwaiter operator co_await() && { return NestedAwaiter{h_}; }

    // A routine that has already ended.
    static Routine completed();

private:
    void reset() {
        if (h_) h_.destroy();
        h_ = {};
    }
    Handle h_;
};

// Waits a routine can co_await.
namespace wait {

struct Awaiter {
    WaitKind kind;
    double amount = 0;
    std::function<bool()> predicate;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) noexcept;
    void await_resume() const noexcept {}
};

// Until the next frame.
Awaiter nextFrame();
// Until `seconds` of scaled game time have passed (never while the time scale is 0).
Awaiter seconds(double seconds);
// Until `seconds` of real time have passed.
Awaiter realSeconds(double seconds);
// Until the end of the current frame (after rendering).
Awaiter endOfFrame();
// Checked once a frame from the next frame on; resumes when the predicate holds.
Awaiter until(std::function<bool()> predicate);

}  // namespace wait

// Handle to a started routine; empty or finished handles read as not running.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineTask> task) : task_(std::move(task)) {}
    bool running() const {
        auto t = task_.lock();
        return t && !t->done && !t->stopped;
    }
    std::uint64_t id() const {
        auto t = task_.lock();
        return t ? t->id : 0;
    }
    // Awaiting a handle waits until that routine has ended.
    wait::Awaiter operator co_await() const {
        auto weak = task_;
        return wait::until([weak] {
            auto t = weak.lock();
            return !t || t->done || t->stopped;
        });
    }

private:
    friend class Routines;
    std::weak_ptr<RoutineTask> task_;
};

// Result of an asynchronous platform operation, completed on the main thread.
template <class T>
class Future {
public:
    Future() : state_(std::make_shared<std::optional<T>>()) {}
    bool ready() const { return state_->has_value(); }
    const T& get() const { return **state_; }
    void set(T value) { *state_ = std::move(value); }

    struct Awaiter {
        std::shared_ptr<std::optional<T>> state;
        wait::Awaiter inner;
        bool await_ready() const noexcept { return state->has_value(); }
        void await_suspend(Routine::Handle h) noexcept { inner.await_suspend(h); }
        const T& await_resume() const { return **state; }
    };
    Awaiter operator co_await() const {
        auto s = state_;
        return Awaiter{s, wait::until([s] { return s->has_value(); })};
    }

private:
    std::shared_ptr<std::optional<T>> state_;
};

// Runs routines once a frame. A routine hosted by a scene object pauses while the object is
// inactive and ends when it is destroyed.
class Routines {
public:
    explicit Routines(const Time& time);
    ~Routines();

    // Starts a routine: it runs at once up to its first wait.
    RoutineHandle start(Routine routine, GameObject* host = nullptr);
    // Stops one routine (a routine may stop itself: it then ends at its next wait).
    void stop(const RoutineHandle& handle);
    void stopAll(const GameObject& host);
    void stopEverything();

    // Frame phases.
    void step();
    void stepEndOfFrame();

    std::size_t count() const;
    const Time& time() const { return time_; }

private:
    void resume(const std::shared_ptr<RoutineTask>& task);
    void finish(RoutineTask& task);
    bool due(const RoutineTask& task, bool endOfFrame) const;
    void prune();

    const Time& time_;
    std::vector<std::shared_ptr<RoutineTask>> tasks_;
    std::uint64_t nextId_ = 1;
    bool inEndOfFrame_ = false;
};

}  // namespace eng
