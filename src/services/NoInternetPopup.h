#pragma once

#include "core/MonoSingleton.h"
#include "engine/Object.h"
#include "engine/Tween.h"

namespace eng {
class Button;
class Image;
}  // namespace eng

namespace smokestack {

// Tells the player that something needs a network connection. Its full-screen background
// fades in first and only then catches touches, so the game behind cannot be touched while the
// body scales in.
class NoInternetPopup : public MonoSingleton<NoInternetPopup> {
public:
    static constexpr float BG_ALPHA = 0.8f;
    static constexpr float FADE_SECONDS = 0.2f;
    static constexpr float SHOW_SCALE_SECONDS = 0.2f;
    static constexpr float HIDE_SCALE_SECONDS = 0.1f;

    eng::Ref<eng::GameObject> container;  // the popup body
    eng::Ref<eng::Image> bg;              // full-screen background
    eng::Ref<eng::Button> okButton;       // hides the popup (optional)

    void Show();
    void Hide();

    void OnAwake() override;
    void OnDestroy() override;

private:
    void stopTweens();

    eng::TweenRef bgTween_;
    eng::TweenRef containerTween_;
    eng::EventId okHandler_ = 0;
};

// A button that opens the no-connection popup (a reward button while no video can load).
class UnavailableButton : public eng::Component {
public:
    // Opens the no-connection popup.
    static void Action();

    void Awake() override;
    void OnDestroy() override;

private:
    eng::Ref<eng::Button> button_;
    eng::EventId clickHandler_ = 0;
};

}  // namespace smokestack
