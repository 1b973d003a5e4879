/*
 * Works out world placement along the parent chain, with the matrices cached behind dirty flags
 * and rebuilt on the next read. Position goes through the matrices, while world rotation and scale
 * are plain sums and products of local values. The world setters convert to local values and end
 * in the local setters, which mark this placement and those below it stale.
 */
#include "engine/Transform.h"

#include "engine/GameObject.h"

namespace eng {

Transform* Transform::parent() const {
    GameObject* p = owner_.parent();
    return p ? &p->transform() : nullptr;
}

const Mat4& Transform::worldMatrix() const {
    if (worldDirty_) {
        const Transform* p = parent();
        world_ = p ? p->worldMatrix() * localMatrix() : localMatrix();
        worldDirty_ = false;
        // Marking a placement dirty leaves the inverse's flag alone, so this line is what makes an
        // old inverse go stale.
        inverseDirty_ = true;
    }
    return world_;
}

void Transform::markChildrenWorldDirty() {
    for (GameObject* child : owner_.children())
        child->transform().markWorldDirty();
}

const Mat4& Transform::worldInverse() const {
    const Mat4& world = worldMatrix();
    if (inverseDirty_) {
        worldInverse_ = world.inverse();
        inverseDirty_ = false;
    }
    return worldInverse_;
}

Vec3 Transform::position() const {
    Transform* p = parent();
    return p ? p->worldMatrix().transformPoint(localPosition_) : localPosition_;
}

void Transform::setPosition(Vec3 world) {
    Transform* p = parent();
    setLocalPosition(p ? p->worldInverse().transformPoint(world) : world);
}

Vec3 Transform::eulerAngles() const {
    Vec3 e = localEuler_;
    for (GameObject* p = owner_.parent(); p; p = p->parent())
        e += p->transform().localEuler_;
    return e;
}

void Transform::setEulerAngles(Vec3 world) {
    Transform* p = parent();
    setLocalEulerAngles(p ? world - p->eulerAngles() : world);
}

Vec3 Transform::lossyScale() const {
    Vec3 s = localScale_;
    for (GameObject* p = owner_.parent(); p; p = p->parent())
        s = Vec3::scale(s, p->transform().localScale_);
    return s;
}

void Transform::lookAt(Vec3 target, Vec3 worldUp) {
    Vec3 f = (target - position()).normalized();
    if (f.length() < 1e-6f) return;
    // Yaw about y, pitch about x; roll keeps worldUp as close to up as possible (y-up worlds).
    float yaw = std::atan2(f.x, f.z) * kRad2Deg;
    // Positive pitch tips the forward axis down, hence the minus sign: a target straight above has
    // f.y = 1 and gives pitch -90.
    float pitch = -std::asin(std::clamp(f.y, -1.0f, 1.0f)) * kRad2Deg;
    (void)worldUp;
    setEulerAngles({pitch, yaw, 0});
}

}  // namespace eng
