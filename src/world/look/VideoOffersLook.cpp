/*
 * Builds two video offers in code, a free worker for a floor and a free floor for a factory. Each
 * gets a button on a world-space canvas, a loading cover from addLoading, and a component
 * (RVWorker or NewRVFloor) that receives references to the finished parts. A builder returns
 * without adding anything when the object it should fill is absent.
 */
#include "world/look/VideoOffersLook.h"

#include "engine/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "rewards/RVButton.h"
#include "world/Factory.h"
#include "world/Floor.h"
#include "world/controls/NewRVFloor.h"
#include "world/controls/RVWorker.h"
#include "world/look/LookBuild.h"
#include "world/look/WorldLayout.h"

namespace smokestack::video_offers_look {

namespace L = look::layout;

namespace {

constexpr const char* kVideoButton = "art/ui/button_purple.svg";

// A grey face with a clock over a video button while no video is ready.
void addLoading(eng::Button& button, eng::Vec2 size) {
    eng::Image& cover =
        look::image(button.gameObject(), "Loading", "art/ui/button_grey.svg", {0, 0}, size);
    // Sized from the button's height so that it stays square: 78 gives a clock of 46.8 units, 100
    // gives 60.
    look::image(cover.gameObject(), "Clock", "art/ui/clock.svg", {0, 0},
                {size.y * 0.6f, size.y * 0.6f});
    auto& state = button.gameObject().addComponent<RVButton>();
    state.watchRvButton = eng::Ref<eng::Button>(&button);
    state.loading = eng::Ref<eng::GameObject>(&cover.gameObject());
}

// Shows `target` exactly while `source` is shown.
class ShowWith : public eng::Component {
public:
    eng::Ref<eng::GameObject> source;
    eng::Ref<eng::GameObject> target;

    void Update() override {
        // Only the source's own active flag counts, not that of its parents. If the source is
        // gone, the target keeps its last state.
        if (eng::GameObject* from = source.get()) look::setActive(target.get(), from->activeSelf());
    }
};

}  // namespace

void BuildFreeWorker(Floor& floor) {
    eng::GameObject* tag = floor.workerPriceGO.get();
    eng::GameObject* holder = floor.rvWorker.get();
    if (!tag || !holder) return;
    // Where the upgrade button stands, shown with the hire tag.
    holder->transform().setLocalPosition({L::LEFT + L::BUILDING_WIDTH + 0.42f, 0.58f, -0.02f});
    constexpr eng::Vec2 size{160, 78};
    auto& canvas = look::worldCanvas(*holder, "FreeWorker", {0, 0, 0}, size);
    // Matches the hire tag at once, so the button is not left in the wrong state until the first
    // Update of the mirror.
    canvas.gameObject().setActive(tag->activeSelf());
    auto& mirror = holder->addComponent<ShowWith>();
    mirror.source = eng::Ref<eng::GameObject>(tag);
    mirror.target = eng::Ref<eng::GameObject>(&canvas.gameObject());
    eng::Button& b = look::button(canvas.gameObject(), "Watch", kVideoButton, {0, 0}, size);
    eng::Label& caption =
        look::label(b.gameObject(), "Caption", "<sprite=2> Free", 30, {0, 2}, {140, 56});
    // The caption holds a sprite tag, which needs rich text to appear as a picture.
    caption.rich = true;
    addLoading(b, size);
    auto& offer = holder->addComponent<RVWorker>();
    offer.floor = eng::Ref<Floor>(&floor);
    offer.button = eng::Ref<eng::Button>(&b);
}

void BuildFreeFloor(Factory& factory) {
    eng::GameObject* container = factory.newRVFloor.get();
    if (!container) return;
    container->transform().setLocalPosition({2.45f, 0, -0.02f});
    constexpr eng::Vec2 size{150, 100};
    // Here the container itself becomes the canvas, whereas the free worker gets a canvas as a
    // child of its holder.
    look::worldCanvasOn(*container, size);
    eng::Button& b = look::button(*container, "Watch", kVideoButton, {0, 0}, size);
    look::label(b.gameObject(), "Caption", "Free", 26, {0, 22}, {130, 34});
    eng::Label& counter = look::label(b.gameObject(), "Counter", "", 32, {0, -14}, {130, 44});
    counter.rich = true;
    addLoading(b, size);
    // Sits on the factory object, not on the container, so hiding the container does not
    // deactivate the object that runs the offer.
    auto& offer = factory.gameObject().addComponent<NewRVFloor>();
    offer.factory = eng::Ref<Factory>(&factory);
    offer.newFloorAds = eng::Ref<eng::Button>(&b);
    offer.container = eng::Ref<eng::GameObject>(container);
    offer.skipText = eng::Ref<eng::Label>(&counter);
    offer.animator = eng::Ref<eng::Animator>(&container->addComponent<eng::Animator>());
}

}  // namespace smokestack::video_offers_look
