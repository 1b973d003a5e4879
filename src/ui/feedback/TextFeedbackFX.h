#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Prefab.h"

namespace eng {
class Label;
class TextWave;
}  // namespace eng

namespace smokestack {

// A floating text: a copy of a template that shows one of a few texts, rises by upMove over
// `duration` (linear) while it fades out (quadratic ease-in), and is destroyed (or, reusable,
// put away) `duration` + 1 seconds after it appeared (game time). The "+price" of a stored
// product, the money of a box.
class TextFeedbackFX : public eng::Component {
public:
    // The texts to pick from and the colours of the vertical gradient.
    struct LevelSetting {
        std::vector<std::string> texts;
        eng::Color colorBottom;
        eng::Color colorTop;

        LevelSetting() = default;
        LevelSetting(eng::Color bottom, eng::Color top, std::vector<std::string> candidates)
            : texts(std::move(candidates)), colorBottom(bottom), colorTop(top) {}
    };

    float duration = 1;
    float upMove = 0.1f;  // world units
    bool setColor = true;
    eng::Ref<eng::Label> text;     // found on its own object when created
    eng::Ref<eng::TextWave> wave;  // optional; found on its own object when created
    std::string pickedText;        // the text shown

    // Put away (made inactive) instead of destroyed at its end, for whoever keeps it to show it
    // again with Init (FloatingTexts keeps such copies per template and parent).
    bool reusable = false;

    // A copy of `prefab` at a world position and rotation (under `parent` when given), started
    // with `setting`. Null when the template has no floating text (the copy is then removed).
    static TextFeedbackFX* Create(const eng::Prefab& prefab, const LevelSetting& setting,
                                  eng::Vec3 position, eng::Vec3 rotation,
                                  eng::GameObject* parent = nullptr, bool reusable = false);

    // Shows one of the setting's texts at random (none: an empty text), coloured with its
    // gradient when setColor, and starts the rise, the fade and the wave.
    void Init(const LevelSetting& setting);

    void Awake() override;
    void OnDestroy() override;

protected:
    // The label's colour when created: the fade starts from its alpha.
    float baseAlpha_ = 1;
};

}  // namespace smokestack
