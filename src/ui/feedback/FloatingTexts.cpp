#include "ui/feedback/FloatingTexts.h"

#include <limits>
#include <unordered_map>
#include <vector>

#include "core/GameHooks.h"
#include "engine/Engine.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextWave.h"
#include "ui/feedback/TextFeedbackFX.h"
#include "world/look/LookBuild.h"

namespace smokestack {

namespace {

// Nearer the camera than the world's canvases.
constexpr float kInFront = -0.05f;

// Copies kept for reuse, by parent and template: a stored product shows a text every time, and
// making and freeing its objects cost more than the rest of the product's life. A copy is free
// again once it has put itself away.
struct KeptCopies {
    eng::PrefabPtr textTemplate;
    std::vector<eng::Ref<TextFeedbackFX>> copies;
};
struct KeptUnder {
    eng::Ref<eng::GameObject> parent;  // to notice a parent gone (and its place taken)
    std::vector<KeptCopies> byTemplate;
};
constexpr std::size_t kMostKeptPerTemplate = 16;
constexpr int kShowsBetweenSweeps = 1024;
std::unordered_map<const eng::GameObject*, KeptUnder> kept;
int showsSinceSweep = 0;

// Forgets what was kept under parents that are gone.
void sweep() {
    std::erase_if(kept, [](const auto& entry) { return entry.first && !entry.second.parent; });
}

KeptCopies& copiesFor(const FloatingTextRequest& request) {
    if (++showsSinceSweep >= kShowsBetweenSweeps) {
        showsSinceSweep = 0;
        sweep();
    }
    KeptUnder& under = kept[request.parent];
    if (under.parent.get() != request.parent)
        under = {eng::Ref<eng::GameObject>(request.parent), {}};
    for (KeptCopies& c : under.byTemplate)
        if (c.textTemplate == request.textTemplate) return c;
    return under.byTemplate.emplace_back(KeptCopies{request.textTemplate, {}});
}

}  // namespace

eng::PrefabPtr FloatingTexts::MakeTemplate(const std::string& name, float upMove, float fontSize,
                                           bool wave) {
    return eng::makePrefab(name, [upMove, fontSize, wave](eng::GameObject& o) {
        look::worldCanvasOn(o, {240, fontSize * 1.4f});
        auto& text = o.addComponent<eng::Label>();
        text.fontSize = fontSize;
        text.bold = true;
        text.rich = true;
        text.color = look::colors::kWhite;
        text.outline = fontSize * 0.12f;
        if (wave) o.addComponent<eng::TextWave>().amplitude = fontSize * 0.3f;
        o.addComponent<TextFeedbackFX>().upMove = upMove;
    });
}

TextFeedbackFX* FloatingTexts::Show(const FloatingTextRequest& request) {
    if (!request.textTemplate || !eng::Engine::hasCurrent()) return nullptr;
    const TextFeedbackFX::LevelSetting setting(request.bottomColor, request.topColor,
                                               {request.text});
    const eng::Vec3 position = request.position + eng::Vec3{0, 0, kInFront};
    KeptCopies& free = copiesFor(request);
    std::erase_if(free.copies, [](const eng::Ref<TextFeedbackFX>& c) { return !c; });
    for (const eng::Ref<TextFeedbackFX>& copy : free.copies) {
        eng::GameObject& o = copy->gameObject();
        if (o.activeSelf() || o.parent() != request.parent) continue;  // still showing
        o.transform().setPosition(position);
        o.transform().setEulerAngles({});
        o.setSiblingIndex(std::numeric_limits<int>::max());  // drawn as a new copy would be
        o.setActive(true);
        copy->Init(setting);
        return copy.get();
    }
    const bool keep = free.copies.size() < kMostKeptPerTemplate;
    TextFeedbackFX* fx =
        TextFeedbackFX::Create(*request.textTemplate, setting, position, {}, request.parent, keep);
    if (fx && keep) free.copies.emplace_back(fx);
    return fx;
}

void FloatingTexts::InstallHook() {
    WorldHooks::showFloatingText = [](const FloatingTextRequest& request) { Show(request); };
}

}  // namespace smokestack
