#include "app/scene/UiBuild.h"

#include "engine/Engine.h"
#include "engine/render/SpriteLibrary.h"

namespace smokestack::scene {

eng::RectTransform& element(eng::GameObject& parent, const std::string& name, Anchor anchor,
                            eng::Vec2 position, eng::Vec2 size) {
    auto& rt = eng::RectTransform::create(parent.scene(), name, &parent);
    rt.setAnchors(anchor.min, anchor.max);
    rt.setPivot(anchor.pivot);
    rt.setSizeDelta(size);
    rt.setAnchoredPosition(position);
    return rt;
}

eng::Image& image(eng::GameObject& parent, const std::string& name, const std::string& sprite,
                  Anchor anchor, eng::Vec2 position, eng::Vec2 size) {
    auto& rt = element(parent, name, anchor, position, size);
    auto& img = rt.gameObject().addComponent<eng::Image>();
    if (!sprite.empty()) img.sprite = eng::SpriteLibrary::shared().get(sprite);
    img.preserveAspect = true;
    return img;
}

eng::Label& label(eng::GameObject& parent, const std::string& name, const std::string& text,
                  float fontSize, Anchor anchor, eng::Vec2 position, eng::Vec2 size) {
    auto& rt = element(parent, name, anchor, position, size);
    auto& l = rt.gameObject().addComponent<eng::Label>();
    l.setText(text);
    l.fontSize = fontSize;
    l.bold = true;
    l.color = palette::kWhite;
    l.outline = fontSize * 0.08f;
    return l;
}

eng::Button& button(eng::GameObject& parent, const std::string& name, const std::string& background,
                    Anchor anchor, eng::Vec2 position, eng::Vec2 size) {
    auto& img = image(parent, name, background, anchor, position, size);
    img.preserveAspect = false;
    img.raycastTarget = true;
    if (background.empty()) img.color = img.color.withAlpha(0);  // an icon-only button
    return img.gameObject().addComponent<eng::Button>();
}

}  // namespace smokestack::scene
