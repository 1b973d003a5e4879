#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/Event.h"
#include "engine/Object.h"

namespace smokestack {

// Handlers a scene component adds to the events of longer-lived objects, removed together when
// the component goes. Each entry keeps a weak handle on the event's owner, so an owner that is
// already gone is skipped.
class Subscriptions {
public:
    Subscriptions() = default;
    Subscriptions(const Subscriptions&) = delete;
    Subscriptions& operator=(const Subscriptions&) = delete;
    ~Subscriptions() { clear(); }

    // Adds `handler` to `event` (owned by `owner`); the handler runs only while `life` (the
    // subscriber's) reads alive.
    template <class... Args, class F>
    void add(const std::shared_ptr<void>& owner, eng::Event<Args...>& event,
             const std::shared_ptr<eng::LifeToken>& life, F handler) {
        eng::EventId id = event.add([life, handler](Args... args) {
            if (life->alive) handler(args...);
        });
        entries_.push_back({owner, [&event, id] { event.remove(id); }});
    }

    void clear() {
        for (auto& e : entries_)
            if (auto keep = e.owner.lock()) e.remove();
        entries_.clear();
    }

private:
    struct Entry {
        std::weak_ptr<void> owner;
        std::function<void()> remove;
    };
    std::vector<Entry> entries_;
};

}  // namespace smokestack
