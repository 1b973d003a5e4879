#include "progression/AgeTransition.h"

#include <functional>
#include <string_view>
#include <utility>

#include "core/SoundCues.h"
#include "engine/Easing.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/PrefsStore.h"
#include "engine/Tweens.h"
#include "input/CameraShaker.h"
#include "persistence/Keys.h"
#include "progression/AgesManager.h"
#include "tutorial/FadeMaskImage.h"
#include "world/LotSelector.h"
#include "world/LotsContainer.h"

namespace smokestack {

namespace {

// The tween of the phase in progress (fade-out, then fade-in): the transition runs while it
// does. Only one transition plays at a time.
eng::TweenRef phase;
// Set while the work at full black runs (the fade-out has ended, the fade-in not yet begun).
bool resetting = false;
// The shaker's amplitude before the transition: floor bursts keep their own strength after it.
float amplitudeBefore = 1;
// The mask's alpha when the scene has no fade mask, so that the timing stays the same.
float detachedAlpha = 0;
float detachedAmplitude = 0;

float maskAlpha() {
    FadeMaskImage* mask = FadeMaskImage::instance();
    return mask ? mask->Alpha() : detachedAlpha;
}

void setMaskAlpha(float alpha) {
    detachedAlpha = alpha;
    if (FadeMaskImage* mask = FadeMaskImage::instance()) mask->SetAlpha(alpha);
}

float shakerAmplitude() {
    CameraShaker* shaker = CameraShaker::instance();
    return shaker ? shaker->amplitude : detachedAmplitude;
}

void setShakerAmplitude(float amplitude) {
    detachedAmplitude = amplitude;
    if (CameraShaker* shaker = CameraShaker::instance()) shaker->amplitude = amplitude;
}

void rememberAmplitude() {
    if (CameraShaker* shaker = CameraShaker::instance()) amplitudeBefore = shaker->amplitude;
}

void startShaking() {
    if (CameraShaker* shaker = CameraShaker::instance()) shaker->StartShaking();
}

void stopShaking() {
    if (CameraShaker* shaker = CameraShaker::instance()) {
        shaker->StopShaking();
        shaker->amplitude = amplitudeBefore;
    }
}

void setGoingToNextAge(bool going) {
    if (AgesManager* ages = AgesManager::instance()) ages->goingToNextAge = going;
}

// The shake grows and the screen darkens; `atBlack` runs when the screen is black.
void fadeOut(std::function<void()> atBlack) {
    eng::tweens()
        .to(&shakerAmplitude, &setShakerAmplitude, AgeTransition::SHAKE_END_AMPLITUDE,
            AgeTransition::SHAKE_RAMP_SECONDS)
        .ease(eng::Ease::Linear);
    phase = eng::tweens()
                .to(&maskAlpha, &setMaskAlpha, 1.0f, AgeTransition::FADE_OUT_SECONDS)
                .ease(eng::Ease::Linear)
                .onComplete(std::move(atBlack));
}

// The records of the lots' factories that outlive the factories themselves.
void deleteFactoryRecords() {
    eng::PrefsStore& prefs = eng::prefs();
    for (std::string_view key : {keys::kAgeWorkers, keys::kFactoriesRVData})
        if (prefs.hasKey(key)) prefs.deleteKey(key);
}

// The part both resets share, from the rebuilt lot row to the start of the fade-in.
void rebuildAndFadeIn() {
    deleteFactoryRecords();
    if (LotsContainer* lots = LotsContainer::instance()) lots->Reset();
    stopShaking();
    phase = eng::tweens()
                .to(&maskAlpha, &setMaskAlpha, 0.0f, AgeTransition::FADE_IN_SECONDS)
                .delay(AgeTransition::FADE_IN_DELAY)
                .ease(eng::Ease::Linear)
                .onComplete([] { setGoingToNextAge(false); });
    if (LotSelector* selector = LotSelector::instance()) selector->GoToIndex(0, false);
}

struct ResettingScope {
    ResettingScope() { resetting = true; }
    ~ResettingScope() { resetting = false; }
    ResettingScope(const ResettingScope&) = delete;
    ResettingScope& operator=(const ResettingScope&) = delete;
};

}  // namespace

bool AgeTransition::Running() {
    return resetting || phase.isActive();
}

void AgeTransition::PlayNextAge() {
    if (Running()) {
        eng::log::info("An age change is already under way");
        return;
    }
    playSound(sound_cues::AGE_CHANGE);
    rememberAmplitude();
    setShakerAmplitude(SHAKE_START_AMPLITUDE);
    eng::tweens().completeAllThenKillAll();
    startShaking();
    fadeOut([] { ResetToNextAge(); });
}

void AgeTransition::PlayRestart(std::vector<std::shared_ptr<IResettable>> valuesToReset) {
    if (Running()) {
        eng::log::info("An age change is already under way");
        return;
    }
    playSound(sound_cues::AGE_CHANGE);
    eng::tweens().completeAllThenKillAll();
    rememberAmplitude();
    setShakerAmplitude(SHAKE_START_AMPLITUDE);
    startShaking();
    fadeOut([values = std::move(valuesToReset)] { ResetCurrentAge(values); });
}

void AgeTransition::ResetToNextAge() {
    ResettingScope scope;
    setGoingToNextAge(true);
    eng::tweens().completeAllThenKillAll();
    if (AgesManager* ages = AgesManager::instance()) ages->GoToNextAge();
    rebuildAndFadeIn();
}

void AgeTransition::ResetCurrentAge(
    const std::vector<std::shared_ptr<IResettable>>& valuesToReset) {
    ResettingScope scope;
    eng::tweens().completeAllThenKillAll();
    for (const auto& value : valuesToReset)
        if (value) value->Reset();
    setGoingToNextAge(true);
    rebuildAndFadeIn();
}

}  // namespace smokestack
