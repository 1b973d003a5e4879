/*
 * Keeps each subscribed value together with its event id, so that one pass can take all the
 * handlers off again.
 */
#include "ui/views/ValueSubscriptions.h"

#include "engine/Engine.h"

namespace smokestack {

void ValueSubscriptions::add(const IValuePtr& value, const eng::Object& owner,
                             std::function<void()> handler) {
    if (!value) return;
    eng::EventId id =
        value->OnValueChanged().add([life = owner.lifeToken(), handler = std::move(handler)] {
            if (life->alive) handler();
        });
    // Removal asks the value for its event again, so the entry keeps the value as well as the id.
    entries_.push_back({value, id});
}

void ValueSubscriptions::removeAll() {
    for (Entry& e : entries_)
        e.value->OnValueChanged().remove(e.id);
    entries_.clear();
}

void ValueSubscriptions::release(bool quitting) {
    if (quitting)
        entries_.clear();
    else
        removeAll();
}

bool ValueSubscriptions::AppQuitting() {
    return eng::Engine::hasCurrent() && eng::engine().isQuitting();
}

}  // namespace smokestack
