/*
 * Matches two objects and a portrait's shade to the CEO's lock state in each frame.
 */
#include "progression/CEOLockState.h"

#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "progression/CEO.h"

namespace smokestack {

namespace {

// Acts only on a difference, so the call in each frame does not set the same state again.
void show(const eng::Ref<eng::GameObject>& object, bool visible) {
    if (eng::GameObject* o = object.get())
        if (o->activeSelf() != visible) o->setActive(visible);
}

}  // namespace

void CEOLockState::Update() {
    CEO* c = ceo ? ceo->Value() : nullptr;
    show(whenLocked, c && !c->isUnlocked());
    show(whenUnlocked, c && c->isUnlocked());
    if (eng::Image* image = portrait.get()) {
        // Without a CEO the portrait keeps full brightness.
        const float shade = c && !c->isUnlocked() ? 0.35f : 1.0f;
        image->color = eng::Color{shade, shade, shade, 1};
    }
}

}  // namespace smokestack
