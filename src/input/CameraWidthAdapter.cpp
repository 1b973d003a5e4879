/*
 * Scales the camera's field of view with the screen's height-to-width ratio, on awake and again
 * when the screen's size differs from the one last used.
 */
#include "input/CameraWidthAdapter.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/render/Camera.h"

namespace smokestack {

float CameraWidthAdapter::FieldOfViewFor(int width, int height) const {
    if (width <= 0 || height <= 0 || referenceRatio <= 0) return referenceFov;
    const float ratio = static_cast<float>(height) / static_cast<float>(width);
    // A 1000 x 2000 screen has ratio 2, so a reference of 45 degrees becomes 45 x 2 / 1.778, about
    // 50.6.
    return std::max(ratio * referenceFov / referenceRatio, minFOV);
}

void CameraWidthAdapter::Awake() {
    // Must be read before adapt() overwrites the camera's value.
    if (eng::Camera* camera = gameObject().getComponent<eng::Camera>())
        referenceFov = camera->fieldOfView;
    adapt();
}

void CameraWidthAdapter::Update() {
    const eng::Screen& screen = eng::engine().screen();
    if (screen.width != lastWidth_ || screen.height != lastHeight_) adapt();
}

void CameraWidthAdapter::adapt() {
    const eng::Screen& screen = eng::engine().screen();
    lastWidth_ = screen.width;
    lastHeight_ = screen.height;
    if (eng::Camera* camera = gameObject().getComponent<eng::Camera>())
        camera->fieldOfView = FieldOfViewFor(screen.width, screen.height);
}

}  // namespace smokestack
