/*
 * Supplies the building blocks from which the world's looks are assembled: plain nodes, sprites,
 * canvases in the world, and the images, labels and buttons on them. The larger helpers are made
 * of the smaller ones, so a default set in element or image reaches buttons, bars and value texts
 * too. Most return the component they added, for the caller to adjust afterwards. readEffect is
 * the link from a control to the game's content, and it reports problems to the log instead of
 * throwing.
 */
#include "world/look/LookBuild.h"

#include "engine/content/Content.h"
#include "effects/IEffect.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "world/SelfAccessors.h"

namespace smokestack::look {

namespace {
// A button that cannot be pressed shows this one, greyed, its caption still readable.
constexpr const char* kDisabledButton = "art/ui/button_grey.svg";
}  // namespace

eng::GameObject& node(eng::GameObject& parent, const std::string& name, eng::Vec3 at) {
    eng::GameObject& o = parent.scene().createObject(name, &parent);
    o.transform().setLocalPosition(at);
    return o;
}

// An empty path leaves the renderer without a sprite, for callers that set it later. The size is
// in world units, and the pivot is the point of the picture that lies on the object's position.
eng::SpriteRenderer& spriteOn(eng::GameObject& object, const std::string& path, eng::Vec2 size,
                              eng::Vec2 pivot, int order) {
    auto& r = object.addComponent<eng::SpriteRenderer>();
    if (!path.empty()) r.sprite = eng::SpriteLibrary::shared().get(path);
    r.size = size;
    r.pivot = pivot;
    r.sortingOrder = order;
    return r;
}

eng::SpriteRenderer& sprite(eng::GameObject& parent, const std::string& name,
                            const std::string& path, eng::Vec2 size, eng::Vec3 at, eng::Vec2 pivot,
                            int order) {
    return spriteOn(node(parent, name, at), path, size, pivot, order);
}

// The position is read first and written back last, so giving the object a RectTransform and a new
// scale cannot move it. Callers can therefore place the object before or after this call. The size
// is in canvas units, which CANVAS_UNIT scales to the world.
eng::RectTransform& worldCanvasOn(eng::GameObject& object, eng::Vec2 size) {
    const eng::Vec3 at = object.transform().localPosition();
    auto& rt = eng::RectTransform::ensure(object);
    auto& canvas = object.addComponent<eng::Canvas>();
    canvas.renderMode = eng::RenderMode::World;
    rt.setSizeDelta(size);
    object.transform().setLocalScale(CANVAS_UNIT);
    object.transform().setLocalPosition(at);
    return rt;
}

eng::RectTransform& worldCanvas(eng::GameObject& parent, const std::string& name, eng::Vec3 at,
                                eng::Vec2 size) {
    return worldCanvasOn(node(parent, name, at), size);
}

// Anchors and pivot are all in the middle, so `at` is the offset from the parent's centre to this
// element's centre, and {0, 0} centres it.
eng::RectTransform& element(eng::GameObject& parent, const std::string& name, eng::Vec2 at,
                            eng::Vec2 size) {
    auto& rt = eng::RectTransform::create(parent.scene(), name, &parent);
    rt.setAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rt.setPivot({0.5f, 0.5f});
    rt.setSizeDelta(size);
    rt.setAnchoredPosition(at);
    return rt;
}

eng::Image& image(eng::GameObject& parent, const std::string& name, const std::string& path,
                  eng::Vec2 at, eng::Vec2 size) {
    auto& img = element(parent, name, at, size).gameObject().addComponent<eng::Image>();
    if (!path.empty()) img.sprite = eng::SpriteLibrary::shared().get(path);
    img.preserveAspect = true;
    return img;
}

eng::Label& label(eng::GameObject& parent, const std::string& name, const std::string& text,
                  float fontSize, eng::Vec2 at, eng::Vec2 size) {
    auto& l = element(parent, name, at, size).gameObject().addComponent<eng::Label>();
    l.setText(text);
    l.fontSize = fontSize;
    l.bold = true;
    l.color = colors::kWhite;
    l.outline = fontSize * 0.1f;
    // A long text may shrink to half the wanted size before it runs out of room: a label of 34 can
    // go down to 17. The outline keeps the width set from the full size.
    l.autoSize = true;
    l.fontSizeMin = fontSize * 0.5f;
    return l;
}

eng::Button& button(eng::GameObject& parent, const std::string& name, const std::string& path,
                    eng::Vec2 at, eng::Vec2 size) {
    auto& img = image(parent, name, path, at, size);
    // Undoes the default from image(), so the button's picture stretches to the full touch size.
    img.preserveAspect = false;
    img.raycastTarget = true;
    // Without a picture the image would show as a plain rectangle; alpha 0 hides it while it still
    // takes touches. Such a button gets no disabled sprite either, as that would make it visible.
    if (path.empty()) img.color = img.color.withAlpha(0);
    auto& button = img.gameObject().addComponent<eng::Button>();
    if (!path.empty()) button.disabledSprite = eng::SpriteLibrary::shared().get(kDisabledButton);
    return button;
}

// Returns null when there is no content, silently, or when the record is missing or is not an
// effect, with a log line. The names put in scope are those by which the definition can refer to
// its own factory and floor; a null one is simply left out.
std::shared_ptr<IEffect> readEffect(content::Content* content, const std::string& name,
                                    Factory* factory, Floor* floor) {
    if (!content) return nullptr;
    const content::AssetRecord* record = content->record(name);
    if (!record) {
        eng::log::errorf("The factory world's controls need the effect '{0}'", name);
        return nullptr;
    }
    content::Scope scope;
    if (factory) scope["ThisFactory"] = std::make_shared<FactorySelf>(factory);
    if (floor) scope["ThisFloor"] = std::make_shared<FloorSelf>(floor);
    // The content's error list may already hold earlier entries. With 3 before and 5 after the
    // read, only entries 3 and 4 are logged here.
    const std::size_t before = content->errors().size();
    auto made = content->readObject(record->definition, name, scope);
    for (std::size_t i = before; i < content->errors().size(); ++i)
        eng::log::errorf("Control effect: {0}", content->errors()[i].toString());
    // A failed read that gives null also ends as a null effect and takes the same log line.
    auto effect = std::dynamic_pointer_cast<IEffect>(made);
    if (!effect) eng::log::errorf("'{0}' is not an effect: the control does nothing", name);
    return effect;
}

// Calls into the object only on a real change, so it can be used every frame, as
// TapGaugeVisibility does. A null object is ignored.
void setActive(eng::GameObject* object, bool active) {
    if (object && object->activeSelf() != active) object->setActive(active);
}

}  // namespace smokestack::look

#include "economy/NumberFormat.h"
#include "ui/views/CountdownBar.h"
#include "ui/views/IValueValueTextView.h"

namespace smokestack::look {

CountdownBar& countdownBar(eng::GameObject& parent, std::shared_ptr<IValue> remaining,
                           std::shared_ptr<IValue> total, eng::Vec2 at, eng::Vec2 size) {
    eng::Image& track = image(parent, "Bar", "", at, size);
    track.color = colors::kOutline;
    // Six units smaller both ways and centred, which leaves a rim of 3 on each side: a track of
    // 120 by 16 holds a fill of 114 by 10.
    eng::Image& fill = image(track.gameObject(), "Fill", "", {0, 0}, size - eng::Vec2{6, 6});
    fill.color = colors::kGold;
    fill.type = eng::ImageType::Filled;
    // Starts empty, so no full bar shows before the countdown first sets it.
    fill.fillAmount = 0;
    auto& bar = fill.gameObject().addComponent<CountdownBar>();
    bar.remaining = std::move(remaining);
    bar.total = std::move(total);
    bar.fill = eng::Ref<eng::Image>(&fill);
    return bar;
}

IValueValueTextView& valueText(eng::GameObject& parent, const std::string& name,
                               std::shared_ptr<IValue> value, int format, float fontSize,
                               eng::Vec2 at, eng::Vec2 size, const std::string& prefix,
                               const std::string& suffix) {
    // Created with an empty text; the view on the same object writes the value between prefix and
    // suffix.
    eng::Label& text = label(parent, name, "", fontSize, at, size);
    auto& view = text.gameObject().addComponent<IValueValueTextView>();
    view.value = std::move(value);
    view.format = static_cast<NumberFormat>(format);
    view.prefix = prefix;
    view.suffix = suffix;
    view.updateDelay = 0.1f;
    view.updateDelayNonFocus = 0.5f;
    return view;
}

void attachFinger(const eng::Ref<eng::GameObject>& finger, eng::GameObject& control,
                  eng::Vec3 tip) {
    eng::GameObject* f = finger.get();
    if (!f) return;
    // Parent first, then position: `tip` is measured in the control's own space, and on a canvas
    // that means canvas units.
    f->setParent(&control);
    f->transform().setLocalPosition(tip);
}

}  // namespace smokestack::look
