#pragma once

#include "engine/GameObject.h"
#include "engine/Object.h"

namespace eng {

class Routine;
class RoutineHandle;

// Behaviour attached to a scene object. The engine calls the hooks:
//   Awake       once, when the object is created (or first becomes active)
//   OnEnable    after Awake, and whenever the component becomes active and enabled again
//   Start       once, before the component's first Update
//   Update      every frame while active and enabled
//   OnDisable   whenever it stops being active and enabled (and before OnDestroy)
//   OnDestroy   once, when destroyed (only if Awake ran)
//   OnApplicationPause(true/false), OnApplicationQuit: app lifecycle
class Component : public Object {
public:
    Component() = default;
    ~Component() override = default;

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const { return owner_->transform(); }
    const std::string& name() const { return owner_->name(); }

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool isActiveAndEnabled() const { return enabled_ && owner_->activeInHierarchy(); }
    bool awoken() const { return awoken_; }
    bool started() const { return started_; }

    // Runs a routine hosted by this component's object (paused while the object is inactive,
    // stopped when it is destroyed).
    RoutineHandle startRoutine(Routine routine);
    void stopAllRoutines();

    // Components with a lower order get their Update earlier in the frame (input first).
    virtual int executionOrder() const { return 0; }

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // The default marks the component as one without frame updates: the scene stops calling it.
    virtual void Update() { hasUpdate_ = false; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class GameObject;
    friend class Scene;

    GameObject* owner_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledHookRan_ = false;  // OnEnable ran more recently than OnDisable
    bool startQueued_ = false;     // waiting in the scene's list for its Start
    bool destroyHookRan_ = false;
    bool dead_ = false;              // destroyed; its memory goes at the end of the frame
    bool hasUpdate_ = true;          // false once the default Update ran
    bool listed_ = false;            // in the scene's update list
    unsigned long awakeSerial_ = 0;  // order of waking, for the lifecycle broadcasts

    void markDead() {
        dead_ = true;
        markDestroyed();
    }
};

}  // namespace eng
