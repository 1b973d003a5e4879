#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/Object.h"
#include "engine/Transform.h"

namespace eng {

class Component;
class Scene;

// Whether a component still exists (defined where Component is complete).
bool componentAlive(const Component& component);

// A node of the scene tree: a name, a transform, a parent, ordered children, an active flag
// and the components attached to it. Objects are owned by their scene.
class GameObject : public Object {
public:
    GameObject(Scene& scene, std::string name);
    ~GameObject() override;

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    Scene& scene() const { return scene_; }

    // Hierarchy.
    GameObject* parent() const { return parent_; }
    // Moves the object under a new parent (nullptr: a root). With worldPositionStays the world
    // position is kept, otherwise the local placement is.
    void setParent(GameObject* parent, bool worldPositionStays = false);
    const std::vector<GameObject*>& children() const { return children_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    GameObject* child(int index) const;
    int siblingIndex() const;
    void setSiblingIndex(int index);
    GameObject& root();
    bool isChildOf(const GameObject& ancestor) const;
    // Child by name, or by a path of names separated by '/'.
    GameObject* find(std::string_view path) const;

    // Active state: activeSelf is the object's own flag, activeInHierarchy also needs every parent
    // to be active. Only objects active in the hierarchy get frame updates and run routines.
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void setActive(bool active);

    // Components. A component added to a live object is created at once (creation hook, then
    // the enable hook when active); during the build of a template both wait for the whole copy.
    template <class T, class... Args>
    T& addComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *component;
        attach(std::move(component));
        return ref;
    }
    template <class T>
    T* getComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && componentAlive(*c)) return t;
        return nullptr;
    }
    template <class T>
    void getComponents(std::vector<T*>& out) const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && componentAlive(*c)) out.push_back(t);
    }
    // Searches this object, then its parents.
    template <class T>
    T* getComponentInParent(bool includeInactive = false) const {
        for (const GameObject* o = this; o; o = o->parent_)
            if (includeInactive || o->activeInHierarchy_)
                if (T* t = o->getComponent<T>()) return t;
        return nullptr;
    }
    // Searches this object, then its descendants depth first.
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (T* t = getComponent<T>()) return t;
        for (GameObject* c : children_)
            if (T* t = c->getComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    void getComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return;
        getComponents(out);
        for (GameObject* c : children_)
            c->getComponentsInChildren(out, includeInactive);
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    bool destroyed() const { return !alive(); }

private:
    friend class Scene;
    friend class Component;

    void attach(std::unique_ptr<Component> component);
    void updateActiveInHierarchy(bool parentActive);
    void detachFromParent();

    Scene& scene_;
    std::string name_;
    Transform transform_;
    GameObject* parent_ = nullptr;
    std::vector<GameObject*> children_;
    std::vector<std::unique_ptr<Component>> components_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool building_ = false;           // part of a template copy whose creation hooks have not run
    bool persistent_ = false;         // survives a scene reload
    bool pendingDestroy_ = false;     // destroy at the end of the frame already requested
    bool hasDeadComponents_ = false;  // a component destroyed alone waits to be freed
    std::size_t sceneIndex_ = 0;      // place in the scene's list of objects
};

}  // namespace eng
