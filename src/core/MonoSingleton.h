#pragma once

#include "engine/Component.h"
#include "engine/Engine.h"

namespace smokestack {

// Base of scene singletons. instance() is found lazily: when the reference is empty or its
// object was destroyed, the scene is searched for the first live object of type T (also one
// whose creation hook has not run yet). Creating an object sets the reference to it and calls
// OnAwake(); a class that overrides Awake() replaces that step and is found on first read.
template <class T>
class MonoSingleton : public eng::Component {
public:
    static T* instance() {
        if (T* t = instance_.get()) return t;
        if (!eng::Engine::hasCurrent()) return nullptr;
        instance_ = eng::Ref<T>(eng::scene().findFirst<T>());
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
};

}  // namespace smokestack
