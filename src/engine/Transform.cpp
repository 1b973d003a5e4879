#include "engine/Transform.h"

#include "engine/GameObject.h"

namespace eng {

Transform* Transform::parent() const {
    GameObject* p = owner_.parent();
    return p ? &p->transform() : nullptr;
}

Mat4 Transform::localToWorld() const {
    Mat4 m = localMatrix();
    for (GameObject* p = owner_.parent(); p; p = p->parent())
        m = p->transform().localMatrix() * m;
    return m;
}

Vec3 Transform::position() const {
    Transform* p = parent();
    return p ? p->localToWorld().transformPoint(localPosition_) : localPosition_;
}

void Transform::setPosition(Vec3 world) {
    Transform* p = parent();
    localPosition_ = p ? p->worldToLocal().transformPoint(world) : world;
}

Vec3 Transform::eulerAngles() const {
    Vec3 e = localEuler_;
    for (GameObject* p = owner_.parent(); p; p = p->parent())
        e += p->transform().localEuler_;
    return e;
}

void Transform::setEulerAngles(Vec3 world) {
    Transform* p = parent();
    localEuler_ = p ? world - p->eulerAngles() : world;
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
    float pitch = -std::asin(std::clamp(f.y, -1.0f, 1.0f)) * kRad2Deg;
    (void)worldUp;
    setEulerAngles({pitch, yaw, 0});
}

}  // namespace eng
