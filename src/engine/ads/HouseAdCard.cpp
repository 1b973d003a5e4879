/*
 * Builds a full-screen ad card out of canvas, image, label and button objects, then runs it on
 * unscaled time until it ends. Opening creates the object tree, hands the setup to the component
 * and draws the first state. From then on each frame adds to the elapsed time, from which the
 * countdown, close button, bar and picture are all derived. A button press, a video reaching its
 * end and the destruction of the object all lead to one closing callback, guarded by a shared
 * flag.
 */
#include "engine/ads/HouseAdCard.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/Format.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace eng {

namespace {

const Color kInk = Color::fromBytes(0x2A, 0x23, 0x42);
const Color kMask = Color::fromBytes(0x1B, 0x16, 0x2E, 0xE0);
const Color kWhite{1, 1, 1, 1};

constexpr Vec2 kCardSize{920, 1500};

// Both anchors are the same point, so the size delta is the object's full size and the position is
// the offset of its centre from that point.
RectTransform& place(GameObject& parent, const std::string& name, Vec2 anchor, Vec2 position,
                     Vec2 size) {
    auto& rt = RectTransform::create(parent.scene(), name, &parent);
    rt.setAnchors(anchor, anchor);
    rt.setPivot({0.5f, 0.5f});
    rt.setSizeDelta(size);
    rt.setAnchoredPosition(position);
    return rt;
}

// An empty sprite path leaves the image without a sprite; the aspect ratio is kept unless the
// caller turns that off.
Image& picture(GameObject& parent, const std::string& name, const std::string& sprite, Vec2 anchor,
               Vec2 position, Vec2 size) {
    auto& image = place(parent, name, anchor, position, size).gameObject().addComponent<Image>();
    if (!sprite.empty()) image.sprite = SpriteLibrary::shared().get(sprite);
    image.preserveAspect = true;
    return image;
}

// Text too long for its box wraps and shrinks, down to half the given size at the least.
Label& text(GameObject& parent, const std::string& name, const std::string& value, float size,
            Vec2 position, Vec2 box, Color color) {
    auto& label =
        place(parent, name, {0.5f, 0.5f}, position, box).gameObject().addComponent<Label>();
    label.setText(value);
    label.fontSize = size;
    label.bold = true;
    label.color = color;
    label.wrap = true;
    label.autoSize = true;
    label.fontSizeMin = size / 2;
    return label;
}

// Without a sprite the image is made fully transparent but stays a raycast target, so the button
// can still be pressed. The close button relies on this and gets its cross from a child image.
Button& button(GameObject& parent, const std::string& name, const std::string& sprite, Vec2 anchor,
               Vec2 position, Vec2 size) {
    Image& image = picture(parent, name, sprite, anchor, position, size);
    image.preserveAspect = false;
    image.raycastTarget = true;
    if (sprite.empty()) image.color = image.color.withAlpha(0);
    return image.gameObject().addComponent<Button>();
}

}  // namespace

HouseAdCard& HouseAdCard::open(Scene& scene, Setup setup) {
    auto& root = RectTransform::create(scene, OBJECT_NAME);
    auto& canvas = root.gameObject().addComponent<Canvas>();
    canvas.referenceResolution = {1080, 1920};
    canvas.expand = true;
    canvas.sortingOrder = SORTING_ORDER;

    // The mask catches every touch: nothing under the ad can be pressed.
    auto& mask = RectTransform::create(scene, "Mask", &root.gameObject());
    mask.stretchToParent();
    mask.setSizeDelta({0, 0});
    auto& dim = mask.gameObject().addComponent<Image>();
    dim.color = kMask;
    dim.raycastTarget = true;

    // Refers into setup, so the art must not be read once setup has been moved into the component
    // further down.
    const HouseAdArt& art = setup.art;
    const bool video = setup.kind == Kind::Video;
    Image& card = picture(root.gameObject(), "Card", art.panel, {0.5f, 0.5f}, {0, 0}, kCardSize);
    card.preserveAspect = false;
    card.raycastTarget = true;
    card.type = ImageType::Sliced;
    card.sliceBorder = {64, 64, 64, 64};
    GameObject& body = card.gameObject();

    text(body, "Badge", video ? "Video" : "Ad", 40, {-330, 680}, {200, 70}, kInk);
    text(body, "Title", setup.ad.title, 76, {0, 540}, {760, 150}, kInk);
    Image& shown = picture(body, "Picture", setup.ad.picture, {0.5f, 0.5f}, {0, 150}, {560, 560});
    if (video) picture(shown.gameObject(), "Play", art.video, {0.5f, 0.5f}, {0, 0}, {260, 260});
    text(body, "Text", setup.ad.text, 46, {0, -270}, {760, 220}, kInk);

    Button& action = button(body, "Action", art.button, {0.5f, 0.5f}, {0, -500}, {520, 150});
    Label& caption = text(action.gameObject(), "Label", "Show me", 58, {0, 0}, {460, 110}, kWhite);
    caption.outline = 4;

    // A video's "Reward in 5" sits left of its close button; an interstitial's seconds sit
    // where its close button comes.
    Label& countdown = video ? text(body, "Countdown", "", 52, {60, 680}, {420, 80}, kInk)
                             : text(body, "Countdown", "", 52, {300, 680}, {240, 80}, kInk);
    countdown.wrap = false;
    // Anchored to the card's top right corner: on a card of 920 by 1500 its centre lies at {380,
    // 670} from the middle, level with the countdown.
    Button& close = button(body, "Close", "", {1, 1}, {-80, -80}, {110, 110});
    picture(close.gameObject(), "Icon", art.close, {0.5f, 0.5f}, {0, 0}, {110, 110});

    auto& self = root.gameObject().addComponent<HouseAdCard>();
    if (video) {
        Image& frame = picture(body, "Progress", art.barFrame, {0.5f, 0.5f}, {0, -640}, {760, 60});
        frame.preserveAspect = false;
        Image& fill =
            picture(frame.gameObject(), "Fill", art.barFill, {0.5f, 0.5f}, {0, 0}, {740, 44});
        fill.preserveAspect = false;
        fill.type = ImageType::Filled;
        fill.fillAmount = 0;
        // Set for videos only; for an interstitial the reference stays empty and refresh() skips
        // the bar.
        self.bar_ = Ref<Image>(&fill);
    }
    self.setup_ = std::move(setup);
    self.countdown_ = Ref<Label>(&countdown);
    self.closeButton_ = Ref<Button>(&close);
    self.picture_ = Ref<GameObject>(&shown.gameObject());
    // The handlers keep a Ref instead of a plain reference and check it at each press, as the card
    // may be gone by then.
    Ref<HouseAdCard> handle(&self);
    close.onClick.add([handle] {
        if (HouseAdCard* c = handle.get(); c && c->closable()) c->close();
    });
    action.onClick.add([handle] {
        if (HouseAdCard* c = handle.get(); c && c->setup_.clicked) c->setup_.clicked();
    });
    // Shows the right state before the first Update: an interstitial with seconds left starts with
    // its close button hidden.
    self.refresh();
    return self;
}

double HouseAdCard::secondsLeft() const {
    return std::max(0.0, setup_.seconds - elapsed_);
}

bool HouseAdCard::closable() const {
    return setup_.kind == Kind::Video || secondsLeft() <= 0;
}

// Does not ask closable() itself; the button's handler does. Called directly, it ends an
// interstitial even during the countdown. An interstitial always reports false.
void HouseAdCard::close() {
    finish(setup_.kind == Kind::Video && secondsLeft() <= 0);
}

// Unscaled time keeps the ad running while game time is slowed or stopped. A video ends itself
// here, whereas an interstitial at zero stays open and waits for its close button.
void HouseAdCard::Update() {
    if (finished_) return;
    elapsed_ += engine().time().unscaledDeltaTime();
    if (setup_.kind == Kind::Video && secondsLeft() <= 0) return finish(true);
    refresh();
}

void HouseAdCard::refresh() {
    // Rounded up, so 2.1 seconds left reads 3, and 0 appears only when the time is really over.
    const int whole = static_cast<int>(std::ceil(secondsLeft()));
    if (Label* label = countdown_.get()) {
        if (setup_.kind == Kind::Video)
            label->setText(format("Reward in {0}", whole));
        else
            label->setText(whole > 0 ? std::to_string(whole) : std::string());
    }
    if (Button* close = closeButton_.get()) close->gameObject().setActive(closable());
    if (Image* bar = bar_.get())
        bar->fillAmount = static_cast<float>(std::min(1.0, elapsed_ / setup_.seconds));
    // The video "plays": its picture breathes.
    if (GameObject* shown = picture_.get(); shown && setup_.kind == Kind::Video)
        shown->transform().setLocalScale(1 + 0.06f * static_cast<float>(std::sin(elapsed_ * 4)));
}

// The flag is set before the callback runs, so a callback that calls close() again does not get a
// second report. It also tells OnDestroy, which follows from the destroy below, that the ad has
// already been reported.
void HouseAdCard::finish(bool watched) {
    if (finished_) return;
    finished_ = true;
    if (setup_.closed) setup_.closed(watched);
    engine().scene().destroy(gameObject());
}

void HouseAdCard::OnDestroy() {
    // Taken away with the scene (a reload, the app quitting): the ad ends unpaid.
    if (finished_) return;
    // Set first here too, so that a close() from inside the callback neither reports again nor
    // asks for another destroy.
    finished_ = true;
    if (setup_.closed) setup_.closed(false);
}

}  // namespace eng
