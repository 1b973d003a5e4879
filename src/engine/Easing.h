#pragma once

#include <optional>
#include <string_view>

namespace eng {

// Easing codes used by tweens and by the eased mapping functions of game data. The numbers are
// stored in content files, so they never change.
enum class Ease : int {
    Unset = 0,  // the tween default: behaves as OutQuad
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
    Flash,
    InFlash,
    OutFlash,
    InOutFlash,
};

constexpr int kEaseCount = 36;

// The eased progress for progress t. t is clamped to [0, 1]; every curve gives exactly 0 at 0
// and exactly 1 at 1 (back and elastic curves overshoot in between). Unknown codes are linear.
//
// The flash curves are our own blinks:
//   Flash       sin^2(2.5 pi t): dark at 0, 0.4 and 0.8, lit at 0.2, 0.6 and for good at 1;
//   InFlash     InQuad(t) * Flash(t);
//   OutFlash    OutQuad(t) * Flash(t);
//   InOutFlash  InOutQuad(t) * Flash(t).
float ease(int code, float t);
inline float ease(Ease code, float t) {
    return ease(static_cast<int>(code), t);
}

// The code of an easing name ("OutBack"), exact and case-sensitive; nullopt when unknown.
std::optional<int> easeFromName(std::string_view name);
// The name of a code; "Linear" for unknown codes (they ease linearly).
std::string_view easeName(int code);

}  // namespace eng
