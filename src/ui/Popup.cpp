/*
 * Opens and closes a dialog with a mask fade and a panel scaling. Show starts both tweens and
 * marks the popup open at once, while Hide leaves it marked open until the panel has shrunk and
 * Close runs. The constructor and destructor keep a list of existing popups, from which Start
 * recomputes the shared flag. OnOpen and OnClose are raised last, after the state has changed.
 */
#include "ui/Popup.h"

#include <algorithm>

#include "core/SoundCues.h"
#include "engine/Easing.h"
#include "engine/Engine.h"
#include "engine/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace smokestack {

namespace {
// Every popup that exists, so the closing at scene start can tell whether one is up.
std::vector<Popup*>& livePopups() {
    static std::vector<Popup*> popups;
    return popups;
}
}  // namespace

Popup::Popup() {
    livePopups().push_back(this);
}

Popup::~Popup() {
    std::erase(livePopups(), this);
}

bool Popup::anyOpen() {
    return std::any_of(livePopups().begin(), livePopups().end(),
                       [](const Popup* p) { return p->alive() && p->isOpen_; });
}

// Runs once, from Awake or Show, whichever comes first. Show sets the mask to 0 and fades back to
// this value, so a later reading could take a half-faded alpha for the authored one.
void Popup::takeMaskAlpha() {
    if (maskAlphaTaken_) return;
    maskAlphaTaken_ = true;
    if (eng::Image* m = mask.get()) maskAlpha = m->color.a;
}

void Popup::Awake() {
    takeMaskAlpha();
    for (auto& b : closeBtns)
        if (eng::Button* button = b.get())
            closeSubscriptions_.emplace_back(b, button->onClick.add([this] { Hide(); }));
    if (externalCloseBtn) {
        OnOpen.add([this] {
            if (eng::GameObject* o = externalCloseBtn.get()) o->setActive(true);
        });
        OnClose.add([this] {
            if (eng::GameObject* o = externalCloseBtn.get()) o->setActive(false);
        });
    }
}

void Popup::Start() {
    if (isOpen_) return;  // shown before the scene started: keep it up
    stopAnimations();
    if (eng::GameObject* c = container.get()) c->setActive(false);
    // The shared flag starts from what is really up (a popup shown while the scene was made).
    isOneOpen_ = anyOpen();
    // Raised although nothing was open, so listeners also get the closed state at scene start; the
    // external close button is hidden this way.
    OnClose.raise();
}

void Popup::OnDestroy() {
    stopAnimations();
    for (auto& [button, id] : closeSubscriptions_)
        if (eng::Button* b = button.get()) b->onClick.remove(id);
    closeSubscriptions_.clear();
}

void Popup::stopAnimations() {
    maskTween_.kill();
    panelTween_.kill();
    maskTween_.reset();
    panelTween_.reset();
}

// The tween holds a Ref, not the image itself: if the image is gone, it reads 0 and writes
// nothing.
eng::TweenRef Popup::fadeMask(eng::Image& image, float alpha, float duration) {
    eng::Ref<eng::Image> m(image);
    return eng::tweens()
        .to([m] { return m ? m->color.a : 0.0f; },
            [m](float a) {
                if (m) m->setAlpha(a);
            },
            alpha, duration)
        .target(image.gameObject());
}

void Popup::Show() {
    takeMaskAlpha();
    // A hide still playing would close the popup once it ends.
    stopAnimations();
    eng::Image* m = mask.get();
    eng::GameObject* panel = popup.get();
    // Mask and panel get their starting values before the container is activated, so the dialog
    // does not appear at full size first.
    if (m) m->setAlpha(0);
    if (panel) panel->transform().setLocalScale(PANEL_SHOW_FROM);
    if (eng::GameObject* c = container.get()) c->setActive(true);
    if (m) maskTween_ = fadeMask(*m, maskAlpha, SHOW_MASK_DURATION);
    if (panel)
        panelTween_ = eng::tweens()
                          .scaleTo(panel->transform(), 1.0f, SHOW_PANEL_DURATION)
                          .ease(eng::Ease::OutBack);
    isOpen_ = true;
    isOneOpen_ = true;
    // A Show that comes before Awake has no OnOpen listener for this button yet, so it is shown
    // directly too.
    if (eng::GameObject* external = externalCloseBtn.get()) external->setActive(true);
    playSound(sound_cues::POPUP_OPEN);
    OnOpen.raise();
}

void Popup::Hide() {
    playSound(sound_cues::POPUP_CLOSE);
    stopAnimations();
    if (eng::Image* m = mask.get()) maskTween_ = fadeMask(*m, 0.0f, HIDE_DURATION);
    if (eng::GameObject* panel = popup.get()) {
        // The popup may be gone when the tween ends, so the callback checks a Ref. Without a panel
        // Close runs at once, which also stops the mask's fade.
        eng::Ref<Popup> self(this);
        panelTween_ = eng::tweens()
                          .scaleTo(panel->transform(), PANEL_HIDE_TO, HIDE_DURATION)
                          .onComplete([self] {
                              if (Popup* p = self.get()) p->Close();
                          });
    } else {
        Close();
    }
}

void Popup::Close() {
    stopAnimations();
    if (eng::GameObject* c = container.get()) c->setActive(false);
    isOpen_ = false;
    // Cleared before OnClose, so a listener that shows another popup leaves the flag true.
    isOneOpen_ = false;
    OnClose.raise();
}

}  // namespace smokestack
