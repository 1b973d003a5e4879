#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Tween.h"
#include "engine/render/Sprite.h"

namespace eng {
class Animator;
class Button;
class Label;
}  // namespace eng

namespace smokestack {

// The looks of a chest reward, bound to controls and animations in the scene: closed with an
// "Open" button, the video form of that button, opening, and the prize labels. While the button
// asks for a video it is purple when one is ready and grey otherwise.
class ChestPanelController : public eng::Component {
public:
    static constexpr float HOLD = 0.5f;    // the chest stays open this long
    static constexpr float SHRINK = 0.2f;  // then shrinks away
    static constexpr const char* VIDEO_ICON = "<sprite=2>";

    eng::Ref<eng::Animator> chest;
    eng::Ref<eng::Button> chestBTN;
    eng::Ref<eng::Label> chestBTNLabel;     // rich text
    eng::Ref<eng::Label> chestRewardLabel;  // rich text
    eng::Ref<eng::GameObject> reward;       // shown once open
    eng::Ref<eng::GameObject> chestRewardCashImage;
    eng::Ref<eng::GameObject> chestRewardReferenceImage;
    eng::SpritePtr purpleBTNSprite;
    eng::SpritePtr greenBTNSprite;
    eng::SpritePtr grayBTNSprite;

    void reset();
    void setRVMode();
    void setOpened();
    // Below 0: the reference picture and "unlock"; otherwise the cash picture and the number.
    void setIsCash(int cash);
    void setBestprize();

    void Update() override;
    void OnDestroy() override;

private:
    void setButtonLabel(const std::string& text);
    void setButtonSprite(const eng::SpritePtr& sprite);
    void setPrize(bool cash, const std::string& text);

    eng::SequenceRef opening_;
};

}  // namespace smokestack
