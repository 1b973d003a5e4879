/*
 * Checks the fade mask in a bare scene: it stays one object with its alpha across reloads, its
 * image is active only above alpha 0, and instance() becomes null when the engine is destroyed.
 * Each test has its own TestEngine, whose lifetime bounds that of the mask.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/ui/Image.h"
#include "support/TestEngine.h"
#include "tutorial/FadeMaskImage.h"

using namespace smokestack;

namespace {

int liveMasks(eng::Scene& scene) {
    return static_cast<int>(scene.findAll<FadeMaskImage>(true).size());
}

}  // namespace

TEST(FadeMaskImage, OneMaskLivesAcrossSceneReloads) {
    testing_support::TestEngine t;
    // A reload builds the scene again, Create() included, so Create() must leave a living mask
    // alone instead of adding another.
    t.engine().loadScene([](eng::Scene& s) { FadeMaskImage::Create(s); });
    t.frame();
    FadeMaskImage* first = FadeMaskImage::instance();
    ASSERT_NE(first, nullptr);
    // Neither clear nor full, so a mask that was replaced or reset would show up in the alpha.
    first->SetAlpha(0.6f);

    for (int reload = 0; reload < 3; ++reload) {
        t.scene().requestReload();
        t.frame();
        t.frame();
        EXPECT_EQ(liveMasks(t.scene()), 1) << "after reload " << reload;
        EXPECT_EQ(FadeMaskImage::instance(), first);
        EXPECT_FLOAT_EQ(first->Alpha(), 0.6f) << "the fade goes on through a reload";
    }
    EXPECT_EQ(t.scene().findObject("FadeMask"), &first->gameObject());
}

TEST(FadeMaskImage, ShowsAndCatchesTouchesOnlyWhileNotClear) {
    testing_support::TestEngine t;
    t.engine().loadScene([](eng::Scene& s) { FadeMaskImage::Create(s); });
    t.frame();
    FadeMaskImage& mask = *FadeMaskImage::instance();
    eng::Image& image = *mask.image;
    EXPECT_FALSE(image.gameObject().activeSelf());
    struct Case {
        float alpha;
        bool shown;
    };
    // 0.01 shows that there is no threshold above zero, and 0.5 after 0 shows that a hidden mask
    // comes back. The raycast flag stays on even at 0, where the inactive object is what lets
    // touches through.
    for (Case c : {Case{0.01f, true}, Case{1, true}, Case{0, false}, Case{0.5f, true}}) {
        mask.SetAlpha(c.alpha);
        EXPECT_EQ(image.gameObject().activeSelf(), c.shown) << c.alpha;
        EXPECT_FLOAT_EQ(mask.Alpha(), c.alpha);
        EXPECT_TRUE(image.raycastTarget);
    }
}

TEST(FadeMaskImage, TheInstanceGoesWithItsEngine) {
    {
        // The inner scope destroys this engine before the null check and before the second engine
        // exists.
        testing_support::TestEngine t;
        t.engine().loadScene([](eng::Scene& s) { FadeMaskImage::Create(s); });
        t.frame();
        ASSERT_NE(FadeMaskImage::instance(), nullptr);
    }
    EXPECT_EQ(FadeMaskImage::instance(), nullptr);
    testing_support::TestEngine t;
    t.engine().loadScene([](eng::Scene& s) { FadeMaskImage::Create(s); });
    t.frame();
    EXPECT_NE(FadeMaskImage::instance(), nullptr) << "a new run makes its own";
    EXPECT_EQ(liveMasks(t.scene()), 1);
}
