#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace eng {

using EventId = std::uint64_t;

// Multicast handler list. Handlers run in subscription order. A handler may subscribe or
// unsubscribe (itself or others) while the list is being raised: handlers added during a raise
// first run on the next raise, handlers removed during a raise are not called any more.
// Copying an event copies its handler list (the value framework replaces whole lists).
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    Event(const Event& other) : entries_(copyLive(other.entries_)) {}
    Event& operator=(const Event& other) {
        if (this != &other) replaceEntries(copyLive(other.entries_));
        return *this;
    }

    EventId add(Handler handler) {
        EventId id = nextId();
        entries_.push_back(std::make_shared<Entry>(Entry{id, std::move(handler)}));
        return id;
    }
    EventId operator+=(Handler handler) { return add(std::move(handler)); }

    // Removes the handler with this id; unknown ids are ignored.
    void remove(EventId id) {
        for (auto& e : entries_) {
            if (e && e->id == id && e->handler) {
                e->handler = nullptr;
                dirty_ = true;
                break;
            }
        }
        compactIfIdle();
    }
    void operator-=(EventId id) { remove(id); }

    void clear() {
        for (auto& e : entries_)
            e->handler = nullptr;
        dirty_ = true;
        compactIfIdle();
    }

    bool empty() const { return count() == 0; }
    std::size_t count() const {
        std::size_t n = 0;
        for (const auto& e : entries_)
            n += e->handler != nullptr;
        return n;
    }
    bool contains(EventId id) const {
        for (const auto& e : entries_)
            if (e->id == id && e->handler) return true;
        return false;
    }

    void raise(Args... args) {
        if (entries_.empty()) return;
        ++depth_;
        const std::size_t n = entries_.size();
        for (std::size_t i = 0; i < n; ++i) {
            std::shared_ptr<Entry> e = entries_[i];  // keeps the handler alive while it runs
            if (e->handler) e->handler(args...);
        }
        --depth_;
        compactIfIdle();
    }
    void operator()(Args... args) { raise(args...); }

private:
    struct Entry {
        EventId id;
        Handler handler;
    };
    using Entries = std::vector<std::shared_ptr<Entry>>;

    static EventId nextId() {
        static EventId counter = 0;
        return ++counter;
    }
    static Entries copyLive(const Entries& from) {
        Entries out;
        for (const auto& e : from)
            if (e->handler) out.push_back(std::make_shared<Entry>(*e));
        return out;
    }
    void replaceEntries(Entries next) {
        if (depth_ > 0) {
            // Raised right now: silence the old handlers and append the new ones.
            for (auto& e : entries_)
                e->handler = nullptr;
            for (auto& e : next)
                entries_.push_back(std::move(e));
            dirty_ = true;
        } else {
            entries_ = std::move(next);
        }
    }
    void compactIfIdle() {
        if (depth_ > 0 || !dirty_) return;
        std::erase_if(entries_, [](const std::shared_ptr<Entry>& e) { return !e->handler; });
        dirty_ = false;
    }

    Entries entries_;
    int depth_ = 0;
    bool dirty_ = false;
};

}  // namespace eng
