/*
 * Checks the contract shared by effects: base-class defaults, routines that apply an effect over
 * frames, the search for sub-effects, and the ScriptableEffect asset that wraps an inline effect.
 * Small effect classes with set answers take part in place of real ones. GetSubEffect and
 * GetSubEffects reach their results through FindSubEffect and FindSubEffects, so overriding those
 * two decides what is visible from outside. A routine runs up to its first wait when started, and
 * TestEngine frames move it on. The last tests load effects from JSON and check where faults are
 * reported.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/MinMax.h"
#include "engine/content/Content.h"
#include "effects/ApplierEffect.h"
#include "effects/Effect.h"
#include "effects/EffectKinds.h"
#include "effects/EmbeddedEffect.h"
#include "effects/EmbeddedEffectReversible.h"
#include "effects/ScriptableEffect.h"
#include "support/TestEngine.h"
#include "values/ValueKinds.h"

using namespace smokestack;
using testing_support::LogCapture;
using testing_support::TestEngine;

namespace {

// Gives only what an inline effect must: everything else is the base's default.
class ApplyOnlyEffect : public EmbeddedEffect {
public:
    int applied = 0;
    void Apply() override { ++applied; }
    bool IsReady() override { return true; }
};

// The same for the asset base.
class ApplyOnlyAsset : public Effect {
public:
    int applied = 0;
    void Apply() override { ++applied; }
    bool IsReady() override { return true; }
};

// An effect whose every answer is set by the test, with a routine of its own that applies and
// then holds for three frames.
class ProbeEffect : public EmbeddedEffect {
public:
    bool ready = true;
    bool used = false;
    std::string condition;
    std::string description;
    int applied = 0;

    void Apply() override { ++applied; }
    bool IsReady() override { return ready; }
    bool IsUsed() override { return used; }
    std::string Condition() override { return condition; }
    std::string Description() override { return description; }
    // Apply stands before the first wait, so it takes effect as soon as the routine starts.
    // Holding for three frames instead of the default's one lets a test tell which routine ran.
    eng::Routine Apply_CR() override {
        Apply();
        for (int i = 0; i < 3; ++i)
            co_await eng::wait::nextFrame();
    }
};

// Derives from both the inline base and the price interface, so a search for IPricedEffect can
// match it by interface rather than by class.
class TestCost : public EmbeddedEffect, public IPricedEffect {
public:
    explicit TestCost(double price = 0) : price(price) {}
    double price;
    double Price() override { return price; }
    void Apply() override {}
    bool IsReady() override { return true; }
};

class TestMultiply : public EmbeddedEffectReversible {
public:
    int unapplied = 0;
    void Apply() override {}
    bool IsReady() override { return true; }
    void Unapply() override { ++unapplied; }
};

using EffectList = std::vector<std::shared_ptr<IEffect>>;

// Searches its members the way a composite does: not itself, members in order, depth first.
class TestComposite : public EmbeddedEffect {
public:
    explicit TestComposite(EffectList members) : members(std::move(members)) {}
    EffectList members;
    void Apply() override {}
    bool IsReady() override { return true; }
    // Passes the test on to the members and stops at the first hit, so later members are not
    // asked. Null members are skipped, and the composite never tests itself.
    IEffect* FindSubEffect(SubEffectMatch match) override {
        for (auto& m : members)
            if (IEffect* found = m ? m->FindSubEffect(match) : nullptr) return found;
        return nullptr;
    }
    // Members append to one shared list in turn, so the result is in member order with the matches
    // of a nested composite at that composite's place.
    void FindSubEffects(SubEffectMatch match, std::vector<IEffect*>& out) override {
        for (auto& m : members)
            if (m) m->FindSubEffects(match, out);
    }
};

// Holds members but keeps the default search, so they stay hidden.
class TestSequence : public EmbeddedEffect {
public:
    explicit TestSequence(EffectList members) : members(std::move(members)) {}
    EffectList members;
    void Apply() override {}
    bool IsReady() override { return true; }
};

// Checks the default routine: Apply in the first step, the end one frame later.
template <class E>
void expectAppliesThenEndsNextFrame(TestEngine& t, E& effect) {
    // Expects an effect that has not been applied yet, since the count is compared with 1. The
    // effect must outlive the routine, which works on it across the frame.
    eng::RoutineHandle routine = eng::routines().start(effect.Apply_CR());
    EXPECT_EQ(effect.applied, 1) << "applied when the routine starts";
    EXPECT_TRUE(routine.running());
    t.frame();
    EXPECT_FALSE(routine.running()) << "ends on the next frame";
    EXPECT_EQ(effect.applied, 1);
}

}  // namespace

TEST(EffectDefaults, InlineEffectWithOnlyApplyAndIsReadyReportsTheDefaults) {
    TestEngine t;
    ApplyOnlyEffect effect;
    EXPECT_FALSE(effect.IsUsed());
    EXPECT_EQ(effect.Condition(), "");
    EXPECT_EQ(effect.Description(), "");
    EXPECT_EQ(effect.ToString(), "ApplyOnlyEffect") << "the class name by default";
    // The default search tests the object itself, which is why a plain effect is found by its own
    // class while an unrelated interface gives null.
    EXPECT_EQ(effect.GetSubEffect<ApplyOnlyEffect>(), &effect) << "it finds itself";
    EXPECT_EQ(effect.GetSubEffect<IPricedEffect>(), nullptr);
    expectAppliesThenEndsNextFrame(t, effect);
}

TEST(EffectDefaults, AssetEffectHasTheSameRoutineAndIsNotUsed) {
    TestEngine t;
    ApplyOnlyAsset effect;
    EXPECT_FALSE(effect.IsUsed());
    expectAppliesThenEndsNextFrame(t, effect);
}

TEST(EffectDefaults, RoutineAppliesAgainEachTimeItIsStarted) {
    TestEngine t;
    ApplyOnlyEffect effect;
    // Each call of Apply_CR makes a separate routine over the same effect. Both apply at once, and
    // one frame ends both, so neither waits for the other.
    auto first = eng::routines().start(effect.Apply_CR());
    auto second = eng::routines().start(effect.Apply_CR());
    EXPECT_EQ(effect.applied, 2);
    t.frame();
    EXPECT_FALSE(first.running());
    EXPECT_FALSE(second.running());
}

TEST(EffectInterfaces, PricedAndReversibleShareOneEffectContract) {
    TestCost cost(250);
    // Compiles only while TestCost has a single unambiguous IEffect base, even with the price
    // interface beside the inline base. The searches then start from the interface, as a caller
    // without the concrete type would do it.
    IEffect& asEffect = cost;
    ASSERT_NE(asEffect.GetSubEffect<IPricedEffect>(), nullptr);
    EXPECT_EQ(asEffect.GetSubEffect<IPricedEffect>()->Price(), 250);

    TestMultiply multiply;
    IEffectReversible* reversible =
        static_cast<IEffect&>(multiply).GetSubEffect<IEffectReversible>();
    // The search returns a pointer of the requested interface type, and comparing it with the
    // object proves that it is the same effect, so Unapply reaches it.
    ASSERT_EQ(reversible, &multiply);
    reversible->Unapply();
    EXPECT_EQ(multiply.unapplied, 1);
}

TEST(SubEffectSearch, CompositeFindsTheFirstMatchInMemberOrder) {
    auto multiply = std::make_shared<TestMultiply>();
    auto first = std::make_shared<TestCost>(10);
    auto second = std::make_shared<TestCost>(20);
    TestComposite composite({multiply, first, second});

    // Both costs match. The single search returns the earlier one, and the list search returns
    // both in member order, leaving out the multiply.
    EXPECT_EQ(composite.GetSubEffect<IPricedEffect>(), first.get());
    EXPECT_EQ(composite.GetSubEffect<TestMultiply>(), multiply.get());
    EXPECT_EQ(composite.GetSubEffects<IPricedEffect>(),
              (std::vector<IPricedEffect*>{first.get(), second.get()}));
    EXPECT_EQ(composite.GetSubEffect<TestSequence>(), nullptr);
}

TEST(SubEffectSearch, NestedCompositesAreSearchedDepthFirst) {
    auto outerMultiply = std::make_shared<TestMultiply>();
    auto innerMultiply = std::make_shared<TestMultiply>();
    auto inner = std::make_shared<TestComposite>(EffectList{innerMultiply});
    // The null in the middle must be skipped without ending the search, so that the multiply in
    // the nested composite after it is still reached.
    TestComposite outer({outerMultiply, nullptr, inner});

    EXPECT_EQ(outer.GetSubEffects<TestMultiply>(),
              (std::vector<TestMultiply*>{outerMultiply.get(), innerMultiply.get()}));
    EXPECT_EQ(outer.GetSubEffects<IEffectReversible>().size(), 2u) << "interfaces match too";
    EXPECT_EQ(outer.GetSubEffect<TestComposite>(), nullptr)
        << "a composite tests only its members, never itself, so not even a nested one is found";

    // The cost of 5 lies one level deeper than the cost of 7 but inside an earlier member. A
    // breadth-first search would return the 7.
    auto deepCost = std::make_shared<TestCost>(5);
    TestComposite deepFirst(
        {std::make_shared<TestComposite>(EffectList{deepCost}), std::make_shared<TestCost>(7)});
    EXPECT_EQ(deepFirst.GetSubEffect<IPricedEffect>(), deepCost.get()) << "depth first";
}

TEST(SubEffectSearch, SequenceHidesItsMembers) {
    auto cost = std::make_shared<TestCost>(10);
    auto sequence = std::make_shared<TestSequence>(EffectList{cost});

    // The sequence keeps the default search, which tests the object and does not look at its
    // members. It is therefore found by its own class while its cost stays hidden, from outside
    // and through a composite alike.
    EXPECT_EQ(sequence->GetSubEffect<IPricedEffect>(), nullptr);
    EXPECT_TRUE(sequence->GetSubEffects<IPricedEffect>().empty());
    EXPECT_EQ(sequence->GetSubEffect<TestSequence>(), sequence.get());

    TestComposite composite({sequence});
    EXPECT_EQ(composite.GetSubEffect<IPricedEffect>(), nullptr)
        << "a search through a composite stops at the sequence";
    EXPECT_EQ(composite.GetSubEffect<TestSequence>(), sequence.get());
}

TEST(ScriptableEffect, AnswersExactlyAsItsWrappedEffect) {
    struct Case {
        bool ready;
        bool used;
        const char* condition;
        const char* description;
    };
    // The rows cover the four combinations of ready and used. The leading space and the trailing
    // newline check that texts are passed on unchanged, without trimming.
    const Case cases[] = {
        {true, false, "", ""},
        {false, false, "5K", "Doubles the earnings"},
        {true, true, " 100", ""},
        {false, true, "", "x2\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.ready << c.used << c.condition);
        auto probe = std::make_shared<ProbeEffect>();
        probe->ready = c.ready;
        probe->used = c.used;
        probe->condition = c.condition;
        probe->description = c.description;
        ScriptableEffect asset;
        asset.effect = probe;

        EXPECT_EQ(asset.IsReady(), c.ready);
        EXPECT_EQ(asset.IsUsed(), c.used);
        EXPECT_EQ(asset.Condition(), c.condition);
        EXPECT_EQ(asset.Description(), c.description);
        // Must reach the wrapped effect exactly once; a fresh probe for each case keeps the count
        // from adding up.
        asset.Apply();
        EXPECT_EQ(probe->applied, 1);
    }
}

TEST(ScriptableEffect, RunsTheWrappedEffectsOwnRoutine) {
    TestEngine t;
    auto probe = std::make_shared<ProbeEffect>();
    ScriptableEffect asset;
    asset.effect = probe;

    auto routine = eng::routines().start(asset.Apply_CR());
    EXPECT_EQ(probe->applied, 1);
    // The wrapped routine waits three times, so it is still running after two frames and ends on
    // the third. The default one-frame routine would be over by now.
    t.frames(2);
    EXPECT_TRUE(routine.running()) << "the wrapped routine holds for three frames, not one";
    t.frame();
    EXPECT_FALSE(routine.running());
    EXPECT_EQ(probe->applied, 1);
}

TEST(ScriptableEffect, SearchSeesThroughTheAssetToItsEffect) {
    auto multiply = std::make_shared<TestMultiply>();
    auto cost = std::make_shared<TestCost>(30);
    auto asset = std::make_shared<ScriptableEffect>();
    asset->effect = std::make_shared<TestComposite>(EffectList{multiply, cost});

    EXPECT_EQ(asset->GetSubEffect<IPricedEffect>(), cost.get());
    EXPECT_EQ(asset->GetSubEffects<TestMultiply>(), (std::vector<TestMultiply*>{multiply.get()}));
    // The asset passes the search on instead of testing itself, so it cannot be found by its own
    // class.
    EXPECT_EQ(asset->GetSubEffect<ScriptableEffect>(), nullptr)
        << "it answers as the wrapped composite, which does not test itself";

    auto wrappedCost = std::make_shared<ScriptableEffect>();
    wrappedCost->effect = cost;
    EXPECT_EQ(wrappedCost->GetSubEffect<IPricedEffect>(), cost.get());
    TestComposite owner({wrappedCost});
    EXPECT_EQ(owner.GetSubEffect<IPricedEffect>(), cost.get()) << "also when nested";

    // Forwarding does not open up what the wrapped effect hides: a sequence inside an asset still
    // keeps its cost out of the search.
    auto wrappedSequence = std::make_shared<ScriptableEffect>();
    wrappedSequence->effect = std::make_shared<TestSequence>(EffectList{cost});
    EXPECT_EQ(wrappedSequence->GetSubEffect<IPricedEffect>(), nullptr);
}

TEST(ScriptableEffect, WithoutAnEffectIsReadyUnusedAndDoesNothingQuietly) {
    TestEngine t;
    LogCapture log;
    ScriptableEffect asset;
    // An asset without an effect counts as ready, not as blocked, and Apply does nothing.
    EXPECT_TRUE(asset.IsReady());
    EXPECT_FALSE(asset.IsUsed());
    EXPECT_EQ(asset.Condition(), "");
    EXPECT_EQ(asset.Description(), "");
    asset.Apply();
    // Any effect would match IEffect, so null here shows that the empty asset does not report
    // itself either.
    EXPECT_EQ(asset.GetSubEffect<IEffect>(), nullptr);
    EXPECT_TRUE(asset.GetSubEffects<IEffect>().empty());
    // Without an effect the routine ends within its first step, whereas the default routine would
    // still be running until the next frame. The extra frame gives a late message the chance to
    // reach the log before it is checked.
    auto routine = eng::routines().start(asset.Apply_CR());
    EXPECT_FALSE(routine.running()) << "nothing to wait for";
    t.frame();
    EXPECT_TRUE(log.lines().empty());
}

TEST(ApplierEffect, ReadsTheEffectOfItsApplier) {
    struct Button : IEffectApplier {
        std::shared_ptr<IEffect> effect;
        IEffect* EffectToApply() const override { return effect.get(); }
    };
    Button button;
    ApplierEffect reader;
    EXPECT_EQ(reader.Value(), nullptr) << "no applier yet";
    // A plain pointer, so the applier has to outlive its use by the reader. Value asks the applier
    // anew at each call, which is why the effect assigned later is seen without setting the
    // applier again.
    reader.effectApplier = &button;
    EXPECT_EQ(reader.Value(), nullptr) << "an applier without an effect";
    button.effect = std::make_shared<ProbeEffect>();
    EXPECT_EQ(reader.Value(), button.effect.get());
}

namespace {

// A test-only kind so that content can hold an inline effect.
content::ContentRegistry& registry() {
    // Built on first use and then shared by the content tests. The value kinds are needed beside
    // the effect kinds because the test content also uses AbsoluteValue.
    static content::ContentRegistry kinds = [] {
        content::ContentRegistry reg;
        registerValueKinds(reg);
        registerEffectKinds(reg);
        reg.add<ProbeEffect>("ProbeEffect", [](ProbeEffect& e, content::ObjectReader& r) {
            // A field left out of the JSON leaves the probe ready, so content has to say false to
            // block it.
            e.ready = r.boolean("ready", true);
            e.condition = r.text("condition");
        });
        return reg;
    }();
    return kinds;
}

}  // namespace

TEST(EffectContent, ScriptableEffectAndMinMaxLoad) {
    TestEngine t;
    auto content = content::Content::loadTexts(registry(), {{"effects.json", R"({
        "BuyReward": {"type": "ScriptableEffect",
                      "effect": {"type": "ProbeEffect", "ready": false, "condition": "5K"}},
        "Target": {"type": "MinMax", "min": 10, "max": {"type": "AbsoluteValue", "value": 20}}
    })"}});
    ASSERT_TRUE(content->ok()) << content->errorReport();

    // The entry can be fetched through the interface as well as by its own class, and its answers
    // come from the inline probe it wraps.
    auto reward = content->get<IEffect>("BuyReward");
    ASSERT_NE(reward, nullptr);
    EXPECT_FALSE(reward->IsReady());
    EXPECT_EQ(reward->Condition(), "5K");
    EXPECT_NE(reward->GetSubEffect<ProbeEffect>(), nullptr);
    EXPECT_EQ(content->get<ScriptableEffect>("BuyReward")->name, "BuyReward");

    auto target = content->get<MinMax>("Target");
    ASSERT_NE(target, nullptr);
    // The lower bound is a bare number and the upper one an inline object, and both serve as
    // values: halfway is 10 + (20 - 10) * 0.5 = 15.
    EXPECT_DOUBLE_EQ(target->GetInterValue(0.5f), 15);
}

TEST(EffectContent, FaultsAreReportedAtTheField) {
    struct Case {
        const char* json;
        const char* path;
        const char* message;
    };
    // A wrapped effect must be written inline, so null and both forms of reference are refused,
    // even when the target is a valid effect. An inline object of the wrong kind gets a different
    // message that names the expected interface. The path is the entry name, a dot and the field.
    const Case cases[] = {
        {R"({"A": {"type": "ScriptableEffect"}})", "A.effect", "missing required field"},
        {R"({"A": {"type": "ScriptableEffect", "effect": null}})", "A.effect", "inline effect"},
        {R"({"A": {"type": "ScriptableEffect", "effect": "@A"}})", "A.effect", "inline effect"},
        {R"({"A": {"type": "ScriptableEffect", "effect": {"ref": "B"}},
             "B": {"type": "ScriptableEffect", "effect": {"type": "ProbeEffect"}}})",
         "A.effect", "inline effect"},
        {R"({"A": {"type": "ScriptableEffect", "effect": {"type": "AbsoluteValue", "value": 1}}})",
         "A.effect", "expected IEffect"},
        {R"({"A": {"type": "MinMax", "min": 1}})", "A.max", "missing required field"},
        {R"({"A": {"type": "MinMax", "min": 1, "max": {"type": "ProbeEffect"}}})", "A.max",
         "expected IValue"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        auto content = content::Content::loadTexts(registry(), {{"broken.json", c.json}});
        ASSERT_FALSE(content->ok());
        // Checks the first error, so the fault at the field must be reported ahead of any that
        // follow from it.
        const auto& e = content->errors().front();
        EXPECT_EQ(e.path, c.path);
        EXPECT_NE(e.message.find(c.message), std::string::npos) << e.message;
        // Loading may still hand out the asset after a fault. It then behaves like one without an
        // effect, ready and with an Apply that does nothing. The condition skips the rows where A
        // is a MinMax.
        if (auto a = content->get<ScriptableEffect>("A")) {
            EXPECT_TRUE(a->IsReady()) << "a faulty asset still answers safely";
            a->Apply();
        }
    }
}
