/*
 * Dresses the time-machine spot of the world and adds the popup and fade mask that belong to the
 * age change. The next-age effect is fetched once and shared: the button applies it, and the hint
 * on the board disappears when it is ready. The board's texts are not written here but refreshed
 * by view components that read the current age. The spot has to be found or made first, because
 * the sprites, the board and the button all become parts of it. Missing content is logged and the
 * building goes on.
 */
#include "app/scene/TimeMachineScene.h"

#include <memory>
#include <string>

#include "app/scene/UiBuild.h"
#include "core/TimeMachine.h"
#include "engine/content/Content.h"
#include "economy/NumberFormat.h"
#include "effects/buttons/EffectApplyButtonView.h"
#include "effects/buttons/EffectReadyActiveState.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "progression/AgeAccessors.h"
#include "rewards/ComingSoonPopup.h"
#include "tutorial/FadeMaskImage.h"
#include "ui/feedback/Rotate.h"
#include "ui/views/ComplexTextView.h"
#include "ui/views/StringTextView.h"
#include "values/ValueToString.h"
#include "world/LotSelector.h"
#include "world/LotsContainer.h"
#include "world/look/LookBuild.h"
#include "world/look/LotControlsFade.h"
#include "world/look/WorldLayout.h"

namespace smokestack::scene {

namespace {

namespace L = look::layout;

constexpr const char* kNextAgeEffect = "NextAgeEffect";
constexpr const char* kComingSoon = "ComingSoon";
// Sorting order of the popup's screen canvas. It is below the 30 used by the storage warning and
// the review dialog.
constexpr int kPopupOrder = 20;  // over the world's dialogs
constexpr eng::Vec2 kMachineSize{4.4f, 4.4f};
constexpr float kMachineBottom = 0.1f;
// The machine reaches from 0.1 up to 0.1 + 4.4 = 4.5, so a button centred at 5.3 hangs above it. A
// change of the machine's size or bottom has to be checked against this height.
constexpr float kButtonY = 5.3f;
// The board and the button stay within 2.3 units of the spot's middle, out of lot 0's view.
constexpr eng::Vec3 kBoardAt{0, 7.95f, -0.02f};
constexpr eng::Vec2 kBoardSize{440, 390};
constexpr float kViewsDelay = 0.25f;  // seconds between two refreshes of the texts

// The world's time-machine spot (the selector's, or the one of that name); a new one left of
// lot 0 when the world has none. It carries the TimeMachine marker.
eng::GameObject& timeMachineSpot(eng::Scene& scene) {
    // The selector's own reference wins over the name, so a world that names its spot differently
    // still gets it decorated. The name is tried when there is no selector or its reference is
    // empty.
    LotSelector* selector = scene.findFirst<LotSelector>(true);
    eng::GameObject* spot = selector ? selector->timeMachine.get() : nullptr;
    if (!spot) spot = scene.findObject("TimeMachine");
    if (!spot) {
        spot = &scene.createObject("TimeMachine");
        // One lot spacing to the negative side of the origin, so the new spot keeps the same
        // distance as neighbouring lots do.
        spot->transform().setPosition({-LotsContainer::SPACE_BETWEEN_LOTS, 0, 0});
    }
    // A spot found by name or just created is written back, so that code going through the
    // selector reaches the same object. A reference that is already set is left alone.
    if (selector && !selector->timeMachine) selector->timeMachine = eng::Ref<eng::GameObject>(spot);
    // The spot may already carry the marker, and a second one must not be added.
    if (!spot->getComponent<TimeMachine>()) spot->addComponent<TimeMachine>();
    return *spot;
}

// The age's name, and the factories brought to their last floor out of the age's factories.
void buildBoard(eng::GameObject& spot, const std::shared_ptr<IEffect>& nextAge) {
    auto& board = look::worldCanvas(spot, "Board", kBoardAt, kBoardSize);
    eng::Image& panel =
        look::image(board.gameObject(), "Panel", "art/ui/board.svg", {0, 0}, kBoardSize);
    // The panel must fill the whole 440 x 390 board. Slicing keeps the borders at their size while
    // the middle stretches.
    panel.preserveAspect = false;
    panel.type = eng::ImageType::Sliced;
    panel.sliceBorder = {60, 72, 60, 60};

    // The name is a chain of values: CurrentAge supplies the index and AgeName turns it into text.
    // The label starts empty and the view fills it, so the text follows the age without being set
    // from here.
    auto ageName = std::make_shared<AgeName>();
    ageName->ageIndex = std::make_shared<CurrentAge>();
    eng::Label& name = look::label(board.gameObject(), "AgeName", "", 60, {0, 112}, {370, 84});
    name.color = look::colors::kLemon;
    name.autoSize = true;
    name.fontSizeMin = 30;
    auto& nameView = name.gameObject().addComponent<StringTextView>();
    nameView.value = ageName;
    nameView.updateDelay = kViewsDelay;

    look::label(board.gameObject(), "Caption", "Factories complete", 34, {0, 42}, {410, 50});
    look::image(board.gameObject(), "Gem", "art/world/gem_bit.svg", {-100, -40}, {84, 84})
        .gameObject()
        .addComponent<Rotate>();
    eng::Label& tokens = look::label(board.gameObject(), "Tokens", "0/0", 72, {40, -40}, {220, 96});
    auto& tokensView = tokens.gameObject().addComponent<ComplexTextView>();
    tokensView.formattedText = "{0}/{1}";
    // The order matters: the first parameter fills {0}, the tokens earned, and the second fills
    // {1}, the factories of the age. Three tokens out of eight factories read "3/8".
    tokensView.parameters = {
        std::make_shared<ValueToString>(std::make_shared<CurrentAgeTokens>(), NumberFormat::Amount),
        std::make_shared<ValueToString>(std::make_shared<CurrentAgeFactoriesCount>(),
                                        NumberFormat::Amount)};
    tokensView.updateDelay = kViewsDelay;

    // Until the machine can be used, what it waits for.
    eng::Label& hint =
        look::label(board.gameObject(), "Hint", "Complete every factory of this age to travel on",
                    28, {0, -118}, {370, 76});
    hint.color = look::colors::kCream;
    hint.wrap = true;
    // The component sits on the board and not on the hint, because the hint is the object it
    // switches off.
    auto& hintState = board.gameObject().addComponent<EffectReadyActiveState>();
    hintState.effect = nextAge;
    hintState.target = eng::Ref<eng::GameObject>(hint.gameObject());
    hintState.type = EffectReadyActiveState::Type::InactiveWhenReady;
}

void buildNextAgeButton(eng::GameObject& spot, std::shared_ptr<IEffect> nextAge) {
    auto& canvas = look::worldCanvas(spot, "NextAge", {0, kButtonY, -0.03f}, {400, 130});
    eng::Button& go =
        look::button(canvas.gameObject(), "Button", "art/ui/button_purple.svg", {0, 0}, {390, 120});
    look::image(go.gameObject(), "Icon", "art/ui/clock.svg", {-135, 2}, {84, 84});
    look::label(go.gameObject(), "Text", "Next age", 54, {36, 2}, {270, 80});
    auto& view = go.gameObject().addComponent<EffectApplyButtonView>();
    // The same effect object drives the hint on the board, so the button and the hint judge
    // readiness by one source.
    view.effect = std::move(nextAge);
}

void buildComingSoonPopup(eng::Scene& scene, const content::Content& content) {
    // Without settings the error is logged and the popup is still made, with the null pointer
    // passed on to the template.
    auto settings = content.get<ComingSoonSettings>(kComingSoon);
    if (!settings)
        eng::log::errorf("No ComingSoonSettings '{0}': the restart resets only the lots",
                         kComingSoon);
    eng::GameObject& canvas = overlayCanvas(scene, "AgeCanvas", kPopupOrder);
    // The template is copied into the scene under the overlay canvas. The copy gets its own name,
    // so it can be told from the template.
    eng::GameObject& popup = scene.instantiate(*ComingSoonPopup::Template(settings), &canvas);
    popup.setName("ComingSoonPopup");
}

}  // namespace

void buildTimeMachine(eng::Scene& scene, const content::Content& content) {
    // Null when the content has no such effect. The spot, the board and the button are built all
    // the same, with the null handed to both users of the effect.
    auto nextAge = content.get<IEffect>(kNextAgeEffect);
    if (!nextAge)
        eng::log::errorf("No effect '{0}': the time machine's button does nothing", kNextAgeEffect);
    eng::GameObject& spot = timeMachineSpot(scene);
    // The two sprites meet near the ground line: the ground hangs down from its top edge, while
    // the machine stands on its bottom edge at 0.1. The ground's -10 puts it behind the machine.
    look::sprite(spot, "Ground", "art/world/lot_ground.svg", L::LOT_GROUND_SIZE,
                 {0, L::LOT_GROUND_TOP, 0}, {0.5f, 1.0f}, -10);
    look::sprite(spot, "Machine", "art/world/time_machine.svg", kMachineSize,
                 {0, kMachineBottom, 0}, {0.5f, 0.0f});
    buildBoard(spot, nextAge);
    buildNextAgeButton(spot, nextAge);
    // Its board and button show only while the camera looks at it, as a lot's controls do.
    spot.addComponent<LotControlsFade>();
    buildComingSoonPopup(scene, content);
    FadeMaskImage::Create(scene);
}

}  // namespace smokestack::scene
