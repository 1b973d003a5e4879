#pragma once

#include "core/MonoSingleton.h"
#include "engine/Object.h"
#include "engine/Tween.h"

namespace eng {
class Image;
class Label;
}  // namespace eng

namespace smokestack {

class Factory;

// The feedback shown when a factory reaches its last floor: how many of the age's lots hold a
// complete factory, and, once all of them do, a button that takes the camera to the time
// machine.
class FactoryGemFeedback : public MonoSingleton<FactoryGemFeedback> {
public:
    static constexpr float BG_OPACITY = 0.8f;
    static constexpr float FADE_DURATION = 0.2f;
    static constexpr float POP_DURATION = 0.2f;
    static constexpr float SHOW_DURATION = 3.5f;
    static constexpr float SHRINK_DURATION = 0.1f;

    eng::Ref<eng::GameObject> container;
    eng::Ref<eng::GameObject> button;
    eng::Ref<eng::Image> bg;
    eng::Ref<eng::Label> countTxt;

    void Show();
    void TimeMachine();
    // The player closes the feedback before its time is up.
    void Dismiss();
    // Complete factories and lots of the age, as Show counts them.
    static void Count(int& completed, int& total);

    void OnAwake() override;
    void OnDestroy() override;
    static void InstallHooks();

private:
    void stop();

    eng::SequenceRef sequence_;
};

}  // namespace smokestack
