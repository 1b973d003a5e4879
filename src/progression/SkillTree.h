#pragma once

#include <memory>

#include "core/MonoSingleton.h"
#include "effects/EmbeddedEffect.h"
#include "engine/Object.h"
#include "engine/Prefab.h"
#include "persistence/PersistentType.h"
#include "progression/SkillTreeData.h"

namespace eng {
class Label;
}

namespace smokestack {

class Consumable;
class Popup;

// The gate and the step of one rung: ready from its level on, used once passed; applying it
// moves the tree to the next rung.
class SkillTreeLevelEffect : public EmbeddedEffect {
public:
    int level = 0;

    explicit SkillTreeLevelEffect(int level = 0) : level(level) {}
    bool IsReady() override;
    bool IsUsed() override;
    void Apply() override;
};

// One option of a rung on screen: its reward's text, and its effect button.
class SkillTreeOption : public eng::Component {
public:
    eng::Ref<eng::Label> rewardLbl;
    // Shown once this option (not the rung's other one) was bought, when its reward tells:
    // a boost whose key is on its value.
    eng::Ref<eng::GameObject> chosenMark;

    void Init(const SkillTreeOptionData& data, std::shared_ptr<IEffect> cost, int level);
    void Update() override;

private:
    std::shared_ptr<IEffect> firstReward_;
    int level_ = 0;
};

// One rung on screen: its price and its one or two options.
class SkillTreeEntry : public eng::Component {
public:
    eng::Ref<SkillTreeOption> option1;
    eng::Ref<SkillTreeOption> option2;
    eng::Ref<eng::GameObject> separator;
    eng::Ref<eng::Label> priceLbl;

    void Init(const SkillTreeEntryData& data, std::shared_ptr<IEffect> cost, int level);
};

// The skill tree: a ladder of rungs bought one after another with diamonds.
class SkillTreePopup : public MonoSingleton<SkillTreePopup> {
public:
    static constexpr const char* LEVEL_KEY = "SkillTreeCurrentLevel";

    PersistentInt currentLevel{LEVEL_KEY, 0};
    std::shared_ptr<SkillTreeData> data;
    eng::Ref<eng::GameObject> entriesContainer;
    eng::PrefabPtr entryTemplate;  // a SkillTreeEntry
    std::shared_ptr<Consumable> currency;
    eng::Ref<Popup> popup;

    int CurrentLevel() { return currentLevel.value(); }
    void IncrementLevel() { currentLevel.SetValue(CurrentLevel() + 1); }
    // Builds the rungs again (from the data, in ladder order).
    void BuildEntries();
    // The rung of this level on screen, building the rungs first when there are none; null past
    // the top of the ladder.
    SkillTreeEntry* Entry(int level);
    // Builds the rungs again and opens the tree.
    void Show();
};

// The tree's button on the HUD.
class SkillTreeButton : public eng::Component {
public:
    void Awake() override;
    void OpenPopup();
};

}  // namespace smokestack
