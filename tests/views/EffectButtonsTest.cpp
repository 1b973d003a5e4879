/*
 * Drives effect buttons with probe effects through simulated frames and clicks, and checks what
 * the player sees and which effect gets applied. State flows one way: an effect answers whether it
 * is ready and used, a button view or other state container holds the answers, and feedback
 * components turn them into visibility, colours, animator parameters or sprites. Button views
 * cache the answers per frame, so a change to a probe shows only after the next frame. GameHooks
 * callbacks stand in for the drag and focus state of the game.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ViewsFixture.h"
#include "core/GameHooks.h"
#include "effects/Effect.h"
#include "effects/buttons/EffectApplyButton3DView.h"
#include "effects/buttons/EffectApplyButtonView.h"
#include "effects/buttons/EffectButtonStateActive.h"
#include "effects/buttons/EffectButtonStateAnimatorParam.h"
#include "effects/buttons/EffectButtonStateColor.h"
#include "effects/buttons/EffectButtonStateUIImageMaterial.h"
#include "effects/buttons/EffectCanvasGroupView.h"
#include "effects/buttons/EffectContainer.h"
#include "effects/buttons/EffectReadyActiveState.h"
#include "engine/Animator.h"
#include "engine/ui/Collider.h"
#include "support/TestEngine.h"

using namespace smokestack;
using views_testing::ProbeEffect;
using NotReady = EffectApplyButtonView::NotReadyBehaviour;

namespace {

class EffectButtonTest : public views_testing::ViewsFixture {
protected:
    // A fresh probe is ready and unused; tests that click without setting it first rely on this.
    std::shared_ptr<ProbeEffect> effect = std::make_shared<ProbeEffect>();
    std::shared_ptr<ProbeEffect> fallback = std::make_shared<ProbeEffect>();

    // The fallback is wired in every case, so ifNotReady alone decides whether it can be applied.
    // The fields are set after the component is added, so run a frame before expecting the button
    // to reflect them.
    EffectApplyButtonView& applyButton(const std::string& name = "Buy",
                                       NotReady ifNotReady = NotReady::NotInteractable) {
        eng::GameObject& o = buttonObject(name);
        auto& view = o.addComponent<EffectApplyButtonView>();
        view.effect = effect;
        view.ifNotReady = ifNotReady;
        view.notReadyEffect = fallback;
        return view;
    }
    eng::Button& buttonOf(EffectApplyButtonView& view) {
        return *view.gameObject().getComponent<eng::Button>();
    }
};

TEST_F(EffectButtonTest, InteractableFollowsTheStateEveryFrame) {
    struct Case {
        bool ready, used;
        NotReady ifNotReady;
        bool interactable;
    };
    // The rows follow one rule: interactable = not used and (ready or AlternativeEffect). Not
    // ready with the alternative gives true, since a click then has the fallback to apply; once
    // used, neither readiness nor the alternative helps.
    const std::vector<Case> cases = {
        {true, false, NotReady::NotInteractable, true},
        {false, false, NotReady::NotInteractable, false},
        {false, false, NotReady::AlternativeEffect, true},
        {true, true, NotReady::NotInteractable, false},  // used wins over ready
        {false, true, NotReady::AlternativeEffect, false},
    };
    auto& view = applyButton("Buy", NotReady::NotInteractable);
    eng::Button& button = buttonOf(view);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "ready " << c.ready << " used " << c.used << " alternative "
                     << (c.ifNotReady == NotReady::AlternativeEffect));
        view.ifNotReady = c.ifNotReady;
        effect->ready = c.ready;
        effect->used = c.used;
        t.frame();
        EXPECT_EQ(button.interactable, c.interactable);
        EXPECT_EQ(view.isReady(), c.ready);
        EXPECT_EQ(view.isUsed(), c.used);
    }
}

TEST_F(EffectButtonTest, AClickAppliesTheEffectOrTheFallback) {
    auto& view = applyButton("Buy", NotReady::AlternativeEffect);
    t.frame();
    ASSERT_TRUE(driver.click("Canvas/Buy")) << driver.lastError();
    EXPECT_EQ(effect->applied, 1);
    EXPECT_EQ(fallback->applied, 0);

    effect->ready = false;
    // The view answers from the state taken in the last frame, so the change to ready needs a
    // frame before the click can go to the fallback.
    t.frame();
    ASSERT_TRUE(driver.click("Canvas/Buy")) << driver.lastError();
    EXPECT_EQ(effect->applied, 1);
    EXPECT_EQ(fallback->applied, 1);

    // Without the fallback behaviour the button is not pressable, and a click raised by code
    // applies neither effect.
    view.ifNotReady = NotReady::NotInteractable;
    t.frame();
    EXPECT_FALSE(buttonOf(view).interactable);
    // The driver returns true even though the button is not interactable, so only the counters
    // show that nothing was applied.
    ASSERT_TRUE(driver.click("Canvas/Buy"));
    view.OnClick();
    EXPECT_EQ(effect->applied, 1);
    EXPECT_EQ(fallback->applied, 1);
}

TEST_F(EffectButtonTest, AClickDuringADragAppliesNothing) {
    applyButton("Buy", NotReady::AlternativeEffect);
    bool dragging = true;
    // Captures dragging by reference, so ending the drag needs no new hook. The two clicks below
    // cover both paths, the effect while ready and the fallback while not.
    GameHooks::dragInProgress = [&] { return dragging; };
    t.frame();
    ASSERT_TRUE(driver.click("Canvas/Buy")) << driver.lastError();
    effect->ready = false;
    t.frame();
    ASSERT_TRUE(driver.click("Canvas/Buy"));
    EXPECT_EQ(effect->applied, 0);
    EXPECT_EQ(fallback->applied, 0);

    dragging = false;  // an undecided touch is a tap
    effect->ready = true;
    t.frame();
    ASSERT_TRUE(driver.click("Canvas/Buy"));
    EXPECT_EQ(effect->applied, 1);
}

TEST_F(EffectButtonTest, TheStorageCollectButtonKeepsItsOwnInteractivity) {
    // The object's name alone switches the interactivity handling off: applyButton passes it to
    // buttonObject and nowhere else. Both settings below are the opposite of what readiness would
    // give, so an overwrite would show.
    auto& view = applyButton(std::string(EffectApplyButtonView::KEEPS_OWN_INTERACTIVITY));
    effect->ready = false;
    buttonOf(view).interactable = true;
    t.frames(3);
    EXPECT_TRUE(buttonOf(view).interactable);
    buttonOf(view).interactable = false;
    effect->ready = true;
    t.frames(3);
    EXPECT_FALSE(buttonOf(view).interactable);
}

TEST_F(EffectButtonTest, TheCacheAsksTheEffectOncePerFrameReadyFirst) {
    auto& view = applyButton();
    std::vector<EffectButtonStateActive*> feedbacks;
    for (int i = 0; i < 3; ++i) {
        auto& f = view.gameObject().addComponent<EffectButtonStateActive>();
        f.forceUpdate = true;  // each one also asks for a refresh every frame
        feedbacks.push_back(&f);
    }
    t.frame();
    // Cleared after a first frame so that only the five counted frames add to them. Each adds R
    // and then U, which pins down the order of the questions.
    effect->readyCalls = effect->usedCalls = 0;
    effect->asked.clear();
    t.frames(5);
    EXPECT_EQ(effect->readyCalls, 5);
    EXPECT_EQ(effect->usedCalls, 5);
    EXPECT_EQ(effect->asked, "RURURURURU");

    // A refresh asked for again within the same frame keeps the cached answer.
    effect->ready = false;
    // The answer true was already taken in this frame, so the new false is not seen until the next
    // one.
    view.UpdateState();
    EXPECT_TRUE(view.isReady());
    t.frame();
    EXPECT_FALSE(view.isReady());
}

TEST_F(EffectButtonTest, OutOfFocusTheStateIsRefreshedTwiceASecond) {
    bool inFocus = false;
    GameHooks::isInFocus = [&](const eng::Component&) { return inFocus; };
    auto& view = applyButton();
    effect->ready = true;
    t.frame();  // the first frame always asks
    EXPECT_TRUE(buttonOf(view).interactable);
    effect->ready = false;
    // Cleared after the first frame, so the count covers only the timed refreshes: 20 * 0.02 = 0.4
    // s gives none, and 6 more frames reach 0.52 s and give one.
    effect->readyCalls = 0;
    t.frames(20, 0.02);  // 0.4 s: nothing asked, the button as it was
    EXPECT_EQ(effect->readyCalls, 0);
    EXPECT_TRUE(buttonOf(view).interactable);
    t.frames(6, 0.02);  // past 0.5 s: asked once
    EXPECT_EQ(effect->readyCalls, 1);
    EXPECT_FALSE(buttonOf(view).interactable);
    // Back in focus: every frame again.
    inFocus = true;
    effect->ready = true;
    effect->readyCalls = 0;
    t.frames(3, 0.02);
    EXPECT_EQ(effect->readyCalls, 3);
    EXPECT_TRUE(buttonOf(view).interactable);
}

TEST(EffectContainer, WithoutAnEffectItIsNeitherReadyNorUsed) {
    testing_support::TestEngine t;
    auto& container = t.scene().createObject("C").addComponent<EffectContainer>();
    t.frame();
    EXPECT_FALSE(container.isReady());
    EXPECT_FALSE(container.isUsed());
    EXPECT_EQ(container.EffectToApply(), nullptr);
    EXPECT_EQ(container.lastUpdate(), t.time().frameCount());
}

// Feedback components on a button, each with a target per state.
class StateFeedbackTest : public EffectButtonTest {
protected:
    EffectApplyButtonView& view = applyButton();
    eng::GameObject& price = element("Price");
    eng::GameObject& soldOut = element("SoldOut");
    eng::GameObject& badge = element("Badge");
};

TEST_F(StateFeedbackTest, ActiveShowsItsTargetsByState) {
    auto& feedback = view.gameObject().addComponent<EffectButtonStateActive>();
    feedback.target = &price;  // defaults: shown only while ready and not used
    // The three flags mean shown when ready, when not ready and when used: soldOut shows only once
    // used, badge only while not ready. Used wins, so in the last row below soldOut shows and
    // badge does not.
    feedback.targets.push_back({&soldOut, false, false, true});
    feedback.targets.push_back({&badge, false, true, false});
    struct Case {
        bool ready, used, price, soldOut, badge;
    };
    for (const Case& c : std::vector<Case>{{true, false, true, false, false},
                                           {false, false, false, false, true},
                                           {true, true, false, true, false},
                                           {false, true, false, true, false}}) {
        SCOPED_TRACE(testing::Message() << "ready " << c.ready << " used " << c.used);
        effect->ready = c.ready;
        effect->used = c.used;
        t.frame();
        EXPECT_EQ(price.activeSelf(), c.price);
        EXPECT_EQ(soldOut.activeSelf(), c.soldOut);
        EXPECT_EQ(badge.activeSelf(), c.badge);
    }
}

TEST_F(StateFeedbackTest, EnablingShowsTheCachedStateAtOnce) {
    effect->used = true;
    // Lets the view cache used = true, so that enabling the feedback below has a current state to
    // show.
    t.frame();
    auto& feedback = view.gameObject().addComponent<EffectButtonStateActive>();
    // Kept off while the targets are filled in, because the switch to enabled is what applies the
    // state.
    feedback.setEnabled(false);
    feedback.target = &price;
    feedback.targets.push_back({&soldOut, false, false, true});
    feedback.setEnabled(true);  // no frame in between
    EXPECT_FALSE(price.activeSelf());
    EXPECT_TRUE(soldOut.activeSelf());
}

TEST_F(StateFeedbackTest, ColourAnimatorAndMaterialFollowTheState) {
    const eng::Color white{1, 1, 1, 1}, grey{0.5f, 0.5f, 0.5f, 1}, green{0, 1, 0, 1};
    auto& priceLabel = label(price);
    auto& colours = view.gameObject().addComponent<EffectButtonStateColor>();
    colours.image = &priceLabel;
    colours.ready = white;
    colours.notReady = grey;
    colours.used = green;

    auto& animator = badge.addComponent<eng::Animator>();
    auto& param = view.gameObject().addComponent<EffectButtonStateAnimatorParam>();
    param.paramName = "ButtonState";
    param.targets.push_back({&animator, 1, 2, 3});

    auto own = std::make_shared<eng::Sprite>();
    auto greyed = std::make_shared<eng::Sprite>();
    auto& icon = soldOut.addComponent<eng::Image>();
    icon.sprite = own;
    // None of the materials has this colour, so getting it back shows that the image's own look
    // was kept.
    icon.color = {1, 0, 0, 1};
    auto& materials = view.gameObject().addComponent<EffectButtonStateUIImageMaterial>();
    auto greyMaterial = std::make_shared<ImageMaterial>(greyed, grey);
    auto tintOnly = std::make_shared<ImageMaterial>(nullptr, green);
    materials.targets.push_back({&icon, nullptr, greyMaterial, tintOnly});

    struct Case {
        bool ready, used;
        eng::Color labelColour;
        int param;
        eng::SpritePtr sprite;
        eng::Color iconColour;
    };
    // Starts with not ready, so a material has already replaced the look when ready asks for the
    // original. The component must therefore remember sprite and colour before its first change.
    // The last row repeats the first to check the way back from used.
    const std::vector<Case> cases = {
        {false, false, grey, 2, greyed, grey},
        {true, false, white, 1, own, {1, 0, 0, 1}},  // no material: the image's own look
        {true, true, green, 3, own, green},          // a material without a sprite keeps it
        {false, false, grey, 2, greyed, grey},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "ready " << c.ready << " used " << c.used);
        effect->ready = c.ready;
        effect->used = c.used;
        t.frame();
        EXPECT_EQ(priceLabel.color, c.labelColour);
        EXPECT_EQ(animator.GetInteger("ButtonState"), c.param);
        EXPECT_EQ(icon.sprite, c.sprite);
        EXPECT_EQ(icon.color, c.iconColour);
    }
}

TEST_F(StateFeedbackTest, MissingTargetsAreSkipped) {
    auto& feedback = view.gameObject().addComponent<EffectButtonStateActive>();
    feedback.target = &price;
    feedback.targets.push_back({&soldOut, true, true, true});
    feedback.targets.push_back({nullptr, true, true, true});
    // The feedback still lists the destroyed object, next to a null one; both have all flags set,
    // so any state would show them. price must still be hidden, and soldOut must not be used from
    // here on.
    scene().destroyImmediate(soldOut);
    effect->ready = false;
    t.frame();
    EXPECT_FALSE(price.activeSelf());
}

// A state holder that does not refresh itself (a popup's list), counting refreshes.
class ManualState : public IEffectStateContainer {
public:
    bool ready = false;
    int refreshes = 0;
    bool isReady() const override { return ready; }
    bool isUsed() const override { return false; }
    void UpdateState() override { ++refreshes; }
};

TEST_F(StateFeedbackTest, ForcedRefreshAsksAContainerThatDoesNotRefreshItself) {
    ManualState manual;
    manual.ready = true;
    eng::GameObject& host = element("Host");
    auto& feedback = host.addComponent<EffectButtonStateActive>();
    // Set by hand, as no button view is added to the host. manual is a local, so it has to outlive
    // the frames that read it.
    feedback.effectButtonView = &manual;
    feedback.target = &price;
    feedback.forceUpdate = true;
    feedback.forcedUpdateDelay = 1;
    t.frames(8, 0.25);  // 2 s: refreshed on the first frame, then a second later
    // Frames fall at 0.25, 0.5 and so on up to 2 s. Refreshes come at 0.25 and 1.25 s, which makes
    // the next one due at 2.25 s.
    EXPECT_EQ(manual.refreshes, 2);
    EXPECT_TRUE(price.activeSelf());
    manual.ready = false;
    t.frame(0.25);  // 2.25 s: the next refresh is due
    EXPECT_EQ(manual.refreshes, 3);
    EXPECT_FALSE(price.activeSelf());

    feedback.forceUpdate = false;
    t.frames(8, 0.25);
    EXPECT_EQ(manual.refreshes, 3);
}

// A tappable world object with a collider one unit across, seen by the main camera.
class WorldButtonTest : public EffectButtonTest {
protected:
    eng::Camera& cam = camera();
    eng::GameObject& crate = scene().createObject("Crate");
    // Must stay below crate: members are initialized in declaration order, and the lambda uses
    // that reference at once.
    EffectApplyButton3DView& view = [this]() -> EffectApplyButton3DView& {
        crate.addComponent<eng::Collider>().size = {2, 2};
        auto& v = crate.addComponent<EffectApplyButton3DView>();
        v.effect = effect;
        return v;
    }();
};

TEST_F(WorldButtonTest, ATapAppliesOnlyAReadyUnusedEffect) {
    EXPECT_EQ(view.EffectToApply(), effect.get());
    ASSERT_TRUE(driver.click("Crate")) << driver.lastError();
    EXPECT_EQ(effect->applied, 1);
    // Each blocking condition is tried alone, used while ready and then not ready while unused, so
    // a count that stays at 1 proves both.
    effect->used = true;
    ASSERT_TRUE(driver.click("Crate"));
    EXPECT_EQ(effect->applied, 1);
    effect->used = false;
    effect->ready = false;
    ASSERT_TRUE(driver.click("Crate"));
    EXPECT_EQ(effect->applied, 1);
}

// An effect asset whose readiness the test sets.
class ProbeAsset : public Effect {
public:
    bool ready = false;
    void Apply() override {}
    bool IsReady() override { return ready; }
};

TEST_F(EffectButtonTest, ACanvasGroupIsPressableExactlyWhileItsEffectIsReady) {
    eng::GameObject& panel = element("Panel");
    auto& group = panel.addComponent<eng::CanvasGroup>();
    auto& view = panel.addComponent<EffectCanvasGroupView>();
    auto asset = std::make_shared<ProbeAsset>();
    view.effect = asset;
    t.frame();
    EXPECT_FALSE(group.interactable);
    asset->ready = true;
    t.frame();
    EXPECT_TRUE(group.interactable);
    // The asset is still ready here, so the group goes off because of the missing effect alone.
    view.effect = nullptr;
    t.frame();
    EXPECT_FALSE(group.interactable);
}

TEST_F(EffectButtonTest, ReadyActiveStateShowsItsTargetByReadiness) {
    eng::GameObject& target = element("Target");
    // The watcher sits on another object than its target, so hiding the target leaves the watcher
    // itself active.
    auto& view = element("Watcher").addComponent<EffectReadyActiveState>();
    view.target = &target;
    struct Case {
        bool hasEffect, ready;
        EffectReadyActiveState::Type type;
        bool shown;
    };
    using Type = EffectReadyActiveState::Type;
    // A missing effect counts as ready here, while EffectContainer reports it as not ready. The
    // target is shown when readiness, counted this way, agrees with ActiveWhenReady: no effect
    // with InactiveWhenReady is hidden, but an effect that is not ready is shown.
    for (const Case& c : std::vector<Case>{{false, false, Type::ActiveWhenReady, true},
                                           {false, false, Type::InactiveWhenReady, false},
                                           {true, false, Type::ActiveWhenReady, false},
                                           {true, false, Type::InactiveWhenReady, true},
                                           {true, true, Type::ActiveWhenReady, true},
                                           {true, true, Type::InactiveWhenReady, false}}) {
        SCOPED_TRACE(testing::Message() << "effect " << c.hasEffect << " ready " << c.ready
                                        << " type " << static_cast<int>(c.type));
        view.effect = c.hasEffect ? effect : nullptr;
        effect->ready = c.ready;
        view.type = c.type;
        t.frame();
        EXPECT_EQ(target.activeSelf(), c.shown);
    }
}

}  // namespace
