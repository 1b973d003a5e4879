/*
 * Copies a template into the scene on Apply and, when asked, starts a routine on the copy that
 * destroys it after a delay. The template and the parent are read at each Apply, so both may
 * differ from one copy to the next.
 */
#include "effects/InstantiateObject.h"

#include "engine/Engine.h"

namespace smokestack {

namespace {

// Hosts the copy's own timed destruction, so the routine ends with the copy.
class DestroyTimer : public eng::Component {};

eng::Routine destroyLater(eng::Ref<eng::GameObject> copy, float seconds) {
    co_await eng::wait::seconds(seconds);
    // The reference is empty once the copy is gone, so a copy destroyed during the wait is left
    // alone.
    if (eng::GameObject* o = copy.get()) eng::scene().destroy(*o);
}

}  // namespace

void InstantiateObject::Apply() {
    const eng::PrefabPtr prefab = objectTemplate ? objectTemplate->Value() : nullptr;
    if (!prefab) return;
    eng::GameObject* parent = spawner ? spawner->Value() : nullptr;
    eng::GameObject& copy = eng::scene().instantiate(*prefab, parent);
    copy.transform().setLocalPosition(offset);
    lastCopy = eng::Ref<eng::GameObject>(copy);
    if (destroyAfterDelay)
        copy.addComponent<DestroyTimer>().startRoutine(
            destroyLater(eng::Ref<eng::GameObject>(copy), destroyDelay));
}

}  // namespace smokestack
