/*
 * Supplies what all missions share: it turns event reports into progress, pays the reward and
 * loads the icon on demand. Derived missions call CountReports from Init; each report then reaches
 * AddProgress, which counts it only while current is set. Saving goes through the manager, if one
 * exists.
 */
#include "progression/MissionData.h"

#include "economy/NumberFormatter.h"
#include "economy/Resource.h"
#include "engine/Format.h"
#include "engine/render/SpriteLibrary.h"
#include "progression/MissionsManager.h"

namespace smokestack {

MissionData::~MissionData() {
    if (unsubscribe_) unsubscribe_();
}

void MissionData::CountReports(std::shared_ptr<const void> owner, eng::Event<double>& event) {
    // The handler stays for the object's life, so a repeated Init must not add a second one, or
    // each report would count twice.
    if (subscribed_) return;
    subscribed_ = true;
    const eng::EventId id = event.add(guarded([this](double amount) { AddProgress(amount); }));
    // The captured owner keeps the event reference valid until the destructor calls this.
    unsubscribe_ = [owner = std::move(owner), &event, id] { event.remove(id); };
}

void MissionData::CountReports(eng::Event<>& event) {
    if (subscribed_) return;
    subscribed_ = true;
    const eng::EventId id = event.add(guarded([this] { AddProgress(1); }));
    unsubscribe_ = [&event, id] { event.remove(id); };
}

void MissionData::InitValues(const MissionData& saved) {
    currentValue = saved.currentValue;
    target = saved.target;
    rewardAmount = saved.rewardAmount;
}

std::string MissionData::GetFullDescription() const {
    return eng::format(Description, NumberFormatter::Format(target, targetFormat));
}

void MissionData::Claim() {
    if (rewardResource) rewardResource->Increment(rewardAmount, false);
}

void MissionData::SaveMissions() {
    if (MissionsManager* manager = MissionsManager::instance()) manager->SaveMissions();
}

eng::SpritePtr MissionData::Icon() const {
    if (!iconRead_) {
        // Set before the lookup, so that a null result is remembered too.
        iconRead_ = true;
        if (!iconPath.empty()) icon_ = eng::SpriteLibrary::shared().get(iconPath);
    }
    return icon_;
}

void MissionData::AddProgress(double amount) {
    if (!current) return;
    currentValue += amount;
    SaveMissions();
}

}  // namespace smokestack
