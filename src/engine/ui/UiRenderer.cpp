/*
 * Turns the scene's canvases into draw commands once per render phase. build() runs the layout
 * first, sorts the root canvases and gives each to drawCanvas(), which sets up the projection and
 * starting state. drawNode() then walks the hierarchy, handing down the world matrix, parent
 * rectangle, alpha and clip. Commands are appended in painting order, so the order of the calls
 * decides what covers what.
 */
#include "engine/ui/UiRenderer.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTree.h"

namespace eng {

namespace {

// What stays the same through the walk of one canvas. It holds references to drawCanvas()'s locals
// and must not outlive that call.
struct Pass {
    DrawList& out;
    const TextMetrics& metrics;
    const UiProjection& proj;
};

void drawNode(Pass& pass, GameObject& o, const Mat4& parentWorld,
              const RectTransform::ParentRect& pr, float parentAlpha, const Rect& clip) {
    UiParts parts = UiParts::of(o);
    float alpha = parentAlpha;
    if (parts.group)
        alpha = parts.group->ignoreParentGroups ? parts.group->alpha : alpha * parts.group->alpha;
    // Returns before the children, so the whole subtree is skipped.
    if (alpha <= 0) return;
    Mat4 world = parentWorld * o.transform().localMatrix();
    // Stays at its default for an object without a RectTransform, and the children are then laid
    // out against that.
    RectTransform::ParentRect mine;
    Rect local{};
    if (parts.rect) {
        mine = parts.rect->rectIn(pr);
        local = RectTransform::localRect(mine);
    }
    const bool needQuad = parts.graphic || parts.mask;
    ScreenQuad quad;
    if (needQuad && parts.rect) quad = pass.proj.quad(world, local);
    // Tested against the inherited clip: an element's own mask limits its children, not its own
    // graphic.
    if (parts.graphic && parts.rect && quad.valid && rectsOverlap(quad.bounds(), clip)) {
        UiDrawContext ctx{pass.out, pass.metrics, pass.proj, world, local, quad, alpha};
        parts.graphic->draw(ctx);
    }
    Rect childClip = clip;
    bool masked = parts.mask && parts.rect;
    if (masked) {
        // The clip is the screen box around the quad, so a rotated mask clips to that box. A mask
        // that cannot be projected gets an empty clip, which hides its children.
        childClip = quad.valid ? intersectRects(clip, quad.bounds()) : Rect{};
        // Must come before the push, or the clip would never be popped.
        if (!rectHasArea(childClip)) return;
        pass.out.add(DrawClipPush{childClip});
    }
    for (GameObject* child : o.children())
        if (child->alive() && child->activeInHierarchy())
            drawNode(pass, *child, world, mine, alpha, childClip);
    if (masked) pass.out.add(DrawClipPop{});
}

void drawCanvas(Engine& engine, Canvas& canvas, DrawList& out) {
    UiProjection proj = UiProjection::of(&canvas);
    if (proj.world && !proj.camera) return;
    const Screen& s = engine.screen();
    Pass pass{out, engine.textMetrics(), proj};
    GameObject& root = canvas.gameObject();
    GameObject* parent = root.parent();
    Mat4 parentWorld = parent ? parent->transform().localToWorld() : Mat4::identity();
    RectTransform* rt = root.getComponent<RectTransform>();
    // Groups above the canvas are not visited by the walk, so their alpha is collected here.
    float alpha = parent ? CanvasGroup::alphaOf(*parent) : 1;
    drawNode(pass, root, parentWorld, rt ? rt->parentRect() : RectTransform::ParentRect{}, alpha,
             Rect{0, 0, static_cast<float>(s.width), static_cast<float>(s.height)});
}

}  // namespace

void UiRenderer::install(Engine& engine) {
    // One subscription per engine: the flag lives in the handler, which dies with the engine.
    static std::vector<std::pair<Engine*, std::weak_ptr<bool>>> installed;
    // Must run before the search: a new engine could get the address of a destroyed one and would
    // be taken for already subscribed.
    std::erase_if(installed, [](const auto& e) { return e.second.expired(); });
    for (auto& [e, flag] : installed)
        if (e == &engine) return;
    auto flag = std::make_shared<bool>(true);
    Engine* target = &engine;
    // The handler's copy of the flag is the only strong one left after this function returns; the
    // list holds a weak one, which expires with the handler.
    engine.onRender.add([flag, target] { build(*target, target->drawList()); });
    installed.emplace_back(&engine, flag);
}

void UiRenderer::build(Engine& engine, DrawList& out) {
    Scene& scene = engine.scene();
    // Comes first because the sorting and drawing below read the positions it sets.
    UiLayout::run(scene, engine.screen(), engine.textMetrics());
    std::vector<Canvas*> overlay;
    std::vector<std::pair<float, Canvas*>> world;
    const Camera* cam = Camera::main();
    for (Canvas* c : Canvas::roots(scene)) {
        // Without a main camera there is no depth to sort by, and world canvases are left out.
        if (c->renderMode == RenderMode::Overlay)
            overlay.push_back(c);
        else if (cam)
            world.emplace_back(cam->worldToScreenPoint(c->transform().position()).z, c);
    }
    // Larger depth first, so nearer canvases paint over farther ones; equal depths keep the order
    // of Canvas::roots().
    std::stable_sort(world.begin(), world.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    std::stable_sort(overlay.begin(), overlay.end(), [](const Canvas* a, const Canvas* b) {
        if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
        // The serial breaks ties, so canvases with equal sortingOrder do not swap places between
        // frames.
        return a->serial() < b->serial();
    });
    for (auto& [depth, c] : world)
        if (depth > 0) drawCanvas(engine, *c, out);
    for (Canvas* c : overlay)
        drawCanvas(engine, *c, out);
}

}  // namespace eng
