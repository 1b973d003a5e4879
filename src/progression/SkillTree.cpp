/*
 * Builds the ladder of rungs on screen and turns each option into one purchase. BuildEntries makes
 * a view and a Cost per data entry; each option then joins a level effect, that cost and its
 * rewards into a Composite for its button view. The stored current level drives the ladder:
 * applying a level effect raises it by one, which marks both options of that rung as used and
 * makes the next rung ready.
 */
#include "progression/SkillTree.h"

#include <vector>

#include "economy/Consumable.h"
#include "economy/NumberFormatter.h"
#include "effects/Composite.h"
#include "effects/Cost.h"
#include "effects/IEffect.h"
#include "effects/buttons/EffectApplyButtonView.h"
#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "ui/Popup.h"

namespace smokestack {

namespace {

// Without a popup the tree counts as level 0, so rung 0 is ready and no rung is used.
int currentTreeLevel() {
    SkillTreePopup* tree = SkillTreePopup::instance();
    return tree ? tree->CurrentLevel() : 0;
}

}  // namespace

// At current level 2, rungs 0 to 2 are ready and rungs 0 and 1 are used, which leaves rung 2 as
// the one to buy.
bool SkillTreeLevelEffect::IsReady() {
    return currentTreeLevel() >= level;
}

bool SkillTreeLevelEffect::IsUsed() {
    return level < currentTreeLevel();
}

void SkillTreeLevelEffect::Apply() {
    if (SkillTreePopup* tree = SkillTreePopup::instance()) tree->IncrementLevel();
}

void SkillTreeOption::Init(const SkillTreeOptionData& data, std::shared_ptr<IEffect> cost,
                           int level) {
    if (eng::Label* label = rewardLbl.get())
        label->setText(data.rewards.empty() || !data.rewards.front()
                           ? std::string()
                           : data.rewards.front()->RewardText());
    EffectList parts{std::make_shared<SkillTreeLevelEffect>(level), std::move(cost)};
    firstReward_.reset();
    level_ = level;
    for (const auto& reward : data.rewards)
        if (reward) {
            parts.push_back(reward->RewardEffect());
            // Keeps the very effect object that goes into the Composite, so Update asks the one
            // that was applied.
            if (!firstReward_) firstReward_ = parts.back();
        }
    if (auto* view = gameObject().getComponent<EffectApplyButtonView>())
        view->effect = std::make_shared<Composite>(std::move(parts));
}

void SkillTreeOption::Update() {
    eng::GameObject* mark = chosenMark.get();
    if (!mark) return;
    // The level is tested first, so a reward already in use through another rung cannot mark this
    // option before its own rung is passed.
    const bool chosen = firstReward_ && level_ < currentTreeLevel() && firstReward_->IsUsed();
    if (mark->activeSelf() != chosen) mark->setActive(chosen);
}

void SkillTreeEntry::Init(const SkillTreeEntryData& data, std::shared_ptr<IEffect> cost,
                          int level) {
    if (eng::Label* label = priceLbl.get()) {
        // A null cost, or one that is not a Cost, shows a price of 0.
        auto* priced = dynamic_cast<Cost*>(cost.get());
        const double price = priced ? priced->Price() : 0;
        label->setText("<sprite=\"diamond\" index=0> " +
                       NumberFormatter::Format(price, NumberFormat::Amount));
    }
    if (SkillTreeOption* first = option1.get(); first && !data.options.empty())
        first->Init(data.options[0], cost, level);
    const bool two = data.options.size() >= 2;
    if (SkillTreeOption* second = option2.get()) {
        second->gameObject().setActive(two);
        if (two) second->Init(data.options[1], cost, level);
    }
    if (eng::GameObject* s = separator.get()) s->setActive(two);
}

void SkillTreePopup::BuildEntries() {
    eng::GameObject* container = entriesContainer.get();
    if (container && entryTemplate && data) {
        // Iterates over a copy, because destroying a child can change the container's own list.
        const std::vector<eng::GameObject*> old = container->children();
        for (eng::GameObject* c : old)
            eng::scene().destroyImmediate(*c);
        for (std::size_t i = 0; i < data->entries.size(); ++i) {
            const SkillTreeEntryData& entry = data->entries[i];
            eng::GameObject& o = eng::scene().instantiate(*entryTemplate, container);
            // Both options of the rung share this one Cost.
            auto cost = std::make_shared<Cost>(currency, entry.price);
            if (auto* rung = o.getComponent<SkillTreeEntry>())
                rung->Init(entry, cost, static_cast<int>(i));
        }
    }
}

SkillTreeEntry* SkillTreePopup::Entry(int level) {
    eng::GameObject* container = entriesContainer.get();
    if (!container || level < 0) return nullptr;
    // A child's index is its level, which holds because BuildEntries clears the container and adds
    // the rungs in data order.
    if (container->children().empty()) BuildEntries();
    const auto& rungs = container->children();
    if (level >= static_cast<int>(rungs.size())) return nullptr;
    return rungs[static_cast<std::size_t>(level)]->getComponent<SkillTreeEntry>();
}

void SkillTreePopup::Show() {
    BuildEntries();
    if (Popup* p = popup.get()) p->Show();
}

void SkillTreeButton::Awake() {
    if (auto* b = gameObject().getComponent<eng::Button>()) {
        auto life = lifeToken();
        b->onClick.add([life, this] {
            if (life->alive) OpenPopup();
        });
    }
}

void SkillTreeButton::OpenPopup() {
    if (SkillTreePopup* tree = SkillTreePopup::instance()) tree->Show();
}

}  // namespace smokestack
