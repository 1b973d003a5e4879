#include "ui/feedback/FloatingTexts.h"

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
    return TextFeedbackFX::Create(*request.textTemplate, setting,
                                  request.position + eng::Vec3{0, 0, kInFront}, {}, request.parent);
}

void FloatingTexts::InstallHook() {
    WorldHooks::showFloatingText = [](const FloatingTextRequest& request) { Show(request); };
}

}  // namespace smokestack
