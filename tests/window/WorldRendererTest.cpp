/*
 * Checks which quads the world renderer puts in the draw list, in what order and with what
 * corners, texture coordinates and colours, without opening a window. RecordingBackend copies the
 * engine's draw list at each render, and the fixture's frameQuads() steps one frame and returns
 * the quads from the latest copy. Tests add sprites with addSprite(), adjust the returned renderer
 * and then ask for a frame. The camera sits at z -10 and looks towards larger z, so a larger z is
 * farther away.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <variant>
#include <vector>

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldRenderer.h"
#include "support/TestEngine.h"

namespace {

using eng::DrawQuad;
using eng::SpriteRenderer;
using eng::Vec2;
using eng::Vec3;

// Draws nothing but keeps each frame's draw list, so the render phase runs.
class RecordingBackend : public eng::Backend {
public:
    // The vector belongs to the caller and must outlive the engine that owns this backend.
    explicit RecordingBackend(std::vector<eng::DrawList>* frames) : frames_(frames) {}
    bool headless() const override { return false; }
    // Stores a copy, so a recorded frame does not change when the engine fills its list again.
    void render(eng::Engine& engine) override { frames_->push_back(engine.drawList()); }

private:
    std::vector<eng::DrawList>* frames_;
};

// Keeps the drawing order and passes over other kinds of command. The sprite pointers in the
// copies do not keep their sprites alive.
std::vector<DrawQuad> quads(const eng::DrawList& list) {
    std::vector<DrawQuad> out;
    for (const auto& c : list.commands())
        if (const auto* q = std::get_if<DrawQuad>(&c)) out.push_back(*q);
    return out;
}

class WorldRendererTest : public ::testing::Test {
protected:
    WorldRendererTest() {
        eng::EngineConfig config;
        config.backend = std::make_unique<RecordingBackend>(&frames);
        config.writeLogFile = false;
        config.clock = std::make_unique<eng::ManualUtcClock>();
        engine = std::make_unique<eng::Engine>(std::move(config));
        engine->loadScene([this](eng::Scene& scene) {
            auto& cam = scene.createObject("Camera");
            cam.transform().setPosition({0, 0, -10});
            camera = &cam.addComponent<eng::Camera>();
        });
    }

    // Sprites share one picture unless the test replaces it. The returned renderer can still be
    // changed before the next frame.
    SpriteRenderer& addSprite(const std::string& name, Vec3 position, Vec2 size = {1, 1}) {
        auto& o = engine->scene().createObject(name);
        o.transform().setPosition(position);
        auto& r = o.addComponent<SpriteRenderer>();
        r.size = size;
        r.sprite = picture;
        return r;
    }

    std::vector<DrawQuad> frameQuads() {
        // Drops earlier frames, so the result comes from this step alone, or is empty if nothing
        // was rendered.
        frames.clear();
        engine->step(1.0 / 60);
        return frames.empty() ? std::vector<DrawQuad>{} : quads(frames.back());
    }

    eng::SpritePtr picture = std::make_shared<eng::Sprite>();
    // Declared before the engine, so it is destroyed after the backend that points to it.
    std::vector<eng::DrawList> frames;
    std::unique_ptr<eng::Engine> engine;
    eng::Camera* camera = nullptr;
};

TEST_F(WorldRendererTest, ProjectsCornersThroughTheCameraAroundThePivot) {
    auto& centred = addSprite("Centred", {1, 2, 0}, {2, 1});
    auto& corner = addSprite("Corner", {-3, -1, 5}, {1, 1});
    corner.pivot = {0, 0};
    corner.transform().setLocalScale({2, 3, 1});

    auto qs = frameQuads();
    ASSERT_EQ(qs.size(), 2u);
    // The farther one (z 5) comes first.
    const DrawQuad& far = qs[0];
    const DrawQuad& near = qs[1];
    // Compares with the camera's own projection, so no screen size has to be written down.
    auto expect = [&](const DrawQuad& q, int i, Vec3 world) {
        Vec3 s = camera->worldToScreenPoint(world);
        EXPECT_NEAR(q.corners[i].x, s.x, 1e-3) << "corner " << i;
        EXPECT_NEAR(q.corners[i].y, s.y, 1e-3) << "corner " << i;
    };
    // Corners run bottom-left, bottom-right, top-right, top-left. The pivot is in the middle by
    // default: a 2 by 1 sprite at (1, 2) reaches from (0, 1.5) to (2, 2.5).
    expect(near, 0, {0, 1.5f, 0});
    expect(near, 1, {2, 1.5f, 0});
    expect(near, 2, {2, 2.5f, 0});
    expect(near, 3, {0, 2.5f, 0});
    // Pivot at the bottom-left corner; the scale multiplies the size.
    expect(far, 0, {-3, -1, 5});
    // Size 1 by 1 scaled by 2 and 3 reaches from (-3, -1) to (-1, 2).
    expect(far, 2, {-1, 2, 5});
    EXPECT_EQ(far.sprite, picture.get());
    (void)centred;
}

TEST_F(WorldRendererTest, DrawsFarthestFirstThenBySortingOrderThenCreation) {
    struct Case {
        const char* name;
        float z;
        int order;
    };
    // At z 2, E (-3) comes before B (0); at z 0, C (-1) comes before A and D, which tie at 5 and
    // keep their creation order; F is nearest and comes last, though its order of 100 would not
    // decide it.
    const Case cases[] = {{"A", 0, 5}, {"B", 2, 0},  {"C", 0, -1},
                          {"D", 0, 5}, {"E", 2, -3}, {"F", -1, 100}};
    std::map<const eng::Sprite*, std::string> names;
    for (const Case& c : cases) {
        auto& r = addSprite(c.name, {0, 0, c.z});
        r.sortingOrder = c.order;
        // A sprite of its own lets the quad's pointer tell which renderer drew it; the renderer
        // keeps it alive after the loop.
        auto sprite = std::make_shared<eng::Sprite>();
        names[sprite.get()] = c.name;
        r.sprite = sprite;
    }
    std::string order;
    for (const DrawQuad& q : frameQuads())
        order += names[q.sprite];
    EXPECT_EQ(order, "EBCADF");
}

TEST_F(WorldRendererTest, LeavesOutWhatCannotBeSeen) {
    // The other sprites differ from this one in a single respect, so one quad is left. "Behind" is
    // 10 units behind the camera and "InsideNearPlane" just 0.1 in front of it.
    addSprite("Visible", {0, 0, 0});
    addSprite("FarRight", {100, 0, 0});
    addSprite("Behind", {0, 0, -20});
    addSprite("InsideNearPlane", {0, 0, -9.9f});
    addSprite("Transparent", {0, 0, 0}).color.a = 0;
    addSprite("NoPicture", {0, 0, 0}).sprite = nullptr;
    addSprite("Disabled", {0, 0, 0}).setEnabled(false);
    addSprite("Inactive", {0, 0, 0}).gameObject().setActive(false);
    auto& destroyed = addSprite("Destroyed", {0, 0, 0});
    engine->scene().destroyImmediate(destroyed.gameObject());
    EXPECT_EQ(frameQuads().size(), 1u);
}

TEST_F(WorldRendererTest, ReEnabledRenderersDrawAgain) {
    auto& r = addSprite("Blink", {0, 0, 0});
    r.gameObject().setActive(false);
    // A frame has to run while the object is inactive, so that drawing again is a real change.
    EXPECT_TRUE(frameQuads().empty());
    r.gameObject().setActive(true);
    EXPECT_EQ(frameQuads().size(), 1u);
}

TEST_F(WorldRendererTest, TilingOffsetAndFlipSetTheTextureCoordinates) {
    struct Case {
        Vec2 tiling, offset;
        bool flip;
        Vec2 uvMin, uvMax;
    };
    // The coordinates run from the offset to offset plus tiling: 0.25 + 1 = 1.25. Flipping swaps
    // the two x values, so a tiling of 2 runs from 2 to 0, and y stays as it was.
    const Case cases[] = {
        {{1, 1}, {0, 0}, false, {0, 0}, {1, 1}},
        {{3, 2}, {0, 0}, false, {0, 0}, {3, 2}},
        {{1, 1}, {0.25f, 0.5f}, false, {0.25f, 0.5f}, {1.25f, 1.5f}},
        {{2, 1}, {0, 0}, true, {2, 0}, {0, 1}},
    };
    for (const Case& c : cases) {
        auto& r = addSprite("Tiled", {0, 0, 0});
        r.tiling = c.tiling;
        r.offset = c.offset;
        r.flipX = c.flip;
        r.color = {0.5f, 0.25f, 1, 0.75f};
        auto qs = frameQuads();
        ASSERT_EQ(qs.size(), 1u);
        EXPECT_EQ(qs[0].uvMin, c.uvMin);
        EXPECT_EQ(qs[0].uvMax, c.uvMax);
        EXPECT_EQ(qs[0].color, r.color);
        // Removes the sprite so the next case again finds a single quad; r must not be used after
        // this.
        engine->scene().destroyImmediate(r.gameObject());
    }
}

TEST_F(WorldRendererTest, WorldComesBeforeTheScreenInterfaceAndIsDrawnOnce) {
    // A screen element subscribed before any sprite exists still draws over the world.
    engine->onRender.add([this] {
        DrawQuad overlay;
        overlay.color = {0, 1, 0, 1};
        engine->drawList().add(overlay);
    });
    addSprite("World", {0, 0, 0}).color = {1, 0, 0, 1};
    // Installing again, after a sprite already exists, must not add a second drawing of the world:
    // two quads are expected, not three.
    eng::WorldRenderer::install(*engine);
    eng::WorldRenderer::install(*engine);
    auto qs = frameQuads();
    ASSERT_EQ(qs.size(), 2u);
    EXPECT_EQ(qs[0].color, (eng::Color{1, 0, 0, 1}));
    EXPECT_EQ(qs[1].color, (eng::Color{0, 1, 0, 1}));
}

TEST(WorldRendererHeadless, HeadlessEnginesDrawNothing) {
    testing_support::TestEngine t;
    t.engine().loadScene([](eng::Scene& scene) {
        scene.createObject("Camera").addComponent<eng::Camera>();
        auto& o = scene.createObject("S");
        o.transform().setPosition({0, 0, 10});
        o.addComponent<SpriteRenderer>();
    });
    t.frames(2);
    // Looks at the engine's own list and counts commands of any kind, not just quads.
    EXPECT_EQ(t.engine().drawList().size(), 0u);
}

}  // namespace
