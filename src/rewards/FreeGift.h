#pragma once

#include <functional>

#include "core/MonoSingleton.h"
#include "engine/Object.h"
#include "engine/Tween.h"

namespace eng {
class Image;
class Label;
class RectTransform;
}  // namespace eng

namespace smokestack {

// A one-time gift of diamonds, offered the first time the game would ask for a store review: a
// shaking gift box over a dimmed screen; collecting it opens the box, flies a gem up and its
// bits into the diamond counter, closes the overlay and lets the review request go ahead. The
// preferences entry "FreeGift" marks it collected for good. The diamonds are paid in the same
// frame as the entry is stored, so quitting during the animation loses neither; the counter
// catches up as the bits land.
class FreeGift : public MonoSingleton<FreeGift> {
public:
    static constexpr int DEFAULT_REWARD = 20;
    static constexpr int MAX_BITS = 10;
    static constexpr float BITS_SPREAD = 150;

    eng::Ref<eng::GameObject> container;  // the overlay
    eng::Ref<eng::GameObject> button;     // collect
    eng::Ref<eng::Image> bg;              // dims the game, catches touches while shown
    eng::Ref<eng::RectTransform> glow;    // behind the gem
    eng::Ref<eng::RectTransform> gem;     // flies out of the box
    eng::Ref<eng::Image> boxTop;          // the lid
    eng::Ref<eng::Image> box;
    eng::TweenRef tweener;  // the box's shaking
    int reward = DEFAULT_REWARD;
    eng::Ref<eng::Label> gemRewardTxt;
    // The review request, made again once the overlay has closed (unset: nothing follows).
    std::function<void()> reviewRequest;

    // The gift was collected (the entry "FreeGift" exists).
    static bool Collected();
    // The overlay is up (from Show until it has closed after a collection).
    bool isShowing() const { return showing_; }
    // The collect button is there to press.
    bool canCollect() const;

    void Show();
    void Collect();

    void OnAwake() override;
    void OnDestroy() override;

private:
    void payReward();
    void close();
    void stopTweens();
    void takeRestingPlaces();

    bool showing_ = false;
    bool collecting_ = false;
    bool restingTaken_ = false;
    float lidStartY_ = 0;
    float glowStartY_ = 0;
    float gemStartY_ = 0;
};

}  // namespace smokestack
