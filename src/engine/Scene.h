#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Prefab.h"

namespace eng {

class Time;

// The live scene: owns every scene object, runs their lifecycle hooks and frame updates, and
// carries out destruction (at once, at the end of the frame, or after a delay in game time).
class Scene {
public:
    using Builder = std::function<void(Scene&)>;

    explicit Scene(const Time& time);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    // A new empty object. Its components get their creation hooks as they are added, unless a
    // build (template copy or scene load) is running, in which case they wait for its end.
    GameObject& createObject(std::string name, GameObject* parent = nullptr);
    // A copy of a template, named template name + "(Clone)", optionally under a parent (keeping
    // the template's local placement). Creation and enable hooks of the whole copy run inside
    // this call, in creation order, so the caller can use the copy at once.
    GameObject& instantiate(const Prefab& prefab, GameObject* parent = nullptr);
    // The same, placed at a world position and rotation.
    GameObject& instantiate(const Prefab& prefab, Vec3 worldPosition, Vec3 worldEuler,
                            GameObject* parent = nullptr);

    // Destroys now: the object leaves the tree at once (child counts and sibling indices change
    // now), its components get OnDisable/OnDestroy, weak handles read empty.
    void destroyImmediate(GameObject& object);
    void destroyImmediate(Component& component);
    // Destroys at the end of the current frame.
    void destroy(GameObject& object);
    void destroy(Component& component);
    // Destroys once `seconds` of scaled game time have passed.
    void destroy(GameObject& object, float seconds);
    // Sets the object inactive once `seconds` of scaled game time have passed (a copy kept for
    // reuse instead of destroyed).
    void deactivate(GameObject& object, float seconds);
    // Makes a copy put away for reuse (inactive, not destroyed) start again as a new copy would:
    // it becomes the scene's newest objects, its components take new places in the waking
    // order, after everything woken before (an object's, then its children's), so they update
    // where a new copy's would, and their Start runs again once the copy is active. Awake does
    // not run again.
    void reawaken(GameObject& object);

    // Loads a scene: every object is created first, then creation hooks run in creation order,
    // then start hooks, before any frame. The builder is kept for reload().
    void load(Builder builder);
    // Reloads the loaded scene at the end of the frame, keeping objects marked persistent.
    void requestReload();
    // The same, running `between` once the old objects are gone and before the new ones are
    // made (what replaces the whole saved game: no object of the old scene writes after it).
    void requestReload(std::function<void()> between);
    bool reloadRequested() const { return reloadRequested_; }
    void keepAcrossReload(GameObject& object);
    int loadCount() const { return loadCount_; }

    // The first live object (in creation order) holding a component of type T, including
    // objects whose creation hooks have not run yet.
    template <class T>
    T* findFirst(bool includeInactive = false) const {
        for (const auto& o : objects_) {
            if (!o || !o->alive() || (!includeInactive && !o->activeInHierarchy())) continue;
            if (T* t = o->getComponent<T>()) return t;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> findAll(bool includeInactive = false) const {
        std::vector<T*> out;
        for (const auto& o : objects_)
            if (o && o->alive() && (includeInactive || o->activeInHierarchy()))
                o->getComponents(out);
        return out;
    }
    // First live root object with this name, or the object at a path of names "Root/Child/...".
    GameObject* findObject(std::string_view path) const;
    std::vector<GameObject*> roots() const;
    std::size_t objectCount() const;

    // Frame phases, called by the engine in its fixed order.
    void runStarts();
    void runUpdates();
    void runDelayedDestroys();
    void runEndOfFrame();  // frees destroyed objects, performs a requested reload
    void broadcastPause(bool paused);
    void broadcastQuit();
    void destroyAll();  // at quit: every object, persistent ones included

    bool building() const { return buildDepth_ > 0; }

    // Raised when a component was added to an object (with the component) and when an object
    // moved under another parent (with none), so that what keeps the components under an
    // object looks again only when something came under it.
    Event<GameObject&, Component*> onHierarchyChanged;

    // Counts, over every scene, the events after which a search may find more than before (a
    // component added, an object's active state changed), so that a search that found nothing
    // need not be repeated while the count stands.
    static std::uint64_t findableStamp() { return findableStamp_; }
    static void noteFindable() { ++findableStamp_; }

private:
    friend class GameObject;
    friend class Component;

    struct Delayed {
        Ref<GameObject> object;
        double due;
        bool deactivate = false;  // false: destroy
    };

    GameObject& newObject(std::string name, GameObject* parent);
    void beginBuild();
    void endBuild();
    void refreshHooks(Component& component);
    void refreshSubtree(GameObject& root);
    void registerAwoken(Component& component);
    void collectSubtree(GameObject& root, std::vector<GameObject*>& out);
    void performReload();
    void collectGarbage();
    void closeUpEmptyPlaces();
    // Where the component's entry is or goes in the update list.
    std::vector<Component*>::iterator updateListPlace(const Component& component);
    void listUpdater(Component& component);
    // Takes the component's entry out of the update list, if it is still there.
    void unlistUpdater(Component& component);
    void clearPendingStarts();  // forgets the waiting Starts, so enabling queues them again
    std::vector<Component*> lifecycleOrder() const;

    const Time& time_;
    // Creation order; a freed object leaves an empty place until the list is compacted.
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::size_t emptyPlaces_ = 0;
    std::vector<GameObject*> deadObjects_;         // destroyed, freed at the end of the frame
    std::vector<GameObject*> withDeadComponents_;  // live objects with a component destroyed
    // Started components with a frame update of their own, by execution order, then waking.
    std::vector<Component*> updateList_;
    std::size_t updateIndex_ = 0;   // the place the running update pass has reached
    bool updateListStale_ = false;  // components put away since the last pass are still in it
    unsigned long awakeCount_ = 0;
    inline static std::uint64_t findableStamp_ = 0;
    std::vector<Ref<Component>> pendingStart_;
    std::vector<Ref<GameObject>> pendingDestroy_;
    std::vector<Ref<Component>> pendingComponentDestroy_;
    std::vector<Delayed> delayed_;
    std::vector<GameObject*> buildList_;  // objects created by the running build
    int buildDepth_ = 0;
    bool updating_ = false;
    bool garbage_ = false;  // something was destroyed this frame
    bool reloadRequested_ = false;
    std::function<void()> betweenReload_;
    bool destroyingAll_ = false;
    int loadCount_ = 0;
    Builder builder_;
};

}  // namespace eng
