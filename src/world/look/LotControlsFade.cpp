#include "world/look/LotControlsFade.h"

#include <algorithm>
#include <cmath>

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

// What collect() looks for: world-space canvases, tap buttons with their pictures and colliders.
void LotControlsFade::noteChange(eng::GameObject& object, eng::Component* added) {
    if (rescan_ || (&object != &gameObject() && !object.isChildOf(gameObject()))) return;
    if (!added) {
        rescan_ = object.getComponentInChildren<eng::Canvas>(true) ||
                  object.getComponentInChildren<Button3D>(true);
    } else if (auto* canvas = dynamic_cast<eng::Canvas*>(added)) {
        newCanvases_.emplace_back(canvas);
    } else if (dynamic_cast<Button3D*>(added)) {
        rescan_ = true;
    } else if (dynamic_cast<eng::SpriteRenderer*>(added) || dynamic_cast<eng::Collider*>(added)) {
        rescan_ = object.getComponentInParent<Button3D>(true) != nullptr;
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
