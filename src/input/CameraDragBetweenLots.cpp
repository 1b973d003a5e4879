/*
 * Moves the camera along the row of lots with a horizontal drag and settles it on a location at
 * release. Update compares this frame's drag state with lastState to tell the start, the middle
 * and the end of a drag. The start records the position, time, lot and bounds that the later
 * frames and the release rely on. Pixels become world units through the camera's scale at the
 * depth of the lots.
 */
#include "input/CameraDragBetweenLots.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "core/TimeMachine.h"
#include "engine/Engine.h"
#include "engine/Tweens.h"
#include "engine/render/Camera.h"
#include "progression/AgesManager.h"
#include "world/Lot.h"
#include "world/LotSelector.h"
#include "world/LotsContainer.h"
#include "world/WorldCalls.h"

namespace smokestack {

namespace {

// The selector's own reference comes first; the TimeMachine instance is the fallback.
eng::GameObject* timeMachineOf(const LotSelector& selector) {
    if (eng::GameObject* o = selector.timeMachine.get()) return o;
    TimeMachine* marker = TimeMachine::instance();
    return marker ? &marker->gameObject() : nullptr;
}

double realTime() {
    return eng::time().realtimeSinceStartup();
}

}  // namespace

// Index -1 stands for the time machine. On a tie the location considered first stays, and with no
// location at all the current index is returned.
int CameraDragBetweenLots::NearestLocation(const LotSelector& selector, float x) {
    int best = selector.currentLotIndex;
    float bestDistance = std::numeric_limits<float>::infinity();
    auto consider = [&](int index, const eng::GameObject& location) {
        const float d = std::fabs(location.transform().position().x - x);
        if (d < bestDistance) {
            bestDistance = d;
            best = index;
        }
    };
    if (LotsContainer* container = LotsContainer::instance())
        for (int i = 0; i < container->LotCount(); ++i)
            if (Lot* lot = container->GetLot(i)) consider(i, lot->gameObject());
    if (eng::GameObject* marker = timeMachineOf(selector)) consider(-1, *marker);
    return best;
}

float CameraDragBetweenLots::unitsPerPixel() const {
    const eng::Camera* camera = gameObject().getComponent<eng::Camera>();
    if (!camera) camera = eng::Camera::main();
    if (!camera) return 0;
    const float cameraZ = camera->transform().position().z;
    // Without a lot to measure to, the distance to the plane z = 0 is used.
    float depth = std::fabs(cameraZ);
    if (LotsContainer* container = LotsContainer::instance())
        if (Lot* lot = container->GetLot(0)) depth = lot->transform().position().z - cameraZ;
    const float ppu = depth > 0 ? camera->pixelsPerUnit(depth) : 0;
    // At 50 pixels per unit the result is 0.02. Zero means no usable scale, and a drag then adds
    // no travel.
    return ppu > 0 ? 1 / ppu : 0;
}

void CameraDragBetweenLots::Update() {
    eng::Transform& t = transform();
    eng::Vec3 position = t.position();

    // During the age change the camera waits at the row's start.
    if (AgesManager* ages = AgesManager::instance(); ages && ages->goingToNextAge) {
        position.x = 0;
        t.setPosition(position);
        // Forgetting the drag here makes a finger still held after the age change start a new
        // drag, with fresh bounds, instead of continuing from old values.
        lastState = DragState::None;
        return;
    }

    InputManager* input = InputManager::instance();
    const DragState state = input ? input->dragState() : DragState::None;
    LotSelector* selector = LotSelector::instance();
    float x = position.x;

    if (state == DragState::Horizontal && selector) {
        if (lastState != DragState::Horizontal) {
            // The finger takes over from an arrow's travel.
            eng::tweens().killTarget(t);
            initPosX = x;
            initTime = realTime();
            // Kept apart because SetCurrent below changes the selector's current lot while the
            // drag is still going on.
            startIndex_ = selector->currentLotIndex;
            const eng::Transform* location = selector->CurrentLocation();
            const float c = location ? location->position().x : x;
            const float space = LotsContainer::SPACE_BETWEEN_LOTS;
            if (input->mousePosition().x > input->initMousePos().x) {
                // A finger moving right pulls the camera left, so only the left side opens: by one
                // lot spacing, or by SPRING_DISTANCE when there is no lot to go to. The bounds
                // stay fixed for the whole drag, which limits one swipe to one spacing.
                leftBound = selector->canGoLeft() ? c - space : c - SPRING_DISTANCE;
                rightBound = c;
            } else {
                leftBound = c;
                rightBound = selector->canGoRight() ? c + space : c + SPRING_DISTANCE;
            }
            selector->UnactivateButtons();
        }
        const float fingerTravel = input->mousePosition().x - input->initMousePos().x;
        x = std::clamp(initPosX - fingerTravel * multiplier * unitsPerPixel(), leftBound,
                       rightBound);
        selector->SetCurrent(NearestLocation(*selector, x));
    } else if (state == DragState::None && lastState == DragState::Horizontal && selector) {
        // The speed is the average over the whole drag: 2 units in 0.5 seconds give 4 units per
        // second. The landing point is clamped to the drag's bounds, so a fast flick cannot skip a
        // lot.
        const double elapsed = realTime() - initTime;
        const float speed = elapsed > 0 ? static_cast<float>((x - initPosX) / elapsed) : 0;
        const float landing = std::clamp(x + inertiaFactor * speed, leftBound, rightBound);
        const int index = NearestLocation(*selector, landing);
        // A switch counts against the lot the swipe started from.
        if (index != startIndex_)
            world_calls::logEvent(
                "SwitchLot", {{"Direction", std::string(index < startIndex_ ? "Left" : "Right")},
                              {"Method", std::string("Swipe")}});
        // Called even when the index has not changed, because a short swipe leaves the camera
        // between locations.
        selector->GoToIndex(index, true);
    }

    if (x != position.x) {
        position.x = x;
        t.setPosition(position);
    }
    lastState = state;
}

}  // namespace smokestack
