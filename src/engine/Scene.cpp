/*
 * Owns the game objects of a scene and runs the life cycle of their components. Objects made
 * during a build are held back until the outermost build ends; then refreshHooks wakes and enables
 * their components, which queue for Start and afterwards join a sorted update list. Destroying
 * runs the hooks at once but leaves the memory until garbage is collected, so raw pointers in the
 * lists stay usable until then. Much of the code allows for hooks that change the scene during a
 * pass: lists are copied or swapped out, and the running update index is shifted.
 */
#include "engine/Scene.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/Time.h"

namespace eng {

Scene::Scene(const Time& time) : time_(time) {}

Scene::~Scene() {
    destroyAll();
}

GameObject& Scene::newObject(std::string name, GameObject* parent) {
    objects_.push_back(std::make_unique<GameObject>(*this, std::move(name)));
    GameObject& o = *objects_.back();
    o.sceneIndex_ = objects_.size() - 1;
    // While the building flag is set, refreshHooks returns early, so no component wakes in a
    // half-built object.
    if (buildDepth_ > 0) {
        o.building_ = true;
        buildList_.push_back(&o);
    }
    if (parent) {
        o.parent_ = parent;
        parent->children_.push_back(&o);
        o.activeInHierarchy_ = parent->activeInHierarchy_;
    }
    return o;
}

GameObject& Scene::createObject(std::string name, GameObject* parent) {
    return newObject(std::move(name), parent);
}

void Scene::beginBuild() {
    ++buildDepth_;
}

void Scene::endBuild() {
    // Builds nest: a prefab instantiated inside another's build takes the depth from 1 to 2 and
    // back, and the hooks wait until the outer one reaches 0.
    if (--buildDepth_ > 0) return;
    // Take the list first: creation hooks may create (and build) more objects.
    std::vector<GameObject*> built;
    built.swap(buildList_);
    std::vector<Ref<GameObject>> refs(built.begin(), built.end());
    // Clears all flags before the first hook runs, so an Awake that reaches a later object of the
    // same build finds it open to hooks.
    for (auto& r : refs)
        if (GameObject* o = r.get()) o->building_ = false;
    for (auto& r : refs) {
        GameObject* o = r.get();
        if (!o) continue;
        std::vector<Ref<Component>> comps;
        for (auto& c : o->components_)
            comps.emplace_back(c.get());
        for (auto& c : comps)
            if (Component* comp = c.get()) refreshHooks(*comp);
    }
}

GameObject& Scene::instantiate(const Prefab& prefab, GameObject* parent) {
    beginBuild();
    GameObject& o = newObject(prefab.name + "(Clone)", parent);
    Ref<GameObject> ref(o);
    try {
        if (prefab.build) prefab.build(o);
    } catch (...) {
        // Needed on failure as well: without it the depth would stay above 0 and later objects
        // would wait for their hooks for good. What was built so far stays in the scene.
        endBuild();
        throw;
    }
    endBuild();
    return o;
}

GameObject& Scene::instantiate(const Prefab& prefab, Vec3 worldPosition, Vec3 worldEuler,
                               GameObject* parent) {
    beginBuild();
    GameObject& o = newObject(prefab.name + "(Clone)", parent);
    try {
        if (prefab.build) prefab.build(o);
    } catch (...) {
        endBuild();
        throw;
    }
    // Set inside the build, so Awake and OnEnable already see the final place; the parent is
    // attached by now, which world coordinates depend on.
    o.transform().setPosition(worldPosition);
    o.transform().setEulerAngles(worldEuler);
    endBuild();
    return o;
}

// Compares the state the component should be in with the hooks that have run, and calls the ones
// still owed. It may be called again from within a hook: the flags are set before the hooks are
// called, so a nested call does not repeat them.
void Scene::refreshHooks(Component& c) {
    GameObject& o = *c.owner_;
    if (c.destroyHookRan_ || !c.alive() || o.building_) return;
    if (!c.awoken_) {
        if (!o.activeInHierarchy_) return;
        c.awoken_ = true;
        registerAwoken(c);
        c.Awake();
        if (!c.alive()) return;
    }
    bool shouldRun = c.enabled_ && o.activeInHierarchy_;
    if (shouldRun && !c.enabledHookRan_) {
        c.enabledHookRan_ = true;
        // Awoken but put away before its Start: it waits for it again from now.
        if (!c.started_ && !c.startQueued_) {
            c.startQueued_ = true;
            pendingStart_.emplace_back(&c);
        }
        if (c.started_ && c.hasUpdate_ && !c.listed_) listUpdater(c);
        c.OnEnable();
    } else if (!shouldRun && c.enabledHookRan_) {
        c.enabledHookRan_ = false;
        // Put away: it leaves the update list now, so the pass need not look at its object.
        if (c.listed_) {
            // Marked only: erasing here would shift the entries under a running update pass.
            c.listed_ = false;
            updateListStale_ = true;
        }
        c.OnDisable();
    }
}

void Scene::registerAwoken(Component& c) {
    c.awakeSerial_ = ++awakeCount_;
    c.startQueued_ = true;
    pendingStart_.emplace_back(&c);
}

// By execution order, then by order of waking: a component enabled again goes back to its place
// (or stays there, when the running pass has not yet taken it out).
std::vector<Component*>::iterator Scene::updateListPlace(const Component& c) {
    // The binary search relies on the list being sorted by order and then serial, so neither may
    // change while a component is in it. With entries (0,3), (0,7) and (5,1), a component (0,5)
    // finds index 1.
    const int order = c.executionOrder();
    const unsigned long serial = c.awakeSerial_;
    return std::lower_bound(updateList_.begin(), updateList_.end(), &c,
                            [order, serial](const Component* listed, const Component*) {
                                const int listedOrder = listed->executionOrder();
                                return listedOrder != order ? listedOrder < order
                                                            : listed->awakeSerial_ < serial;
                            });
}

void Scene::listUpdater(Component& c) {
    auto at = updateListPlace(c);
    c.listed_ = true;
    // Marked out but not yet erased: setting the flag again is enough, and inserting would list it
    // twice.
    if (at != updateList_.end() && *at == &c) return;
    // With the pass at index 4, an insert at 2 moves the running entry to 5; the index follows, so
    // its Update is not run twice.
    const std::size_t position = static_cast<std::size_t>(at - updateList_.begin());
    updateList_.insert(at, &c);
    // Listed behind the running pass: it waits for the next one, as it would have in the list.
    if (updating_ && position <= updateIndex_) ++updateIndex_;
}

void Scene::unlistUpdater(Component& c) {
    auto at = updateListPlace(c);
    c.listed_ = false;
    if (at == updateList_.end() || *at != &c) return;
    // With the pass at index 4, removing entry 2 sets the index to 3, and the loop's increment
    // brings it to the old entry 5, now at 4.
    const std::size_t position = static_cast<std::size_t>(at - updateList_.begin());
    updateList_.erase(at);
    // The running pass goes on with the entry that now holds its place (the index wraps to
    // the top of the list and back when it was the first).
    if (updating_ && position <= updateIndex_) --updateIndex_;
}

// Makes an inactive subtree start over like a fresh copy: Start is owed again and the components
// take new serials behind the earlier ones, while awoken_ stays set, so Awake does not run again.
// It must be called before the object is activated, as an active one is left alone.
void Scene::reawaken(GameObject& object) {
    if (!object.alive() || object.activeInHierarchy_) return;
    std::vector<GameObject*> objs;
    collectSubtree(object, objs);
    // The scene's newest objects, as a new copy's would be.
    for (GameObject* o : objs) {
        // The move leaves a null in the old place, which keeps the other objects' indices right
        // until the gaps are closed.
        std::unique_ptr<GameObject> moved = std::move(objects_[o->sceneIndex_]);
        objects_.push_back(std::move(moved));
        o->sceneIndex_ = objects_.size() - 1;
        ++emptyPlaces_;
    }
    closeUpEmptyPlaces();
    noteFindable();
    for (GameObject* o : objs)
        for (auto& owned : o->components_) {
            Component& c = *owned;
            if (!c.alive() || !c.awoken_) continue;
            // Out of the list first: it is kept in the order of the places it is leaving.
            unlistUpdater(c);
            c.started_ = false;
            c.awakeSerial_ = ++awakeCount_;
            if (!c.startQueued_) {
                c.startQueued_ = true;
                pendingStart_.emplace_back(&c);
            }
        }
}

void Scene::collectSubtree(GameObject& root, std::vector<GameObject*>& out) {
    out.push_back(&root);
    for (GameObject* c : root.children_)
        collectSubtree(*c, out);
}

void Scene::refreshSubtree(GameObject& root) {
    std::vector<GameObject*> objs;
    collectSubtree(root, objs);
    std::vector<Ref<Component>> comps;
    for (GameObject* o : objs)
        for (auto& c : o->components_)
            comps.emplace_back(c.get());
    for (auto& r : comps)
        if (Component* c = r.get()) refreshHooks(*c);
}

void Scene::destroyImmediate(GameObject& object) {
    if (!object.alive()) return;
    std::vector<GameObject*> objs;
    collectSubtree(object, objs);
    object.detachFromParent();
    // Three rounds over the whole subtree: all are marked dead first, so a hook that destroys one
    // of them again returns at once; then come the OnDisable calls, then the OnDestroy calls. A
    // component that never woke gets neither.
    for (GameObject* o : objs) {
        o->markDestroyed();
        for (auto& c : o->components_)
            c->markDead();
    }
    for (GameObject* o : objs)
        for (auto& c : o->components_)
            if (c->enabledHookRan_) {
                c->enabledHookRan_ = false;
                c->OnDisable();
            }
    for (GameObject* o : objs)
        for (auto& c : o->components_)
            if (c->awoken_ && !c->destroyHookRan_) {
                c->destroyHookRan_ = true;
                c->OnDestroy();
            }
    // Memory is freed at the end of the frame, so a hook that destroyed its own object can
    // still return safely.
    deadObjects_.insert(deadObjects_.end(), objs.begin(), objs.end());
    garbage_ = true;
}

void Scene::destroyImmediate(Component& component) {
    if (!component.alive()) return;
    component.markDead();
    if (component.enabledHookRan_) {
        component.enabledHookRan_ = false;
        component.OnDisable();
    }
    if (component.awoken_ && !component.destroyHookRan_) {
        component.destroyHookRan_ = true;
        component.OnDestroy();
    }
    GameObject& owner = *component.owner_;
    if (!owner.hasDeadComponents_) {
        owner.hasDeadComponents_ = true;
        withDeadComponents_.push_back(&owner);
    }
    garbage_ = true;
}

void Scene::destroy(GameObject& object) {
    if (!object.alive() || object.pendingDestroy_) return;
    object.pendingDestroy_ = true;
    pendingDestroy_.emplace_back(&object);
}

void Scene::destroy(Component& component) {
    if (component.alive()) pendingComponentDestroy_.emplace_back(&component);
}

void Scene::destroy(GameObject& object, float seconds) {
    // Zero or less still waits for the next runDelayedDestroys; 2.5 seconds asked for at time 10.0
    // fall due at 12.5.
    if (seconds <= 0) return destroy(object);
    if (object.alive())
        delayed_.push_back({Ref<GameObject>(object), time_.timeAsDouble() + seconds});
}

void Scene::deactivate(GameObject& object, float seconds) {
    if (!object.alive()) return;
    if (seconds <= 0) return object.setActive(false);
    delayed_.push_back({Ref<GameObject>(object), time_.timeAsDouble() + seconds, true});
}

void Scene::keepAcrossReload(GameObject& object) {
    object.root().persistent_ = true;
}

void Scene::load(Builder builder) {
    builder_ = std::move(builder);
    beginBuild();
    try {
        if (builder_) builder_(*this);
    } catch (...) {
        endBuild();
        throw;
    }
    endBuild();
    ++loadCount_;
    runStarts();
}

void Scene::requestReload() {
    reloadRequested_ = true;
}

void Scene::requestReload(std::function<void()> between) {
    reloadRequested_ = true;
    betweenReload_ = std::move(between);
}

void Scene::performReload() {
    // Cleared first, so a reload asked for by a hook or the builder during this one is kept for
    // the next end of frame.
    reloadRequested_ = false;
    for (GameObject* r : roots())
        if (!r->persistent_) destroyImmediate(*r);
    if (betweenReload_) {
        auto between = std::move(betweenReload_);
        betweenReload_ = nullptr;
        between();
    }
    clearPendingStarts();
    delayed_.clear();
    pendingDestroy_.clear();
    load(builder_);
}

GameObject* Scene::findObject(std::string_view path) const {
    std::size_t slash = path.find('/');
    std::string_view head = path.substr(0, slash);
    for (const auto& o : objects_) {
        if (!o || !o->alive() || o->parent_ || o->name_ != head) continue;
        if (slash == std::string_view::npos) return o.get();
        // For "A/B/C" the root "A" is asked for "B/C"; if it has none, the search goes on with
        // other roots of that name. Inactive roots are searched as well.
        if (GameObject* found = o->find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

std::vector<GameObject*> Scene::roots() const {
    std::vector<GameObject*> out;
    for (const auto& o : objects_)
        if (o && o->alive() && !o->parent_) out.push_back(o.get());
    return out;
}

std::size_t Scene::objectCount() const {
    std::size_t n = 0;
    for (const auto& o : objects_)
        n += o && o->alive();
    return n;
}

void Scene::clearPendingStarts() {
    // Without clearing the flags, refreshHooks would take these components as still queued and not
    // queue them again.
    for (auto& r : pendingStart_)
        if (Component* c = r.get()) c->startQueued_ = false;
    pendingStart_.clear();
}

void Scene::runStarts() {
    // Components awoken by a Start hook get their Start in this same pass.
    for (std::size_t i = 0; i < pendingStart_.size(); ++i) {
        Component* c = pendingStart_[i].get();
        if (!c || c->started_) continue;
        if (!c->isActiveAndEnabled()) continue;
        c->started_ = true;
        c->Start();
        if (c->alive() && c->hasUpdate_ && !c->listed_) listUpdater(*c);
    }
    // Those inactive or disabled leave the list (it is walked every frame); enabling one puts it
    // back.
    std::erase_if(pendingStart_, [](const Ref<Component>& r) {
        Component* c = r.get();
        // Stays queued: it was inactive when the loop passed it and a later Start activated it, so
        // its own comes in the next pass.
        if (c && !c->started_ && c->isActiveAndEnabled()) return false;
        if (c) c->startQueued_ = false;
        return true;
    });
}

// The list holds the components that ran or were started or enabled since. One disabled or
// made inactive is marked out of it at once (refreshHooks); one found destroyed or without an
// update of its own is marked by the pass; the marked leave it after the pass.
void Scene::runUpdates() {
    updating_ = true;
    bool dropped = false;
    // The index is a member so that listUpdater and unlistUpdater can shift it while an Update
    // changes the list.
    for (updateIndex_ = 0; updateIndex_ < updateList_.size(); ++updateIndex_) {
        Component* c = updateList_[updateIndex_];
        if (!c->listed_) continue;
        if (c->dead_) {
            c->listed_ = false;
            dropped = true;
            continue;
        }
        try {
            c->Update();
        } catch (const std::exception& e) {
            log::errorf("Update of {0} failed: {1}", c->owner_->name(), e.what());
        }
        if (!c->hasUpdate_) {
            c->listed_ = false;
            dropped = true;
        }
    }
    updating_ = false;
    if (dropped || updateListStale_)
        std::erase_if(updateList_, [](Component* c) { return !c->listed_; });
    updateListStale_ = false;
}

void Scene::runDelayedDestroys() {
    double now = time_.timeAsDouble();
    std::vector<Delayed> due;
    std::erase_if(delayed_, [&](const Delayed& d) {
        if (!d.object) return true;
        if (d.due <= now) {
            due.push_back(d);
            return true;
        }
        return false;
    });
    // Swapped out, so objects that these hooks queue wait for the next call. Components are
    // swapped out only further down, so those queued by the hooks still go in this one.
    std::vector<Ref<GameObject>> pending;
    pending.swap(pendingDestroy_);
    for (auto& r : pending)
        if (GameObject* o = r.get()) destroyImmediate(*o);
    for (const Delayed& d : due) {
        GameObject* o = d.object.get();
        if (!o) continue;
        if (d.deactivate)
            o->setActive(false);
        else
            destroyImmediate(*o);
    }
    std::vector<Ref<Component>> comps;
    comps.swap(pendingComponentDestroy_);
    for (auto& r : comps)
        if (Component* c = r.get()) destroyImmediate(*c);
}

void Scene::runEndOfFrame() {
    if (garbage_) collectGarbage();
    if (reloadRequested_) performReload();
}

// Frees what was destroyed, in creation order, touching only the objects concerned.
void Scene::collectGarbage() {
    garbage_ = false;
    // The order of the steps counts: update entries leave before the components they point to are
    // freed, and dead components are removed while their owners still exist.
    std::erase_if(updateList_, [](Component* c) { return c->dead_; });
    std::vector<GameObject*> withDead;
    withDead.swap(withDeadComponents_);
    for (GameObject* o : withDead) {
        o->hasDeadComponents_ = false;
        std::erase_if(o->components_, [](const std::unique_ptr<Component>& c) { return c->dead_; });
    }
    std::vector<GameObject*> dead;
    dead.swap(deadObjects_);
    std::sort(dead.begin(), dead.end(),
              [](GameObject* a, GameObject* b) { return a->sceneIndex_ < b->sceneIndex_; });
    dead.erase(std::unique(dead.begin(), dead.end()), dead.end());
    for (GameObject* o : dead) {
        objects_[o->sceneIndex_].reset();
        ++emptyPlaces_;
    }
    closeUpEmptyPlaces();
}

// The empty places go once they are half the list.
void Scene::closeUpEmptyPlaces() {
    // With 10 places, 5 empty ones stay and 6 are closed up. The cost of renumbering is thus
    // spread over many destructions.
    if (emptyPlaces_ * 2 <= objects_.size()) return;
    std::erase(objects_, nullptr);
    for (std::size_t i = 0; i < objects_.size(); ++i)
        objects_[i]->sceneIndex_ = i;
    emptyPlaces_ = 0;
}

// Every awoken component, by execution order, then in the order they woke.
std::vector<Component*> Scene::lifecycleOrder() const {
    std::vector<Component*> out;
    for (const auto& o : objects_)
        if (o)
            for (const auto& c : o->components_)
                if (c->awoken_ && !c->dead_) out.push_back(c.get());
    // Sorted by the same rule as the update list, but it also takes in components that have no
    // update.
    std::sort(out.begin(), out.end(), [](Component* a, Component* b) {
        const int oa = a->executionOrder(), ob = b->executionOrder();
        return oa != ob ? oa < ob : a->awakeSerial_ < b->awakeSerial_;
    });
    return out;
}

void Scene::broadcastPause(bool paused) {
    // Refs are taken because a hook may destroy components further on; whether one is active is
    // checked just before its call.
    std::vector<Ref<Component>> comps;
    for (Component* c : lifecycleOrder())
        comps.emplace_back(c);
    for (auto& r : comps)
        if (Component* c = r.get(); c && c->isActiveAndEnabled()) c->OnApplicationPause(paused);
}

void Scene::broadcastQuit() {
    const std::vector<Component*> order = lifecycleOrder();
    std::vector<Ref<Component>> comps(order.begin(), order.end());
    for (auto& r : comps)
        if (Component* c = r.get(); c && c->isActiveAndEnabled()) c->OnApplicationQuit();
}

void Scene::destroyAll() {
    destroyingAll_ = true;
    for (GameObject* r : roots())
        destroyImmediate(*r);
    collectGarbage();
    clearPendingStarts();
    updateList_.clear();
    destroyingAll_ = false;
}

}  // namespace eng
