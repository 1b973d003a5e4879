#include "world/look/WorkerRig.h"

#include <algorithm>
#include <cmath>

#include "engine/Animator.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "ui/feedback/AnimatorSpeedSetter.h"
#include "values/IValue.h"
#include "world/Floor.h"
#include "world/FloorAccessors.h"
#include "world/SelfAccessors.h"
#include "world/Worker.h"
#include "world/look/LookBuild.h"

namespace smokestack {

namespace {

// The worker object is drawn at this scale (the floor sets it), so its parts are authored
// this much larger than their world size.
constexpr float kScale = 1.0f / 0.08f;
constexpr int kOrder = 30000;  // in front of the press, the belt and the products

// Art joints, in the parts' pixels (x right, y down), and the parts' sizes in world units.
constexpr eng::Vec2 kBodySize{0.48f, 0.70f};
constexpr eng::Vec2 kHeadSize{0.40f, 0.40f};
constexpr eng::Vec2 kHatSize{0.48f, 0.28f};
constexpr eng::Vec2 kArmSize{0.18f, 0.40f};

eng::Vec3 units(float x, float y) {
    return {x * kScale, y * kScale, 0};
}

float smooth(float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

}  // namespace

float WorkerRig::FrontArmAngle(float phase) {
    // Rest (slightly back) -> raised forward -> struck forward and down at the press point ->
    // back to rest. Negative angles swing the hand forward (the figure faces left).
    constexpr float rest = 12, raised = -115, struck = -45;
    constexpr float raiseEnd = 0.5f, strike = Worker::TIME_PRESS, holdEnd = 0.72f;
    if (phase < raiseEnd) return rest + (raised - rest) * smooth(phase / raiseEnd);
    if (phase < strike)
        return raised + (struck - raised) * ((phase - raiseEnd) / (strike - raiseEnd));
    if (phase < holdEnd) return struck;
    return struck + (rest - struck) * smooth((phase - holdEnd) / (1 - holdEnd));
}

std::string WorkerRig::PartsFolder(const std::string& stateName) {
    const std::string prefix = "Button_";
    if (stateName.rfind(prefix, 0) != 0 || stateName.size() <= prefix.size()) return {};
    return "art/workers/" + stateName.substr(prefix.size()) + "/";
}

WorkerRig& WorkerRig::Build(eng::GameObject& worker, int headVariant) {
    eng::GameObject& rigObject = look::node(worker, "Rig");
    auto& rig = rigObject.addComponent<WorkerRig>();
    // Body: bottom middle at the feet. Joints from the art (pixels / 100 from the body's
    // top-left corner).
    const float left = -kBodySize.x / 2, top = kBodySize.y;
    eng::GameObject& torso = look::node(rigObject, "Torso");
    rig.torso = eng::Ref<eng::GameObject>(&torso);
    const eng::Vec2 backShoulder{left + 0.30f, top - 0.14f};
    const eng::Vec2 frontShoulder{left + 0.22f, top - 0.15f};
    const eng::Vec2 neck{left + 0.25f, top - 0.06f};

    auto arm = [&](const char* name, eng::Vec2 at, int order, eng::Ref<eng::GameObject>& pivot,
                   eng::Ref<eng::SpriteRenderer>& renderer) {
        eng::GameObject& p = look::node(torso, name, units(at.x, at.y));
        pivot = eng::Ref<eng::GameObject>(&p);
        // The arm turns about its pivot pixel (9, 7), near its top middle.
        auto& r = look::sprite(p, "Arm", "", kArmSize * kScale, units(0, 0.07f - kArmSize.y / 2),
                               {0.5f, 0.5f}, kOrder + order);
        renderer = eng::Ref<eng::SpriteRenderer>(&r);
    };
    arm("BackShoulder", backShoulder, 0, rig.backShoulder, rig.backArm);
    rig.body = eng::Ref<eng::SpriteRenderer>(&look::sprite(torso, "Body", "", kBodySize * kScale,
                                                           units(0, 0), {0.5f, 0.0f}, kOrder + 1));
    // Head: its neck pixel (21, 36) on the body's neck; hat: its seat (25, 22) on the crown
    // (20, 10) of the head.
    const eng::Vec2 headTopLeft{neck.x - 0.21f, neck.y + 0.36f};
    const eng::Vec2 headMiddle{headTopLeft.x + kHeadSize.x / 2, headTopLeft.y - kHeadSize.y / 2};
    const std::string headPath = "art/workers/head_" + std::to_string(headVariant % 3 + 1) + ".svg";
    rig.head = eng::Ref<eng::SpriteRenderer>(
        &look::sprite(torso, "Head", headPath, kHeadSize * kScale,
                      units(headMiddle.x, headMiddle.y), {0.5f, 0.5f}, kOrder + 2));
    const eng::Vec2 crown{headTopLeft.x + 0.20f, headTopLeft.y - 0.10f};
    const eng::Vec2 hatTopLeft{crown.x - 0.25f, crown.y + 0.22f};
    rig.hat = eng::Ref<eng::SpriteRenderer>(
        &look::sprite(torso, "Hat", "", kHatSize * kScale,
                      units(hatTopLeft.x + kHatSize.x / 2, hatTopLeft.y - kHatSize.y / 2),
                      {0.5f, 0.5f}, kOrder + 3));
    arm("FrontShoulder", frontShoulder, 4, rig.frontShoulder, rig.frontArm);
    // The back arm is the same picture in shade.
    if (eng::SpriteRenderer* back = rig.backArm.get()) back->color = {0.72f, 0.72f, 0.78f, 1};

    if (auto* animator = worker.getComponent<eng::Animator>()) {
        for (const char* age : {"A", "B"})
            for (int band = 1; band <= 5; ++band)
                animator->addState("Button_" + std::string(age) + std::to_string(band),
                                   {1.0f, true});
        // One loop per product: the loop follows the floor's speed, taps included (the tap
        // multiplier changes it without an event, hence every frame), as the press last ran.
        auto speed = std::make_shared<FloorPressSpeed>();
        speed->floor = std::make_shared<FloorSelf>(worker.getComponentInParent<Floor>(true));
        auto& setter = worker.addComponent<AnimatorSpeedSetter>();
        setter.speed = speed;
        setter.updateContinually = true;
    }
    return rig;
}

void WorkerRig::Awake() {
    if (!animator)
        animator = eng::Ref<eng::Animator>(gameObject().getComponentInParent<eng::Animator>(true));
    if (!floor) floor = eng::Ref<Floor>(gameObject().getComponentInParent<Floor>(true));
    dress("art/workers/A1/");
}

void WorkerRig::dress(const std::string& folder) {
    if (folder.empty() || folder == dressedFor_) return;
    dressedFor_ = folder;
    auto& library = eng::SpriteLibrary::shared();
    if (body) body->sprite = library.get(folder + "body.svg");
    if (hat) hat->sprite = library.get(folder + "hat.svg");
    eng::SpritePtr arm = library.get(folder + "arm.svg");
    if (frontArm) frontArm->sprite = arm;
    if (backArm) backArm->sprite = arm;
}

void WorkerRig::Update() {
    eng::Animator* player = animator.get();
    if (!player) return;
    if (const std::string& state = player->currentState(); state != stateSeen_) {
        stateSeen_ = state;
        dress(PartsFolder(state));
    }
    const float t = player->normalizedTime();
    const float phase = t - std::floor(t);
    if (eng::GameObject* s = frontShoulder.get())
        s->transform().setLocalEulerAngles({0, 0, FrontArmAngle(phase)});
    if (eng::GameObject* s = backShoulder.get())
        s->transform().setLocalEulerAngles({0, 0, -8 + 6 * std::sin(phase * 6.2831853f)});
    // A small dip of the body as the arm strikes.
    if (eng::GameObject* body = torso.get()) {
        const float dip = phase > 0.55f && phase < 0.8f ? -0.015f * kScale : 0.0f;
        body->transform().setLocalPosition({0, dip, 0});
    }
}

}  // namespace smokestack
