/*
 * Fills the crate popup and builds the effects its two buttons apply. Show copies the crate's
 * data, because the tapped crate is already being destroyed, and UpdateContent then sets the texts
 * and makes a fresh composite effect for each button. Both composites share one claimed flag, so
 * using either button marks the crate as paid for both.
 */
#include "rewards/CratePopup.h"

#include <algorithm>

#include "economy/EarnerEffects.h"
#include "economy/NumberFormatter.h"
#include "economy/views/CashFly.h"
#include "economy/views/ResourceAccessors.h"
#include "economy/views/SceneObjectAccessors.h"
#include "effects/Composite.h"
#include "effects/EmbeddedEffect.h"
#include "effects/buttons/EffectApplyButtonView.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "rewards/HidePopup.h"
#include "rewards/RewardHooks.h"
#include "ui/Popup.h"
#include "values/Adapters.h"
#include "values/IncrementalStatCore.h"

namespace smokestack {

namespace {

constexpr const char* VIDEO_ICON = "<sprite=2>";

// A crate's reward is paid once, however often its buttons are pressed while the popup closes:
// ready until applied, used after.
class ClaimOnce : public EmbeddedEffect {
public:
    explicit ClaimOnce(std::shared_ptr<bool> claimed) : claimed_(std::move(claimed)) {}
    void Apply() override { *claimed_ = true; }
    bool IsReady() override { return !*claimed_; }
    bool IsUsed() override { return *claimed_; }

private:
    std::shared_ptr<bool> claimed_;
};

std::string iconCode(ResourcesManager::Type type) {
    const ResourcesManager* manager = ResourcesManager::instance();
    if (!manager) return {};
    auto it = manager->iconCodes.find(type);
    return it == manager->iconCodes.end() ? std::string() : it->second;
}

// A null effect switches the whole button object off. The null test has to come before the move,
// which empties the pointer.
void showEffect(EffectApplyButtonView* view, std::shared_ptr<IEffect> effect) {
    if (!view) return;
    view->gameObject().setActive(effect != nullptr);
    view->effect = std::move(effect);
}

}  // namespace

bool CratePopup::isOpen() const {
    const Popup* p = popup.get();
    return p && p->isOpen();
}

void CratePopup::OnAwake() {
    if (!popup) popup = eng::Ref<Popup>(gameObject().getComponent<Popup>());
}

void CratePopup::Show(const CrateData& crate) {
    data = crate;
    UpdateContent();
    if (Popup* p = popup.get()) p->Show();
}

std::shared_ptr<IEffect> CratePopup::reward(double factor, EffectApplyButtonView* from) {
    // Worked out when the effect is built, not when it is applied: an amount of 40 gives 40 for
    // collecting and 80 for doubling, which replaces the plain reward and is not added to it.
    const double paid = data.amount * factor;
    auto earn =
        std::make_shared<EarnResource>(data.resource, std::make_shared<AbsoluteValue>(paid));
    auto bits = std::make_shared<CashFly>();
    auto bit = std::make_shared<ResourceBitTemplate>();
    bit->resource = data.resourceType;
    bits->bitTemplate = bit;
    // One bit for each unit paid up to MAX_BITS: 4 paid flies 4 bits, 80 paid flies 10.
    bits->count = std::make_shared<AbsoluteValue>(std::min(MAX_BITS, WholeNumber(paid)));
    bits->origin = std::make_shared<FixedSceneObject>(from ? &from->gameObject() : nullptr);
    auto counter = std::make_shared<ResourceDisplay>();
    counter->resource = data.resourceType;
    bits->target = counter;
    bits->distance = BITS_SPREAD;
    return std::make_shared<Composite>(EffectList{std::make_shared<ClaimOnce>(claimed_), earn, bits,
                                                  std::make_shared<HidePopup>(popup.get())});
}

void CratePopup::UpdateContent() {
    if (eng::Label* label = collectLbl.get())
        label->setText(data.hasRV ? std::string(VIDEO_ICON) + " collect" : "collect");
    if (eng::Label* label = amountTxt.get())
        label->setText(iconCode(data.resourceType) +
                       NumberFormatter::Format(data.amount, NumberFormat::Amount));
    // A crate without an icon clears the sprite, or the previous crate's picture would remain.
    if (eng::Image* image = iconImg.get())
        image->sprite = data.icon.empty() ? nullptr : eng::SpriteLibrary::shared().get(data.icon);

    // Made before the calls to reward, which copy the pointer. A new flag is needed for each
    // crate: setting the old one back to false would make the previous crate's effects ready
    // again.
    claimed_ = std::make_shared<bool>(false);
    EffectApplyButtonView* collect = button.get();
    std::shared_ptr<IEffect> collecting = reward(1, collect);
    if (data.hasRV) collecting = RewardHooks::WatchVideo(data.rvType, collecting);
    showEffect(collect, collecting);
    EffectApplyButtonView* doubling = doubleButton.get();
    showEffect(doubling, RewardHooks::WatchVideo(data.rvType, reward(DOUBLED, doubling)));
}

}  // namespace smokestack
