/*
 * Routes the static focus questions to one scene manager and publishes them through GameHooks, so
 * callers of the hooks need no manager type. Awake installs the hooks and OnDestroy removes them.
 */
#include "tutorial/FocusManager.h"

#include "core/GameHooks.h"
#include "engine/Engine.h"
#include "engine/Scene.h"

namespace smokestack {

FocusManager* FocusManager::instance() {
    if (FocusManager* f = instance_.get()) return f;
    // A failed search is not repeated on later calls; the flag is reset when the registered
    // manager is destroyed.
    if (!hasAlreadyTried && eng::Engine::hasCurrent()) {
        hasAlreadyTried = true;
        instance_ = eng::Ref<FocusManager>(eng::scene().findFirst<FocusManager>());
    }
    return instance_.get();
}

bool FocusManager::IsInFocus(const eng::Component& view) {
    FocusManager* manager = instance();
    return !manager || manager->IsInFocus_Internal(view);
}

std::uint64_t FocusManager::Generation() {
    FocusManager* manager = instance();
    return manager ? manager->Generation_Internal() : 0;
}

void FocusManager::Awake() {
    instance_ = eng::Ref<FocusManager>(this);
    GameHooks::isInFocus = [](const eng::Component& view) { return IsInFocus(view); };
    GameHooks::focusGeneration = [] { return Generation(); };
    OnAwake();
}

void FocusManager::OnDestroy() {
    // Leaves the hooks alone if another manager has registered since.
    if (instance_.raw() != this) return;
    instance_.reset();
    hasAlreadyTried = false;
    GameHooks::isInFocus = nullptr;
    GameHooks::focusGeneration = nullptr;
}

}  // namespace smokestack
