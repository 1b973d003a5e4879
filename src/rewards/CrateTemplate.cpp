#include "rewards/CrateTemplate.h"

#include "engine/GameObject.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace smokestack {

namespace {

constexpr float CANVAS_UNIT = 0.01f;  // world units per canvas unit: 100 per world unit, as the art
constexpr float GLOW_SCALE = 1.6f;    // the glow around the crate
constexpr float TOUCH_MARGIN = 1.25f;  // the touch area is a little larger than the picture

eng::Image& picture(eng::GameObject& parent, const std::string& name, const std::string& path,
                    eng::Vec2 size) {
    auto& rt = eng::RectTransform::create(parent.scene(), name, &parent);
    rt.setSizeDelta(size);
    auto& image = rt.gameObject().addComponent<eng::Image>();
    if (!path.empty()) image.sprite = eng::SpriteLibrary::shared().get(path);
    image.preserveAspect = true;
    image.raycastTarget = false;
    return image;
}

}  // namespace

eng::PrefabPtr CrateTemplate::Prefab() const {
    if (prefab_) return prefab_;
    const CrateData crateData = data;
    const Crate::ApplyMode mode = applyMode;
    const std::string crateSprite = sprite;
    const std::string glowSprite = glow;
    const eng::Vec2 crateSize = size * (1 / CANVAS_UNIT);
    const std::shared_ptr<const CrateFlight> path = flight;
    // A canvas of its own in the world: it is drawn over the lots' controls and takes a touch
    // before them, being nearer the camera than any of them.
    prefab_ = eng::makePrefab(name.empty() ? "Crate" : name, [=](eng::GameObject& o) {
        auto& rt = eng::RectTransform::ensure(o);
        rt.setSizeDelta(crateSize * TOUCH_MARGIN);
        o.addComponent<eng::Canvas>().renderMode = eng::RenderMode::World;
        o.transform().setLocalScale(CANVAS_UNIT);
        if (!glowSprite.empty()) picture(o, "Glow", glowSprite, crateSize * GLOW_SCALE);
        picture(o, "Picture", crateSprite, crateSize);
        auto& touch = o.addComponent<eng::Image>();
        touch.color = touch.color.withAlpha(0);
        touch.raycastTarget = true;
        auto& button = o.addComponent<eng::Button>();
        button.tintColors = false;
        auto& flyer = o.addComponent<Flyer>();
        if (path) {
            flyer.camDistance = path->camDistance;
            flyer.speed = path->speed;
            flyer.lookAtDirection = path->lookAtDirection;
            flyer.trajectories = path->trajectories;
        }
        auto& crate = o.addComponent<Crate>();
        crate.applyMode = mode;
        crate.data = crateData;
    });
    return prefab_;
}

}  // namespace smokestack
