#pragma once

#include <memory>

namespace eng {

// Shared flag that says whether an engine object still exists. Weak handles keep the flag, not
// the object, so they can tell a destroyed object from a live one without touching its memory.
struct LifeToken {
    bool alive = true;
};

// Base of everything the scene owns (scene objects and their components).
class Object {
public:
    Object() : life_(std::make_shared<LifeToken>()) {}
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    bool alive() const { return life_->alive; }
    const std::shared_ptr<LifeToken>& lifeToken() const { return life_; }

protected:
    void markDestroyed() { life_->alive = false; }

private:
    std::shared_ptr<LifeToken> life_;
};

// Weak handle to a scene object or component: reads as empty once its target is destroyed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : ptr_(target), life_(target ? target->lifeToken() : nullptr) {}
    Ref(T& target) : Ref(&target) {}
    template <class U>
    Ref(const Ref<U>& other)
        : ptr_(other.get()), life_(other.get() ? other.get()->lifeToken() : nullptr) {}

    T* get() const { return life_ && life_->alive ? ptr_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool alive() const { return get() != nullptr; }
    void reset() {
        ptr_ = nullptr;
        life_.reset();
    }
    // The object the handle was made from, alive or not: only for identity comparisons.
    T* raw() const { return ptr_; }
    // True when both handles were made from the same object, alive or not.
    bool sameTarget(const Ref& other) const { return ptr_ == other.ptr_ && life_ == other.life_; }

private:
    T* ptr_ = nullptr;
    std::shared_ptr<LifeToken> life_;
};

}  // namespace eng
