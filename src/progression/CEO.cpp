#include "progression/CEO.h"

#include "core/IdleManager.h"
#include "effects/IEffect.h"
#include "effects/Multiply.h"
#include "engine/Log.h"
#include "engine/render/SpriteLibrary.h"
#include "persistence/CSVValue.h"
#include "values/IncrementalStatEmbedded.h"
#include "values/TemporaryValue.h"

namespace smokestack {

namespace {

// A copy of a timer template under key + "_" + id (a fresh timer under `fallbackKey` when
// there is no template).
std::shared_ptr<TemporaryValue> ownTimer(const std::shared_ptr<TemporaryValue>& authored,
                                         const char* fallbackKey, const std::string& id) {
    auto copy =
        authored ? std::make_shared<TemporaryValue>(*authored) : std::make_shared<TemporaryValue>();
    if (!authored) copy->preferencesKey = fallbackKey;
    copy->preferencesKey += "_" + id;
    return copy;
}

}  // namespace

CEO::CEO() = default;

CEO::~CEO() {
    Retire();
}

eng::SpritePtr CEO::icon() const {
    if (!icon_ && !iconPath.empty()) icon_ = eng::SpriteLibrary::shared().get(iconPath);
    return icon_;
}

eng::SpritePtr CEO::body() const {
    if (!body_ && !bodyPath.empty()) body_ = eng::SpriteLibrary::shared().get(bodyPath);
    return body_;
}

double CEO::tableCell(std::shared_ptr<CSVValue>& cache, const char* column) {
    if (!cache) cache = std::make_shared<CSVValue>(data, column, index);
    return cache->Value();
}

double CEO::timerDuration() {
    return tableCell(timerDuration_, DURATION);
}

double CEO::cooldownDuration() {
    return tableCell(cooldownDuration_, COOLDOWN);
}

double CEO::runnableDuration(double seconds, const char* column, bool& reported) const {
    if (seconds > 0) return seconds;
    if (!reported) {
        reported = true;
        eng::log::errorf(
            "CEO {0}: the data table's \"{1}\" of row {2} is not a positive number; "
            "that phase does not run",
            id, column, index);
    }
    return 0;
}

bool CEO::isActivated() const {
    return timer && timer->Value() > 0;
}

bool CEO::isUnlocked() const {
    return upgradeStat && upgradeStat->Level() > 0;
}

void CEO::SetupID() {
    if (upgradeStat) upgradeStat->preferencesKey = id;
    if (!effectPassive) return;
    for (Multiply* multiply : effectPassive->GetSubEffects<Multiply>())
        multiply->key = id;
}

void CEO::Init(int position) {
    if (initialised_) return;  // the timers are this CEO's own already
    initialised_ = true;
    index = position;
    timerDuration_.reset();
    cooldownDuration_.reset();
    timer = ownTimer(timer, "CEOTimer", id);
    cooldown = ownTimer(cooldown, "CEOCooldown", id);

    life_ = std::make_shared<eng::LifeToken>();
    if (IdleManager* idle = IdleManager::instance()) {
        idle->AddUpdateable(UpdateableRef(timer.get(), life_));
        idle->AddUpdateable(UpdateableRef(cooldown.get(), life_));
    }
    auto life = life_;
    timer->OnValueChanged().add([this, life] {
        if (life->alive) OnTimerComplete();
    });
    if (upgradeStat)
        upgradeStat->OnValueChanged().add([this, life] {
            if (life->alive) OnLevelChanged();
        });
    if (isUnlocked() && effectPassive) effectPassive->Apply();
}

void CEO::Retire() {
    if (life_) life_->alive = false;
    life_.reset();
}

// The timer is set before the boost goes on, and the cooldown before it comes off: a boost's
// multiplier list is written to disk at once (with every change before it), so a kill between
// the two steps can never leave a boost without the timer that ends it.
void CEO::ActivateActive() {
    const double seconds = runnableDuration(timerDuration(), DURATION, timerReported_);
    if (!(seconds > 0) || !timer) return;
    timer->SetValue(1, seconds, false);
    if (effectActive) effectActive->Apply();
}

void CEO::UnactivateActive() {
    const double seconds = runnableDuration(cooldownDuration(), COOLDOWN, cooldownReported_);
    if (seconds > 0 && cooldown) cooldown->SetValue(1, seconds, false);
    if (effectActive) effectActive->Unapply();
}

void CEO::OnTimerComplete() {
    if (timer && timer->Value() == 0) UnactivateActive();
}

void CEO::OnLevelChanged() {
    if (isUnlocked() && effectPassive) effectPassive->Apply();
}

}  // namespace smokestack
