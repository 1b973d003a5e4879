#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTree.h"
#include "support/TestEngine.h"

namespace ui_testing {

// An engine (540x960 screen) with the event system installed, and builders for small screens.
class UiFixture : public ::testing::Test {
protected:
    testing_support::TestEngine t;
    eng::EventSystem& events = eng::EventSystem::install(t.engine());

    eng::Scene& scene() { return t.scene(); }
    eng::Input& input() { return t.engine().input(); }

    eng::Canvas& overlayCanvas(const std::string& name = "Canvas", int sortingOrder = 0) {
        auto& rt = eng::RectTransform::create(scene(), name);
        auto& c = rt.gameObject().addComponent<eng::Canvas>();
        c.sortingOrder = sortingOrder;
        c.refresh(t.engine().screen());
        return c;
    }

    // An element of the given size whose centre sits at `center` from its parent's centre.
    eng::RectTransform& element(const std::string& name, eng::GameObject& parent,
                                eng::Vec2 center = {0, 0}, eng::Vec2 size = {100, 100}) {
        auto& rt = eng::RectTransform::create(scene(), name, &parent);
        rt.setSizeDelta(size);
        rt.setAnchoredPosition(center);
        return rt;
    }

    eng::Button& button(const std::string& name, eng::GameObject& parent, eng::Vec2 center = {0, 0},
                        eng::Vec2 size = {100, 100}) {
        auto& rt = element(name, parent, center, size);
        rt.gameObject().addComponent<eng::Image>();
        return rt.gameObject().addComponent<eng::Button>();
    }

    // A camera at z = -10 looking at the world plane z = 0.
    eng::Camera& camera() {
        auto& o = scene().createObject("Main Camera");
        o.transform().setPosition({0, 0, -10});
        auto& cam = o.addComponent<eng::Camera>();
        cam.makeMain();
        return cam;
    }

    void layout() { eng::UiLayout::run(scene(), t.engine().screen(), t.engine().textMetrics()); }

    // Press and release at a point, one frame each.
    void tap(eng::Vec2 p) {
        input().press(p);
        t.frame();
        input().release(p);
        t.frame();
    }

    eng::Vec2 screenCenter() const { return {270, 480}; }
};

}  // namespace ui_testing
