/*
 * Checks the views that turn a value into text, a bar, a rotation or a set of shown objects, and
 * the rules for when they refresh. Most tests share one pattern: the view is configured on a
 * switched-off object, switched on for its first refresh, and given a frame so that it subscribes
 * to its value. From then on a probe value drives it: a loud change must show at once, while a
 * quiet one waits for the schedule or the next enabling. Focus, tutorial flags and the finger hint
 * are replaced by hooks and recorders owned by the tests.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "ViewsFixture.h"
#include "core/GameManager.h"
#include "engine/PrefsStore.h"
#include "engine/content/Content.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "ui/views/ComplexTextView.h"
#include "ui/views/CountdownBar.h"
#include "ui/views/GOActivationSlider.h"
#include "ui/views/IValueValueTextView.h"
#include "ui/views/StatTextViews.h"
#include "ui/views/StringTextView.h"
#include "ui/views/ValueBasedRotation.h"
#include "ui/views/ValueObjectListView.h"
#include "ui/views/ValueSliderView.h"
#include "ui/views/ValueView.h"
#include "values/Accessors.h"
#include "values/IncrementalStat.h"
#include "values/MappingKinds.h"
#include "values/StatKinds.h"
#include "values/ValueKinds.h"

using namespace smokestack;
using views_testing::ProbeValue;

namespace {

// A view that counts its refreshes.
class CountingView : public ValueView {
public:
    // Counts the refreshes the schedule lets through, while the next field counts the frames
    // themselves; comparing the two shows that a slow schedule skips refreshes but not frames.
    int refreshes = 0;
    int frames = 0;
    void UpdateValue() override { ++refreshes; }
    void OnUpdate() override { ++frames; }
};

class ValueViewTest : public views_testing::ViewsFixture {};

TEST_F(ValueViewTest, TheScheduleDependsOnFocus) {
    struct Case {
        float delay, delayNonFocus;
        bool inFocus;
        int refreshes;  // over 4 s in frames of 0.25 s, the one on enable included
    };
    // A count is one refresh on enabling plus the number of delays that fit into 4 s: a delay of 1
    // s gives 1 + 4 = 5, 0.5 s gives 9, 2 s gives 3, and 3 s fits once and gives 2. Out of focus
    // the longer of the two delays applies, so 1 and 0.5 still give 5.
    const std::vector<Case> cases = {
        {1, 0.5f, true, 5},  {1, 0.5f, false, 5},  // out of focus never faster than in focus
        {0.5f, 2, true, 9},  {0.5f, 2, false, 3}, {-1, -1, true, 17},  // the defaults: every frame
        {-1, -1, false, 17}, {0, 3, false, 2},
    };
    bool inFocus = true;
    const eng::Component* asked = nullptr;
    // Keeps the address of the view that asked, to prove that a view passes itself to the focus
    // rule.
    GameHooks::isInFocus = [&](const eng::Component& view) {
        asked = &view;
        return inFocus;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "delay " << c.delay << " non-focus " << c.delayNonFocus
                                        << " in focus " << c.inFocus);
        inFocus = c.inFocus;
        eng::GameObject& o = scene().createObject("View");
        // Adding the view to an active object would enable it with the default delays, before the
        // ones of the case are set.
        o.setActive(false);
        auto& view = o.addComponent<CountingView>();
        view.updateDelay = c.delay;
        view.updateDelayNonFocus = c.delayNonFocus;
        o.setActive(true);
        EXPECT_EQ(view.refreshes, 1);  // at once when enabled
        t.frames(16, 0.25);
        EXPECT_EQ(view.refreshes, c.refreshes);
        EXPECT_EQ(view.frames, 16);
        EXPECT_EQ(asked, &view);
        // A view left alive would go on asking the focus rule during the next case and could
        // overwrite the recorded address.
        scene().destroyImmediate(o);
    }
}

TEST_F(ValueViewTest, WithoutAFocusRuleEveryViewIsInFocus) {
    auto& view = scene().createObject("View").addComponent<CountingView>();
    view.updateDelay = 1;
    view.updateDelayNonFocus = 5;
    // No focus rule is installed here, so the view counts as in focus and takes the delay of 1 and
    // not the 5.
    EXPECT_TRUE(view.IsInFocus());
    EXPECT_EQ(view.CurrentUpdateDelay(), 1);
}

// A text view with its label, on an object that stays switched off until `on` (so the view is
// configured before it is created).
class TextViewTest : public views_testing::ViewsFixture {
protected:
    // Returns the view still switched off, so the caller can set its fields and then call `on`.
    // The label is added first, because the view writes its text to the label on its own object.
    template <class View>
    View& textView(const std::string& name = "Text", bool rich = false) {
        eng::GameObject& o = element(name);
        label(o).rich = rich;
        o.setActive(false);
        return o.addComponent<View>();
    }
    static void on(eng::Component& view) { view.gameObject().setActive(true); }
    static std::string textOf(const eng::Component& view) {
        return view.gameObject().getComponent<eng::Label>()->text;
    }
};

// With a focus generation the answer is asked once while it holds, and again when it changes.
TEST_F(ValueViewTest, TheFocusAnswerIsKeptWhileTheGenerationHolds) {
    int asked = 0;
    bool inFocus = true;
    std::uint64_t generation = 7;
    GameHooks::isInFocus = [&](const eng::Component&) {
        ++asked;
        return inFocus;
    };
    GameHooks::focusGeneration = [&] { return generation; };
    eng::Component& view = scene().createObject("View").addComponent<eng::Component>();
    // Holds the last answer together with the generation it was given for; the caller owns it and
    // passes it in on each call.
    GameHooks::KeptFocus kept;
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(GameHooks::InFocus(view, kept));
    EXPECT_EQ(asked, 1);
    // The answer and the generation change together: with the generation left at 7, the kept
    // answer of true would still be returned. The two calls that follow share one new question,
    // which brings the count to 2.
    inFocus = false;
    generation = 8;
    EXPECT_FALSE(GameHooks::InFocus(view, kept));
    EXPECT_FALSE(GameHooks::InFocus(view, kept));
    EXPECT_EQ(asked, 2);
    GameHooks::focusGeneration = nullptr;  // no generation: asked each time
    EXPECT_FALSE(GameHooks::InFocus(view, kept));
    EXPECT_EQ(asked, 3);
    // With no rule at all the answer is true, even though the last answer given was false.
    GameHooks::isInFocus = nullptr;
    EXPECT_TRUE(GameHooks::InFocus(view, kept));
}

TEST_F(TextViewTest, PrefixValueAndSuffix) {
    auto constant = [](double v) { return std::make_shared<AbsoluteValue>(v); };
    auto& number = textView<IValueValueTextView>("Number");
    number.prefix = "x";
    number.value = constant(12.5);
    number.format = NumberFormat::Full;

    auto& shortened = textView<IValueValueTextView>("Short", true);
    shortened.value = constant(1500);
    shortened.suffix = "/s";

    // Has no value at all: the value part is then empty, but prefix and suffix are still written.
    auto& none = textView<IValueValueTextView>("None");
    none.prefix = "[";
    none.suffix = "]";

    auto& words = textView<StringTextView>("Words");
    words.value = std::make_shared<ConstantText>("Hello");
    // This label is not rich, and the tag must reach it as written, neither removed nor escaped.
    words.prefix = "<b>";
    auto& empty = textView<StringTextView>("Empty");
    empty.suffix = "!";

    // The views are switched on together only after all are set up, and the labels are read
    // without a frame, so each text comes from the refresh on enabling.
    for (eng::Component* v :
         std::vector<eng::Component*>{&number, &shortened, &none, &words, &empty})
        on(*v);
    EXPECT_EQ(textOf(number), "x12.5");
    EXPECT_EQ(textOf(shortened), "1.5K/s");  // the rich label is written too
    EXPECT_EQ(textOf(none), "[]");
    EXPECT_EQ(textOf(words), "<b>Hello");
    EXPECT_EQ(textOf(empty), "!");
}

TEST_F(TextViewTest, StatAndCostViews) {
    content::ContentRegistry registry;
    registerValueKinds(registry);
    registerMappingKinds(registry);
    registerStatKinds(registry);
    auto content = content::Content::loadTexts(registry, {{"stats.json", R"({
        "Floors": {"type": "IncrementalStat", "initialLevel": 3, "costFunction": "100*value"}
    })"}});
    ASSERT_TRUE(content->ok()) << content->errorReport();
    auto stat = content->get<IncrementalStat>("Floors");
    ASSERT_NE(stat, nullptr);

    auto& level = textView<StatLevelTextView>("Level");
    level.stat = stat;
    level.prefix = "Lv ";
    auto& cost = textView<StatCostTextView>("Cost");
    cost.stat = stat;
    // The amount is cut down, not rounded: 2.9 gives 2 levels, where rounding would give 3.
    cost.amount = std::make_shared<AbsoluteValue>(2.9);  // two levels
    // Without an amount the cost is that of a single level.
    auto& next = textView<StatCostTextView>("Next");
    next.stat = stat;
    auto& missing = textView<StatLevelTextView>("Missing");
    for (eng::Component* v : std::vector<eng::Component*>{&level, &cost, &next, &missing})
        on(*v);
    EXPECT_EQ(textOf(level), "Lv 3");
    // The expected text is worked out from the stat itself, so the test does not depend on how the
    // cost function is evaluated.
    EXPECT_EQ(textOf(cost), eng::toText(stat->GetCostForNextLevels(2)));
    EXPECT_EQ(textOf(next), eng::toText(stat->GetCostForNextLevels(1)));
    // Guards the two checks above: if both costs were equal, a view that ignored the amount would
    // pass as well.
    EXPECT_NE(stat->GetCostForNextLevels(2), stat->GetCostForNextLevels(1));
    // A view without a stat shows a level of 0 instead of an empty text.
    EXPECT_EQ(textOf(missing), "0");

    // The label is read only after a frame, so this checks that the view follows the level, not
    // that it does so at once.
    stat->SetLevel(4);
    t.frame();
    EXPECT_EQ(textOf(level), "Lv 4");
}

TEST_F(TextViewTest, RefreshesOnEnableAndOnTheValuesChange) {
    auto value = std::make_shared<ProbeValue>(7);
    auto& view = textView<IValueValueTextView>();
    view.value = value;
    view.format = NumberFormat::Full;
    view.updateDelay = view.updateDelayNonFocus = 1000;  // the schedule alone would not refresh
    on(view);
    EXPECT_EQ(textOf(view), "7");  // at once when enabled

    t.frame();  // subscribes at start
    // Changes the value without telling its subscribers. With a delay of 1000 s nothing else
    // prompts a refresh, so the label must keep the old 7 through three frames.
    value->quietly(8);
    t.frames(3);
    EXPECT_EQ(textOf(view), "7");
    // Changes the value and tells the subscribers, so the label follows with no frame in between.
    value->set(9);
    EXPECT_EQ(textOf(view), "9");

    view.gameObject().setActive(false);
    // The quiet change happens while the view is off; it is the refresh on enabling that picks up
    // the 10.
    value->quietly(10);
    view.gameObject().setActive(true);
    EXPECT_EQ(textOf(view), "10");

    // Switching the object off and on again must not subscribe a second time, or each later change
    // would refresh the view twice.
    EXPECT_EQ(value->handlers.count(), 1u);
    scene().destroyImmediate(view.gameObject());
    EXPECT_EQ(value->handlers.count(), 0u);
    value->set(11);  // nothing left to call
}

TEST_F(TextViewTest, WhileQuittingTheValueIsLeftAloneAndNothingIsCalled) {
    auto value = std::make_shared<ProbeValue>(1);
    auto& view = textView<IValueValueTextView>();
    view.value = value;
    on(view);
    t.frame();
    EXPECT_EQ(value->handlers.count(), 1u);
    // Outside of quitting, destroying a view takes its handler off the value, as the test above
    // shows. During a quit the view does not touch the value, so the handler is still counted
    // afterwards.
    t.engine().quit();
    EXPECT_EQ(value->handlers.count(), 1u);  // left in place
    value->set(2);                           // and harmless: the view is gone
}

TEST_F(TextViewTest, ComplexTextFillsItsPlaceholders) {
    auto text = [](std::string s) { return std::make_shared<ConstantText>(std::move(s)); };
    struct Case {
        std::string format;
        std::vector<std::string> parameters;
        std::string shown;
    };
    // A number in braces picks a parameter by index, in any order and repeatedly, and doubled
    // braces give literal ones. A width of 4 pads on the left and -4 on the right, so "ab" becomes
    // "  ab" or "ab  ". A number format such as 0.00 has no effect on a text. An index without a
    // parameter, a name in braces and an unclosed brace stay as they are.
    const std::vector<Case> cases = {
        {"{0}/{1}", {"3", "12"}, "3/12"},
        {"{1} then {0}, {0}", {"a", "b"}, "b then a, a"},
        {"{{0}} is {0}", {"x"}, "{0} is x"},
        {"[{0,4}] [{0,-4}] [{0:0.00}]", {"ab"}, "[  ab] [ab  ] [ab]"},
        {"{2} {x} {0", {"a"}, "{2} {x} {0"},  // kept as written
        {"Away Time <color=#FFFDCC>(Total: {0})</color>",
         {"2h"},
         "Away Time <color=#FFFDCC>(Total: 2h)</color>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format);
        auto& view = textView<ComplexTextView>();
        view.formattedText = c.format;
        for (const std::string& p : c.parameters)
            view.parameters.push_back(text(p));
        on(view);
        EXPECT_EQ(textOf(view), c.shown);
        scene().destroyImmediate(view.gameObject());
    }
    auto& withGap = textView<ComplexTextView>();
    withGap.formattedText = "{0}-{1}";
    // A null parameter still holds its index: it fills {0} with nothing, and "b" remains {1}.
    withGap.parameters = {nullptr, text("b")};
    on(withGap);
    EXPECT_EQ(textOf(withGap), "-b");
}

// A bar over a floor's speed-up multiplier, with a game manager for the hint's event.
class SliderViewTest : public views_testing::ViewsFixture {
protected:
    GameManager& manager = scene().createObject("GameManager").addComponent<GameManager>();
    // Starts at 0.2, below the half-way mark, so that a new bar does not complete the tutorial
    // step by itself.
    std::shared_ptr<ProbeValue> portion = std::make_shared<ProbeValue>(0.2);
    // Records every call that sets a flag, so repeated calls would show up as extra entries; the
    // list below answers whether a flag is done.
    std::vector<std::string> setFlags;
    std::vector<std::string> doneFlags;
    int fingerHidden = 0;

    SliderViewTest() {
        // The two hooks form a round trip: a flag set through one is reported as done by the
        // other, as it would be in a running game.
        WorldHooks::tutorialFlag = [this](const std::string& flag) {
            return std::find(doneFlags.begin(), doneFlags.end(), flag) != doneFlags.end();
        };
        WorldHooks::setTutorialFlag = [this](const std::string& flag) {
            setFlags.push_back(flag);
            doneFlags.push_back(flag);
        };
        manager.hideFinger.add([this] { ++fingerHidden; });
    }

    // Without a total the portion itself is the fill. The slider component is added before the
    // view, which finds it on its own object; the test never assigns it.
    ValueSliderView& sliderView(IValuePtr total = nullptr) {
        eng::GameObject& o = element("Bar");
        o.addComponent<eng::Slider>();
        o.setActive(false);
        auto& view = o.addComponent<ValueSliderView>();
        view.portion = portion;
        view.total = std::move(total);
        o.setActive(true);
        return view;
    }
    static float shown(ValueSliderView& view) { return view.slider->value(); }
};

TEST_F(SliderViewTest, HalfWayCompletesTheSpeedUpStepOnceAndHidesTheHint) {
    // The hint is switched on both in memory and in the stored preferences, before the view
    // exists, because the view reads the flag when it starts.
    DataManager::showFingerTap = 1;
    eng::prefs().setInt("showFingerTap", 1);
    auto& view = sliderView();
    t.frame();  // start: takes the hint's flag and subscribes
    EXPECT_FLOAT_EQ(shown(view), 0.2f);
    EXPECT_TRUE(setFlags.empty());

    // Just below the mark: the frames let the view refresh with 0.49, and neither the step nor the
    // hint may react.
    portion->quietly(0.49);
    t.frames(2);
    EXPECT_TRUE(setFlags.empty());
    EXPECT_EQ(fingerHidden, 0);

    // The mark is inclusive, so exactly one half completes the step. In the same call the hint is
    // hidden and its flag cleared in memory and in the preferences.
    portion->set(0.5);  // the change refreshes at once
    EXPECT_EQ(setFlags, std::vector<std::string>{"speedUpProduction"});
    EXPECT_EQ(fingerHidden, 1);
    EXPECT_EQ(DataManager::showFingerTap, 0);
    EXPECT_EQ(eng::prefs().getInt("showFingerTap", -1), 0);

    t.frames(5);  // stays full: nothing more
    portion->set(0.9);
    EXPECT_EQ(setFlags.size(), 1u);
    EXPECT_EQ(fingerHidden, 1);
}

TEST_F(SliderViewTest, WithoutTheHintOnlyTheStepIsMarked) {
    auto& view = sliderView(std::make_shared<AbsoluteValue>(4));
    t.frame();
    // The fill is the portion divided by the total: 0.2 / 4 = 0.05.
    EXPECT_FLOAT_EQ(shown(view), 0.05f);
    portion->set(2);  // 2 / 4
    EXPECT_FLOAT_EQ(shown(view), 0.5f);
    EXPECT_EQ(setFlags.size(), 1u);
    EXPECT_EQ(fingerHidden, 0);
    // With no hint to hide, the preference must not even be created.
    EXPECT_FALSE(eng::prefs().hasKey("showFingerTap"));
}

TEST_F(SliderViewTest, AnEmptyTotalGivesAnEmptyOrFullBar) {
    auto total = std::make_shared<ProbeValue>(0);
    // Set before the view exists, so that its first refresh already meets zero over zero.
    portion->quietly(0);
    auto& view = sliderView(total);
    EXPECT_FLOAT_EQ(shown(view), 0.0f);  // 0 / 0
    t.frame();
    portion->set(1);
    // Anything over an empty total counts as full, so the bar gets a plain 1 and not an infinite
    // value; zero over zero gave 0 above.
    EXPECT_FLOAT_EQ(shown(view), 1.0f);  // 1 / 0
}

TEST_F(ValueViewTest, RotationFollowsTheValueBetweenItsBounds) {
    struct Case {
        double value;
        float z;
    };
    auto value = std::make_shared<ProbeValue>(0);
    eng::GameObject& needle = scene().createObject("Needle");
    // Gives x and y values of their own, so the loop can show that only z is turned.
    needle.transform().setLocalEulerAngles({10, 20, 0});
    auto& view = needle.addComponent<ValueBasedRotation>();
    view.value = value;
    // The view subscribes during this frame; the loop below relies on that, since it reads the
    // angle straight after each change.
    t.frame();
    // Without bounds of its own the view maps 0 to 1 onto 0 to 180 degrees, so 0.5 gives 90.
    // Values outside are held at the ends: 2 stays at 180 and -1 at 0.
    for (const Case& c : std::vector<Case>{{0.5, 90}, {0, 0}, {1, 180}, {2, 180}, {-1, 0}}) {
        SCOPED_TRACE(c.value);
        value->set(c.value);
        EXPECT_FLOAT_EQ(needle.transform().localEulerAngles().z, c.z);
        EXPECT_FLOAT_EQ(needle.transform().localEulerAngles().x, 10);
        EXPECT_FLOAT_EQ(needle.transform().localEulerAngles().y, 20);
    }
    view.minValue = std::make_shared<AbsoluteValue>(10);
    view.maxValue = std::make_shared<AbsoluteValue>(10);  // no range: the minimum turn
    // Equal bounds leave a range of zero to divide by, and the view must fall back to the minimum
    // turn. The refresh is called directly, so the check does not wait for the schedule.
    view.UpdateValue();
    EXPECT_FLOAT_EQ(needle.transform().localEulerAngles().z, 0);
}

// Counts how often its object is switched on.
class EnableCounter : public eng::Component {
public:
    int enables = 0;
    void OnEnable() override { ++enables; }
};

TEST_F(ValueViewTest, ObjectListModes) {
    using Mode = ValueObjectListView::Mode;
    struct Case {
        Mode mode;
        bool onlyActiveCurrent;
        std::vector<bool> shown;  // value 2, four targets
    };
    // Targets are counted from 0, so with the value 2 the current one is the third. ActiveUntil
    // shows 0 to 2, ActiveCurrent only 2, and ActivePast 0 and 1. The extra flag narrows
    // ActiveUntil down to the current target alone.
    const std::vector<Case> cases = {
        {Mode::ActiveUntil, false, {true, true, true, false}},
        {Mode::ActiveCurrent, false, {false, false, true, false}},
        {Mode::ActivePast, false, {true, true, false, false}},
        {Mode::ActiveUntil, true, {false, false, true, false}},
    };
    // One value serves all the cases, so the handler count at the end covers every view created in
    // the loop.
    auto value = std::make_shared<ProbeValue>(2);
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        eng::GameObject& o = scene().createObject("List");
        o.setActive(false);
        auto& view = o.addComponent<ValueObjectListView>();
        view.value = value;
        view.mode = c.mode;
        view.onlyActiveCurrent = c.onlyActiveCurrent;
        std::vector<eng::GameObject*> targets;
        for (int i = 0; i < 4; ++i) {
            targets.push_back(&scene().createObject("Star", &o));
            view.targets.push_back(targets.back());
        }
        o.setActive(true);
        t.frame();
        for (std::size_t i = 0; i < targets.size(); ++i)
            EXPECT_EQ(targets[i]->activeSelf(), c.shown[i]) << "target " << i;
        scene().destroyImmediate(o);
    }
    EXPECT_EQ(value->handlers.count(), 0u);  // destroyed views left nothing behind
}

TEST_F(ValueViewTest, ObjectListRefreshesOnChangeWithoutSwitchingShownTargetsAgain) {
    auto value = std::make_shared<ProbeValue>(1);
    eng::GameObject& o = scene().createObject("List");
    o.setActive(false);
    auto& view = o.addComponent<ValueObjectListView>();
    view.value = value;
    // Makes the view refresh over and over while the value stays the same, which is what could
    // switch a shown target off and on again.
    view.updateContinually = true;
    eng::GameObject& first = scene().createObject("First", &o);
    auto& counter = first.addComponent<EnableCounter>();
    eng::GameObject& second = scene().createObject("Second", &o);
    view.targets = {&first, &second};
    o.setActive(true);
    t.frames(3);
    EXPECT_TRUE(first.activeSelf());
    EXPECT_TRUE(second.activeSelf());
    // The single enabling is the one from switching on the parent; a refresh that hid everything
    // first and then showed the right targets would raise the count.
    EXPECT_EQ(counter.enables, 1);  // shown all along, never hidden in between
    // With 0 only the first target is left. No frame runs before the checks, so the change itself
    // must hide the second one.
    value->set(0);
    EXPECT_TRUE(first.activeSelf());
    EXPECT_FALSE(second.activeSelf());
}

TEST_F(ValueViewTest, ActivationSliderShowsItsShareOfObjects) {
    struct Case {
        double portion;
        double total;  // 0: no total
        int shown;
    };
    // The number shown is the share times 4 objects, cut down to a whole number: 0.24 gives 0.96
    // and so 0, 0.25 gives 1, and 3 / 4 gives 3. A share above one is held at full, so 5 / 4 shows
    // 4.
    for (const Case& c : std::vector<Case>{
             {0.5, 0, 2}, {0.24, 0, 0}, {0.25, 0, 1}, {1, 0, 4}, {3, 4, 3}, {5, 4, 4}, {0, 4, 0}}) {
        SCOPED_TRACE(testing::Message() << c.portion << " / " << c.total);
        eng::GameObject& o = scene().createObject("Stars");
        o.setActive(false);
        auto& view = o.addComponent<GOActivationSlider>();
        view.portion = std::make_shared<AbsoluteValue>(c.portion);
        // With no total set, the portion is taken as the share itself.
        if (c.total > 0) view.total = std::make_shared<AbsoluteValue>(c.total);
        for (int i = 0; i < 4; ++i)
            view.objects.push_back(&scene().createObject("Star", &o));
        o.setActive(true);
        t.frame();
        int shown = 0;
        for (auto& star : view.objects)
            shown += star->activeSelf();
        EXPECT_EQ(shown, c.shown);
        // The count alone would also accept the wrong objects; the ones shown must be the first in
        // the list.
        for (int i = 0; i < c.shown; ++i)
            EXPECT_TRUE(view.objects[static_cast<std::size_t>(i)]->activeSelf());
        scene().destroyImmediate(o);
    }
}

TEST_F(ValueViewTest, ActivationSliderFollowsChanges) {
    auto portion = std::make_shared<ProbeValue>(1);
    auto total = std::make_shared<ProbeValue>(4);
    eng::GameObject& o = scene().createObject("Stars");
    o.setActive(false);
    auto& view = o.addComponent<GOActivationSlider>();
    view.portion = portion;
    view.total = total;
    view.objects = {&scene().createObject("A", &o), &scene().createObject("B", &o)};
    o.setActive(true);
    t.frame();
    // 1 / 4 of two objects is half an object, which is cut down to none.
    EXPECT_FLOAT_EQ(view.fillRate, 0.25f);
    EXPECT_FALSE(view.objects[0]->activeSelf());
    // The view listens to the total as well as to the portion: 1 / 2 of two objects shows one, and
    // raising the portion to 2 below shows both.
    total->set(2);
    EXPECT_TRUE(view.objects[0]->activeSelf());
    EXPECT_FALSE(view.objects[1]->activeSelf());
    portion->set(2);
    EXPECT_TRUE(view.objects[1]->activeSelf());
}

}  // namespace

TEST_F(ValueViewTest, ACountdownBarFillsAsTheWaitRunsOut) {
    auto& o = t.scene().createObject("Bar");
    auto& fill = o.addComponent<eng::Image>();
    auto& bar = o.addComponent<CountdownBar>();
    auto left = std::make_shared<ProbeValue>(60);
    // A total of zero means that the length of the whole wait is not known.
    auto whole = std::make_shared<ProbeValue>(0);
    bar.remaining = left;
    bar.total = whole;
    // The cases run in order on one bar, because the longest time seen carries over. From 60 on,
    // 45 left gives 1 - 45/60 = 0.25 and 15 left gives 0.75. Zero left with no known whole goes
    // back to 0, and 100 then starts a new wait. With a whole of 120, 30 left gives 0.75 and 0
    // left gives a full bar.
    struct Case {
        double left, whole;
        float progress;
    };
    // Without a known whole wait the longest time seen stands for it; a new wait starts over.
    for (const Case& c : {Case{60, 0, 0}, Case{45, 0, 0.25f}, Case{15, 0, 0.75f}, Case{0, 0, 0},
                          Case{100, 0, 0}, Case{30, 120, 0.75f}, Case{0, 120, 1}}) {
        // Writes the fields directly, so it is the frame below that brings the bar up to date.
        left->value = c.left;
        whole->value = c.whole;
        t.frame();
        EXPECT_FLOAT_EQ(bar.Progress(), c.progress) << c.left << " of " << c.whole;
        // The image is never assigned to the bar, which must find it on its own object and pass
        // its progress on.
        EXPECT_FLOAT_EQ(fill.fillAmount, c.progress);
    }
}
