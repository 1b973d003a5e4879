/*
 * Passes a component's enable switch to its scene and its routines to the current engine, hosted
 * by the owning object.
 */
#include "engine/Component.h"

#include "engine/Engine.h"
#include "engine/Routine.h"
#include "engine/Scene.h"

namespace eng {

bool componentAlive(const Component& component) {
    return component.alive();
}

void Component::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (alive()) owner_->scene().refreshHooks(*this);
}

RoutineHandle Component::startRoutine(Routine routine) {
    return engine().routines().start(std::move(routine), owner_);
}

void Component::stopAllRoutines() {
    // Routines are kept per object, so this also stops those that sibling components started.
    engine().routines().stopAll(*owner_);
}

}  // namespace eng
