/*
 * Checks the camera shaker by moving a rig with known settings and measuring how far it strays
 * from its resting position. Shakes are started through the world's hook or by direct calls, then
 * frames are run and the offset is read back. The tests cover a fading burst, overlapping bursts,
 * a steady shake with bursts laid over it, and the hook's removal with the shaker.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "core/GameHooks.h"
#include "input/CameraShaker.h"
#include "support/TestEngine.h"

using namespace smokestack;
using eng::Vec3;

namespace {

class ShakerTest : public ::testing::Test {
protected:
    testing_support::TestEngine t;
    const Vec3 rest{1, 2, 3};
    // The order of these members matters: the rig needs the engine, and the shaker needs the rig.
    eng::GameObject& rig = t.scene().createObject("CameraRig");
    CameraShaker& shaker = rig.addComponent<CameraShaker>();

    void SetUp() override {
        // The rig is moved to its resting position before the first frame and before any shake
        // starts, so this is the place it must return to.
        rig.transform().setLocalPosition(rest);
        shaker.amplitude = 0.2f;
        shaker.speed = 30;
        shaker.duration = 1;
    }
    void TearDown() override { WorldHooks::cameraShakeBurst = nullptr; }

    Vec3 offset() const { return rig.transform().localPosition() - rest; }
    // Largest offset over `frames` frames.
    float largestOffset(int frames, float* largestZ = nullptr) {
        // Sideways and vertical offsets share one maximum, while depth is reported separately. The
        // caller must initialise largestZ, because it is only ever raised.
        float most = 0;
        for (int i = 0; i < frames; ++i) {
            t.frame();
            Vec3 d = offset();
            most = std::max({most, std::fabs(d.x), std::fabs(d.y)});
            if (largestZ) *largestZ = std::max(*largestZ, std::fabs(d.z));
        }
        return most;
    }
};

}  // namespace

TEST_F(ShakerTest, ABurstShakesWithinTheAmplitudeThenReturnsToRest) {
    ASSERT_TRUE(WorldHooks::cameraShakeBurst) << "a new floor shakes through the world's hook";
    WorldHooks::cameraShakeBurst();
    EXPECT_TRUE(shaker.shaking());

    float z = 0;
    const float early = largestOffset(20, &z);
    EXPECT_GT(early, 0.02f) << "it visibly moves";
    EXPECT_LE(early, shaker.amplitude + 1e-5f);
    EXPECT_FLOAT_EQ(z, 0) << "only across the view";
    const float late = largestOffset(30);  // 0.33 s to 0.83 s: the amplitude has shrunk
    EXPECT_LT(late, early);

    // 20 + 30 + 12 makes 62 frames, just past the 60 that the burst lasts.
    t.frames(12);  // past one second
    EXPECT_FALSE(shaker.shaking());
    EXPECT_EQ(rig.transform().localPosition(), rest) << "exactly back at rest";
}

TEST_F(ShakerTest, BurstsOneAfterAnotherComeBackToTheFirstRest) {
    shaker.ShakeBurst();
    t.frames(10);
    ASSERT_NE(offset(), Vec3{});
    // The rig is off its resting position here. Taking the current position as the new rest would
    // leave it displaced after the last burst.
    shaker.ShakeBurst();  // a second floor bought while shaking
    t.frames(20);
    shaker.ShakeBurst();
    t.frames(70);
    EXPECT_EQ(rig.transform().localPosition(), rest) << "no drift from overlapping bursts";
}

TEST_F(ShakerTest, ASteadyShakeLastsUntilStopped) {
    shaker.StartShaking();
    EXPECT_TRUE(shaker.continousShakeActive);
    largestOffset(120);
    // Frames 121 to 180, long after a burst of one second would have ended.
    EXPECT_GT(largestOffset(60), 0.05f) << "still shaking after three seconds";
    shaker.ShakeBurst();  // a burst does not cut the steady shake short
    // 90 frames outlast the burst's 60, so what still shakes is the steady shake.
    t.frames(90);
    EXPECT_TRUE(shaker.shaking());
    // One laid over the steady shake still running when the shake stops ends with it.
    shaker.ShakeBurst();
    t.frames(10);
    shaker.StopShaking();
    t.frame();
    EXPECT_FALSE(shaker.shaking());
    EXPECT_EQ(rig.transform().localPosition(), rest);
}

TEST_F(ShakerTest, TheHookIsClearedWithTheShaker) {
    ASSERT_TRUE(WorldHooks::cameraShakeBurst);
    // Destroying the rig takes the shaker with it, and a hook left behind would call into a
    // destroyed component.
    t.scene().destroyImmediate(rig);
    EXPECT_FALSE(WorldHooks::cameraShakeBurst);
}
