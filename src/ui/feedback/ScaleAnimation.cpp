#include "ui/feedback/ScaleAnimation.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Tweens.h"
#include "engine/ui/RectTransform.h"

namespace smokestack {

namespace {

constexpr float kPresetTime = 0.5f;
constexpr eng::Ease kPresetEase = eng::Ease::InOutSine;

}  // namespace

void ScaleAnimation::ApplyPreset() {
    if (currentPreset == Presets::Custom) return;
    horizontalBounce = verticalBounce = scaleBounce = rotationBounce = false;
    auto use = [](bool& bounce, float& range, float& time, eng::Ease& ease, float presetRange) {
        bounce = true;
        range = presetRange;
        time = kPresetTime;
        ease = kPresetEase;
    };
    switch (currentPreset) {
        case Presets::Rotation:
            use(rotationBounce, rotationRange, rotationTime, rotationEase, 10);
            break;
        case Presets::Horizontal:
            use(horizontalBounce, horizontalRange, horizontalTime, horizontalEase, 5);
            break;
        case Presets::Vertical:
            use(verticalBounce, verticalRange, verticalTime, verticalEase, 2);
            break;
        case Presets::Scale:
            use(scaleBounce, scaleRange, scaleTime, scaleEase, 1.05f);
            break;
        case Presets::Custom:
            break;
    }
}

void ScaleAnimation::Awake() {
    eng::Transform& t = transform();
    if (auto* rect = gameObject().getComponent<eng::RectTransform>())
        initialPosition_ = rect->anchoredPosition();
    else
        initialPosition_ = t.localPosition().xy();
    initialScale_ = t.localScale();
    initialRotation_ = t.localEulerAngles();
    const eng::Screen& screen = eng::engine().screen();
    screenSize_ = {static_cast<float>(screen.width), static_cast<float>(screen.height)};
}

void ScaleAnimation::OnEnable() {
    ApplyPreset();
    restore();
    stop();
    eng::Transform* t = &transform();
    eng::Tweens& tweens = eng::tweens();
    if (scaleBounce)
        bounces_.push_back(tweens.scaleTo(*t, scaleRange, scaleTime)
                               .ease(scaleEase)
                               .loops(-1, eng::LoopType::Yoyo));
    if (rotationBounce) {
        swing([t] { return t->localEulerAngles().z; },
              [t](float z) {
                  eng::Vec3 e = t->localEulerAngles();
                  t->setLocalEulerAngles({e.x, e.y, z});
              },
              2 * rotationRange, rotationTime, rotationEase);
    }
    eng::Ref<eng::RectTransform> rect(gameObject().getComponent<eng::RectTransform>());
    auto along = [rect, t](int axis) {
        return std::make_pair(std::function<float()>([rect, t, axis] {
                                  const eng::Vec2 p =
                                      rect ? rect->anchoredPosition() : t->localPosition().xy();
                                  return axis == 0 ? p.x : p.y;
                              }),
                              std::function<void(float)>([rect, t, axis](float v) {
                                  if (eng::RectTransform* r = rect.get()) {
                                      eng::Vec2 p = r->anchoredPosition();
                                      (axis == 0 ? p.x : p.y) = v;
                                      r->setAnchoredPosition(p);
                                  } else {
                                      eng::Vec3 p = t->localPosition();
                                      (axis == 0 ? p.x : p.y) = v;
                                      t->setLocalPosition(p);
                                  }
                              }));
    };
    if (horizontalBounce) {
        const float range = screenSize_.x * horizontalRange / 100;
        eng::log::infof("ScaleAnimation {0}: horizontal range {1}", name(), range);
        auto [get, set] = along(0);
        swing(get, set, range, horizontalTime, horizontalEase);
    }
    if (verticalBounce) {
        const float range = screenSize_.y * verticalRange / 100;
        eng::log::infof("ScaleAnimation {0}: vertical range {1}", name(), range);
        auto [get, set] = along(1);
        swing(get, set, range, verticalTime, verticalEase);
    }
}

void ScaleAnimation::swing(std::function<float()> get, std::function<void(float)> set, float range,
                           float time, eng::Ease ease) {
    eng::Tweens& tweens = eng::tweens();
    eng::GameObject& self = gameObject();
    auto life = lifeToken();
    bounces_.push_back(tweens.to(get, set, range / 2, time / 2)
                           .relative()
                           .ease(ease)
                           .target(self)
                           .onComplete([this, life, get, set, range, time, ease] {
                               if (!life->alive || !isActiveAndEnabled()) return;
                               bounces_.push_back(eng::tweens()
                                                      .to(get, set, -range, time)
                                                      .relative()
                                                      .ease(ease)
                                                      .loops(-1, eng::LoopType::Yoyo)
                                                      .target(gameObject()));
                           }));
}

void ScaleAnimation::OnDisable() {
    stop();
    restore();
}

void ScaleAnimation::stop() {
    for (eng::TweenRef& bounce : bounces_)
        bounce.kill();
    bounces_.clear();
}

void ScaleAnimation::restore() {
    eng::Transform& t = transform();
    if (auto* rect = gameObject().getComponent<eng::RectTransform>()) {
        rect->setAnchoredPosition(initialPosition_);
    } else {
        const eng::Vec3 p = t.localPosition();
        t.setLocalPosition({initialPosition_.x, initialPosition_.y, p.z});
    }
    t.setLocalScale(initialScale_);
    t.setLocalEulerAngles(initialRotation_);
}

}  // namespace smokestack
