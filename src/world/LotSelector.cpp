/*
 * Moves the camera along the lot row and keeps currentLotIndex and the two arrows in step with it.
 * Start jumps to the last built lot; after that the arrow clicks go through GoToIndex, which
 * checks the target, hides the arrows, moves the camera and shows the arrows again on arrival. The
 * arrows are also refreshed when the lots-count stat changes. Lots are looked up in LotsContainer
 * at each use, so none is kept here across a reset of the row.
 */
#include "world/LotSelector.h"

#include <cmath>

#include "core/TimeMachine.h"
#include "engine/Engine.h"
#include "engine/Tweens.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "values/IncrementalStat.h"
#include "world/Factory.h"
#include "world/Lot.h"
#include "world/LotsContainer.h"
#include "world/WorldCalls.h"

namespace smokestack {

namespace {

void setVisible(const eng::Ref<eng::GameObject>& object, bool visible) {
    if (eng::GameObject* o = object.get())
        if (o->activeSelf() != visible) o->setActive(visible);
}

}  // namespace

int LotSelector::lotCount() const {
    LotsContainer* container = LotsContainer::instance();
    return container ? container->LotCount() : 0;
}

eng::GameObject* LotSelector::timeMachineObject() const {
    if (eng::GameObject* o = timeMachine.get()) return o;
    TimeMachine* marker = TimeMachine::instance();
    return marker ? &marker->gameObject() : nullptr;
}

Lot* LotSelector::CurrentLot() const {
    LotsContainer* container = LotsContainer::instance();
    return container ? container->GetLot(currentLotIndex) : nullptr;
}

eng::Transform* LotSelector::CurrentLocation() const {
    // GetLot returns null for -1, so the time machine needs its own branch.
    if (currentLotIndex == -1) {
        eng::GameObject* marker = timeMachineObject();
        return marker ? &marker->transform() : nullptr;
    }
    Lot* lot = CurrentLot();
    return lot ? &lot->transform() : nullptr;
}

bool LotSelector::canGoRight() const {
    // Lots not yet bought can be visited too, since lotCount counts the whole row: with 5 lots the
    // last step right starts at index 3.
    return currentLotIndex < lotCount() - 1;
}

Factory* LotSelector::CurrentFactory() const {
    Lot* lot = CurrentLot();
    // The Factory object exists on an unbuilt lot as well, hence the test of hasFactory.
    return lot && lot->hasFactory ? lot->factory.get() : nullptr;
}

void LotSelector::wireArrow(const eng::Ref<eng::GameObject>& arrow, bool left) {
    eng::GameObject* o = arrow.get();
    eng::Button* button = o ? o->getComponent<eng::Button>() : nullptr;
    if (!button) return;
    // The button may outlive this selector, so the handler checks the life token before it touches
    // any member.
    auto life = lifeToken();
    button->onClick.add([life, this, left] {
        if (!life->alive) return;
        if (left)
            OnLeftBtnClick();
        else
            OnRightBtnClick();
    });
}

void LotSelector::OnAwake() {
    currentLotIndex = 0;
    wireArrow(leftBtn, true);
    wireArrow(rightBtn, false);
    LotsContainer* container = LotsContainer::instance();
    if (container && container->lotsCountStat) {
        auto life = lifeToken();
        // Kept weakly for OnDestroy, which must remove the handler from the same stat it was added
        // to.
        subscribedStat_ = container->lotsCountStat;
        statHandler_ = container->lotsCountStat->OnValueChanged().add([life, this] {
            if (life->alive) UpdateButtonsStates();
        });
    }
}

void LotSelector::OnDestroy() {
    MonoSingleton::OnDestroy();
    if (auto stat = subscribedStat_.lock()) stat->OnValueChanged().remove(statHandler_);
}

void LotSelector::Start() {
    // The container creates its lots in OnAwake, so this search waits until Start. The highest
    // built index wins; with no factory anywhere it stays at lot 0.
    int last = 0;
    if (LotsContainer* container = LotsContainer::instance())
        for (int i = 0; i < container->LotCount(); ++i)
            if (Lot* lot = container->GetLot(i); lot && lot->hasFactory) last = i;
    GoToIndex(last, false);
    // Needed for an empty row, where GoToIndex returns before it sets the arrows.
    UpdateButtonsStates();
}

void LotSelector::GoToIndex(int index, bool animated) {
    // -1 passes even when there are no lots. Steps beyond either end stop here, so the click
    // handlers need no check of their own.
    if (index < -1 || index >= lotCount()) return;
    // Hidden for the length of the move, so that an arrow click cannot start a second one.
    UnactivateButtons();
    float targetX = 0;
    if (index == -1) {
        if (eng::GameObject* marker = timeMachineObject())
            targetX = marker->transform().position().x;
    } else if (LotsContainer* container = LotsContainer::instance()) {
        if (Lot* lot = container->GetLot(index)) targetX = lot->transform().position().x;
    }
    eng::Camera* camera = eng::Camera::main();
    if (animated && camera) {
        eng::Transform& t = camera->transform();
        const float distance = std::fabs(t.position().x - targetX);
        // The time grows with the distance, which keeps the camera speed constant: two lots are 12
        // units apart, so 12 * 0.15 / 6 = 0.3 seconds.
        const float duration = distance * SECONDS_PER_LOT / LotsContainer::SPACE_BETWEEN_LOTS;
        auto life = lifeToken();
        eng::tweens().moveAxis(t, 0, targetX, duration).onComplete([life, this] {
            if (life->alive) UpdateButtonsStates();
        });
        // Set at the start of the move, not on arrival: CurrentLot already means the destination
        // while the camera travels, and the completion handler above reads this index.
        currentLotIndex = index;
    } else {
        if (camera) {
            eng::Transform& t = camera->transform();
            eng::Vec3 p = t.position();
            p.x = targetX;
            t.setPosition(p);
        }
        // Must precede the arrow update, which depends on it; it changes even when there is no
        // camera to move.
        currentLotIndex = index;
        UpdateButtonsStates();
    }
    if (index == -1) world_calls::logEvent("TimeMachineScreen");
    // Runs for the destination at once, without waiting for an animated move to end.
    if (Lot* lot = CurrentLot(); lot && lot->hasFactory)
        if (Factory* f = lot->factory.get()) f->CheckRVFloor();
}

void LotSelector::UpdateButtonsStates() {
    // On lot 0 the left arrow stays visible, because it leads to the time machine at -1.
    setVisible(leftBtn, canGoLeft());
    setVisible(rightBtn, canGoRight());
}

void LotSelector::UnactivateButtons() {
    setVisible(leftBtn, false);
    setVisible(rightBtn, false);
}

void LotSelector::SetButtonInteractable(bool interactable) {
    // Only the reaction to clicks changes here; whether the arrows are visible is left to the
    // methods above.
    for (const auto* arrow : {&leftBtn, &rightBtn})
        if (eng::GameObject* o = arrow->get())
            if (auto* button = o->getComponent<eng::Button>()) button->interactable = interactable;
}

void LotSelector::OnLeftBtnClick() {
    world_calls::logEvent("SwitchLot",
                          {{"Direction", std::string("Left")}, {"Method", std::string("Button")}});
    GoToIndex(currentLotIndex - 1, true);
}

void LotSelector::OnRightBtnClick() {
    world_calls::logEvent("SwitchLot",
                          {{"Direction", std::string("Right")}, {"Method", std::string("Button")}});
    GoToIndex(currentLotIndex + 1, true);
}

}  // namespace smokestack
