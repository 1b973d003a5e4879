// The feedback effects: floating texts and pictures, bounces, the shine, spins, scrolling
// offsets, random looks, animator speeds and parameters, and the size adjusters.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Animator.h"
#include "engine/Engine.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "support/TestEngine.h"
#include "ui/feedback/AnimationConfiguration.h"
#include "ui/feedback/AnimatorSpeedSetter.h"
#include "ui/feedback/ContentSizeAdjuster.h"
#include "ui/feedback/ForceGlobalRotation.h"
#include "ui/feedback/GridLayoutScaler.h"
#include "ui/feedback/MovingOffset.h"
#include "ui/feedback/RandomMaterial.h"
#include "ui/feedback/Rotate.h"
#include "ui/feedback/ScaleAnimation.h"
#include "ui/feedback/Shiner.h"
#include "ui/feedback/SpriteFeedbackFX.h"
#include "ui/feedback/TextFeedbackFX.h"
#include "ui/feedback/TextGradientFeedbackFX.h"
#include "ui/feedback/TextLeveledFeedbackFX.h"

using namespace smokestack;
using eng::Vec2;
using eng::Vec3;

namespace feedback_testing {
namespace {

constexpr double kFrame = 1.0 / 60.0;

class FeedbackTest : public ::testing::Test {
protected:
    testing_support::TestEngine t;

    eng::Scene& scene() { return t.scene(); }
    // Runs whole frames for `seconds` of game time.
    void run(double seconds) { t.frames(static_cast<int>(seconds / kFrame + 0.5), kFrame); }
    eng::RectTransform& rect(const std::string& name, eng::GameObject* parent = nullptr,
                             Vec2 size = {100, 100}) {
        auto& r = eng::RectTransform::create(scene(), name, parent);
        r.setSizeDelta(size);
        return r;
    }
};

// A floating text template: a label and the effect of the given kind.
template <class Fx = TextFeedbackFX>
eng::PrefabPtr textTemplate(float upMove = 0.5f, float duration = 1) {
    return eng::makePrefab("Text", [upMove, duration](eng::GameObject& o) {
        o.addComponent<eng::Label>();
        auto& fx = o.addComponent<Fx>();
        fx.upMove = upMove;
        fx.duration = duration;
    });
}

// The edge case of the floating text: one of its texts, risen by upMove and invisible after
// its duration, gone a second later; half-way it has risen half-way (linear) and kept three
// quarters of its opacity (quadratic ease-in).
TEST_F(FeedbackTest, FloatingTextShowsOneTextRisesFadesAndGoes) {
    const std::vector<std::string> texts{"+1", "+2", "+3"};
    auto& parent = scene().createObject("Floor");
    parent.transform().setPosition({0, 2, 0});
    const eng::Color top{1, 0, 0, 1}, bottom{0, 0, 1, 1};
    TextFeedbackFX* fx = TextFeedbackFX::Create(
        *textTemplate(), TextFeedbackFX::LevelSetting(bottom, top, texts), {1, 3, 0}, {}, &parent);
    ASSERT_NE(fx, nullptr);
    const eng::Ref<TextFeedbackFX> ref(fx);
    EXPECT_EQ(fx->gameObject().parent(), &parent);
    EXPECT_NE(std::find(texts.begin(), texts.end(), fx->pickedText), texts.end());
    eng::Label& label = *fx->text;
    EXPECT_EQ(label.text, fx->pickedText);
    EXPECT_TRUE(label.gradient);
    EXPECT_EQ(label.gradientTop, top);
    EXPECT_EQ(label.gradientBottom, bottom);

    run(0.5);
    EXPECT_NEAR(fx->transform().position().y, 3.25f, 1e-3f);
    EXPECT_NEAR(label.color.a, 0.75f, 1e-3f);
    run(0.5);
    ASSERT_TRUE(ref);
    EXPECT_NEAR(fx->transform().position().y, 3.5f, 1e-4f);
    EXPECT_FLOAT_EQ(label.color.a, 0);
    run(1 - kFrame);
    EXPECT_TRUE(ref);
    run(2 * kFrame);
    EXPECT_FALSE(ref);
}

// Every text of the candidates turns up; none is ever picked from outside them.
TEST_F(FeedbackTest, FloatingTextPicksAmongItsTextsUniformly) {
    const TextFeedbackFX::LevelSetting setting({}, {}, {"a", "b", "c"});
    std::vector<int> seen(3);
    for (int i = 0; i < 60; ++i) {
        TextFeedbackFX* fx = TextFeedbackFX::Create(*textTemplate(), setting, {}, {});
        ASSERT_EQ(fx->pickedText.size(), 1u);
        ++seen.at(static_cast<std::size_t>(fx->pickedText[0] - 'a'));
    }
    for (int n : seen)
        EXPECT_GT(n, 5);
}

TEST_F(FeedbackTest, LevelledAndGradientTextsTakeTheirSetting) {
    auto* levelled = TextFeedbackFX::Create(*textTemplate<TextLeveledFeedbackFX>(), {}, {}, {});
    auto& byLevel = static_cast<TextLeveledFeedbackFX&>(*levelled);
    const eng::Color gold{1, 0.8f, 0, 1};
    byLevel.levelSettings = {{{}, {}, {"small"}}, {gold, gold, {"big"}}};
    // A level past the last setting takes the last one, a negative one the first.
    for (auto [level, text] : std::vector<std::pair<int, std::string>>{
             {0, "small"}, {7, "big"}, {-1, "small"}, {1, "big"}}) {
        byLevel.Init(level);
        EXPECT_EQ(byLevel.text->text, text) << "level " << level;
    }
    EXPECT_EQ(byLevel.text->gradientTop, gold);

    auto* graded = TextFeedbackFX::Create(*textTemplate<TextGradientFeedbackFX>(), {}, {}, {});
    auto& byRamp = static_cast<TextGradientFeedbackFX&>(*graded);
    byRamp.gradient = eng::Gradient({{0, {0, 0, 0, 1}}, {1, {1, 1, 1, 1}}});
    byRamp.Init({"x"}, 0.25f);
    EXPECT_EQ(byRamp.text->text, "x");
    EXPECT_EQ(byRamp.text->gradientTop, (eng::Color{0.25f, 0.25f, 0.25f, 1}));
    EXPECT_EQ(byRamp.text->gradientBottom, byRamp.text->gradientTop);
}

TEST_F(FeedbackTest, FloatingPictureRisesFadesAndGoes) {
    auto prefab = eng::makePrefab("Picture", [](eng::GameObject& o) {
        o.addComponent<eng::SpriteRenderer>();
        o.addComponent<SpriteFeedbackFX>().upMove = 0.4f;
    });
    SpriteFeedbackFX* fx = SpriteFeedbackFX::Create(*prefab, {0, 1, 0}, {});
    ASSERT_NE(fx, nullptr);
    const eng::Ref<SpriteFeedbackFX> ref(fx);
    run(1);
    EXPECT_NEAR(fx->transform().position().y, 1.4f, 1e-4f);
    EXPECT_FLOAT_EQ(fx->picture->color.a, 0);
    run(1 + kFrame);
    EXPECT_FALSE(ref);
}

// Each preset bounces one way from where the element stands: read at a quarter, a half, three
// quarters and one whole period (0.5 s) after it was enabled.
TEST_F(FeedbackTest, ScaleAnimationPresetsBounceFromTheInitialPlacement) {
    struct Case {
        ScaleAnimation::Presets preset;
        std::function<float(eng::RectTransform&)> read;
        float start;
        std::vector<float> expected;  // at 0.25, 0.5, 0.75, 1.0 s
    };
    auto scale = [](eng::RectTransform& r) { return r.transform().localScale().x; };
    auto turn = [](eng::RectTransform& r) { return r.transform().localEulerAngles().z; };
    auto x = [](eng::RectTransform& r) { return r.anchoredPosition().x; };
    auto y = [](eng::RectTransform& r) { return r.anchoredPosition().y; };
    // 540x960 screen: 5 % of the width is 27, 2 % of the height 19.2.
    const std::vector<Case> cases{
        {ScaleAnimation::Presets::Scale, scale, 1, {1.025f, 1.05f, 1.025f, 1}},
        {ScaleAnimation::Presets::Rotation, turn, 0, {10, 0, -10, 0}},
        {ScaleAnimation::Presets::Horizontal, x, 40, {53.5f, 40, 26.5f, 40}},
        {ScaleAnimation::Presets::Vertical, y, -30, {-20.4f, -30, -39.6f, -30}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.preset));
        auto& r = rect("Button");
        r.setAnchoredPosition({40, -30});
        auto& bounce = r.gameObject().addComponent<ScaleAnimation>(c.preset);
        EXPECT_FLOAT_EQ(c.read(r), c.start);
        for (float want : c.expected) {
            run(0.25);
            EXPECT_NEAR(c.read(r), want, 0.02f);
        }
        // Switched off mid-bounce it stands as it was.
        run(0.25);
        bounce.setEnabled(false);
        EXPECT_FLOAT_EQ(c.read(r), c.start);
        EXPECT_FLOAT_EQ(r.transform().localScale().x, 1);
        run(0.25);
        EXPECT_FLOAT_EQ(c.read(r), c.start);
    }
}

// The pulse of the Scale preset keeps going between the initial scale and 1.05.
TEST_F(FeedbackTest, ScaleAnimationPulsesEveryHalfSecond) {
    auto& r = rect("Button");
    r.transform().setLocalScale(0.8f);
    r.gameObject().addComponent<ScaleAnimation>(ScaleAnimation::Presets::Scale);
    for (int period = 0; period < 4; ++period) {
        run(0.5);
        EXPECT_NEAR(r.transform().localScale().x, period % 2 == 0 ? 1.05f : 0.8f, 1e-3f);
    }
}

// With the defaults a sweep starts every 2 s: 1 s of sweep, 1 s of rest.
TEST_F(FeedbackTest, ShinerSweepsEveryTwoSeconds) {
    auto& area = rect("Button", nullptr, {300, 100});
    auto& shine = rect("Shine", &area.gameObject(), {40, 100});
    auto& shiner = shine.gameObject().addComponent<Shiner>();
    t.frame();
    const double begin = t.time().timeAsDouble();
    EXPECT_FLOAT_EQ(shine.anchorMin().x, -0.15f);
    EXPECT_FLOAT_EQ(shine.anchorMax().x, -0.15f);
    std::vector<double> starts, ends;
    bool was = false;
    while (t.time().timeAsDouble() - begin < 8) {
        t.frame();
        const bool now = shiner.sweeping();
        if (now != was) (now ? starts : ends).push_back(t.time().timeAsDouble() - begin);
        was = now;
        // At rest the shine waits outside the element.
        const float x = shine.anchorMin().x;
        EXPECT_TRUE(now || x <= -0.15f || x >= 1.15f) << x;
        EXPECT_EQ(x, shine.anchorMax().x);
    }
    ASSERT_EQ(starts.size(), 4u);
    ASSERT_EQ(ends.size(), 4u);
    for (std::size_t i = 0; i < starts.size(); ++i) {
        EXPECT_NEAR(starts[i], 1 + 2.0 * static_cast<double>(i), 2 * kFrame) << "sweep " << i;
        EXPECT_NEAR(ends[i], 2 + 2.0 * static_cast<double>(i), 2 * kFrame) << "sweep " << i;
    }
}

// A value whose change the test announces or not.
class TestSpeed : public IValue {
public:
    double v = 1;
    double Value() const override { return v; }
    Handlers& OnValueChanged() override { return handlers; }
    Handlers handlers;
};

TEST_F(FeedbackTest, AnimatorSpeedSetterFollowsTheValue) {
    for (bool continually : {false, true}) {
        SCOPED_TRACE(continually);
        auto speed = std::make_shared<TestSpeed>();
        speed->v = 1.5;
        auto& o = scene().createObject("Worker");
        auto& animator = o.addComponent<eng::Animator>();
        auto& setter = o.addComponent<AnimatorSpeedSetter>();
        setter.speed = speed;
        setter.updateContinually = continually;
        t.frame();
        EXPECT_FLOAT_EQ(animator.speed, 1.5f);
        // A silent change is followed only when updating continually.
        speed->v = 2;
        t.frame();
        EXPECT_FLOAT_EQ(animator.speed, continually ? 2.0f : 1.5f);
        // An announced one at once.
        speed->v = 3;
        speed->handlers.raise();
        EXPECT_FLOAT_EQ(animator.speed, 3);
        // Gone, the setter leaves the value's list as it found it.
        scene().destroyImmediate(o);
        EXPECT_TRUE(speed->handlers.empty());
    }
}

TEST_F(FeedbackTest, SpinsOffsetsAndFixedRotations) {
    auto& spinning = scene().createObject("Gem");
    spinning.transform().setLocalEulerAngles({0, 20, 5});
    spinning.addComponent<Rotate>();

    auto& belt = scene().createObject("Belt");
    auto& picture = belt.addComponent<eng::SpriteRenderer>();
    belt.addComponent<MovingOffset>().speed = {0.5f, 0.25f};

    auto& sign = scene().createObject("Sign");
    sign.transform().setLocalEulerAngles({0, 0, 30});
    auto& level = scene().createObject("Level", &sign);
    level.addComponent<ForceGlobalRotation>().globalRotation = {0, 0, 5};

    run(1);
    EXPECT_NEAR(spinning.transform().localEulerAngles().y, 120, 0.01f);
    EXPECT_FLOAT_EQ(spinning.transform().localEulerAngles().z, 5);
    EXPECT_NEAR(picture.offset.x, 0.5f, 1e-4f);
    EXPECT_NEAR(picture.offset.y, 0.25f, 1e-4f);
    EXPECT_NEAR(level.transform().eulerAngles().z, 5, 1e-3f);
    run(2);
    // Both stay within one turn and one repeat.
    EXPECT_NEAR(spinning.transform().localEulerAngles().y, 320, 0.02f);
    run(1);
    EXPECT_NEAR(spinning.transform().localEulerAngles().y, 60, 0.03f);
    // A whole number of repeats on: back where it began (just under 1 or just over 0).
    for (float o : {picture.offset.x, picture.offset.y}) {
        EXPECT_TRUE(o >= 0 && o < 1) << o;
        EXPECT_NEAR(std::min(o, 1 - o), 0, 1e-3f);
    }
}

TEST_F(FeedbackTest, RandomMaterialGivesOneOfItsLooks) {
    std::vector<eng::Material> looks(3);
    for (std::size_t i = 0; i < looks.size(); ++i) {
        looks[i].sprite = std::make_shared<eng::Sprite>();
        looks[i].color = {0.1f * static_cast<float>(i), 1, 1, 1};
    }
    std::vector<bool> seen(3);
    for (int i = 0; i < 30; ++i) {
        auto& crate = scene().createObject("Crate");
        auto& renderer = crate.addComponent<eng::SpriteRenderer>();
        crate.addComponent<RandomMaterial>().materials = looks;
        t.frame();
        auto it = std::find_if(looks.begin(), looks.end(),
                               [&](const eng::Material& m) { return m.sprite == renderer.sprite; });
        ASSERT_NE(it, looks.end());
        EXPECT_EQ(renderer.color, it->color);
        seen[static_cast<std::size_t>(it - looks.begin())] = true;
    }
    EXPECT_EQ(seen, std::vector<bool>(3, true));
}

TEST_F(FeedbackTest, AnimationConfigurationSetsItsAnimatorsParameters) {
    auto value = std::make_shared<TestSpeed>();
    value->v = 0.25;
    auto& own = scene().createObject("Gauge");
    auto& ownAnimator = own.addComponent<eng::Animator>();
    auto& button = scene().createObject("CEOPopupButton");
    button.addComponent<eng::Animator>();
    auto& figure = scene().createObject("Figure", &button);
    auto& childAnimator = figure.addComponent<eng::Animator>();
    for (eng::GameObject* o : {&own, &button})
        o->addComponent<AnimationConfiguration>().floatParameters = {{"Blend", value}};
    t.frame();
    EXPECT_FLOAT_EQ(ownAnimator.GetFloat("Blend"), 0.25f);
    EXPECT_FLOAT_EQ(childAnimator.GetFloat("Blend"), 0.25f);
    EXPECT_FLOAT_EQ(button.getComponent<eng::Animator>()->GetFloat("Blend"), 0);
}

TEST_F(FeedbackTest, GridScalerFitsTheScreensProportions) {
    testing_support::LogCapture log;
    auto& r = rect("Grid", nullptr, {400, 300});
    auto& grid = r.gameObject().addComponent<eng::GridLayoutGroup>();
    grid.cellSize = {100, 80};
    r.gameObject().addComponent<GridLayoutScaler>();
    // 540 / 960 x 2
    EXPECT_FLOAT_EQ(grid.cellSize.x, 112.5f);
    EXPECT_FLOAT_EQ(grid.cellSize.y, 90);
    EXPECT_FLOAT_EQ(r.size().x, 450);
    EXPECT_FLOAT_EQ(r.size().y, 337.5f);
    EXPECT_TRUE(log.contains("adjuster var: 1.125"));
}

// Heights of the active children with a spacing after each, plus the top and bottom padding.
TEST_F(FeedbackTest, ContentSizeAdjusterSumsTheActiveChildren) {
    auto& list = rect("List", nullptr, {300, 10});
    auto& layout = list.gameObject().addComponent<eng::VerticalLayoutGroup>();
    layout.spacing = 10;
    layout.padding.top = 5;
    layout.padding.bottom = 7;
    for (float h : {100.0f, 50.0f, 70.0f})
        rect("Row", &list.gameObject(), {300, h});
    list.gameObject().child(2)->setActive(false);
    list.gameObject().addComponent<ContentSizeAdjuster>();
    t.frame();
    EXPECT_FLOAT_EQ(list.size().y, 100 + 10 + 50 + 10 + 5 + 7);
}

}  // namespace
}  // namespace feedback_testing
