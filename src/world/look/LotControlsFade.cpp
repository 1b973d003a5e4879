#include "world/look/LotControlsFade.h"

#include <algorithm>
#include <cmath>
#include <typeinfo>
#include <unordered_map>

#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Collider.h"
#include "input/Button3D.h"

namespace smokestack {

float LotControlsFade::AlphaAt(float distance) const {
    if (!(lotWidth > 0)) return 1;
    const float d = std::fabs(distance) / lotWidth;
    return std::clamp(1 - (d - SHOWN_WITHIN) / FADE_OVER, 0.0f, 1.0f);
}

void LotControlsFade::collect() {
    groups_.clear();
    std::vector<Sign> before;
    before.swap(signs_);
    colliders_.clear();
    std::vector<eng::Canvas*> canvases;
    gameObject().getComponentsInChildren(canvases, true);
    for (eng::Canvas* canvas : canvases) {
        if (canvas->renderMode != eng::RenderMode::World) continue;
        eng::GameObject& o = canvas->gameObject();
        auto* group = o.getComponent<eng::CanvasGroup>();
        if (!group) group = &o.addComponent<eng::CanvasGroup>();
        groups_.emplace_back(group);
    }
    std::vector<Button3D*> taps;
    gameObject().getComponentsInChildren(taps, true);
    for (Button3D* tap : taps) {
        std::vector<eng::SpriteRenderer*> pictures;
        tap->gameObject().getComponentsInChildren(pictures, true);
        for (eng::SpriteRenderer* p : pictures) {
            // A picture seen before keeps its own opacity; a new one has not been faded yet.
            float base = p->color.a;
            for (const Sign& s : before)
                if (s.picture.get() == p) base = s.baseAlpha;
            signs_.push_back({eng::Ref<eng::SpriteRenderer>(p), base});
        }
        if (auto* collider = tap->gameObject().getComponent<eng::Collider>())
            colliders_.emplace_back(collider);
    }
    framesToRescan_ = RESCAN_FRAMES;
    rescan_ = false;
    newCanvases_.clear();
    alpha_ = -1;  // the new ones take the current opacity
}

// Only canvases came: those still under the lot join, the destroyed ones leave.
void LotControlsFade::takeNewCanvases() {
    for (auto& ref : newCanvases_) {
        eng::Canvas* canvas = ref.get();
        if (!canvas || canvas->renderMode != eng::RenderMode::World) continue;
        eng::GameObject& o = canvas->gameObject();
        if (&o != &gameObject() && !o.isChildOf(gameObject())) continue;
        auto* group = o.getComponent<eng::CanvasGroup>();
        if (!group) group = &o.addComponent<eng::CanvasGroup>();
        groups_.emplace_back(group);
    }
    newCanvases_.clear();
    std::erase_if(groups_, [](const eng::Ref<eng::CanvasGroup>& g) { return !g; });
    framesToRescan_ = RESCAN_FRAMES;
    alpha_ = -1;
}

void LotControlsFade::Awake() {
    hierarchyHandler_ = gameObject().scene().onHierarchyChanged.add(
        [this](eng::GameObject& object, eng::Component* added) { noteChange(object, added); });
}

void LotControlsFade::OnDestroy() {
    gameObject().scene().onHierarchyChanged.remove(hierarchyHandler_);
}

namespace {

enum class Kind { Canvas, Button, PictureOrCollider, Other };

// What a component is to the fade, worked out once per class: every product that runs on a
// floor adds its components under the lot.
Kind KindOf(const eng::Component& c) {
    // Keyed by the class's type record (one per class in our one program), which hashes cheaper
    // than its name.
    static std::unordered_map<const std::type_info*, Kind> kinds;
    const std::type_info* type = &typeid(c);
    if (auto it = kinds.find(type); it != kinds.end()) return it->second;
    Kind kind = Kind::Other;
    if (dynamic_cast<const eng::Canvas*>(&c))
        kind = Kind::Canvas;
    else if (dynamic_cast<const Button3D*>(&c))
        kind = Kind::Button;
    else if (dynamic_cast<const eng::SpriteRenderer*>(&c) || dynamic_cast<const eng::Collider*>(&c))
        kind = Kind::PictureOrCollider;
    kinds.emplace(type, kind);
    return kind;
}

// Whether the object or one above it holds a tap button: getComponentInParent by the kinds kept
// per class rather than a cast of every component on the way up.
bool ButtonAtOrAbove(const eng::GameObject& object) {
    for (const eng::GameObject* o = &object; o; o = o->parent())
        for (const auto& c : o->components())
            if (c->alive() && KindOf(*c) == Kind::Button) return true;
    return false;
}

// Whether the object or one below it holds a canvas or a tap button, by the kinds kept per
// class (an object moved under the lot, a kept product shown again, is asked this).
bool ControlsAtOrBelow(const eng::GameObject& object) {
    for (const auto& c : object.components())
        if (c->alive()) {
            const Kind kind = KindOf(*c);
            if (kind == Kind::Canvas || kind == Kind::Button) return true;
        }
    for (const eng::GameObject* child : object.children())
        if (ControlsAtOrBelow(*child)) return true;
    return false;
}

}  // namespace

// What collect() looks for: world-space canvases, tap buttons with their pictures and colliders.
void LotControlsFade::noteChange(eng::GameObject& object, eng::Component* added) {
    if (rescan_ || (&object != &gameObject() && !object.isChildOf(gameObject()))) return;
    if (!added) {
        rescan_ = ControlsAtOrBelow(object);
        return;
    }
    switch (KindOf(*added)) {
        case Kind::Canvas:
            newCanvases_.emplace_back(dynamic_cast<eng::Canvas*>(added));
            break;
        case Kind::Button:
            rescan_ = true;
            break;
        case Kind::PictureOrCollider:
            rescan_ = ButtonAtOrAbove(object);
            break;
        case Kind::Other:
            break;
    }
}

void LotControlsFade::apply(float alpha) {
    const bool pressable = alpha > 0.5f;
    for (auto& ref : groups_)
        if (eng::CanvasGroup* g = ref.get()) {
            g->alpha = alpha;
            g->interactable = g->blocksRaycasts = pressable;
        }
    for (Sign& s : signs_)
        if (eng::SpriteRenderer* p = s.picture.get()) p->color.a = s.baseAlpha * alpha;
    for (auto& ref : colliders_)
        if (eng::Collider* c = ref.get()) c->setEnabled(pressable);
}

void LotControlsFade::Update() {
    const eng::Camera* camera = eng::Camera::main();
    if (!camera) return;
    if (--framesToRescan_ <= 0) {
        if (rescan_)
            collect();
        else if (!newCanvases_.empty())
            takeNewCanvases();
    }
    const float a = AlphaAt(camera->transform().position().x - transform().position().x);
    if (a == alpha_) return;
    apply(a);
    alpha_ = a;
}

}  // namespace smokestack
