/*
 * Hands an idle manager to a factory without one. Readiness and application each look up the
 * factory and the free CEO afresh, so Apply checks both again and does nothing when either is
 * missing by then.
 */
#include "app/autoplay/CEOActions.h"

#include "progression/CEO.h"
#include "progression/CEOsManager.h"
#include "world/Factory.h"

namespace smokestack {

namespace {

// The first unlocked CEO in charge of no factory, or null.
CEO* freeCEO() {
    CEOsManager* manager = CEOsManager::instance();
    if (!manager) return nullptr;
    for (const auto& ceo : manager->unlockedCEOs())
        if (!manager->GetCEOFactory(ceo->id)) return ceo.get();
    return nullptr;
}

}  // namespace

bool AssignFreeCEO::IsReady() {
    Factory* f = factory ? factory->Value() : nullptr;
    return f && !f->currentCEO() && freeCEO();
}

void AssignFreeCEO::Apply() {
    Factory* f = factory ? factory->Value() : nullptr;
    CEO* ceo = freeCEO();
    if (f && ceo) f->AssignCEO(ceo->id);
}

}  // namespace smokestack
