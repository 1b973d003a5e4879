/*
 * Builds the scene that the camera tests run in and turns simple requests into frames of input.
 * SetUp installs a hook that collects analytics events, and build() then creates the objects and
 * runs the first frame. After that a test can add factories, drag the pointer and let time pass,
 * and search the collected events by name. The object pointers are null until build() has run, so
 * it has to come before the helpers that use them.
 */
#include "CameraFixture.h"

#include <algorithm>
#include <cmath>

#include "core/TimeMachine.h"
#include "world/Factory.h"
#include "world/FactoryIncrementalStat.h"
#include "world/Lot.h"

using namespace smokestack;

namespace camera_testing {

// A parameter with the right name but a value that is not a string is skipped. An empty result can
// therefore mean that it is absent, holds another type or is really empty.
std::string LoggedEvent::text(const std::string& parameter) const {
    for (const AnalyticsParameter& p : parameters)
        if (p.name == parameter)
            if (const auto* s = std::get_if<std::string>(&p.value)) return *s;
    return {};
}

void CameraTest::SetUp() {
    Popup::setIsOneOpen(false);
    // The hook captures this fixture and would outlive it, so TearDown has to clear it.
    WorldHooks::logEvent = [this](const std::string& name,
                                  const std::vector<AnalyticsParameter>& parameters) {
        events.push_back({name, parameters});
    };
}

// The popup flag and the hooks are global state. Resetting them here keeps one test's settings out
// of the next.
void CameraTest::TearDown() {
    Popup::setIsOneOpen(false);
    WorldHooks::logEvent = nullptr;
    WorldHooks::cameraShakeBurst = nullptr;
    WorldHooks::dragRunning = nullptr;
    GameHooks::dragInProgress = nullptr;
}

// Without the dragger its pointer stays null, while the lot slider is added either way.
void CameraTest::build(int lots, bool withDragger, bool withAdapter, float y) {
    input_ = &scene().createObject("InputManager").addComponent<InputManager>();

    auto& row = scene().createObject("Lots");
    container = &row.addComponent<LotsContainer>();
    for (int i = 0; i < lots; ++i) {
        auto& o = scene().createObject("Lot " + std::to_string(i), &row);
        o.transform().setLocalPosition({i * LotsContainer::SPACE_BETWEEN_LOTS, 0, 0});
        Lot& l = o.addComponent<Lot>();
        l.lotIndex = i;
        container->lots.emplace_back(l);
    }
    auto& marker = scene().createObject("TimeMachine");
    marker.addComponent<TimeMachine>();
    // One spacing to the left of lot 0, the place that index -1 would have in the row.
    marker.transform().setPosition({-LotsContainer::SPACE_BETWEEN_LOTS, 1.344f, 0});
    selector = &scene().createObject("LotSelector").addComponent<LotSelector>();

    auto& rig = scene().createObject("CameraRig");
    auto& o = scene().createObject("Main Camera", &rig);
    o.transform().setLocalPosition({0, y, -DEPTH});
    cam = &o.addComponent<eng::Camera>();
    cam->fieldOfView = FOV;
    cam->makeMain();
    if (withDragger) {
        dragger = &o.addComponent<CameraDragger>();
        if (withAdapter) {
            // The adapter works out the top limit itself, so no open limits are set here.
            o.addComponent<CameraDraggerFactoryAdapter>();
        } else {
            dragger->minPosY = -100;
            dragger->maxPosY = 100;
        }
    }
    slider = &o.addComponent<CameraDragBetweenLots>();
    t.frame();  // start hooks
}

// The lot must already exist in the row. The stat is also held in stats_, which keeps it alive as
// long as the fixture, and its key contains the lot index so that factories on different lots do
// not share one.
Factory& CameraTest::buildFactory(int lotIndex, int floors) {
    Lot& l = lot(lotIndex);
    auto& o = scene().createObject("Factory", &l.gameObject());
    Factory& f = o.addComponent<Factory>();
    auto stat = std::make_shared<FactoryIncrementalStat>();
    stat->preferencesKey = "CameraTestFloors_" + std::to_string(lotIndex);
    stat->mainValueFunction = nullptr;  // the value is the level
    stat->SetLevel(floors);
    stats_.push_back(stat);
    f.floorCountStat = stat;
    // The reference and the flag are set together, so the lot gives the same answer whichever of
    // them is asked.
    l.factory = eng::Ref<Factory>(f);
    l.hasFactory = true;
    return f;
}

Lot& CameraTest::lot(int index) {
    // The result is dereferenced unchecked, so the index must belong to a lot that build() made.
    return *container->GetLot(index);
}

float CameraTest::pixelsPerUnit() const {
    return cam->pixelsPerUnit(DEPTH);
}

void CameraTest::drag(eng::Vec2 from, eng::Vec2 delta, int steps, double dt) {
    input().press(from);
    t.frame(dt);
    for (int i = 1; i <= steps; ++i) {
        // Each position is computed from the start, not added to the last one, so rounding does
        // not build up and the final step lands on from + delta. Five steps take seven frames in
        // all, counting the press and the release.
        input().moveTo(from + delta * (static_cast<float>(i) / static_cast<float>(steps)));
        t.frame(dt);
    }
    input().release(from + delta);
    t.frame(dt);
}

void CameraTest::dragUnits(eng::Vec2 from, eng::Vec2 units, int steps, double dt) {
    drag(from, units * pixelsPerUnit(), steps, dt);
}

void CameraTest::settle(double seconds) {
    // Counts 60 frames to the second and rounds a part of a frame up, so the wait is not cut
    // short.
    t.frames(static_cast<int>(std::ceil(seconds * 60)));
}

int CameraTest::count(const std::string& event) const {
    return static_cast<int>(std::count_if(events.begin(), events.end(),
                                          [&](const LoggedEvent& e) { return e.name == event; }));
}

const LoggedEvent* CameraTest::last(const std::string& event) const {
    // Searches from the newest event backwards and gives null if there is none. The pointer leads
    // into the events vector, so it may dangle once another event is recorded.
    for (auto it = events.rbegin(); it != events.rend(); ++it)
        if (it->name == event) return &*it;
    return nullptr;
}

}  // namespace camera_testing
