/*
 * Shows the mission of one slot and claims it on a click. Init connects the button and fills the
 * card, then refresh updates progress, colours and the button's state every frame. The mission is
 * looked up by index at each use and not stored, so the same card shows whatever the slot holds
 * after a claim. A claim runs in a fixed order: diamonds, payment, then the new mission.
 */
#include "progression/MissionButton.h"

#include <cmath>
#include <memory>

#include "economy/Consumable.h"
#include "economy/NumberFormatter.h"
#include "economy/Resource.h"
#include "economy/ResourcesManager.h"
#include "economy/views/CashFly.h"
#include "economy/views/ResourcesViewManager.h"
#include "engine/Engine.h"
#include "engine/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "persistence/PreferencesUtils.h"
#include "progression/MissionData.h"
#include "progression/MissionsManager.h"
#include "world/WorldCalls.h"

namespace smokestack {

namespace {

void setActive(const eng::Ref<eng::GameObject>& object, bool active) {
    // Called every frame through refresh, so the object is only touched when its state really
    // changes.
    if (eng::GameObject* o = object.get())
        if (o->activeSelf() != active) o->setActive(active);
}

void setText(const eng::Ref<eng::Label>& label, const std::string& text) {
    if (eng::Label* l = label.get()) l->setText(text);
}

}  // namespace

MissionData* MissionButton::mission() const {
    MissionsManager* manager = MissionsManager::instance();
    return manager ? manager->GetCurrentMission(index) : nullptr;
}

// Call it once per card: each call adds another click handler, and one click would then run
// OnClick several times.
void MissionButton::Init(int slot) {
    index = slot;
    if (eng::Button* claim = collectButton.get()) {
        auto life = lifeToken();
        claim->onClick.add([life, this] {
            if (life->alive) OnClick();
        });
    }
    InitMission();
}

void MissionButton::InitMission() {
    MissionData* m = mission();
    // With an empty slot the card keeps what it last showed.
    if (!m) return;
    if (eng::Image* icon = iconImg.get()) icon->sprite = m->Icon();
    setText(titleTxt, m->Name);
    setText(descriptionTxt, m->GetFullDescription());
    descriptionNotation_ = NumberFormatter::notationVersion;
    setText(rewardTxt, REWARD_ICON + PreferencesUtils::Format(m->rewardAmount));
    if (eng::Label* reward = rewardTxt.get(); reward && m->rewardResource)
        reward->color = ResourcesViewManager::SettingsOf(*m->rewardResource).color;
    refresh();
}

void MissionButton::refresh() {
    MissionData* m = mission();
    if (!m) return;
    // The description contains formatted numbers, so it is written again when the notation
    // changes, but not on every frame.
    if (descriptionNotation_ != NumberFormatter::notationVersion) {
        setText(descriptionTxt, m->GetFullDescription());
        descriptionNotation_ = NumberFormatter::notationVersion;
    }
    if (eng::Slider* bar = progressBar.get()) {
        const float rate = m->CompletionRate();  // 0 / 0 (a target of 0) is not a number
        bar->setValue(std::isnan(rate) ? 0.0f : rate);
    }
    // A comparison with not-a-number is false, so a rate of 0 / 0 shows the card as incomplete.
    const bool complete = m->CompletionRate() >= 1;
    if (eng::Image* bg = bgImg.get()) bg->color = complete ? completeColor : nonCompleteColor;
    setActive(completeGO, complete);
    setActive(nonCompleteGO, !complete);
    if (eng::Button* claim = collectButton.get()) claim->interactable = complete;
    if (progressTxt)
        setText(progressTxt, NumberFormatter::Format(m->currentValue, m->targetFormat) + " / " +
                                 NumberFormatter::Format(m->target, m->targetFormat));
}

void MissionButton::Update() {
    refresh();
}

void MissionButton::OnClick() {
    MissionData* m = mission();
    MissionsManager* manager = MissionsManager::instance();
    if (!m || !manager) return;
    if (!m->IsComplete()) return manager->ClaimMission(index);  // says why it is refused
    // The diamonds fly whatever the mission pays in, one per whole reward unit.
    ResourcesManager* resources = ResourcesManager::instance();
    eng::GameObject* origin = collectButton ? &collectButton->gameObject() : &gameObject();
    // A reward of 12.7 sends 12 diamonds; one of 0.5 sends none, yet is still claimed below.
    const double count = std::trunc(m->rewardAmount);
    // The finite check matters because converting infinity or not-a-number to int is undefined.
    if (resources && std::isfinite(count) && count > 0) {
        auto found = resources->bitTemplates.find(ResourcesManager::Type::Diamonds);
        auto display = ResourcesManager::displays().find(ResourcesManager::Type::Diamonds);
        eng::GameObject* target =
            display != ResourcesManager::displays().end() ? display->second.get() : nullptr;
        // The cap limits the burst and keeps the conversion to int in range: a reward of 2500
        // shows 1000 diamonds. It does not change what is claimed.
        CashFly burst(found != resources->bitTemplates.end() ? found->second : nullptr,
                      static_cast<int>(std::min(count, 1000.0)), origin, target, BURST_DISTANCE);
        burst.resource = resources->diamonds;
        burst.Apply();
    }
    // The claim comes after the last use of m, since the slot may hold another mission from here
    // on, and before NewMission, which reads the slot again.
    manager->ClaimMission(index);
    NewMission();
    if (!world_calls::tutorialFlag("completeMission"))
        world_calls::setTutorialFlag("completeMission");
}

void MissionButton::NewMission() {
    // Ends a pop-in that is still running, so that two tweens do not drive the same scale.
    pop_.kill();
    transform().setLocalScale(NEW_MISSION_FROM);
    InitMission();
    pop_ = eng::tweens().scaleTo(transform(), 1.0f, NEW_MISSION_SECONDS).target(gameObject());
}

void MissionButton::OnDestroy() {
    // Stops the tween from working on a transform that is going away.
    pop_.kill();
}

}  // namespace smokestack
