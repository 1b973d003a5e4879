/*
 * Checks small helpers that do not depend on each other: a weighted random pick, a bounded queue,
 * interpolation between two bounds, calls through selectors, and copying a template into a scene.
 * The tests that draw random numbers or build scene objects create a TestEngine; the others work
 * on plain objects. Random picks are checked by frequency over many draws and also at the ends of
 * the range, where forceNextUnitDraw() fixes the draw that follows.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "core/DelegateUtils.h"
#include "core/FixedSizedQueue.h"
#include "core/MinMax.h"
#include "core/ObjectUtils.h"
#include "core/WeightedRandomizer.h"
#include "support/TestEngine.h"
#include "values/Adapters.h"

using namespace smokestack;
using testing_support::TestEngine;

namespace {

WeightedItem<std::string> item(std::string name, double weight) {
    return {std::move(name), std::make_shared<AbsoluteValue>(weight)};
}

// Sets the shared generator so that its next unit draw is exactly 0 or exactly 1. With a zero
// first state word the next output is w ^ (w >> 19); w = bits ^ (bits >> 19) inverts that.
void forceNextUnitDraw(bool one) {
    // For 1 the wanted output is 23 set bits: w is 0x7FFFFF ^ 0xF = 0x7FFFF0, and 0x7FFFF0 ^ 0xF
    // gives 0x7FFFFF back. For 0, w is 0 and the two middle words keep the state from being all
    // zero, which a xorshift generator could not leave. The forced value serves one draw only.
    const std::uint32_t bits = one ? 0x7FFFFFu : 0u;
    eng::random().setState({0u, 1u, 1u, bits ^ (bits >> 19)});
}

}  // namespace

TEST(WeightedRandomizer, PicksInProportionToWeightsAndNeverAZeroWeight) {
    TestEngine t;
    WeightedRandomizer<std::string> randomizer;
    randomizer.items = {item("a", 1), item("b", 0), item("c", 3)};
    // With 40000 draws the standard deviation of a share is about 0.002, so the tolerance of 0.015
    // is some seven times that and a chance failure is very unlikely.
    constexpr int draws = 40000;
    int a = 0, b = 0, c = 0;
    for (int i = 0; i < draws; ++i) {
        std::string picked = randomizer.Pick();
        a += picked == "a";
        b += picked == "b";
        c += picked == "c";
    }
    EXPECT_EQ(a + b + c, draws);
    EXPECT_NEAR(a / double(draws), 0.25, 0.015);
    EXPECT_NEAR(c / double(draws), 0.75, 0.015);
    EXPECT_EQ(b, 0);
}

TEST(WeightedRandomizer, DrawAtTheEndsOfTheRange) {
    TestEngine t;
    struct Case {
        std::vector<double> weights;
        bool drawOne;  // r = total, otherwise r = 0
        const char* expected;
    };
    // The expected picks fit one rule: the first item at which the running sum of weights reaches
    // r. For {1, 3, 0} with r = 4 the sums are 1, 4, 4, so item 1 wins and the zero weight behind
    // it is not reached.
    const Case cases[] = {
        {{0, 1}, false, "0"},     // a zero weight at the front is picked when r is exactly 0
        {{0, 1}, true, "1"},      //
        {{1, 0}, true, "0"},      // a zero weight at the end is never picked, even at r = total
        {{2, 0, 0}, false, "0"},  //
        {{1, 3, 0}, true, "1"},   //
        {{0, 0, 5}, false, "0"},  // every zero weight at the front reaches r = 0; the first wins
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "r at " << (c.drawOne ? "total" : "0") << ", expect " << c.expected);
        WeightedRandomizer<std::string> randomizer;
        for (std::size_t i = 0; i < c.weights.size(); ++i)
            randomizer.items.push_back(item(std::to_string(i), c.weights[i]));
        forceNextUnitDraw(c.drawOne);
        EXPECT_EQ(randomizer.Pick(), c.expected);
    }
}

TEST(WeightedRandomizer, WeightsAreReadAtEachPick) {
    TestEngine t;
    auto first = std::make_shared<AbsoluteValue>(1);
    WeightedRandomizer<int> randomizer;
    randomizer.items = {{1, first}, {2, std::make_shared<AbsoluteValue>(0)}, {3, nullptr}};
    EXPECT_EQ(randomizer.Pick(), 1);
    EXPECT_EQ(randomizer.items[2].weight(), 0.0f) << "no weight value weighs nothing";
    first->value = 0;
    randomizer.items[1].weightValue = std::make_shared<AbsoluteValue>(2);
    // The weights are now 0, 2 and none. A draw of exactly 0 would pick the leading zero weight,
    // so r is forced to the total of 2, which the second item reaches.
    forceNextUnitDraw(true);
    EXPECT_EQ(randomizer.Pick(), 2);
}

TEST(WeightedRandomizer, NothingPickedFailsWithTheUnreachableError) {
    TestEngine t;
    // With r = 0 no running sum reaches it: the empty list has none, {-1} gives -1, and {-2, 1}
    // gives -2 and -1.
    const std::vector<std::vector<double>> cases = {{}, {-1}, {-2, 1}};
    for (const auto& weights : cases) {
        SCOPED_TRACE(weights.size());
        WeightedRandomizer<int> randomizer;
        for (double w : weights)
            randomizer.items.push_back({0, std::make_shared<AbsoluteValue>(w)});
        forceNextUnitDraw(false);
        try {
            randomizer.Pick();
            ADD_FAILURE() << "expected an error";
        } catch (const std::logic_error& e) {
            EXPECT_STREQ(e.what(),
                         "There is a problem with WeightedRandomizer.Pick function. This code "
                         "should never be reached.");
        }
    }
}

TEST(FixedSizedQueue, KeepsTheNewestItemsInOrder) {
    FixedSizedQueue<int> queue(3);
    for (int i = 1; i <= 5; ++i)
        queue.Enqueue(i);
    EXPECT_EQ(queue.Count(), 3);
    EXPECT_EQ(queue.ToVector(), (std::vector<int>{3, 4, 5}));
    EXPECT_EQ(queue.TryPeek(), 3);
    EXPECT_EQ(queue.TryDequeue(), 3);
    EXPECT_EQ(queue.TryDequeue(), 4);
    queue.Enqueue(6);
    EXPECT_EQ(queue.ToVector(), (std::vector<int>{5, 6}));
    queue.Clear();
    EXPECT_TRUE(queue.IsEmpty());
    EXPECT_EQ(queue.TryDequeue(), std::nullopt);
    EXPECT_EQ(queue.TryPeek(), std::nullopt);
}

TEST(FixedSizedQueue, ASmallerSizeTrimsAtTheNextEnqueue) {
    FixedSizedQueue<int> queue(4);
    for (int i = 1; i <= 4; ++i)
        queue.Enqueue(i);
    queue.SetSize(2);
    EXPECT_EQ(queue.Size(), 2);
    // SetSize does not remove anything itself. The next enqueue makes five items and drops three
    // of them, so trimming has to go on until the size fits and not stop after one.
    EXPECT_EQ(queue.Count(), 4);
    queue.Enqueue(5);
    EXPECT_EQ(queue.ToVector(), (std::vector<int>{4, 5}));

    FixedSizedQueue<int> none(0);
    none.Enqueue(1);
    EXPECT_TRUE(none.IsEmpty()) << "a size of 0 keeps nothing";
}

TEST(FixedSizedQueue, ProducersOnSeveralThreadsNeverLeaveItAboveItsSize) {
    FixedSizedQueue<int> queue(3);
    std::vector<std::thread> producers;
    for (int p = 0; p < 4; ++p)
        producers.emplace_back([&queue, p] {
            for (int i = 0; i < 500; ++i) {
                queue.Enqueue(p * 1000 + i);
                // Checked while the other threads are adding, so a surplus item must not become
                // visible: adding and trimming have to look like one step to Count().
                EXPECT_LE(queue.Count(), 3);
            }
        });
    for (auto& producer : producers)
        producer.join();
    EXPECT_EQ(queue.Count(), 3);
}

TEST(MinMax, InterpolatesWithoutClamping) {
    // The result is min + t * (max - min): for t = 2 that is 10 + 2 * 10 = 30, beyond the upper
    // bound. A range that runs downward works the same way: 20 + 0.25 * (10 - 20) = 17.5.
    const MinMax range(10, 20);
    const std::pair<float, double> cases[] = {{0.5f, 15}, {2.0f, 30}, {0.0f, 10},
                                              {1.0f, 20}, {-1.0f, 0}, {0.25f, 12.5}};
    for (const auto& [t, expected] : cases)
        EXPECT_DOUBLE_EQ(range.GetInterValue(t), expected) << "t = " << t;

    const MinMax downward(20, 10);
    EXPECT_DOUBLE_EQ(downward.GetInterValue(0.25f), 17.5);
}

TEST(MinMax, ReadsItsBoundsAtEachCallAndAMissingBoundIsZero) {
    auto max = std::make_shared<AbsoluteValue>(20);
    // With min unset the results are 0.5 * 20 = 10 and 0.5 * 40 = 20. Once min is 10, it is 10 +
    // 0.5 * 30 = 25.
    MinMax range;
    range.max = max;
    EXPECT_DOUBLE_EQ(range.GetInterValue(0.5f), 10);
    max->value = 40;
    EXPECT_DOUBLE_EQ(range.GetInterValue(0.5f), 20);
    range.min = std::make_shared<AbsoluteValue>(10);
    EXPECT_DOUBLE_EQ(range.GetInterValue(0.5f), 25);
}

TEST(DelegateUtils, GetReturnsTheSelectionAndApplyRunsTheAction) {
    struct Lot {
        int index = 2;
        int visits = 0;
    };
    Lot lot;
    EXPECT_EQ(DelegateUtils::Get(lot, [](const Lot& l) { return l.index * 10; }), 20);
    EXPECT_EQ(DelegateUtils::Get(lot, &Lot::index), 2);
    // Compiles only because Get passes the selected member back as a reference and not as a copy.
    DelegateUtils::Get(lot, &Lot::index) = 5;
    EXPECT_EQ(lot.index, 5) << "a selected member can be written through";
    DelegateUtils::Apply(lot, [](Lot& l) { ++l.visits; });
    DelegateUtils::Apply(lot, [](Lot& l) { ++l.visits; });
    EXPECT_EQ(lot.visits, 2);
}

TEST(ObjectUtils, InstantiateCopiesATemplateIntoTheCurrentScene) {
    TestEngine t;
    int built = 0;
    auto floor = eng::makePrefab("Floor", [&](eng::GameObject&) { ++built; });
    eng::GameObject& lot = t.scene().createObject("Lot");

    eng::GameObject& child = Instantiate(*floor, &lot);
    EXPECT_EQ(child.name(), "Floor(Clone)");
    EXPECT_EQ(child.parent(), &lot);
    EXPECT_EQ(lot.childCount(), 1);

    eng::GameObject& root = Instantiate(*floor);
    EXPECT_EQ(root.parent(), nullptr);
    // Two copies, two runs: the builder is called per Instantiate and not by makePrefab.
    EXPECT_EQ(built, 2);
}
