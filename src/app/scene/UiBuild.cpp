/*
 * Helpers with which the scene builders make the screen interface. They are layered: every element
 * gets its rectangle from one function, images and labels add a component to it, a button is an
 * image that takes presses, and a dialog is put together from all of these. Each helper sets
 * defaults that the layer above or the caller may then override through the returned reference.
 * The objects belong to the scene.
 */
#include "app/scene/UiBuild.h"

#include "engine/Engine.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Canvas.h"
#include "ui/Popup.h"

namespace smokestack::scene {

eng::RectTransform& element(eng::GameObject& parent, const std::string& name, Anchor anchor,
                            eng::Vec2 position, eng::Vec2 size) {
    auto& rt = eng::RectTransform::create(parent.scene(), name, &parent);
    rt.setAnchors(anchor.min, anchor.max);
    rt.setPivot(anchor.pivot);
    // The size is added to the span of the anchors. With a point anchor it is the element's own
    // size; with a stretched one it is a difference from the parent, so {-40, -20} in a 420 x 140
    // button gives 380 x 120.
    rt.setSizeDelta(size);
    rt.setAnchoredPosition(position);
    return rt;
}

eng::Image& image(eng::GameObject& parent, const std::string& name, const std::string& sprite,
                  Anchor anchor, eng::Vec2 position, eng::Vec2 size) {
    auto& rt = element(parent, name, anchor, position, size);
    auto& img = rt.gameObject().addComponent<eng::Image>();
    // An empty path leaves the image without a sprite, which callers use for plain coloured areas
    // and for buttons with no background.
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
    // The outline grows with the text: 4 for a size of 50, 4.8 for 60. A caller that changes
    // fontSize later has to set it again.
    l.outline = fontSize * 0.08f;
    return l;
}

eng::Button& button(eng::GameObject& parent, const std::string& name, const std::string& background,
                    Anchor anchor, eng::Vec2 position, eng::Vec2 size) {
    auto& img = image(parent, name, background, anchor, position, size);
    img.preserveAspect = false;
    img.raycastTarget = true;
    // The image is made transparent and not removed, because it is the area that receives the
    // taps.
    if (background.empty()) img.color = img.color.withAlpha(0);  // an icon-only button
    auto& b = img.gameObject().addComponent<eng::Button>();
    // Not pressable: the grey button, its caption still readable on it.
    if (!background.empty())
        b.disabledSprite = eng::SpriteLibrary::shared().get("art/ui/button_grey.svg");
    return b;
}

eng::RectTransform& stretched(eng::GameObject& parent, const std::string& name) {
    return element(parent, name, Anchor::stretch(), {0, 0}, {0, 0});
}

eng::GameObject& overlayCanvas(eng::Scene& scene, const std::string& name, int order) {
    auto& rect = eng::RectTransform::create(scene, name);
    auto& canvas = rect.gameObject().addComponent<eng::Canvas>();
    canvas.referenceResolution = {1080, 1920};
    canvas.expand = true;  // taller phones get more height, tablets more width
    canvas.sortingOrder = order;
    return rect.gameObject();
}

eng::Label& inkLabel(eng::GameObject& parent, const std::string& name, const std::string& text,
                     float size, eng::Vec2 at, eng::Vec2 box) {
    eng::Label& l = label(parent, name, text, size, Anchor::center(), at, box);
    // label() has already set white text with an outline; both are replaced here, so these lines
    // must follow the call.
    l.color = palette::kInk;
    l.outline = 0;
    return l;
}

Dialog dialog(eng::GameObject& canvas, const std::string& name, const std::string& title,
              eng::Vec2 size) {
    Dialog d;
    auto& root = stretched(canvas, name);
    d.root = &root.gameObject();
    auto& container = stretched(root.gameObject(), "Container");
    auto& mask = container.gameObject().addComponent<eng::Image>();
    mask.color = palette::kMask;
    // The mask covers the whole canvas and takes the taps, so the controls behind an open dialog
    // cannot be pressed.
    mask.raycastTarget = true;
    auto& panel =
        image(container.gameObject(), "Panel", "art/ui/panel.svg", Anchor::center(), {0, 0}, size);
    panel.preserveAspect = false;
    // Taps on the panel stop here and do not fall through to the mask behind it.
    panel.raycastTarget = true;
    panel.type = eng::ImageType::Sliced;
    panel.sliceBorder = {64, 64, 64, 64};
    d.panel = &panel.gameObject();
    // The title keeps clear of the close button in the corner: a long one shrinks to fit.
    eng::Label& heading =
        inkLabel(panel.gameObject(), "Title", title, 64, {0, size.y / 2 - 90}, {size.x - 300, 100});
    // In a 900 x 820 dialog the title box is 600 wide and centred 320 above the middle. That
    // leaves 150 on each side, while the close button reaches 30 + 110 = 140 in from the right
    // edge.
    heading.autoSize = true;
    heading.fontSizeMin = 36;
    eng::Button& close =
        button(panel.gameObject(), "Close", "", Anchor::topRight(), {-30, -30}, {110, 110});
    image(close.gameObject(), "Icon", "art/ui/close.svg", Anchor::stretch(), {0, 0}, {0, 0});
    // The Popup goes on the root, and everything drawn is under the container, so the two can be
    // switched separately.
    auto& popup = root.gameObject().addComponent<Popup>();
    popup.container = eng::Ref<eng::GameObject>(&container.gameObject());
    popup.mask = eng::Ref<eng::Image>(&mask);
    popup.popup = eng::Ref<eng::GameObject>(&panel.gameObject());
    popup.closeBtns.emplace_back(&close);
    // Dialog holds plain pointers for use while building. Whoever needs the popup later, in a
    // click handler for instance, should keep a Ref made from this one.
    d.popup = &popup;
    return d;
}

}  // namespace smokestack::scene
