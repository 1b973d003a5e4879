#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/GameHooks.h"
#include "engine/render/Camera.h"
#include "input/CameraDragBetweenLots.h"
#include "input/CameraDragger.h"
#include "input/CameraDraggerFactoryAdapter.h"
#include "input/InputManager.h"
#include "ui/Popup.h"
#include "ui/UiFixture.h"
#include "world/LotSelector.h"
#include "world/LotsContainer.h"

namespace smokestack {
class Factory;
class FactoryIncrementalStat;
class Lot;
}  // namespace smokestack

namespace camera_testing {

// One analytics event as the world's hook saw it.
struct LoggedEvent {
    std::string name;
    std::vector<smokestack::AnalyticsParameter> parameters;
    std::string text(const std::string& parameter) const;
};

// A 540 x 960 screen with the input manager, a row of lots 6 units apart (the time machine 6
// units left of lot 0), the lot selector, and the game's camera 14 units in front of the row
// with the dragger and the lot slider on it. Analytics events are recorded.
class CameraTest : public ui_testing::UiFixture {
protected:
    static constexpr float DEPTH = 14;  // camera to the row of lots
    static constexpr float FOV = 50;

    smokestack::InputManager* input_ = nullptr;
    smokestack::LotsContainer* container = nullptr;
    smokestack::LotSelector* selector = nullptr;
    eng::Camera* cam = nullptr;
    smokestack::CameraDragger* dragger = nullptr;
    smokestack::CameraDragBetweenLots* slider = nullptr;
    std::vector<LoggedEvent> events;

    void SetUp() override;
    void TearDown() override;

    // The row: `lots` lots, then the selector, then the camera (its pieces in that order) at
    // height y. With a dragger its limits are left open (bottom -100, top 100) unless the
    // adapter is added too.
    void build(int lots, bool withDragger = true, bool withAdapter = false, float y = 6.5f);
    // Builds a factory on a lot with that many floors.
    smokestack::Factory& buildFactory(int lot, int floors);

    smokestack::Lot& lot(int index);
    // Pixels per world unit on the row's plane.
    float pixelsPerUnit() const;
    eng::Vec3 cameraPosition() const { return cam->transform().position(); }

    // A drag of the pointer by `delta` pixels in `steps` frames, then the release frame.
    void drag(eng::Vec2 from, eng::Vec2 delta, int steps, double dt = 1.0 / 60.0);
    // The same by a distance in world units on the row's plane.
    void dragUnits(eng::Vec2 from, eng::Vec2 units, int steps, double dt = 1.0 / 60.0);
    // Frames until the camera's tweens are over.
    void settle(double seconds = 1.0);
    int count(const std::string& event) const;
    const LoggedEvent* last(const std::string& event) const;

private:
    std::vector<std::shared_ptr<smokestack::FactoryIncrementalStat>> stats_;
};

}  // namespace camera_testing
