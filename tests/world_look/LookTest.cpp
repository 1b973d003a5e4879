// The world's look: the floating "+price" texts, the worker's stroke, the product's fall down
// the shaft and the tap gauge.

#include "GameWorldFixture.h"
#include "core/GameHooks.h"
#include "engine/Animator.h"
#include "engine/Engine.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Label.h"
#include "ui/feedback/TextFeedbackFX.h"
#include "values/IncrementalStatEmbedded.h"
#include "world/Factory.h"
#include "world/Floor.h"
#include "world/Product.h"
#include "world/Worker.h"
#include "world/WorkerSpeeder.h"
#include "world/look/FloorMotion.h"
#include "world/look/ProductLook.h"
#include "world/look/WorkerRig.h"
#include "world/look/WorldLayout.h"

using namespace smokestack;

namespace world_look_testing {
namespace {

TEST(WorkerRigPose, StrikesThePressAtThePressPoint) {
    // Raised before the press point, struck (forward and down) from it on, at rest at the end.
    EXPECT_LT(WorkerRig::FrontArmAngle(0.5f), WorkerRig::FrontArmAngle(Worker::TIME_PRESS));
    EXPECT_FLOAT_EQ(WorkerRig::FrontArmAngle(Worker::TIME_PRESS), WorkerRig::FrontArmAngle(0.7f));
    EXPECT_NEAR(WorkerRig::FrontArmAngle(0), WorkerRig::FrontArmAngle(0.9999f), 0.1f);
    EXPECT_EQ(WorkerRig::PartsFolder("Button_A3"), "art/workers/A3/");
    EXPECT_EQ(WorkerRig::PartsFolder("Button_"), "");
    EXPECT_EQ(WorkerRig::PartsFolder("Idle"), "");
}

class LookTest : public GameWorldTest {};

// Every stored product shows its price rising and fading; the text is gone two seconds on.
TEST_F(LookTest, StoredProductsShowTheirPrice) {
    start();
    build(0, 0);
    auto firstText = [this]() -> TextFeedbackFX* {
        auto texts = t.scene().findAll<TextFeedbackFX>();
        return texts.empty() ? nullptr : texts.front();
    };
    // Until the first product passes the collect point.
    for (int i = 0; i < 600 && !firstText(); ++i)
        t.frame();
    TextFeedbackFX* text = firstText();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text->text, "+2");
    const float startY = text->transform().position().y;
    const eng::Ref<TextFeedbackFX> ref(text);
    run(text->duration + 0.05);
    ASSERT_TRUE(ref);
    EXPECT_NEAR(ref->transform().position().y - startY, ref->upMove, 0.02f);
    EXPECT_NEAR(ref->text->color.a, 0, 0.01f);
    // A second after its fade it is put away, not destroyed, and a later stored product's text
    // is the same copy shown again from the start.
    bool putAway = false;
    for (int i = 0; i < 600 && !(putAway && ref->gameObject().activeSelf()); ++i) {
        t.frame();
        ASSERT_TRUE(ref);
        if (!ref->gameObject().activeSelf()) putAway = true;
    }
    EXPECT_TRUE(putAway);
    EXPECT_TRUE(ref->gameObject().activeSelf());
    EXPECT_EQ(ref->text->text, "+2");
    EXPECT_GT(ref->text->color.a, 0.9f);
}

// Once off the belt a product's picture drops down the shaft of the storeys below.
TEST_F(LookTest, FallingProductsStayInTheShaft) {
    start();
    build(0, 0);
    setFloors(0, 4);
    Floor& top = floor(0, 3);
    top.SpawnProduct();
    Product* product = nullptr;
    for (Product* p : t.scene().findAll<Product>())
        if (p->floor.get() == &top) product = p;
    ASSERT_NE(product, nullptr);
    const eng::Ref<Product> ref(product);
    const float shaft = factory(0).transform().position().x + look::layout::SHAFT_X;
    bool sawFall = false;
    for (int i = 0; i < 240 && ref && !ref->isInStorageRoom; ++i) {
        t.frame();
        if (!ref || !ref->hasBeenStored) continue;
        auto* look = ref->gameObject().getComponent<ProductLook>();
        ASSERT_NE(look, nullptr);
        const float x = look->picture->transform().position().x;
        EXPECT_GE(x, shaft - 1e-3f);
        if (ref->transform().position().x < shaft - 0.2f) sawFall = true;
    }
    EXPECT_TRUE(sawFall);
}

TEST_F(LookTest, WorkerLoopFollowsTheFloorSpeedAndBand) {
    start();
    build(0, 0);
    Floor& f = floor(0, 0);
    f.floorStat->SetLevel(25);  // two milestones
    t.frames(2);
    auto* animator = f.workerFigure->getComponent<eng::Animator>();
    ASSERT_NE(animator, nullptr);
    EXPECT_EQ(animator->currentState(), "Button_A3");
    EXPECT_FLOAT_EQ(animator->speed, static_cast<float>(f.currentSpeed->Value()));
    auto* rig = f.workerFigure->getComponentInChildren<WorkerRig>();
    ASSERT_NE(rig, nullptr);
    ASSERT_NE(rig->body->sprite, nullptr);
    EXPECT_EQ(rig->body->sprite->path, "art/workers/A3/body.svg");
}

// Each stroke of the worker brings the press head down and back up.
TEST_F(LookTest, PressHeadStrikesWithTheWorker) {
    start();
    build(0, 0);
    Floor& f = floor(0, 0);
    eng::GameObject* head = t.scene().findObject("Lots/Lot0/Factory/Floors/Floor0/Art/PressHead");
    ASSERT_NE(head, nullptr);
    const float up = look::layout::PRESS_HEAD_UP_Y, down = look::layout::PRESS_HEAD_DOWN_Y;
    f.workerFigure->getComponent<Worker>()->setEnabled(false);  // only this stroke
    f.PressButton();
    t.frames(6);  // 0.1 s: down, held
    EXPECT_NEAR(head->transform().localPosition().y, down, 1e-4f);
    t.frames(30);
    EXPECT_NEAR(head->transform().localPosition().y, up, 1e-4f);
}

TEST_F(LookTest, TapGaugeIsEmptyAtRestAndFullAtFullTapping) {
    start();
    build(0, 0);
    WorkerSpeeder& speeder = *floor(0, 0).workerSpeeder;
    TapGaugeValue gauge;
    gauge.speeder = eng::Ref<WorkerSpeeder>(&speeder);
    EXPECT_DOUBLE_EQ(gauge.Value(), 0);
    for (int i = 0; i < speeder.maxClickCount; ++i)
        speeder.OnClick();
    EXPECT_DOUBLE_EQ(gauge.Value(), 1);
}

}  // namespace
}  // namespace world_look_testing
