/*
 * Runs a whole engine through TestEngine, frame by frame, and checks when components get their
 * lifecycle hooks and updates, when objects leave the scene, and how transforms compose. Small
 * components append what happens to them to a vector owned by the test, which is then compared
 * with an exact expected order. The vectors are borrowed by raw pointer, so declaration order
 * matters: locals are destroyed in reverse, and a vector written to during teardown has to be
 * declared before the engine. Callbacks set on components let a test change the scene in the
 * middle of an update pass.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "support/TestEngine.h"

using testing_support::TestEngine;

namespace {

// Records every lifecycle hook it gets, with the object's name, into a shared journal.
struct Probe : eng::Component {
    // Borrowed, not owned. It must stay valid until the engine is gone, because OnDisable and
    // OnDestroy write through it too.
    std::vector<std::string>* journal;
    explicit Probe(std::vector<std::string>* j) : journal(j) {}
    // Reads the object's name at the time of the call, so entries look like "late:Awake" and a
    // prefab copy reports under its "(Clone)" name.
    void note(const char* hook) { journal->push_back(name() + ":" + hook); }
    void Awake() override { note("Awake"); }
    void OnEnable() override { note("OnEnable"); }
    void Start() override { note("Start"); }
    void Update() override { note("Update"); }
    void OnDisable() override { note("OnDisable"); }
    void OnDestroy() override { note("OnDestroy"); }
};

// Touches nothing outside itself, so it needs no journal that must outlive the engine. The count
// shows how many passes reached the component.
struct Counter : eng::Component {
    int updates = 0;
    void Update() override { ++updates; }
};

// Writes its label at each update (and, when asked, at its Awake and Start), then runs what it
// is given to do during the pass.
struct Labelled : eng::Component {
    // Borrowed as well, but nothing is written on disable or destroy, so a test may declare this
    // vector after the engine.
    std::vector<std::string>* out;
    std::string label;
    // Off by default, so tests that compare update order alone need not list waking entries.
    bool withWaking = false;
    // Runs after the label is written, so what it changes can only affect entries that follow.
    // Assigning nullptr empties it, and the check in Update matters because calling an empty
    // std::function throws.
    std::function<void()> during;
    Labelled(std::vector<std::string>* o, std::string l, bool waking = false)
        : out(o), label(std::move(l)), withWaking(waking) {}
    void Awake() override {
        if (withWaking) out->push_back("awake " + label);
    }
    void Start() override {
        if (withWaking) out->push_back("start " + label);
    }
    void Update() override {
        out->push_back(label);
        if (during) during();
    }
};

// Counts exact matches, so the entry must be given in full, such as "item:OnEnable". The cast to
// int lets callers compare with plain int literals.
int countOf(const std::vector<std::string>& journal, const std::string& entry) {
    return static_cast<int>(std::count(journal.begin(), journal.end(), entry));
}

}  // namespace

TEST(Scene, CreationHooksRunInsideInstantiateAndStartBeforeFirstUpdate) {
    std::vector<std::string> journal;  // outlives the engine, whose teardown still reports
    TestEngine t;
    auto prefab = eng::makePrefab("Crate", [&](eng::GameObject& o) {
        // The Probe is added before "built" is logged. If adding it ran its hooks at once, "Awake"
        // would come ahead of "built" in the journal.
        o.addComponent<Probe>(&journal);
        journal.push_back("built");
    });
    eng::GameObject& copy = t.scene().instantiate(*prefab);
    EXPECT_EQ(copy.name(), "Crate(Clone)");
    // The whole copy is built before its hooks run, and they have run when instantiate returns.
    EXPECT_EQ(journal,
              (std::vector<std::string>{"built", "Crate(Clone):Awake", "Crate(Clone):OnEnable"}));
    t.frame();
    // Entries 0 to 2 were written inside instantiate, so the first frame's Start and Update land
    // at 3 and 4.
    EXPECT_EQ(journal[3], "Crate(Clone):Start");
    EXPECT_EQ(journal[4], "Crate(Clone):Update");
}

TEST(Scene, ObjectCreatedDuringUpdateStartsNextFrame) {
    std::vector<std::string> journal;  // outlives the engine, whose teardown still reports
    TestEngine t;
    struct Spawner : eng::Component {
        std::vector<std::string>* journal;
        // Limits the spawner to one object; without it the second frame would add another "late"
        // and more entries to the journal.
        bool spawned = false;
        void Update() override {
            if (spawned) return;
            spawned = true;
            auto& o = gameObject().scene().createObject("late");
            o.addComponent<Probe>(journal);
        }
    };
    auto& s = t.scene().createObject("spawner").addComponent<Spawner>();
    // Set after addComponent because Spawner takes no constructor argument, and before the first
    // frame because Update hands the pointer on to the Probe.
    s.journal = &journal;
    t.frame();
    // Awake and OnEnable have run by the end of the spawning frame, but the new object has had
    // neither Start nor Update; both come in the next frame.
    EXPECT_EQ(journal, (std::vector<std::string>{"late:Awake", "late:OnEnable"}));
    t.frame();
    EXPECT_EQ(journal, (std::vector<std::string>{"late:Awake", "late:OnEnable", "late:Start",
                                                 "late:Update"}));
}

TEST(Scene, DestroyImmediateLeavesTreeAtOnceDeferredAtFrameEnd) {
    std::vector<std::string> journal;  // outlives the engine, whose teardown still reports
    TestEngine t;
    auto& parent = t.scene().createObject("parent");
    auto& a = t.scene().createObject("a", &parent);
    auto& b = t.scene().createObject("b", &parent);
    auto& c = t.scene().createObject("c", &parent);
    a.addComponent<Probe>(&journal);
    // Siblings count from 0 in creation order: a is 0, b is 1, c is 2. Removing a moves c down to
    // 1.
    EXPECT_EQ(c.siblingIndex(), 2);

    t.scene().destroyImmediate(a);
    EXPECT_EQ(parent.childCount(), 2);
    EXPECT_EQ(c.siblingIndex(), 1);
    // No frame has run, so the two closing hooks, OnDisable and then OnDestroy, happened inside
    // destroyImmediate.
    EXPECT_EQ(journal,
              (std::vector<std::string>{"a:Awake", "a:OnEnable", "a:OnDisable", "a:OnDestroy"}));

    // A weak handle: it does not keep b alive, so it can show the moment at which b goes.
    eng::Ref<eng::GameObject> bRef(b);
    t.scene().destroy(b);
    EXPECT_EQ(parent.childCount(), 2) << "a deferred destroy waits for the end of the frame";
    EXPECT_TRUE(bRef);
    // The end of this frame carries out the pending destroy, leaving c as the one child.
    t.frame();
    EXPECT_FALSE(bRef);
    EXPECT_EQ(parent.childCount(), 1);
}

TEST(Scene, DelayedDestroyAndDeactivationUseScaledTime) {
    TestEngine t;
    auto& o = t.scene().createObject("product");
    auto& kept = t.scene().createObject("text");
    eng::Ref<eng::GameObject> ref(o);
    t.scene().destroy(o, 3.0f);
    t.scene().deactivate(kept, 3.0f);
    // Changed after both delays were requested. They must therefore be measured against scaled
    // time as it passes, not turned into a real time at the request.
    t.time().setTimeScale(0.5f);
    t.frames(300);  // 5 s real = 2.5 s scaled
    EXPECT_TRUE(ref);
    EXPECT_TRUE(kept.activeSelf());
    // At half speed a frame of 1/60 s adds 1/120 s, so 3 s take 360 frames. 300 + 61 = 361 leaves
    // one frame of margin for rounding.
    t.frames(61);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(kept.activeSelf()) << "put away, still there";
}

TEST(Scene, WeakHandleEmptiesOnDestroyIncludingChildrenAndComponents) {
    TestEngine t;
    auto& root = t.scene().createObject("root");
    auto& child = t.scene().createObject("child", &root);
    auto& counter = child.addComponent<Counter>();
    eng::Ref<eng::GameObject> childRef(child);
    eng::Ref<Counter> counterRef(counter);
    ASSERT_TRUE(childRef && counterRef);
    // Only the root is named here; the child and the child's component must go with it. From here
    // on the plain references to them may not be used, just the handles.
    t.scene().destroyImmediate(root);
    EXPECT_FALSE(childRef);
    EXPECT_FALSE(counterRef);
    t.frames(2);  // the memory goes at the end of the frame; handles stay safe
    // An emptied handle yields null rather than the old address, even after the memory has been
    // freed.
    EXPECT_EQ(childRef.get(), nullptr);
}

TEST(Scene, InactiveParentStopsUpdatesAndHooksFollowTransitions) {
    std::vector<std::string> journal;  // outlives the engine, whose teardown still reports
    TestEngine t;
    auto& popup = t.scene().createObject("popup");
    auto& item = t.scene().createObject("item", &popup);
    item.addComponent<Probe>(&journal);
    auto& counter = item.addComponent<Counter>();
    t.frame();
    EXPECT_EQ(counter.updates, 1);

    popup.setActive(false);
    // The item's own flag is untouched by its parent. The state in the hierarchy combines both,
    // and it is what decides whether the component updates.
    EXPECT_TRUE(item.activeSelf());
    EXPECT_FALSE(item.activeInHierarchy());
    t.frames(3);
    EXPECT_EQ(counter.updates, 1);
    popup.setActive(true);
    t.frame();
    EXPECT_EQ(counter.updates, 2);
    // One switch off gives one OnDisable. OnEnable is counted twice: at creation and when the
    // popup comes back.
    EXPECT_EQ(countOf(journal, "item:OnDisable"), 1);
    EXPECT_EQ(countOf(journal, "item:OnEnable"), 2);
}

TEST(Scene, ObjectCreatedInactiveWakesWhenFirstActivated) {
    std::vector<std::string> journal;  // outlives the engine, whose teardown still reports
    TestEngine t;
    auto& hidden = t.scene().createObject("hidden");
    // Done before the component is added, so the Probe joins an object that is already inactive
    // and its waking is held back.
    hidden.setActive(false);
    hidden.addComponent<Probe>(&journal);
    t.frame();
    EXPECT_TRUE(journal.empty());
    hidden.setActive(true);
    // Both hooks have run by the time setActive returns. Start is absent because no frame has
    // followed.
    EXPECT_EQ(journal, (std::vector<std::string>{"hidden:Awake", "hidden:OnEnable"}));
}

TEST(Scene, LoadIsTwoPhaseAndFindFirstSeesObjectsNotYetAwake) {
    std::vector<std::string> journal;  // outlives the engine, whose teardown still reports
    TestEngine t;
    struct Manager : eng::Component {};
    struct Early : eng::Component {
        bool sawManager = false;
        // Looks the manager up through the global scene accessor during Awake, the earliest hook,
        // when a manager created later in the builder might not exist yet.
        void Awake() override { sawManager = eng::scene().findFirst<Manager>() != nullptr; }
    };
    Early* early = nullptr;
    t.engine().loadScene([&](eng::Scene& s) {
        // "early" is created before "manager" on purpose: if objects woke as they were created,
        // the lookup would find nothing and sawManager would stay false.
        early = &s.createObject("early").addComponent<Early>();
        s.createObject("first").addComponent<Probe>(&journal);
        s.createObject("manager").addComponent<Manager>();
        s.createObject("second").addComponent<Probe>(&journal);
        journal.push_back("all created");
    });
    EXPECT_TRUE(early->sawManager);
    // loadScene also runs the Starts, after both probes have had Awake and OnEnable, since no
    // frame is stepped here. No Update appears for the same reason.
    EXPECT_EQ(journal, (std::vector<std::string>{"all created", "first:Awake", "first:OnEnable",
                                                 "second:Awake", "second:OnEnable", "first:Start",
                                                 "second:Start"}));
}

TEST(Scene, ReloadRebuildsSceneAndKeepsPersistentObjects) {
    TestEngine t;
    int builds = 0;
    eng::Ref<eng::GameObject> kept;
    eng::Ref<eng::GameObject> normal;
    // This builder runs again on reload, after loadScene has returned, so what it captures by
    // reference must live as long as reloads can happen.
    t.engine().loadScene([&](eng::Scene& s) {
        ++builds;
        normal = eng::Ref<eng::GameObject>(s.createObject("lots"));
        // The handle is still filled on the second build, because "fade" survived. Without the
        // check a second "fade" would be created and the root count would be 3.
        if (!kept) {
            kept = eng::Ref<eng::GameObject>(s.createObject("fade"));
            s.keepAcrossReload(*kept);
        }
    });
    // Copied before the reload, because the builder overwrites `normal` with the handle of the new
    // object.
    eng::Ref<eng::GameObject> firstLots = normal;
    t.scene().requestReload();
    t.frame();
    EXPECT_EQ(builds, 2);
    EXPECT_FALSE(firstLots);
    EXPECT_TRUE(normal);
    EXPECT_TRUE(kept);
    // The surviving "fade" and the rebuilt "lots".
    EXPECT_EQ(t.scene().roots().size(), 2u);
}

TEST(Scene, LookupsOnSelfParentsAndChildren) {
    TestEngine t;
    struct Factory : eng::Component {};
    struct Worker : eng::Component {};
    auto& factory = t.scene().createObject("factory");
    factory.addComponent<Factory>();
    auto& floors = t.scene().createObject("floors", &factory);
    auto& floor = t.scene().createObject("floor", &floors);
    auto& worker = floor.addComponent<Worker>();
    // The search climbs two levels, from floor through floors to factory.
    EXPECT_NE(floor.getComponentInParent<Factory>(), nullptr);
    EXPECT_EQ(factory.getComponentInChildren<Worker>(), &worker);
    floors.setActive(false);
    // The worker's own object is still active, but an inactive object lies between it and the
    // factory, so the default search passes it by. The `true` argument includes inactive ones.
    EXPECT_EQ(factory.getComponentInChildren<Worker>(), nullptr);
    EXPECT_EQ(factory.getComponentInChildren<Worker>(true), &worker);
    // The path names the root first and is found even though "floors" is inactive.
    EXPECT_EQ(t.scene().findObject("factory/floors/floor"), &floor);
}

TEST(Scene, UpdateOrderFollowsExecutionOrder) {
    TestEngine t;
    std::vector<int> order;
    struct Ordered : eng::Component {
        std::vector<int>* out;
        int order;
        Ordered(std::vector<int>* o, int n) : out(o), order(n) {}
        int executionOrder() const override { return order; }
        void Update() override { out->push_back(order); }
    };
    auto& o = t.scene().createObject("o");
    // Added as 5, -10, 0, an order that differs from the ascending one expected, so neither
    // creation order nor its reverse could pass.
    o.addComponent<Ordered>(&order, 5);
    o.addComponent<Ordered>(&order, -10);
    o.addComponent<Ordered>(&order, 0);
    t.frame();
    EXPECT_EQ(order, (std::vector<int>{-10, 0, 5}));
}

// Put away and brought back, a component updates in its old place; one enabled by an update
// earlier in the pass updates in that same pass, one enabled by a later update from the next.
TEST(Scene, ComponentsEnabledAgainUpdateInTheirPlace) {
    TestEngine t;
    std::vector<std::string> order;
    auto& a = t.scene().createObject("a");
    auto& b = t.scene().createObject("b");
    auto& c = t.scene().createObject("c");
    Labelled& first = a.addComponent<Labelled>(&order, "a");
    Labelled& second = b.addComponent<Labelled>(&order, "b");
    Labelled& third = c.addComponent<Labelled>(&order, "c");
    t.frame();
    b.setActive(false);
    third.setEnabled(false);
    t.frame();
    // The first frame gives a, b, c. The second gives a alone, whether a component was stopped
    // through its object (b) or by its own switch (c).
    EXPECT_EQ(order, (std::vector<std::string>{"a", "b", "c", "a"}));

    order.clear();
    b.setActive(true);
    third.setEnabled(true);
    t.frame();
    EXPECT_EQ(order, (std::vector<std::string>{"a", "b", "c"}));

    order.clear();
    third.setEnabled(false);
    t.frame();
    // Both b and c are off when the next pass starts. a switches c on ahead of the pass, so c
    // updates in it; c switches b on, but b's place has already gone by, so b waits. The frame
    // logs a, c.
    first.during = [&] { third.setEnabled(true); };
    third.during = [&] { second.setEnabled(true); };
    second.setEnabled(false);
    t.frame();
    EXPECT_EQ(order, (std::vector<std::string>{"a", "b", "a", "c"}));
    first.during = nullptr;
    third.during = nullptr;
    t.frame();
    EXPECT_EQ(order, (std::vector<std::string>{"a", "b", "a", "c", "a", "b", "c"}));

    // Made inactive through a parent; made inactive and active again before the pass reaches
    // it (it keeps its place); made inactive ahead of the pass.
    order.clear();
    auto& holder = t.scene().createObject("holder");
    // Moving b under another parent must not move it in the update order, which the later a, b, c
    // shows.
    b.setParent(&holder);
    holder.setActive(false);
    t.frame();
    EXPECT_EQ(order, (std::vector<std::string>{"a", "c"}));
    holder.setActive(true);
    first.during = [&] {
        holder.setActive(false);
        holder.setActive(true);
    };
    t.frame();
    first.during = [&] { holder.setActive(false); };
    t.frame();
    first.during = nullptr;
    t.frame();
    // Frame by frame: a, c with the holder off; a, b, c with it switched off and on during a's
    // update; a, c when a switches it off before b's turn; a, c while it stays off.
    EXPECT_EQ(order, (std::vector<std::string>{"a", "c", "a", "b", "c", "a", "c", "a", "c"}));
}

// A copy put away and woken again starts again (without a second Awake) and updates after
// everything woken before it, as a new copy would; woken again during the pass, the pass goes
// on with the next component.
TEST(Scene, AReawakenedCopyStartsAgainAsTheNewest) {
    TestEngine t;
    std::vector<std::string> log;
    auto& kept = t.scene().createObject("kept");
    kept.addComponent<Labelled>(&log, "k", true);
    t.scene().createObject("kid", &kept).addComponent<Labelled>(&log, "c", true);
    Labelled& other = t.scene().createObject("other").addComponent<Labelled>(&log, "o", true);
    t.frame();
    // Drops the first frame's awake and start entries, so an "awake" found later could only come
    // from a second Awake.
    log.clear();
    const auto putAwayAndWake = [&] {
        kept.setActive(false);
        // Called between the two setActive calls, while the object is inactive; the activation
        // that follows is then treated as a new beginning.
        t.scene().reawaken(kept);
        kept.setActive(true);
    };
    other.during = putAwayAndWake;
    t.frame();
    other.during = nullptr;
    t.frame();
    // k, c and o come first, as o triggers the waking after the others have updated. Then k and c
    // start again and update after o, although they were created before it.
    EXPECT_EQ(log, (std::vector<std::string>{"k", "c", "o", "start k", "start c", "o", "k", "c"}));

    log.clear();
    kept.setActive(false);
    // A whole frame with the pair put away logs just o. Waking them outside a pass then gives the
    // same order as waking them inside one.
    t.frame();
    t.scene().reawaken(kept);
    kept.setActive(true);
    t.frame();
    EXPECT_EQ(log, (std::vector<std::string>{"o", "start k", "start c", "o", "k", "c"}));
    // findAll follows the new order too: "c" is last, although "other" was created after it.
    EXPECT_EQ(t.scene().findAll<Labelled>().back()->label, "c") << "the newest objects";
}

TEST(Scene, TransformsComposeThroughParents) {
    TestEngine t;
    auto& lot = t.scene().createObject("lot");
    lot.transform().setLocalPosition({12, 0, 0});
    lot.transform().setLocalScale(2);
    auto& floor = t.scene().createObject("floor", &lot);
    floor.transform().setLocalPosition({0, 2.6f, 0});
    // The parent's scale applies to the child's offset: y is 2 * 2.6 = 5.2, while x stays at the
    // parent's 12.
    eng::Vec3 p = floor.transform().position();
    EXPECT_FLOAT_EQ(p.x, 12);
    EXPECT_FLOAT_EQ(p.y, 5.2f);
    // Setting a world position works backwards through the parent: x is (13 - 12) / 2 = 0.5 and y
    // is (1 - 0) / 2 = 0.5.
    floor.transform().setPosition({13, 1, 0});
    EXPECT_FLOAT_EQ(floor.transform().localPosition().x, 0.5f);
    EXPECT_FLOAT_EQ(floor.transform().localPosition().y, 0.5f);

    // Kept world placements follow a move of any object above, a new parent and none.
    auto& product = t.scene().createObject("product", &floor);
    // Read before the lot moves as well as after it, so a remembered placement must be dropped
    // when an object two levels up changes. Afterwards x is 20 + 2 * 0.5 = 21.
    EXPECT_FLOAT_EQ(product.transform().position().x, 13);
    lot.transform().setLocalPosition({20, 0, 0});
    EXPECT_FLOAT_EQ(product.transform().position().x, 21);
    floor.transform().setLocalScale(3);
    product.transform().setLocalPosition({1, 0, 0});
    EXPECT_FLOAT_EQ(product.transform().position().x, 27) << "20 + 2 * (0.5 + 3 * 1)";
    auto& storage = t.scene().createObject("storage");
    storage.transform().setLocalPosition({-5, 0, 0});
    // With false the local position (1, 0, 0) is kept and the world position changes: -5 + 1 = -4.
    // With no parent the local position is the world position.
    product.setParent(&storage, false);
    EXPECT_FLOAT_EQ(product.transform().position().x, -4);
    product.setParent(nullptr, false);
    EXPECT_FLOAT_EQ(product.transform().position().x, 1);
}

TEST(Scene, PauseAndQuitReachComponentsWithoutUpdatesByExecutionOrderThenWaking) {
    // Declared outside the inner scope and compared after it, so anything the engine's teardown
    // reported in addition would show up as extra entries.
    std::vector<std::string> heard;
    {
        TestEngine t;
        struct Listener : eng::Component {
            std::vector<std::string>* out;
            int order;
            Listener(std::vector<std::string>* o, int n) : out(o), order(n) {}
            int executionOrder() const override { return order; }
            void OnApplicationPause(bool paused) override {
                out->push_back(name() + (paused ? ":pause" : ":resume"));
            }
            void OnApplicationQuit() override { out->push_back(name() + ":quit"); }
        };
        t.scene().createObject("b").addComponent<Listener>(&heard, 0);
        auto& late = t.scene().createObject("late");
        late.setActive(false);
        late.addComponent<Listener>(&heard, 0);
        // Created last but with order -5, so it must hear first. b and late share order 0, and the
        // one that woke earlier goes first.
        t.scene().createObject("a").addComponent<Listener>(&heard, -5);
        t.frames(3);           // their default updates ran and took them out of the frame pass
        late.setActive(true);  // wakes last
        t.engine().pause();
        t.engine().resume();
        t.engine().quit();
    }
    EXPECT_EQ(heard,
              (std::vector<std::string>{"a:pause", "b:pause", "late:pause", "a:resume", "b:resume",
                                        "late:resume", "a:quit", "b:quit", "late:quit"}));
}

TEST(Scene, FreedObjectsLeaveTheRestInCreationOrder) {
    TestEngine t;
    std::vector<eng::GameObject*> kept;
    for (int round = 0; round < 50; ++round) {
        std::vector<eng::GameObject*> made;
        for (int i = 0; i < 20; ++i) {
            auto& o = t.scene().createObject("o" + std::to_string(round) + "_" + std::to_string(i));
            o.addComponent<Counter>();
            made.push_back(&o);
        }
        for (int i = 0; i < 20; ++i) {
            // Of each 20, i = 0, 5, 10 and 15 are kept. The other odd ones (8) are destroyed at
            // the end of the frame and the other even ones (8) at once, so both kinds of removal
            // are mixed with survivors.
            if (i % 5 == 0) {
                kept.push_back(made[i]);
            } else if (i % 2) {
                t.scene().destroy(*made[i]);
            } else {
                // Reaches the object through its component, which checks the link back to the
                // owner as well.
                t.scene().destroyImmediate(made[i]->components().front()->gameObject());
            }
        }
        // One component alone on a kept object goes too, its object stays.
        auto& extra = kept.back()->addComponent<Counter>();
        t.scene().destroy(extra);
        // Ends the round, so later rounds create objects after earlier ones have been freed. The
        // order must hold across that.
        t.frame();
    }
    EXPECT_EQ(t.scene().objectCount(), kept.size());
    std::vector<Counter*> counters = t.scene().findAll<Counter>();
    // Stops the test on a mismatch, because the loop below indexes both vectors with the same i.
    // With 4 survivors in 50 rounds, each holds 200.
    ASSERT_EQ(counters.size(), kept.size());
    for (std::size_t i = 0; i < kept.size(); ++i) {
        EXPECT_EQ(&counters[i]->gameObject(), kept[i]);
        EXPECT_EQ(kept[i]->components().size(), 1u);
    }
    EXPECT_EQ(t.scene().findFirst<Counter>(), counters.front());
    EXPECT_EQ(counters.back()->updates, 1);  // made last frame: one update so far
}
