/*
 * Moves a CEO to a factory by emptying each factory that still holds its id, then storing the id
 * on the target.
 */
#include "progression/AssignCEOToFactory.h"

#include "progression/CEO.h"
#include "progression/CEOsManager.h"
#include "world/Factory.h"

namespace smokestack {

void AssignCEOToFactory::Apply() {
    CEO* c = targetCEO();
    Factory* f = targetFactory();
    // Choosing the factory the CEO already runs changes nothing, so its active phase is not cut
    // short.
    if (!c || !f || f->currentCEOId() == c->id) return;
    if (CEOsManager* manager = CEOsManager::instance())
        while (Factory* other = manager->GetCEOFactory(c->id))
            other->UnassignCEO();
    f->AssignCEO(c->id);
}

bool AssignCEOToFactory::IsReady() {
    CEO* c = targetCEO();
    return c && c->isUnlocked() && targetFactory();
}

bool AssignCEOToFactory::IsUsed() {
    CEO* c = targetCEO();
    Factory* f = targetFactory();
    return c && f && f->currentCEOId() == c->id;
}

}  // namespace smokestack
