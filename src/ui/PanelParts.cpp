/*
 * Builds the basic pieces of a dialog: a sized, positioned child element and a bold caption that
 * shrinks to fit.
 */
#include "ui/PanelParts.h"

#include "engine/GameObject.h"

namespace smokestack::panel {

eng::RectTransform& element(eng::GameObject& parent, const std::string& name, eng::Vec2 center,
                            eng::Vec2 size) {
    auto& rt = eng::RectTransform::create(parent.scene(), name, &parent);
    rt.setSizeDelta(size);
    rt.setAnchoredPosition(center);
    return rt;
}

eng::Label& text(eng::GameObject& o, const std::string& value, float fontSize, eng::Color color,
                 eng::TextAlign align) {
    auto& label = o.addComponent<eng::Label>();
    label.text = value;
    label.fontSize = fontSize;
    label.color = color;
    label.align = align;
    label.bold = true;
    label.autoSize = true;
    // A caption of size 40 may shrink to 20, no further. The label is added anew on each call, so
    // call this once per object.
    label.fontSizeMin = fontSize * 0.5f;
    return label;
}

}  // namespace smokestack::panel
