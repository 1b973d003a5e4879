/*
 * Evaluates the condition once per update and calls setEnabled only on targets whose state
 * differs.
 */
#include "ui/feedback/EnableWhile.h"

namespace smokestack {

void EnableWhile::Update() {
    const bool on = condition && condition();
    for (const eng::Ref<eng::Component>& target : targets)
        if (eng::Component* c = target.get(); c && c->enabled() != on) c->setEnabled(on);
}

}  // namespace smokestack
