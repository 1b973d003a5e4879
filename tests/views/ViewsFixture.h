#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/GameHooks.h"
#include "economy/ResourcesManager.h"
#include "effects/EmbeddedEffect.h"
#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTestDriver.h"
#include "persistence/DataManager.h"
#include "support/TestEngine.h"
#include "values/IValue.h"

namespace views_testing {

// An effect whose answers the test sets, counting how often it is asked and applied. It
// records the order of the questions in `asked` ("R" ready, "U" used).
class ProbeEffect : public smokestack::EmbeddedEffect {
public:
    bool ready = true;
    bool used = false;
    int readyCalls = 0;
    int usedCalls = 0;
    int applied = 0;
    std::string asked;

    void Apply() override { ++applied; }
    bool IsReady() override {
        ++readyCalls;
        asked += 'R';
        return ready;
    }
    bool IsUsed() override {
        ++usedCalls;
        asked += 'U';
        return used;
    }
};

// A number the test sets, counting reads; `set` announces the change, `quietly` does not.
class ProbeValue : public smokestack::IValue {
public:
    explicit ProbeValue(double v = 0) : value(v) {}
    double value;
    mutable int reads = 0;
    smokestack::Handlers handlers;

    double Value() const override {
        ++reads;
        return value;
    }
    smokestack::Handlers& OnValueChanged() override { return handlers; }
    void set(double v) {
        value = v;
        handlers.raise();
    }
    void quietly(double v) { value = v; }
};

// An engine with the pointer routing installed, an overlay canvas and builders for small
// screens. Every hook the views read is cleared before and after each test.
class ViewsFixture : public ::testing::Test {
protected:
    testing_support::TestEngine t;
    eng::EventSystem& events = eng::EventSystem::install(t.engine());
    eng::UiTestDriver driver{t.engine()};
    eng::Canvas* canvas_ = nullptr;

    ViewsFixture() { clearHooks(); }
    ~ViewsFixture() override { clearHooks(); }

    static void clearHooks() {
        smokestack::GameHooks::dragInProgress = nullptr;
        smokestack::GameHooks::isInFocus = nullptr;
        smokestack::GameHooks::focusGeneration = nullptr;
        smokestack::GameHooks::rewardBurst = nullptr;
        smokestack::WorldHooks::tutorialFlag = nullptr;
        smokestack::WorldHooks::setTutorialFlag = nullptr;
        smokestack::DataManager::showFingerTap = 0;
        smokestack::ResourcesManager::displays().clear();
    }

    eng::Scene& scene() { return t.scene(); }

    eng::GameObject& canvas() {
        if (!canvas_) {
            auto& rt = eng::RectTransform::create(scene(), "Canvas");
            canvas_ = &rt.gameObject().addComponent<eng::Canvas>();
            canvas_->refresh(t.engine().screen());
        }
        return canvas_->gameObject();
    }

    // A screen element of the given size, its centre `center` from the canvas centre.
    eng::GameObject& element(const std::string& name, eng::Vec2 center = {0, 0},
                             eng::Vec2 size = {160, 80}) {
        auto& rt = eng::RectTransform::create(scene(), name, &canvas());
        rt.setSizeDelta(size);
        rt.setAnchoredPosition(center);
        return rt.gameObject();
    }

    // An element with an image and a button.
    eng::GameObject& buttonObject(const std::string& name, eng::Vec2 center = {0, 0}) {
        eng::GameObject& o = element(name, center);
        o.addComponent<eng::Image>();
        o.addComponent<eng::Button>();
        return o;
    }

    eng::Label& label(eng::GameObject& o) { return o.addComponent<eng::Label>(); }

    // A camera at z = -10 looking at the world plane z = 0.
    eng::Camera& camera() {
        auto& o = scene().createObject("Main Camera");
        o.transform().setPosition({0, 0, -10});
        auto& cam = o.addComponent<eng::Camera>();
        cam.makeMain();
        return cam;
    }
};

}  // namespace views_testing
