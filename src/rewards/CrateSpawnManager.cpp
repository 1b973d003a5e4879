/*
 * Spawns crates on the game clock and keeps weak references to them in the order they were made.
 * Update decides when, Spawn decides which template and whether the copy is kept.
 */
#include "rewards/CrateSpawnManager.h"

#include <stdexcept>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "rewards/Crate.h"
#include "rewards/CratePopup.h"

namespace smokestack {

void CrateSpawnManager::Update() {
    const float now = eng::time().time();
    // Moving the last spawn time along with the clock makes a full delay follow the popup's
    // closing: closed at 42 with a delay of 10, the next crate comes just after 52.
    if (CratePopup* popup = CratePopup::instance(); popup && popup->isOpen()) lastSpawnTime = now;
    const double delay = delayBetweenSpawns ? delayBetweenSpawns->Value() : DEFAULT_DELAY;
    if (delay + lastSpawnTime < now) {
        Spawn();
        lastSpawnTime = now;
    }
}

void CrateSpawnManager::Spawn() {
    eng::PrefabPtr crateTemplate;
    // Without a first crate of its own, the launch starts with an ordinary one.
    if (spawnIndex == 0 && firstCrate) {
        crateTemplate = firstCrate;
    } else if (!crates.items.empty()) {
        try {
            crateTemplate = crates.Pick();
        } catch (const std::logic_error& e) {
            eng::log::error(e.what());
        }
    }
    if (!crateTemplate) return;
    eng::GameObject& copy = eng::scene().instantiate(*crateTemplate);
    Crate* crate = copy.getComponent<Crate>();
    // The amount is set by Crate::Awake, so it must have run by now. A rejected crate leaves
    // spawnIndex alone, so firstCrate is tried again next time.
    if (!crate || !(crate->data.amount > 0)) {
        eng::scene().destroyImmediate(copy);
        return;
    }
    ++spawnIndex;
    ++spawned_;
    flying_.emplace_back(crate);
}

Crate* CrateSpawnManager::OldestCrate(float minAge) {
    std::erase_if(flying_, [](const eng::Ref<Crate>& c) { return !c.alive(); });
    const float now = eng::time().time();
    // The list is in order of creation, so the first match is the oldest.
    for (const auto& ref : flying_)
        if (Crate* c = ref.get();
            c->gameObject().activeInHierarchy() && now - c->madeAt() >= minAge)
            return c;
    return nullptr;
}

}  // namespace smokestack
