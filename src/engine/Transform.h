#pragma once

#include "engine/Math.h"

namespace eng {

class GameObject;

// Placement of a scene object relative to its parent: position, rotation (euler angles in
// degrees, applied z, then x, then y) and scale.
class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(owner) {}

    Vec3 localPosition() const { return localPosition_; }
    void setLocalPosition(Vec3 p) { localPosition_ = p; }
    Vec3 localEulerAngles() const { return localEuler_; }
    void setLocalEulerAngles(Vec3 e) { localEuler_ = e; }
    Vec3 localScale() const { return localScale_; }
    void setLocalScale(Vec3 s) { localScale_ = s; }
    void setLocalScale(float s) { localScale_ = {s, s, s}; }

    Mat4 localMatrix() const { return Mat4::trs(localPosition_, localEuler_, localScale_); }
    Mat4 localToWorld() const;
    Mat4 worldToLocal() const { return localToWorld().inverse(); }

    Vec3 position() const;
    void setPosition(Vec3 world);
    // World rotation as euler angles (sum along the parent chain; exact for z-only rotations).
    Vec3 eulerAngles() const;
    void setEulerAngles(Vec3 world);
    Vec3 lossyScale() const;

    Vec3 transformPoint(Vec3 local) const { return localToWorld().transformPoint(local); }
    Vec3 inverseTransformPoint(Vec3 world) const { return worldToLocal().transformPoint(world); }
    // World directions of the local axes.
    Vec3 right() const { return localToWorld().transformVector({1, 0, 0}).normalized(); }
    Vec3 up() const { return localToWorld().transformVector({0, 1, 0}).normalized(); }
    Vec3 forward() const { return localToWorld().transformVector({0, 0, 1}).normalized(); }
    // Turns the object so its forward axis points at target, keeping worldUp as up.
    void lookAt(Vec3 target, Vec3 worldUp = {0, 1, 0});

    GameObject& gameObject() const { return owner_; }
    Transform* parent() const;

private:
    GameObject& owner_;
    Vec3 localPosition_{};
    Vec3 localEuler_{};
    Vec3 localScale_{1, 1, 1};
};

}  // namespace eng
