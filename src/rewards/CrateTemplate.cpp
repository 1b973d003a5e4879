#include "rewards/CrateTemplate.h"

#include "engine/GameObject.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Collider.h"
#include "input/Button3D.h"

namespace smokestack {

namespace {

constexpr float GLOW_SCALE = 1.6f;     // the glow around the crate
constexpr float GLOW_BEHIND = 0.05f;   // world units behind the crate
constexpr float TOUCH_MARGIN = 1.25f;  // the touch area is a little larger than the picture

}  // namespace

eng::PrefabPtr CrateTemplate::Prefab() const {
    if (prefab_) return prefab_;
    const CrateData crateData = data;
    const Crate::ApplyMode mode = applyMode;
    const std::string picture = sprite;
    const std::string glowPicture = glow;
    const eng::Vec2 crateSize = size;
    const std::shared_ptr<const CrateFlight> path = flight;
    prefab_ = eng::makePrefab(name.empty() ? "Crate" : name, [=](eng::GameObject& o) {
        if (!glowPicture.empty()) {
            auto& back = o.scene().createObject("Glow", &o);
            back.transform().setLocalPosition({0, 0, GLOW_BEHIND});
            auto& r = back.addComponent<eng::SpriteRenderer>();
            r.sprite = eng::SpriteLibrary::shared().get(glowPicture);
            r.size = crateSize * GLOW_SCALE;
        }
        auto& r = o.addComponent<eng::SpriteRenderer>();
        if (!picture.empty()) r.sprite = eng::SpriteLibrary::shared().get(picture);
        r.size = crateSize;
        auto& touch = o.addComponent<eng::Collider>();
        touch.size = crateSize * TOUCH_MARGIN;
        o.addComponent<Button3D>();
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
