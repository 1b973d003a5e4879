#pragma once

#include <memory>

#include "core/MonoSingleton.h"
#include "engine/Object.h"
#include "rewards/CrateData.h"

namespace eng {
class Image;
class Label;
}  // namespace eng

namespace smokestack {

class EffectApplyButtonView;
class IEffect;
class Popup;

// Shows the reward of a crate that was tapped, with a collect button: the reward is paid, its
// bits fly into the counter and the popup closes. A crate that needs a video is collected
// through one. The reward is paid once per crate. A second, separate button doubles the reward for
// a video; it shows only while rewarded videos exist (RewardHooks).
class CratePopup : public MonoSingleton<CratePopup> {
public:
    static constexpr int MAX_BITS = 10;
    static constexpr float BITS_SPREAD = 150;
    static constexpr double DOUBLED = 2;

    eng::Ref<EffectApplyButtonView> button;  // collect
    eng::Ref<eng::Image> iconImg;
    eng::Ref<eng::Label> collectLbl;               // rich text
    eng::Ref<eng::Label> amountTxt;                // rich text
    eng::Ref<Popup> popup;                         // the popup on this object when not set
    CrateData data;                                // the crate shown
    eng::Ref<EffectApplyButtonView> doubleButton;  // optional: double with a video

    bool isOpen() const;
    void Show(const CrateData& crate);
    // Texts, icon and the collect effects for the crate in `data`.
    void UpdateContent();

    void OnAwake() override;

private:
    // Pays `factor` times the amount, flies its bits from the button, closes the popup.
    std::shared_ptr<IEffect> reward(double factor, EffectApplyButtonView* from);

    std::shared_ptr<bool> claimed_;  // the crate shown was paid (either button)
};

}  // namespace smokestack
