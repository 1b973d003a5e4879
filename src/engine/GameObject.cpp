/*
 * Keeps the parent links, child order and active flags of the scene tree in step. A change of
 * parent or of the own flag is pushed down the subtree first, and only then is the scene asked to
 * refresh the hooks there, so it sees final flags. Listeners of the hierarchy event are told last,
 * after a move or an attach is complete.
 */
#include "engine/GameObject.h"

#include <algorithm>

#include "engine/Component.h"
#include "engine/Scene.h"

namespace eng {

GameObject::GameObject(Scene& scene, std::string name)
    : scene_(scene), name_(std::move(name)), transform_(*this) {}

// Defined here because the header only forward-declares Component, and destroying the owned
// components needs the full type.
GameObject::~GameObject() = default;

void GameObject::setParent(GameObject* parent, bool worldPositionStays) {
    // Moving under itself or one of its own descendants would close a loop, and the walks up and
    // down the tree would never end.
    if (parent == parent_ || parent == this || (parent && parent->isChildOf(*this))) return;
    Vec3 world, worldEuler;
    // Read while the old parent is still linked, since the world placement depends on it; it is
    // written back once the new link is in place.
    if (worldPositionStays) {
        world = transform_.position();
        worldEuler = transform_.eulerAngles();
    }
    detachFromParent();
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    transform_.markWorldDirty();
    if (worldPositionStays) {
        transform_.setPosition(world);
        transform_.setEulerAngles(worldEuler);
    }
    // A root counts as having an active parent. The subtree is touched only if the effective state
    // really changes, so a move between two active parents causes no refresh.
    bool parentActive = !parent_ || parent_->activeInHierarchy_;
    if (parentActive && activeSelf_) {
        if (!activeInHierarchy_) {
            updateActiveInHierarchy(true);
            scene_.refreshSubtree(*this);
        }
    } else if (activeInHierarchy_) {
        updateActiveInHierarchy(false);
        scene_.refreshSubtree(*this);
    }
    scene_.onHierarchyChanged.raise(*this, nullptr);
}

void GameObject::detachFromParent() {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    parent_ = nullptr;
    transform_.markWorldDirty();
}

GameObject* GameObject::child(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[static_cast<std::size_t>(index)];
}

int GameObject::siblingIndex() const {
    if (!parent_) return 0;
    auto& s = parent_->children_;
    return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

// The index is the final place, counted with this object taken out: for A, B, C, moving A to 1
// gives B, A, C. Values out of range go to the nearest end, and a root is left alone.
void GameObject::setSiblingIndex(int index) {
    if (!parent_) return;
    auto& s = parent_->children_;
    s.erase(std::remove(s.begin(), s.end(), this), s.end());
    index = std::clamp(index, 0, static_cast<int>(s.size()));
    s.insert(s.begin() + index, this);
}

GameObject& GameObject::root() {
    GameObject* o = this;
    while (o->parent_)
        o = o->parent_;
    return *o;
}

bool GameObject::isChildOf(const GameObject& ancestor) const {
    for (const GameObject* p = parent_; p; p = p->parent_)
        if (p == &ancestor) return true;
    return false;
}

// Each round consumes one name and goes one level down: "arm/hand" finds "arm" here, then "hand"
// below it. The first live child with the name wins, with no return to a later namesake. An empty
// path gives this object, and a missing step gives null.
GameObject* GameObject::find(std::string_view path) const {
    const GameObject* current = this;
    while (!path.empty() && current) {
        std::size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const GameObject* next = nullptr;
        for (GameObject* c : current->children_)
            if (c->alive() && c->name_ == part) {
                next = c;
                break;
            }
        current = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<GameObject*>(current);
}

void GameObject::setActive(bool active) {
    // Under an inactive parent the own flag still changes, but nothing is refreshed; the flag
    // takes effect when the parent becomes active.
    if (activeSelf_ == active || !alive()) return;
    activeSelf_ = active;
    bool parentActive = !parent_ || parent_->activeInHierarchy_;
    bool now = parentActive && activeSelf_;
    if (now != activeInHierarchy_) {
        updateActiveInHierarchy(parentActive);
        scene_.refreshSubtree(*this);
    }
}

// Keeps the rule that an object is active in the hierarchy only if its parent is and its own flag
// is set. A child switched off by itself therefore stays inactive when the parent returns.
void GameObject::updateActiveInHierarchy(bool parentActive) {
    activeInHierarchy_ = parentActive && activeSelf_;
    Scene::noteFindable();
    for (GameObject* c : children_)
        c->updateActiveInHierarchy(activeInHierarchy_);
}

void GameObject::attach(std::unique_ptr<Component> component) {
    // The reference is taken before the move empties the pointer; it stays valid because only
    // ownership moves, not the component.
    Component& c = *component;
    // Owner and list entry are set before the scene refreshes hooks, so code run from there can
    // already reach this object.
    c.owner_ = this;
    components_.push_back(std::move(component));
    Scene::noteFindable();
    scene_.refreshHooks(c);
    scene_.onHierarchyChanged.raise(*this, &c);
}

}  // namespace eng
