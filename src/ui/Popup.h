#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/Tween.h"

namespace eng {
class Button;
class Image;
}  // namespace eng

namespace smokestack {

// Every dialog of the game: a container with a dimming mask and a panel that pops in with a
// slight overshoot and shrinks away when closed. The shared isOneOpen flag tells world input to
// ignore taps while a dialog is up; it follows the last popup opened or closed (not a count).
// The animations run on game time.
class Popup : public eng::Component {
public:
    static constexpr float SHOW_MASK_DURATION = 0.3f;
    static constexpr float SHOW_PANEL_DURATION = 0.2f;
    static constexpr float HIDE_DURATION = 0.1f;
    static constexpr float PANEL_SHOW_FROM = 0.0001f;
    static constexpr float PANEL_HIDE_TO = 0.001f;

    eng::Ref<eng::GameObject> container;  // shown while open
    eng::Ref<eng::Image> mask;            // optional dimming background
    eng::Ref<eng::GameObject> popup;      // optional panel that scales in and out
    std::vector<eng::Ref<eng::Button>> closeBtns;
    float maskAlpha = 1;  // the mask's authored alpha, taken when created
    eng::Event<> OnOpen;
    eng::Event<> OnClose;
    eng::Ref<eng::GameObject> externalCloseBtn;  // optional, outside the container

    Popup();
    ~Popup() override;

    bool isOpen() const { return isOpen_; }
    static bool isOneOpen() { return isOneOpen_; }
    static void setIsOneOpen(bool open) { isOneOpen_ = open; }

    void Awake() override;
    // Every popup starts closed (one already shown while the scene was being made stays open).
    void Start() override;
    void OnDestroy() override;

    void Show();
    // Animates out, then Close().
    void Hide();
    void Close();

private:
    void takeMaskAlpha();
    void stopAnimations();
    static eng::TweenRef fadeMask(eng::Image& image, float alpha, float duration);
    static bool anyOpen();

    static inline bool isOneOpen_ = false;
    bool isOpen_ = false;
    bool maskAlphaTaken_ = false;
    eng::TweenRef maskTween_;
    eng::TweenRef panelTween_;
    std::vector<std::pair<eng::Ref<eng::Button>, eng::EventId>> closeSubscriptions_;
};

}  // namespace smokestack
