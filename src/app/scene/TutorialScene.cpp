/*
 * Builds the guided session's objects and wires them together: a dimming frame with a hole, a
 * pointing hand, a hint line and the manager that runs the steps. The manager knows nothing of the
 * hole or the hand; it calls one spotlight function with the finger object, and that function
 * moves both. All the visuals share one canvas that takes no taps and turns transparent while a
 * dialog is open. The controls to lock are looked up by path during the build, so they must
 * already be in the scene.
 */
#include "app/scene/TutorialScene.h"

#include <string>

#include "app/scene/UiBuild.h"
#include "engine/content/Content.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/ui/Canvas.h"
#include "services/AnalyticManager.h"
#include "tutorial/GuideHand.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/UIHole.h"
#include "tutorial/UIHoleManager.h"
#include "tutorial/ZevFocusManager.h"
#include "ui/Popup.h"

namespace smokestack::scene {

namespace {

// Over the HUD (the spotlight dims it too), under the game's dialogs.
constexpr int SPOTLIGHT_ORDER = 6;
constexpr float SPOTLIGHT_MARGIN = 40;  // canvas units around the control
const eng::Color kDim = eng::Color::fromBytes(0x1B, 0x16, 0x2E, 0x80);

// The spotlight and the hint step aside while a dialog is open: the dialog is what the player
// looks at then.
class SpotlightOverDialogs : public eng::Component {
public:
    eng::Ref<eng::CanvasGroup> group;

    void Update() override {
        // Only the transparency changes. The hole, the hand and the hint keep their state and come
        // back as they were once the dialog closes.
        if (eng::CanvasGroup* g = group.get()) g->alpha = Popup::isOneOpen() ? 0.0f : 1.0f;
    }
};

// Makes the hole and the eight dim pieces around it, all children of the hole. Everything outside
// the hole is covered by these pieces, so there is no single dark sheet with a cut in it.
eng::RectTransform& spotlight(eng::GameObject& canvas) {
    // The hole's own image is the colour the sides take; it is not drawn over the hole.
    auto& hole = element(canvas, "Hole", Anchor::center(), {0, 0}, {200, 200});
    auto& own = hole.gameObject().addComponent<eng::Image>();
    own.color = kDim;
    own.raycastTarget = false;
    own.setEnabled(false);
    auto& frame = hole.gameObject().addComponent<UIHole>();
    frame.sideSize = 3000;  // wider than any screen in canvas units
    // The loop below runs over allSides and takes its names from here, so this list needs at least
    // as many entries as that array.
    static const char* const kSides[] = {"Left",  "TopLeft",     "Top",    "TopRight",
                                         "Right", "BottomRight", "Bottom", "BottomLeft"};
    for (std::size_t i = 0; i < frame.allSides.size(); ++i) {
        auto& side = element(hole.gameObject(), kSides[i], Anchor::center(), {0, 0}, {0, 0});
        auto& img = side.gameObject().addComponent<eng::Image>();
        img.color = kDim;
        img.raycastTarget = false;  // the locks are the controls' own; taps pass through
        frame.allSides[i] = eng::Ref<eng::Image>(&img);
    }
    frame.image = eng::Ref<eng::Image>(&own);
    // Called last, when the references to the side images are in place; until then the sides are
    // elements of zero size.
    frame.PlaceSides();
    return hole;
}

}  // namespace

void buildTutorial(eng::Scene& scene, const content::Content& content, bool introDone) {
    // Done before the TutorialManager is created below, so that the manager finds the introduction
    // already finished.
    if (introDone) TutorialManager::MarkIntroDone();
    scene.createObject("FocusManager").addComponent<ZevFocusManager>();

    eng::GameObject& canvas = overlayCanvas(scene, "TutorialCanvas", SPOTLIGHT_ORDER);
    auto& group = canvas.addComponent<eng::CanvasGroup>();
    // The canvas lies over the HUD, whose controls the player is being told to press, so nothing
    // on it may take or stop a tap.
    group.interactable = false;
    group.blocksRaycasts = false;
    canvas.addComponent<SpotlightOverDialogs>().group = eng::Ref<eng::CanvasGroup>(&group);

    eng::RectTransform& hole = spotlight(canvas);
    auto& holes = scene.createObject("UIHoleManager").addComponent<UIHoleManager>();
    holes.hole = eng::Ref<eng::RectTransform>(&hole);

    // The hand's pivot is its fingertip.
    auto& handImage =
        image(canvas, "Hand", "art/world/finger.svg", Anchor::center(), {0, 0}, {150, 195});
    handImage.raycastTarget = false;
    auto& handRect = *handImage.gameObject().getComponent<eng::RectTransform>();
    handRect.setPivot({0.43f, 0.94f});
    handImage.gameObject().setActive(false);
    // The component is on the canvas, not on the hand's own object, which starts inactive.
    auto& hand = canvas.addComponent<GuideHand>();
    hand.hand = eng::Ref<eng::RectTransform>(&handRect);

    // Clear of the HUD's left column.
    auto& pill = image(canvas, "Hint", "", Anchor::top(), {0, -230}, {680, 110});
    // The pill has no sprite, since image() loads none for an empty path; this colour alone gives
    // its look.
    pill.color = eng::Color::fromBytes(0x2A, 0x23, 0x42, 0xD8);
    pill.preserveAspect = false;
    pill.raycastTarget = false;
    auto& text = label(pill.gameObject(), "Text", "", 50, Anchor::stretch(), {0, 0}, {-40, -10});
    text.autoSize = true;
    text.fontSizeMin = 30;

    auto& tutorial = scene.createObject("TutorialManager").addComponent<TutorialManager>();
    tutorial.settings = content.get<TutorialSettings>("Tutorial");
    tutorial.hintPanel = eng::Ref<eng::GameObject>(&pill.gameObject());
    tutorial.hintLabel = eng::Ref<eng::Label>(&text);
    // The function below is kept by the manager after this one returns, so it captures Refs by
    // value and not the local references.
    eng::Ref<UIHoleManager> manager(&holes);
    eng::Ref<GuideHand> pointer(&hand);
    // A finger is a child of the control it points at, so the hole opens around the finger's
    // parent, with the margin added. A null finger, or one without a parent, closes the spotlight.
    // The hand is told in every case, null included.
    tutorial.spotlight = [manager, pointer](eng::GameObject* finger) {
        if (GuideHand* h = pointer.get()) h->PointAt(finger);
        UIHoleManager* m = manager.get();
        if (!m) return;
        if (finger && finger->parent())
            m->Hilight(finger->parent(), SPOTLIGHT_MARGIN);
        else
            m->Unactivate();
    };
    // Without settings no control is locked. A path that leads to no object, or to one without a
    // Button, costs a warning and is left out of the list.
    if (tutorial.settings)
        for (const std::string& path : tutorial.settings->lockedButtons) {
            eng::GameObject* o = scene.findObject(path);
            eng::Button* button = o ? o->getComponent<eng::Button>() : nullptr;
            if (button)
                tutorial.lockedButtons.emplace_back(button);
            else
                eng::log::warning("The tutorial's locked button " + path + " is not in the scene");
        }
    // These hooks belong to TutorialFlags and not to the manager made above. They capture nothing,
    // so they stay valid whatever happens to this scene's objects.
    TutorialFlags::announce = [](const std::string& event, const std::string& step) {
        AnalyticManager::logEvent(event, std::vector<AnalyticsParameter>{{"Event", step}});
    };
    TutorialFlags::askReview = [] { AnalyticManager::askReview(); };
}

}  // namespace smokestack::scene
