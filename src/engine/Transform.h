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
    void setLocalPosition(Vec3 p) {
        localPosition_ = p;
        localDirty_ = true;
        markWorldDirty();
    }
    Vec3 localEulerAngles() const { return localEuler_; }
    void setLocalEulerAngles(Vec3 e) {
        localEuler_ = e;
        localDirty_ = true;
        markWorldDirty();
    }
    Vec3 localScale() const { return localScale_; }
    void setLocalScale(Vec3 s) {
        localScale_ = s;
        localDirty_ = true;
        markWorldDirty();
    }
    void setLocalScale(float s) { setLocalScale(Vec3{s, s, s}); }

    // Kept until the position, rotation or scale changes: most objects never move, and every
    // world position reads the matrices of the whole parent chain.
    const Mat4& localMatrix() const {
        if (localDirty_) {
            localMatrix_ = Mat4::trs(localPosition_, localEuler_, localScale_);
            localDirty_ = false;
        }
        return localMatrix_;
    }
    Mat4 localToWorld() const { return worldMatrix(); }
    Mat4 worldToLocal() const { return worldInverse(); }

    Vec3 position() const;
    void setPosition(Vec3 world);
    // World rotation as euler angles (sum along the parent chain; exact for z-only rotations).
    Vec3 eulerAngles() const;
    void setEulerAngles(Vec3 world);
    Vec3 lossyScale() const;

    Vec3 transformPoint(Vec3 local) const { return worldMatrix().transformPoint(local); }
    Vec3 inverseTransformPoint(Vec3 world) const { return worldInverse().transformPoint(world); }
    // World directions of the local axes.
    Vec3 right() const { return worldMatrix().transformVector({1, 0, 0}).normalized(); }
    Vec3 up() const { return worldMatrix().transformVector({0, 1, 0}).normalized(); }
    Vec3 forward() const { return worldMatrix().transformVector({0, 0, 1}).normalized(); }
    // Turns the object so its forward axis points at target, keeping worldUp as up.
    void lookAt(Vec3 target, Vec3 worldUp = {0, 1, 0});

    GameObject& gameObject() const { return owner_; }
    Transform* parent() const;

    // The world matrix is to be made again, and so are those of everything below (a change of
    // this placement or of the parent). Stops at a placement already marked: everything below
    // a marked one is marked too, as a matrix is made only after its parent's.
    void markWorldDirty() {
        if (worldDirty_) return;
        worldDirty_ = true;
        markChildrenWorldDirty();
    }

private:
    // The world matrices, kept until this placement or one above it changes: reading one costs
    // nothing when nothing moved.
    const Mat4& worldMatrix() const;
    const Mat4& worldInverse() const;
    void markChildrenWorldDirty();

    GameObject& owner_;
    Vec3 localPosition_{};
    Vec3 localEuler_{};
    Vec3 localScale_{1, 1, 1};
    mutable Mat4 localMatrix_;
    mutable bool localDirty_ = true;
    mutable bool worldDirty_ = true;
    mutable bool inverseDirty_ = true;
    mutable Mat4 world_;
    mutable Mat4 worldInverse_;
};

}  // namespace eng
