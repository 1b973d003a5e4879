#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "effects/EmbeddedEffect.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "rewards/SpinWheel.h"
#include "rewards/SpinWheelButton.h"
#include "rewards/SpinWheelItem.h"
#include "rewards/SpinWheelPopup.h"
#include "ui/Popup.h"
#include "ui/UiFixture.h"

using namespace smokestack;

namespace {

// Counts how often it is applied, in a list shared by the segments.
class Paid : public EmbeddedEffect {
public:
    Paid(std::vector<int>& log, int index) : log_(log), index_(index) {}
    void Apply() override { log_.push_back(index_); }
    bool IsReady() override { return true; }

private:
    std::vector<int>& log_;
    int index_;
};

struct StopCase {
    float target;  // the random angle drawn
    int segments;
    float nudged;  // the angle the wheel turns to
    int index;     // the segment under the pointer
};

TEST(SpinWheelStop, AStopNearABorderMovesOnAndTheSegmentFollowsTheTargetAngle) {
    const std::vector<StopCase> cases = {
        {1012, 8, 1022, 1},        // 22 past a 45 border: within 5 of the middle line 22.5
        {1350, 8, 1350, 2},        // round(-30) = -30
        {1017.5f, 8, 1017.5f, 1},  // exactly 5 from the border: not moved
        {1007.6f, 8, 1017.6f, 1},  // 4.9 from it: moved
        {1000, 8, 1000, 2},        // 12.5 from the border; round(-22.2) = -22
        {1000, 6, 1000, 1},        // 60-degree segments: round(-16.7) = -17
        {1030, 6, 1030, 1},        // 20 from the border at 30
        {1050, 6, 1060, 0},        // on the border itself: moved on into the next segment
        {45, 8, 45, 7},            // one segment anticlockwise shows the last one
        {0, 8, 0, 0},
    };
    for (const StopCase& c : cases) {
        const float angle = 360.0f / static_cast<float>(c.segments);
        const float nudged = SpinWheelPopup::NudgedOffBorder(c.target, angle);
        EXPECT_FLOAT_EQ(nudged, c.nudged) << c.target << " on " << c.segments;
        EXPECT_EQ(SpinWheelPopup::SegmentIndex(nudged, angle, c.segments), c.index)
            << c.target << " on " << c.segments;
    }
}

TEST(SpinWheelStop, HalvesRoundToTheEvenNeighbour) {
    // -1012.5 / 45 = -22.5 -> -22 (even), -1057.5 / 45 = -23.5 -> -24 (even).
    EXPECT_EQ(SpinWheelPopup::SegmentIndex(1012.5f, 45, 8), 2);
    EXPECT_EQ(SpinWheelPopup::SegmentIndex(1057.5f, 45, 8), 0);
    const std::vector<std::vector<int>> modulo = {
        {-23, 8, 1}, {-30, 8, 2}, {16, 8, 0}, {-1, 8, 7}, {7, 8, 7}};
    for (const auto& m : modulo)
        EXPECT_EQ(SpinWheelPopup::PositiveModulo(m[0], m[1]), m[2]) << m[0];
}

// A wheel of eight segments in a popup, each paying its own index.
class SpinWheelTest : public ui_testing::UiFixture {
protected:
    static constexpr int SEGMENTS = 8;
    SpinWheelPopup* wheel = nullptr;
    eng::GameObject* face = nullptr;
    eng::Button* open = nullptr;
    std::vector<int> paid;

    void SetUp() override {
        t.engine().loadScene([this](eng::Scene&) {
            eng::Canvas& canvas = overlayCanvas();
            auto& root = element("SpinWheelPopup", canvas.gameObject());
            auto& container = element("Container", root.gameObject(), {0, 0}, {500, 800});
            auto& popup = root.gameObject().addComponent<Popup>();
            popup.container = eng::Ref<eng::GameObject>(&container.gameObject());
            face = &element("Wheel", container.gameObject(), {0, 0}, {400, 400}).gameObject();
            wheel = &root.gameObject().addComponent<SpinWheelPopup>();
            wheel->wheel = eng::Ref<eng::GameObject>(face);
            wheel->rotationSpeed = 1000;
            for (int i = 0; i < SEGMENTS; ++i) {
                auto& segment = element("Segment" + std::to_string(i), *face);
                auto& item = segment.gameObject().addComponent<SpinWheelItem>();
                item.iconImg = eng::Ref<eng::Image>(
                    &element("Icon", segment.gameObject()).gameObject().addComponent<eng::Image>());
                auto& label =
                    element("Amount", segment.gameObject()).gameObject().addComponent<eng::Label>();
                item.amountLbl = IText(&label, nullptr);
                wheel->items.emplace_back(&item);
                wheel->rewards.push_back(
                    {"", "x" + std::to_string(i), std::make_shared<Paid>(paid, i)});
            }
            open = &button("WheelButton", canvas.gameObject());
            open->gameObject().addComponent<SpinWheelButton>();
        });
        t.frame();
    }
    void TearDown() override { Popup::setIsOneOpen(false); }

    void spinTo(float angle) {
        wheel->minRotation = wheel->maxRotation = angle;
        SpinWheel spin;
        spin.Apply();
    }
    float faceAngle() const { return face->transform().localEulerAngles().z; }
};

TEST_F(SpinWheelTest, TheButtonOpensThePopupWithEachSegmentsLabel) {
    open->onClick.raise();
    t.frame();
    EXPECT_TRUE(wheel->popup->isOpen());
    for (int i = 0; i < SEGMENTS; ++i)
        EXPECT_EQ(wheel->items[static_cast<std::size_t>(i)]->amountLbl.text(),
                  "x" + std::to_string(i));
}

TEST_F(SpinWheelTest, ASpinTurnsForwardsToItsAngleAndPaysTheSegmentUnderThePointerOnce) {
    spinTo(1350);  // 1.35 s at 1000 degrees a second
    EXPECT_TRUE(wheel->isSpinning());
    t.frames(60);
    EXPECT_TRUE(paid.empty()) << "nothing is paid while the wheel turns";
    const float midway = faceAngle();
    EXPECT_GT(midway, 675) << "quadratic ease-out: past half the angle in less than the time";
    t.frames(30);
    EXPECT_FALSE(wheel->isSpinning());
    EXPECT_EQ(paid, std::vector<int>{2});
    EXPECT_NEAR(std::fmod(faceAngle(), 360.0f), std::fmod(1350.0f, 360.0f), 0.01f);

    // The next spin starts from that orientation and turns forwards to its own angle.
    spinTo(1012);  // moved off the border to 1022
    t.frame();
    t.frame();
    // From 1350, read as 270 within the turn, up towards 1022; never back down from 1350.
    EXPECT_GT(faceAngle(), 270);
    EXPECT_LT(faceAngle(), 360);
    t.frames(90);
    EXPECT_FLOAT_EQ(wheel->targetRotation, 1022);
    EXPECT_EQ(paid, (std::vector<int>{2, 1}));
    t.frames(60);
    EXPECT_EQ(paid.size(), 2u);
}

}  // namespace
