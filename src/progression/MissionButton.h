#pragma once

#include <cstdint>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Tween.h"

namespace eng {
class Button;
class Image;
class Label;
class Slider;
}  // namespace eng

namespace smokestack {

class MissionData;

// One card of the missions screen: the mission in one slot, its progress, its reward and the
// button that claims it with a burst of diamonds flying into the diamond counter.
class MissionButton : public eng::Component {
public:
    static constexpr float NEW_MISSION_FROM = 0.0001f;  // a new mission pops in from this scale
    static constexpr float NEW_MISSION_SECONDS = 0.3f;
    static constexpr float BURST_DISTANCE = 150;
    static constexpr const char* REWARD_ICON = "<sprite=7>";

    eng::Ref<eng::Image> bgImg;
    eng::Ref<eng::Image> iconImg;
    eng::Ref<eng::Label> titleTxt;
    eng::Ref<eng::Label> descriptionTxt;
    eng::Ref<eng::Label> rewardTxt;
    eng::Ref<eng::Label> progressTxt;  // optional: "current / target" in the target's format
    eng::Ref<eng::Slider> progressBar;
    eng::Ref<eng::Button> collectButton;
    eng::Color nonCompleteColor{1, 1, 1, 1};
    eng::Color completeColor{1, 1, 1, 1};
    eng::Ref<eng::GameObject> nonCompleteGO;
    eng::Ref<eng::GameObject> completeGO;
    eng::Ref<eng::GameObject> finger;  // the tutorial's guidance hand
    int index = 0;

    void Init(int slot);
    // Shows the slot's current mission.
    void InitMission();
    // Claims: the diamonds fly, the reward is paid and the new mission pops in.
    void OnClick();
    // The slot's (new) mission pops in from almost nothing.
    void NewMission();

    void Update() override;
    void OnDestroy() override;

private:
    MissionData* mission() const;
    void refresh();

    eng::TweenRef pop_;
    std::uint64_t descriptionNotation_ = 0;  // the number notation the description was written in
};

}  // namespace smokestack
