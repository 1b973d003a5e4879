#include "engine/Physics.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "support/TestEngine.h"

using testing_support::TestEngine;

// Bodies fall under gravity while kinematic ones stay; a body destroyed among them leaves the
// count, and those before and after it keep falling.
TEST(Physics, BodiesKeepFallingWhenOneAmongThemGoes) {
    TestEngine t;
    std::vector<eng::GameObject*> boxes;
    for (int i = 0; i < 4; ++i) {
        auto& o = t.scene().createObject("box" + std::to_string(i));
        o.addComponent<eng::Rigidbody>().isKinematic = i == 3;
        boxes.push_back(&o);
    }
    t.frames(30);
    EXPECT_EQ(t.engine().physics().bodyCount(), 4u);
    for (int i = 0; i < 3; ++i)
        EXPECT_LT(boxes[i]->transform().position().y, -1.0f) << i;
    EXPECT_EQ(boxes[3]->transform().position().y, 0.0f);

    t.scene().destroy(*boxes[1]);
    t.frame();
    EXPECT_EQ(t.engine().physics().bodyCount(), 3u);
    const float first = boxes[0]->transform().position().y;
    const float third = boxes[2]->transform().position().y;
    t.frames(10);
    EXPECT_LT(boxes[0]->transform().position().y, first);
    EXPECT_LT(boxes[2]->transform().position().y, third);
    EXPECT_EQ(boxes[3]->transform().position().y, 0.0f);
}
