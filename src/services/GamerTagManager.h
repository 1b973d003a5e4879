#pragma once

#include <array>
#include <string>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Prefab.h"

namespace eng {
class Camera;
class Label;
}  // namespace eng

namespace smokestack {

// One floating gamer tag: a random nickname with a flag, hovering in the world and facing the
// camera; it fades out as the camera moves away (fully shown within 3 units, gone past 7).
class GamerTagManager : public eng::Component {
public:
    static constexpr int WORD_COUNT = 64;
    static constexpr int FLAG_COUNT = 10;
    // The sheet of rich text that holds the flags (index = flag number).
    static constexpr const char* FLAG_SHEET = "flags";
    // Short informal nicknames; some come twice, so they come up more often.
    static const std::array<std::string, WORD_COUNT> DEFAULT_WORDS;

    eng::Ref<eng::Camera> cam;  // the main camera when unset
    eng::Ref<eng::Label> text;  // shows the tag; the label on this object when unset
    std::string gamerTag;       // "<sprite=N>" + plainGamerTag
    std::string plainGamerTag;  // the nickname without its flag
    int flagIndex = 0;
    std::array<std::string, WORD_COUNT> words = DEFAULT_WORDS;

    // The text's alpha at a distance from the camera (may leave 0..1; shown clamped).
    static float AlphaAt(float distance);
    // The flag pictures of the rich-text sheet FLAG_SHEET (art/ui/flags/flag_N.svg).
    static void RegisterFlagSprites();
    // A world-space canvas with a GamerTagManager and its label, 2.4 x 0.5 world units.
    static eng::PrefabPtr Template();

    void Start() override;
    void Update() override;

    // Picks a new nickname and flag from the shared random generator.
    void Generate();
    // Makes the tag from a flag, a word and the number after it (0: none).
    void Build(int flag, const std::string& word, int number);
};

}  // namespace smokestack
