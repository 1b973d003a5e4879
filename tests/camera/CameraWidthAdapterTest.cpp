/*
 * Checks that the adapter scales a camera's field of view with the screen's height over its width,
 * measured against 16:9, and holds it at minFOV or more. The first test sets the screen before the
 * objects come alive and reads the result straight after activation; the second reshapes the
 * screen of a running scene and reads it a frame later.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/render/Camera.h"
#include "input/CameraWidthAdapter.h"
#include "support/TestEngine.h"

using namespace smokestack;

TEST(CameraWidthAdapter, TallerScreensGetAWiderView) {
    struct Case {
        const char* name;
        int width, height;
        float minFOV;
        float expected;
    };
    // The most negative float, so the floor has no effect; min() would be a tiny positive number.
    constexpr float lowest = std::numeric_limits<float>::lowest();
    // At 540x1170 the ratio 2.167 over 1.778 gives 1.219, so 50 becomes about 60.9; 768x1024 gives
    // 0.75 and 37.5. The last row would come to about 15.8, so its floor of 30 decides.
    const Case cases[] = {
        {"16:9 portrait keeps the authored view", 540, 960, lowest, 50},
        {"the same at twice the pixels", 1080, 1920, lowest, 50},
        {"19.5:9 is wider", 540, 1170, lowest, 50 * (1170.0f / 540) / (16.0f / 9)},
        {"4:3 is narrower", 768, 1024, lowest, 50 * (1024.0f / 768) / (16.0f / 9)},
        {"a floor keeps it from getting too narrow", 960, 540, 30, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing_support::TestEngine t;
        t.engine().screen().width = c.width;
        t.engine().screen().height = c.height;
        auto& o = t.scene().createObject("Main Camera");
        o.setActive(false);  // set up before it is created
        auto& camera = o.addComponent<eng::Camera>();
        camera.fieldOfView = 50;
        auto& adapter = o.addComponent<CameraWidthAdapter>();
        adapter.minFOV = c.minFOV;
        o.setActive(true);
        EXPECT_FLOAT_EQ(adapter.referenceFov, 50);
        EXPECT_NEAR(camera.fieldOfView, c.expected, 1e-4);
    }
}

TEST(CameraWidthAdapter, AdaptsAgainWhenTheWindowChangesShape) {
    testing_support::TestEngine t;
    auto& o = t.scene().createObject("Main Camera");
    auto& camera = o.addComponent<eng::Camera>();
    camera.fieldOfView = 50;
    o.addComponent<CameraWidthAdapter>();
    t.frame();
    EXPECT_FLOAT_EQ(camera.fieldOfView, 50);
    t.engine().screen().height = 1170;
    t.frame();
    EXPECT_NEAR(camera.fieldOfView, 50 * (1170.0f / 540) / (16.0f / 9), 1e-4);
    t.engine().screen().height = 960;
    t.frame();
    EXPECT_FLOAT_EQ(camera.fieldOfView, 50) << "from the authored view, not the last one";
}
