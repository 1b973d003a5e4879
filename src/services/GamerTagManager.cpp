/*
 * Builds a random nickname tag and keeps it turned with the camera. Start finds the label and
 * registers the flag pictures if needed, then Generate draws the parts and Build writes them into
 * the strings and the label. Update then handles only the turning and the fading.
 */
#include "services/GamerTagManager.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/RichTextSprites.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace smokestack {

const std::array<std::string, GamerTagManager::WORD_COUNT> GamerTagManager::DEFAULT_WORDS = {
    "Ace",    "Bolt",     "Buddy",  "Chief",  "Champ",  "Dash",   "Duke",   "Echo",
    "Fizz",   "Flash",    "Fuzzy",  "Gizmo",  "Hawk",   "Jazz",   "Jinx",   "Kiddo",
    "Lucky",  "Maverick", "Moose",  "Nacho",  "Ninja",  "Noodle", "Ozzy",   "Pickle",
    "Pixel",  "Pogo",     "Quirk",  "Rascal", "Rex",    "Rocket", "Rusty",  "Scout",
    "Shadow", "Skippy",   "Sparky", "Spud",   "Tank",   "Taco",   "Tiger",  "Turbo",
    "Vex",    "Waffle",   "Whiz",   "Yeti",   "Zappy",  "Ziggy",  "Boss",   "Cookie",
    "Gadget", "Biscuit",  "Blaze",  "Chip",   "Doodle", "Nugget", "Sprout", "Wombat",
    "Ace",    "Turbo",    "Ninja",  "Rocket", "Pixel",  "Lucky",  "Tiger",  "Boss",
};

float GamerTagManager::AlphaAt(float distance) {
    // Past 3 units the line starts at 4 and drops by 1 per unit. Once Update clamps it, the text
    // stays full up to 6 units, is at half at 6.5 and gone at 7.
    return distance < 3 ? 1.0f : 4 - (distance - 3);
}

void GamerTagManager::RegisterFlagSprites() {
    for (int i = 0; i < FLAG_COUNT; ++i)
        eng::RichTextSprites::setNamed(
            FLAG_SHEET,
            eng::SpriteLibrary::shared().get("art/ui/flags/flag_" + std::to_string(i) + ".svg"), i);
}

eng::PrefabPtr GamerTagManager::Template() {
    return eng::makePrefab("GamerTag", [](eng::GameObject& root) {
        auto& rt = eng::RectTransform::ensure(root);
        rt.setSizeDelta({240, 50});
        root.transform().setLocalScale(0.01f);
        auto& canvas = root.addComponent<eng::Canvas>();
        canvas.renderMode = eng::RenderMode::World;
        auto& label = root.addComponent<eng::Label>();
        label.rich = true;
        label.fontSize = 36;
        label.bold = true;
        label.outline = 3;
        label.autoSize = true;
        label.fontSizeMin = 18;
        root.addComponent<GamerTagManager>().text = eng::Ref<eng::Label>(label);
    });
}

void GamerTagManager::Generate() {
    eng::Random& random = eng::random();
    // A first draw above 60 takes flag 0 outright, and the second draw can pick it too, so it is
    // the most frequent flag.
    const int flag = random.range(0, 100) > 60 ? 0 : random.range(0, FLAG_COUNT);
    const std::string& word = words[static_cast<std::size_t>(random.range(0, WORD_COUNT))];
    // The number starts at 1 because Build treats 0 as no number.
    const int number = random.range(1, 100) > 70 ? random.range(1, 100) : 0;
    Build(flag, word, number);
}

void GamerTagManager::Build(int flag, const std::string& word, int number) {
    flagIndex = flag;
    plainGamerTag = word;
    // Word "Rex" with number 7 gives "Rex7"; with 0 it stays "Rex".
    if (number > 0) plainGamerTag += std::to_string(number);
    gamerTag = "<sprite=" + std::to_string(flagIndex) + ">" + plainGamerTag;
    // The default sheet's pictures are the game's icons: the flag is named by its own sheet.
    if (eng::Label* l = text.get())
        l->setText("<sprite=\"" + std::string(FLAG_SHEET) +
                   "\" index=" + std::to_string(flagIndex) + ">" + plainGamerTag);
}

void GamerTagManager::Start() {
    if (!text) text = eng::Ref<eng::Label>(gameObject().getComponent<eng::Label>());
    // Flag 0 stands for the whole set, so later tags skip the registration. It comes before
    // Generate, whose text refers to the sheet.
    if (eng::RichTextSprites::find(FLAG_SHEET, 0) == nullptr) RegisterFlagSprites();
    Generate();
}

void GamerTagManager::Update() {
    eng::Camera* camera = cam ? cam.get() : eng::Camera::main();
    if (!camera) return;
    eng::Transform& own = transform();
    const eng::Transform& view = camera->transform();
    // Looking along the camera's own direction, not at its position, keeps the tag parallel to the
    // view and its text unmirrored.
    own.lookAt(own.position() + view.forward(), view.up());
    const float distance = (view.position() - own.position()).length();
    if (eng::Label* l = text.get()) l->setAlpha(std::clamp(AlphaAt(distance), 0.0f, 1.0f));
}

}  // namespace smokestack
