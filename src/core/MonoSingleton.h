#pragma once

#include <cstdint>

#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/Scene.h"

namespace smokestack {

// Base of scene singletons. instance() is found lazily: when the reference is empty or its
// object was destroyed, the scene is searched for the first live object of type T (also one
// whose creation hook has not run yet). Creating an object sets the reference to it and calls
// OnAwake(); a class that overrides Awake() replaces that step and is found on first read. A
// search that found nothing is not repeated until a component is added or an object's active
// state changes somewhere.
template <class T>
class MonoSingleton : public eng::Component {
public:
    static T* instance() {
        if (T* t = instance_.get()) return t;
        if (!eng::Engine::hasCurrent()) return nullptr;
        eng::Scene& scene = eng::scene();
        const std::uint64_t stamp = eng::Scene::findableStamp();
        if (missedIn_ == &scene && missedAt_ == stamp) return nullptr;
        instance_ = eng::Ref<T>(scene.findFirst<T>());
        if (instance_) {
            missedIn_ = nullptr;
        } else {
            missedIn_ = &scene;
            missedAt_ = stamp;
        }
        return instance_.get();
    }

    void Awake() override {
        instance_ = eng::Ref<T>(static_cast<T*>(this));
        OnAwake();
    }
    void OnDestroy() override {
        if (instance_.raw() == static_cast<T*>(this)) instance_.reset();
    }
    virtual void OnAwake() {}

protected:
    static void setInstance(T* t) { instance_ = eng::Ref<T>(t); }

private:
    static inline eng::Ref<T> instance_;
    static inline const eng::Scene* missedIn_ = nullptr;  // where the last search found nothing
    static inline std::uint64_t missedAt_ = 0;            // Scene::findableStamp() then
};

}  // namespace smokestack
