/*
 * Maps each tutorial step to its names through one constant table and keeps its state as the
 * presence of a preferences key. Set reports a step before writing its key, while WriteDirectly
 * only writes.
 */
#include "tutorial/TutorialFlags.h"

#include <array>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/PrefsStore.h"

namespace smokestack {

namespace {

// Rows must stay in enum order, because Info uses the enum value as the index: NewFloor is 3 and
// must be the fourth row. A new step needs a row here and a larger array size.
constexpr std::array<TutorialStepInfo, 10> kSteps{{
    {TutorialStep::FirstFactory, "firstFactory", "Tutorial_firstFactory", "FirstFactory"},
    {TutorialStep::CollectButton, "collectButton", "Tutorial_collectButton", "CollectButton"},
    {TutorialStep::FirstUpgrade, "firstUpgrade", "Tutorial_firstUpgrade", "FirstUpgrade"},
    {TutorialStep::NewFloor, "newFloor", "Tutorial_newFloor", "NewFloor"},
    {TutorialStep::FirstCeo, "firstCeo", "Tutorial_firstCeo", "FirstCeo"},
    {TutorialStep::SecondFactory, "secondFactory", "Tutorial_secondFactory", "SecondFactory"},
    {TutorialStep::BuyWorker, "buyWorker", "Tutorial_buyWorker", "BuyWorker"},
    {TutorialStep::SpeedUpProduction, "speedUpProduction", "Tutorial_speedUpProduction",
     "SpeedUpProduction"},
    {TutorialStep::ManualProductSpawn, "manualProductSpawn", "Tutorial_manualProductSpawn",
     "ManualProductSpawn"},
    {TutorialStep::CompleteMission, "completeMission", "Tutorial_completeMission",
     "CompleteMission"},
}};

}  // namespace

const TutorialStepInfo& TutorialFlags::Info(TutorialStep step) {
    return kSteps[static_cast<std::size_t>(step)];
}

// Matches the exact, case-sensitive property name: "newFloor" is found, "NewFloor" gives nullopt.
std::optional<TutorialStep> TutorialFlags::Named(std::string_view property) {
    for (const TutorialStepInfo& info : kSteps)
        if (property == info.property) return info.step;
    return std::nullopt;
}

bool TutorialFlags::IsSet(TutorialStep step) {
    return eng::prefs().hasKey(Info(step).key);
}

void TutorialFlags::Set(TutorialStep step) {
    const TutorialStepInfo& info = Info(step);
    // The key has to be tested before the write below, or no step would count as new.
    if (!eng::prefs().hasKey(info.key)) {
        if (announce) announce("OnBoarding", info.eventName);
        eng::log::info(std::string("OnBoarding_") + info.eventName);
        if (step == TutorialStep::NewFloor && askReview) askReview();
    }
    eng::prefs().setInt(info.key, 1);
}

void TutorialFlags::WriteDirectly(TutorialStep step) {
    eng::prefs().setInt(Info(step).key, 1);
}

}  // namespace smokestack
