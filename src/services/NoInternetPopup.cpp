/*
 * Animates a two-part popup with tweens chained through completion callbacks, and opens it from
 * the click of a separate button component. Show fades the background in and then scales the body
 * up; Hide runs the reverse, body first. Both call stopTweens before anything else, since they
 * share the same two tween handles.
 */
#include "services/NoInternetPopup.h"

#include "engine/Engine.h"
#include "engine/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace smokestack {

namespace {

// Starts from the alpha the image has now, so a fade that interrupts another goes on from there.
// The Ref lets both callbacks cope with an image destroyed midway.
eng::TweenRef fade(eng::Image& image, float alpha, float seconds) {
    eng::Ref<eng::Image> target(image);
    return eng::tweens()
        .to([target] { return target ? target->color.a : 0.0f; },
            [target](float a) {
                if (target) target->setAlpha(a);
            },
            alpha, seconds)
        .target(image.gameObject());
}

}  // namespace

void NoInternetPopup::OnAwake() {
    if (eng::Button* b = okButton.get()) okHandler_ = b->onClick.add([this] { Hide(); });
}

void NoInternetPopup::OnDestroy() {
    stopTweens();
    // The handler captures this, so it must not stay on a button that outlives the popup.
    if (eng::Button* b = okButton.get()) b->onClick.remove(okHandler_);
    MonoSingleton::OnDestroy();
}

void NoInternetPopup::stopTweens() {
    bgTween_.kill();
    containerTween_.kill();
    bgTween_.reset();
    containerTween_.reset();
}

void NoInternetPopup::Show() {
    stopTweens();
    eng::GameObject* body = container.get();
    if (body) {
        // Zero before activation, so the body does not flash at its old scale.
        body->transform().setLocalScale(0.0f);
        body->setActive(true);
    }
    eng::Ref<NoInternetPopup> self(this);
    auto scaleIn = [self] {
        NoInternetPopup* p = self.get();
        if (!p) return;
        if (eng::Image* image = p->bg.get()) image->raycastTarget = true;
        if (eng::GameObject* b = p->container.get())
            p->containerTween_ = eng::tweens().scaleTo(b->transform(), 1.0f, SHOW_SCALE_SECONDS);
    };
    if (eng::Image* image = bg.get())
        bgTween_ = fade(*image, BG_ALPHA, FADE_SECONDS).onComplete(scaleIn);
    else
        scaleIn();
}

void NoInternetPopup::Hide() {
    stopTweens();
    eng::Ref<NoInternetPopup> self(this);
    // Runs when the body has shrunk, or at once without a body; with both parts the whole hide
    // takes 0.1 + 0.2 = 0.3 seconds.
    auto fadeOut = [self] {
        NoInternetPopup* p = self.get();
        if (!p) return;
        if (eng::GameObject* b = p->container.get()) b->setActive(false);
        if (eng::Image* image = p->bg.get()) {
            image->raycastTarget = false;
            p->bgTween_ = fade(*image, 0.0f, FADE_SECONDS);
        }
    };
    if (eng::GameObject* body = container.get())
        containerTween_ =
            eng::tweens().scaleTo(body->transform(), 0.0f, HIDE_SCALE_SECONDS).onComplete(fadeOut);
    else
        fadeOut();
}

void UnavailableButton::Action() {
    if (NoInternetPopup* popup = NoInternetPopup::instance()) popup->Show();
}

void UnavailableButton::Awake() {
    button_ = eng::Ref<eng::Button>(gameObject().getComponent<eng::Button>());
    if (eng::Button* b = button_.get()) clickHandler_ = b->onClick.add([] { Action(); });
}

void UnavailableButton::OnDestroy() {
    if (eng::Button* b = button_.get()) b->onClick.remove(clickHandler_);
}

}  // namespace smokestack
