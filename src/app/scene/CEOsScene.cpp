/*
 * Builds the managers' screens: a scrolling list, a popup for one CEO and a HUD button. The
 * widgets don't hold a CEO themselves; they share an accessor that asks the enclosing CEOView or
 * popup for the current one, so texts, prices, timers and effects follow whatever it shows.
 * Buttons apply effects read from the content with that accessor bound to ThisCEO, and the
 * effect's state (ready, not ready, used) decides which caption is visible. buildCEOs sets up the
 * manager first, then the list, the popup and, last, the HUD button, which watches the list.
 */
#include "app/scene/CEOsScene.h"

#include <memory>
#include <string>
#include <vector>

#include "app/scene/UiBuild.h"
#include "core/SoundCues.h"
#include "engine/content/Content.h"
#include "economy/NumberFormat.h"
#include "effects/IEffect.h"
#include "effects/buttons/EffectApplyButtonView.h"
#include "effects/buttons/EffectButtonStateActive.h"
#include "engine/Log.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollView.h"
#include "progression/CEOAccessors.h"
#include "progression/CEOButton.h"
#include "progression/CEOIndividualPopup.h"
#include "progression/CEOLockState.h"
#include "progression/CEOsCurrentList.h"
#include "progression/CEOsManager.h"
#include "progression/CEOsPopup.h"
#include "ui/Popup.h"
#include "ui/feedback/ButtonAttention.h"
#include "ui/views/ComplexTextView.h"
#include "ui/views/IValueValueTextView.h"
#include "ui/views/StringTextView.h"
#include "values/IncrementalStatValues.h"
#include "values/TemporaryValue.h"
#include "values/ValueToString.h"

namespace smokestack::scene {

namespace {

constexpr const char* kSettings = "CEOs";
// The name under which an effect asset refers to the CEO it acts on. ceoEffect binds it in the
// scope, so it has to match the name used in the content.
constexpr const char* kThisCEO = "ThisCEO";
constexpr const char* kUnlockEffect = "CEOUnlockEffect";
constexpr const char* kLevelUpEffect = "CEOLevelUpEffect";
constexpr const char* kActivateEffect = "CEOActivateEffect";
constexpr const char* kAssignEffect = "CEOAssignEffect";

constexpr int POPUP_ORDER = 15;  // over the HUD and the world's dialogs, under the welcome back
constexpr eng::Vec2 LIST_SIZE{1000, 1640};
constexpr eng::Vec2 CARD_SIZE{920, 230};
constexpr eng::Vec2 POPUP_SIZE{940, 1300};
constexpr eng::Vec2 HUD_BUTTON_SIZE{150, 150};
constexpr eng::Vec2 HUD_BUTTON_AT{40, -480};  // under the new-floor shortcut
constexpr float STRIP_ITEM = 80;
constexpr float VIEW_DELAY = 0.2f;

// Reads the effect asset `name` again with ThisCEO standing for `ceo`; null (logged) when it is
// missing or not an effect.
std::shared_ptr<IEffect> ceoEffect(content::Content& content, const char* name,
                                   IAccessorPtr<CEO*> ceo) {
    // The asset is read anew instead of fetched with get, because one shared effect could be bound
    // to one accessor only; each button needs an effect bound to the CEO of its own card or popup.
    const content::AssetRecord* record = content.record(name);
    if (!record) {
        eng::log::errorf("The CEO screens need the effect '{0}'", name);
        return nullptr;
    }
    content::Scope scope;
    // A null accessor leaves the scope empty, as for the hire effect, which has no CEO yet.
    if (ceo) scope[kThisCEO] = std::move(ceo);
    // Problems met by readObject end up in the content's error list, so the count taken before
    // marks where the new ones begin: with 3 errors before and 5 after, entries 3 and 4 are logged
    // here.
    const std::size_t before = content.errors().size();
    auto made =
        std::dynamic_pointer_cast<IEffect>(content.readObject(record->definition, name, scope));
    for (std::size_t i = before; i < content.errors().size(); ++i)
        eng::log::errorf("CEO screen effect: {0}", content.errors()[i].toString());
    if (!made) eng::log::errorf("'{0}' is not an effect: its button does nothing", name);
    return made;
}

// Starts from label and overrides its colour and outline, for text on the light panels; caption
// below serves the coloured buttons.
eng::Label& ink(eng::GameObject& parent, const std::string& name, const std::string& text,
                float size, Anchor anchor, eng::Vec2 at, eng::Vec2 box) {
    eng::Label& l = label(parent, name, text, size, anchor, at, box);
    l.color = palette::kInk;
    l.outline = 0;
    return l;
}

// With the stretch anchor the box is a difference from the parent's size: {-30, -24} on a 270 by
// 92 button leaves 240 by 68. Text too long for that shrinks, down to size 20, and the outline is
// 8% of the size asked for, 3.2 at 40.
eng::Label& caption(eng::GameObject& parent, const std::string& name, const std::string& text,
                    float size, eng::Vec2 at = {0, 4}, eng::Vec2 box = {-30, -24}) {
    eng::Label& l = label(parent, name, text, size, Anchor::stretch(), at, box);
    l.autoSize = true;
    l.fontSizeMin = 20;
    l.outline = size * 0.08f;
    return l;
}

// The label's text belongs to the view from here on: it is written from the value, with the prefix
// in front, so text set by hand would be lost.
IValueValueTextView& valueView(eng::Label& label, IValuePtr value, NumberFormat format,
                               const std::string& prefix = {}) {
    auto& view = label.gameObject().addComponent<IValueValueTextView>();
    view.value = std::move(value);
    view.format = format;
    view.prefix = prefix;
    view.updateDelay = VIEW_DELAY;
    view.updateDelayNonFocus = VIEW_DELAY;
    return view;
}

StringTextView& textView(eng::Label& label, IAccessorPtr<std::string> value) {
    auto& view = label.gameObject().addComponent<StringTextView>();
    view.value = std::move(value);
    view.updateDelay = VIEW_DELAY;
    view.updateDelayNonFocus = VIEW_DELAY;
    return view;
}

// Works for a type A with a default constructor and a public ceo field. What is stored is the
// accessor, not the CEO it gives now, so the result follows along when another CEO is shown.
template <class A>
std::shared_ptr<A> of(const IAccessorPtr<CEO*>& ceo) {
    auto a = std::make_shared<A>();
    a->ceo = ceo;
    return a;
}

std::shared_ptr<CEOUpgradeStat> statOf(const IAccessorPtr<CEO*>& ceo) {
    return of<CEOUpgradeStat>(ceo);
}

// Shows `object` in the effect states given (used wins over ready, ready over not ready).
void showWhen(EffectButtonStateActive& states, eng::GameObject& object, bool ready, bool notReady,
              bool used) {
    // The calls for one button split the three states among its parts: a state that no part claims
    // would leave a blank button, and one claimed twice would draw two captions on top of each
    // other.
    EffectButtonStateActive::Target t;
    t.target = eng::Ref<eng::GameObject>(&object);
    t.ready = ready;
    t.notReady = notReady;
    t.used = used;
    states.targets.push_back(t);
}

EffectButtonStateActive& statesOn(eng::GameObject& button) {
    // If the button's object were switched off in a state, its children, and with them the caption
    // for that state, would vanish too.
    auto& states = button.addComponent<EffectButtonStateActive>();
    states.ready = states.notReady = states.used = true;  // its own object always shows
    return states;
}

// A button that applies the effect asset `effect` read for `ceo`.
eng::Button& ceoButton(eng::GameObject& parent, const std::string& name, const char* sprite,
                       std::shared_ptr<IEffect> effect, Anchor anchor, eng::Vec2 at,
                       eng::Vec2 size) {
    eng::Button& b = button(parent, name, sprite, anchor, at, size);
    auto& view = b.gameObject().addComponent<EffectApplyButtonView>();
    view.effect = std::move(effect);
    view.appliedSound = sound_cues::UPGRADE;
    return b;
}

// The level-up button: the diamonds of the next level, "Max" at the last.
eng::Button& levelUpButton(eng::GameObject& parent, content::Content& content,
                           const IAccessorPtr<CEO*>& ceo, Anchor anchor, eng::Vec2 at,
                           eng::Vec2 size, float fontSize) {
    eng::Button& b = ceoButton(parent, "LevelUp", "art/ui/button_blue.svg",
                               ceoEffect(content, kLevelUpEffect, ceo), anchor, at, size);
    auto& price = element(b.gameObject(), "Price", Anchor::stretch(), {0, 0}, {0, 0});
    // Sizes and offsets scale with the button's height: at 92 tall the arrow is 50.6 wide from x
    // 14 and the diamond 46 wide from 64.6; at 120 tall they grow to 66 and 60.
    image(price.gameObject(), "Arrow", "art/ui/arrow_up.svg", Anchor::left(), {14, 4},
          {size.y * 0.55f, size.y * 0.55f});
    image(price.gameObject(), "Diamond", "art/ui/diamond.svg", Anchor::left(),
          {14 + size.y * 0.55f, 4}, {size.y * 0.5f, size.y * 0.5f});
    auto cost = std::make_shared<IncrementalStatCost>();
    cost->incrementalStat = statOf(ceo);
    eng::Label& amount = caption(price.gameObject(), "Amount", "", fontSize, {size.y * 0.55f, 4},
                                 {-size.y * 1.2f, -20});
    valueView(amount, cost, NumberFormat::Amount);
    eng::Label& max = caption(b.gameObject(), "Max", "Max level", fontSize * 0.85f);
    auto& states = statesOn(b.gameObject());
    // The price shows in both ready and not ready, so a level the player can't buy yet still tells
    // its cost; used means no level is left.
    showWhen(states, price.gameObject(), true, true, false);
    showWhen(states, max.gameObject(), false, false, true);
    return b;
}

// The activate button: "Activate" when ready, the time left while active, the wait while the
// cooldown runs.
eng::Button& activateButton(eng::GameObject& parent, content::Content& content,
                            const IAccessorPtr<CEO*>& ceo, Anchor anchor, eng::Vec2 at,
                            eng::Vec2 size, float fontSize) {
    eng::Button& b = ceoButton(parent, "Activate", "art/ui/button_orange.svg",
                               ceoEffect(content, kActivateEffect, ceo), anchor, at, size);
    auto& ready = element(b.gameObject(), "Ready", Anchor::stretch(), {0, 0}, {0, 0});
    image(ready.gameObject(), "Icon", "art/ui/boost_lightning.svg", Anchor::left(), {12, 4},
          {size.y * 0.6f, size.y * 0.6f});
    caption(ready.gameObject(), "Label", "Activate", fontSize, {size.y * 0.28f, 4},
            {-size.y * 0.7f, -20});
    auto left = std::make_shared<TemporaryValueDuration>();
    left->temporaryValue = of<CEOTimer>(ceo);
    eng::Label& active = caption(b.gameObject(), "Active", "", fontSize * 0.85f);
    valueView(active, left, NumberFormat::Time, "Active ");
    auto wait = std::make_shared<TemporaryValueDuration>();
    wait->temporaryValue = of<CEOCooldown>(ceo);
    eng::Label& cooling = caption(b.gameObject(), "Cooling", "", fontSize * 0.85f);
    valueView(cooling, wait, NumberFormat::Time, "Ready in ");
    auto& states = statesOn(b.gameObject());
    // Here each state has its own part: ready shows Activate, used the running boost and not ready
    // the cooldown. Swapping the last two would show the wrong countdown.
    showWhen(states, ready.gameObject(), true, false, false);
    showWhen(states, active.gameObject(), false, false, true);
    showWhen(states, cooling.gameObject(), false, true, false);
    return b;
}

// One entry of the CEO list: portrait (opens the CEO's popup), name, level and what the CEO
// does; the level-up and activate buttons once it is unlocked.
eng::PrefabPtr ceoEntryTemplate(content::Content& content) {
    // The lambda holds content by reference, and entries may be built long after this function
    // returned, so the content has to outlive the prefab.
    return eng::makePrefab("CEOEntry", [&content](eng::GameObject& o) {
        auto& rt = eng::RectTransform::ensure(o);
        rt.setSizeDelta(CARD_SIZE);
        auto& card = o.addComponent<eng::Image>();
        card.sprite = eng::SpriteLibrary::shared().get("art/ui/panel.svg");
        card.type = eng::ImageType::Sliced;
        card.sliceBorder = {48, 48, 48, 48};
        card.color = eng::Color::fromBytes(0xF3, 0xE6, 0xCC);
        auto& view = o.addComponent<CEOView>();
        // No CEO is known while the card is being built. CEOViewCEO reaches it through the view,
        // so everything below can be wired now and find its CEO once the view has been given one.
        auto viewCEO = std::make_shared<CEOViewCEO>();
        viewCEO->ceoView = eng::Ref<CEOView>(&view);
        IAccessorPtr<CEO*> ceo = viewCEO;

        eng::Button& open = button(o, "Open", "", Anchor::left(), {24, 0}, {180, 180});
        eng::Image& portrait =
            image(open.gameObject(), "Portrait", "", Anchor::stretch(), {0, 0}, {0, 0});
        view.iconImg = eng::Ref<eng::Image>(&portrait);
        open.onClick.add([ref = eng::Ref<CEOView>(&view)] {
            // The click is dropped when the view is gone or when a drag is under way, so that
            // scrolling the list by a portrait doesn't open a popup.
            CEOView* v = ref.get();
            if (!v || EffectApplyButtonView::DragInProgress()) return;
            if (CEOIndividualPopup* popup = CEOIndividualPopup::instance()) popup->Show(v->ceo);
        });
        eng::Image& lock =
            image(open.gameObject(), "Lock", "art/ui/lock.svg", Anchor::center(), {0, 0}, {90, 90});

        eng::Label& name = ink(o, "Name", "", 48, Anchor::topLeft(), {228, -20}, {380, 60});
        name.align = eng::TextAlign::Left;
        view.nameLbl = eng::Ref<eng::Label>(&name);
        auto levelValue = std::make_shared<IncrementalStatLevel>();
        levelValue->incrementalStat = statOf(ceo);
        eng::Label& level = ink(o, "Level", "", 32, Anchor::topLeft(), {228, -80}, {380, 44});
        level.align = eng::TextAlign::Left;
        valueView(level, levelValue, NumberFormat::Full, "Level ");
        // Stands at the same spot as the level label, and About at the same spot as Values; the
        // lock state shows one of each pair at a time.
        eng::Label& locked =
            ink(o, "NotHired", "Not hired yet", 32, Anchor::topLeft(), {228, -80}, {380, 44});
        locked.align = eng::TextAlign::Left;
        eng::Label& values = ink(o, "Values", "", 30, Anchor::topLeft(), {228, -126}, {400, 84});
        values.align = eng::TextAlign::Left;
        values.wrap = true;
        values.rich = true;
        values.autoSize = true;
        values.fontSizeMin = 18;
        textView(values, of<CEOCurrentValues>(ceo));
        eng::Label& about = ink(o, "About", "", 26, Anchor::topLeft(), {228, -126}, {400, 84});
        about.align = eng::TextAlign::Left;
        about.wrap = true;
        about.autoSize = true;
        about.fontSizeMin = 16;
        textView(about, of<CEODescription>(ceo));

        auto& actions = element(o, "Actions", Anchor::right(), {-24, 0}, {270, 200});
        levelUpButton(actions.gameObject(), content, ceo, Anchor::top(), {0, -4}, {270, 92}, 40);
        activateButton(actions.gameObject(), content, ceo, Anchor::bottom(), {0, 4}, {270, 92}, 36);

        // Locked: the portrait greys under a lock and the buttons wait for the unlock.
        auto& lockState = o.addComponent<CEOLockState>();
        lockState.ceo = ceo;
        auto& lockedParts = element(o, "LockedParts", Anchor::stretch(), {0, 0}, {0, 0});
        auto& unlockedParts = element(o, "UnlockedParts", Anchor::stretch(), {0, 0}, {0, 0});
        // The parts were placed against the card, or the portrait for the lock, before moving. The
        // true argument keeps each where it stands; otherwise the lock, centred on the portrait,
        // would jump to the centre of the card.
        for (eng::GameObject* part :
             {&lock.gameObject(), &locked.gameObject(), &about.gameObject()})
            part->setParent(&lockedParts.gameObject(), true);
        for (eng::GameObject* part :
             {&level.gameObject(), &values.gameObject(), &actions.gameObject()})
            part->setParent(&unlockedParts.gameObject(), true);
        // The name and the portrait belong to neither holder, because both states show them. The
        // portrait is handed over separately so that it can be greyed.
        lockState.whenLocked = eng::Ref<eng::GameObject>(&lockedParts.gameObject());
        lockState.whenUnlocked = eng::Ref<eng::GameObject>(&unlockedParts.gameObject());
        lockState.portrait = eng::Ref<eng::Image>(&portrait);
    });
}

// The first entry: hire a random manager for the price of the next unlock.
eng::PrefabPtr randomEntryTemplate(content::Content& content) {
    return eng::makePrefab("CEORandomEntry", [&content](eng::GameObject& o) {
        auto& rt = eng::RectTransform::ensure(o);
        rt.setSizeDelta(CARD_SIZE);
        auto& card = o.addComponent<eng::Image>();
        card.sprite = eng::SpriteLibrary::shared().get("art/ui/panel.svg");
        card.type = eng::ImageType::Sliced;
        card.sliceBorder = {48, 48, 48, 48};
        card.color = eng::Color::fromBytes(0xFF, 0xE9, 0xA8);
        auto& view = o.addComponent<CEORandomView>();
        image(o, "Portrait", "art/ceos/unknown.svg", Anchor::left(), {24, 0}, {180, 180});
        eng::Label& title =
            ink(o, "Title", "Hire a manager", 40, Anchor::topLeft(), {228, -34}, {370, 60});
        title.align = eng::TextAlign::Left;
        title.autoSize = true;
        title.fontSizeMin = 28;
        eng::Label& line = ink(o, "Text", "Meet a new manager, picked at random", 30,
                               Anchor::topLeft(), {228, -104}, {380, 90});
        line.align = eng::TextAlign::Left;
        line.wrap = true;

        eng::Button& hire = ceoButton(o, "Hire", "art/ui/button_green.svg",
                                      ceoEffect(content, kUnlockEffect, nullptr), Anchor::right(),
                                      {-24, 0}, {270, 130});
        auto& price = element(hire.gameObject(), "Price", Anchor::stretch(), {0, 0}, {0, 0});
        // Two rows in a 130 high button: the word sits 26 above the centre and the price 22 below
        // it, each in a box 130 - 70 = 60 high.
        caption(price.gameObject(), "Label", "Hire", 40, {0, 26}, {-30, -70});
        image(price.gameObject(), "Diamond", "art/ui/diamond.svg", Anchor::center(), {-60, -22},
              {52, 52});
        eng::Label& amount = caption(price.gameObject(), "Amount", "", 40, {30, -22}, {-130, -70});
        // This label gets no value view, unlike the level-up price: it is handed to CEORandomView,
        // which is left to write the price.
        view.priceLbl = eng::Ref<eng::Label>(&amount);
        eng::Label& done = caption(hire.gameObject(), "Done", "All hired!", 38);
        auto& states = statesOn(hire.gameObject());
        showWhen(states, price.gameObject(), true, true, false);
        showWhen(states, done.gameObject(), false, false, true);
        ButtonAttention::PulseWhile(hire.gameObject(),
                                    ButtonAttention::WhileReady(hire.gameObject()));

        eng::Image& hand = image(hire.gameObject(), "Finger", "art/world/finger.svg",
                                 Anchor::center(), {60, -80}, {130, 130});
        hand.gameObject().setActive(false);
        view.finger = eng::Ref<eng::GameObject>(&hand.gameObject());
    });
}

// A portrait of the strip of hired managers; a tap opens the CEO's popup.
eng::PrefabPtr stripItemTemplate() {
    return eng::makePrefab("CEOItem", [](eng::GameObject& o) {
        auto& rt = eng::RectTransform::ensure(o);
        rt.setSizeDelta({STRIP_ITEM, STRIP_ITEM});
        // The image is both the portrait and the touch area: without raycastTarget the button on
        // the same object would get no taps.
        auto& img = o.addComponent<eng::Image>();
        img.preserveAspect = true;
        img.raycastTarget = true;
        auto& b = o.addComponent<eng::Button>();
        auto& item = o.addComponent<CEOItem>();
        item.iconImg = eng::Ref<eng::Image>(&img);
        item.openBtn = eng::Ref<eng::Button>(&b);
    });
}

// The CEO list: the strip of hired managers under the title, then the scrolling entries.
CEOsPopup& buildList(eng::GameObject& canvas, content::Content& content) {
    Dialog d = dialog(canvas, "CEOsPopup", "Managers", LIST_SIZE);
    eng::GameObject& panel = *d.panel;

    // Portraits are 80 wide with gaps of 8: ten take 872 of the 920 available, an eleventh would
    // need 960.
    auto& strip = element(panel, "Hired", Anchor::top(), {0, -150}, {LIST_SIZE.x - 80, STRIP_ITEM});
    auto& row = strip.gameObject().addComponent<eng::HorizontalLayoutGroup>();
    row.spacing = 8;
    row.childAlignment = eng::ChildAlignment::MiddleCenter;
    strip.gameObject().addComponent<CEOsCurrentList>().itemTemplate = stripItemTemplate();

    const float top = 250, bottom = 40;
    // The viewport fills the panel less 250 at the top, for the title and the strip, and 40 at the
    // bottom. Stretched about the centre, that is 290 less height and a shift of (40 - 250) / 2 =
    // -105, which is downwards.
    auto& viewport = element(panel, "List", Anchor{{0, 0}, {1, 1}, {0.5f, 0.5f}},
                             {0, (bottom - top) / 2}, {-60, -(top + bottom)});
    auto& scroll = viewport.gameObject().addComponent<eng::ScrollView>();
    auto& items = eng::RectTransform::create(canvas.scene(), "Items", &viewport.gameObject());
    // Anchored along the viewport's top edge with its pivot there, the column takes the viewport's
    // width and grows downwards, so the first entry stays at the top as cards are added. The
    // fitter sets the height from the cards; without it the height would stay 0 and there would be
    // nothing to scroll.
    items.setAnchors({0, 1}, {1, 1});
    items.setPivot({0.5f, 1});
    items.setSizeDelta({0, 0});
    auto& column = items.gameObject().addComponent<eng::VerticalLayoutGroup>();
    column.spacing = 16;
    column.childAlignment = eng::ChildAlignment::UpperCenter;
    column.padding.top = 8;
    column.padding.bottom = 8;
    items.gameObject().addComponent<eng::ContentSizeFitter>().verticalFit =
        eng::FitMode::PreferredSize;
    scroll.setContent(&items);

    auto& list = d.root->addComponent<CEOsPopup>();
    list.itemsContainer = eng::Ref<eng::GameObject>(&items.gameObject());
    list.randomItemTemplate = randomEntryTemplate(content);
    list.itemTemplate = ceoEntryTemplate(content);
    return list;
}

// The single-CEO popup: portrait, level, what the CEO does now and what its boost does, the
// level-up and activate buttons, and the button that puts it in charge of the factory shown.
void buildIndividualPopup(eng::GameObject& canvas, content::Content& content) {
    Dialog d = dialog(canvas, "CEOPopup", "", POPUP_SIZE);
    eng::GameObject& panel = *d.panel;
    auto& popup = d.root->addComponent<CEOIndividualPopup>();
    // The dialog was made with an empty title, and the popup gets that label so it can write the
    // title for the CEO shown. This relies on the dialog naming its label "Title".
    popup.title = eng::Ref<eng::Label>(panel.find("Title")->getComponent<eng::Label>());
    // One set of widgets serves whichever CEO is shown: the accessor goes through the popup, so
    // the views and effects below need no rewiring when it shows another.
    auto shown = std::make_shared<CEOIndividualPopupCEO>();
    shown->ceoPopup = eng::Ref<CEOIndividualPopup>(&popup);
    IAccessorPtr<CEO*> ceo = shown;

    eng::Image& portrait = image(panel, "Portrait", "", Anchor::top(), {0, -170}, {300, 300});
    popup.icon = eng::Ref<eng::Image>(&portrait);
    auto levelValue = std::make_shared<IncrementalStatLevel>();
    levelValue->incrementalStat = statOf(ceo);
    eng::Label& level = ink(panel, "Level", "", 40, Anchor::top(), {0, -490}, {800, 56});
    valueView(level, levelValue, NumberFormat::Full, "Level ");
    eng::Label& about = ink(panel, "About", "", 32, Anchor::top(), {0, -556}, {820, 100});
    about.wrap = true;
    about.autoSize = true;
    about.fontSizeMin = 20;
    textView(about, of<CEODescription>(ceo));

    eng::Label& now = ink(panel, "Now", "", 36, Anchor::top(), {0, -670}, {840, 100});
    now.wrap = true;
    now.rich = true;
    now.autoSize = true;
    now.fontSizeMin = 20;
    auto& nowView = now.gameObject().addComponent<ComplexTextView>();
    nowView.formattedText = "Now: {0}";
    nowView.parameters = {of<CEOCurrentValues>(ceo)};
    nowView.updateDelay = VIEW_DELAY;
    nowView.updateDelayNonFocus = VIEW_DELAY;
    eng::Label& boost = ink(panel, "Boost", "", 34, Anchor::top(), {0, -776}, {840, 90});
    boost.wrap = true;
    boost.autoSize = true;
    boost.fontSizeMin = 20;
    auto& boostView = boost.gameObject().addComponent<ComplexTextView>();
    boostView.formattedText = "Boost: {0} for {1}, then a rest of {2}";
    // Matched by position: {0} is what the boost does, {1} how long it runs and {2} how long it
    // rests. The durations are numbers, so ValueToString turns them into the text a parameter
    // needs.
    boostView.parameters = {
        of<CEOActiveDescription>(ceo),
        std::make_shared<ValueToString>(of<CEOTimerDuration>(ceo), NumberFormat::Time),
        std::make_shared<ValueToString>(of<CEOCooldownDuration>(ceo), NumberFormat::Time)};
    boostView.updateDelay = VIEW_DELAY;
    boostView.updateDelayNonFocus = VIEW_DELAY;

    auto& actions = element(panel, "Actions", Anchor::top(), {0, -900}, {820, 120});
    levelUpButton(actions.gameObject(), content, ceo, Anchor::left(), {0, 0}, {390, 120}, 48);
    activateButton(actions.gameObject(), content, ceo, Anchor::right(), {0, 0}, {390, 120}, 44);

    eng::Button& assign =
        ceoButton(panel, "Assign", "art/ui/button_purple.svg",
                  ceoEffect(content, kAssignEffect, ceo), Anchor::top(), {0, -1060}, {600, 120});
    eng::Label& put = caption(assign.gameObject(), "Label", "Put in charge here", 42);
    eng::Label& here = caption(assign.gameObject(), "InCharge", "In charge here", 42);
    auto& states = statesOn(assign.gameObject());
    // The first caption also shows when not ready, so the button keeps its words while it can't be
    // used; used means the CEO already runs the factory shown.
    showWhen(states, put.gameObject(), true, true, false);
    showWhen(states, here.gameObject(), false, false, true);
    eng::Label& runs = ink(panel, "Runs", "", 30, Anchor::top(), {0, -1170}, {820, 50});
    auto runsText = of<CEOFactoryName>(ceo);
    runsText->prefix = "In charge of ";
    runsText->none = "Not in charge of a factory yet";
    textView(runs, runsText);

    // A locked CEO shows what it is and how to get it, without the buttons.
    auto& lockState = d.root->addComponent<CEOLockState>();
    lockState.ceo = ceo;
    auto& unlockedParts = element(panel, "UnlockedParts", Anchor::stretch(), {0, 0}, {0, 0});
    // About and Boost stay out of the holder, so a locked CEO still tells what it does. The parts
    // keep their places when moved, as on the cards.
    for (eng::GameObject* part : {&level.gameObject(), &now.gameObject(), &actions.gameObject(),
                                  &assign.gameObject(), &runs.gameObject()})
        part->setParent(&unlockedParts.gameObject(), true);
    // The hint lies across the row of action buttons, which spans -900 to -1020, and that is fine
    // because they are hidden whenever it shows.
    eng::Label& hint = ink(panel, "HireHint", "Hire managers at random from the list", 34,
                           Anchor::top(), {0, -930}, {820, 60});
    lockState.whenUnlocked = eng::Ref<eng::GameObject>(&unlockedParts.gameObject());
    lockState.whenLocked = eng::Ref<eng::GameObject>(&hint.gameObject());
    lockState.portrait = eng::Ref<eng::Image>(&portrait);
}

// The HUD's managers button, with a marker while anything in the list can be done.
void buildButton(eng::Scene& scene, CEOsPopup& list) {
    // The HUD has to be in the scene already. Without it the list and the popup still exist, but
    // this button does not.
    eng::GameObject* hud = scene.findObject("Canvas/HUD");
    if (!hud) {
        eng::log::error("No HUD: the managers have no button");
        return;
    }
    eng::Button& open = button(*hud, "CEOButton", "art/ui/button_purple.svg", Anchor::topLeft(),
                               HUD_BUTTON_AT, HUD_BUTTON_SIZE);
    image(open.gameObject(), "Icon", "art/ui/managers.svg", Anchor::center(), {0, 8}, {110, 110});
    label(open.gameObject(), "Label", "Managers", 26, Anchor::bottom(), {0, 6}, {150, 36});
    auto& marker = image(open.gameObject(), "Marker", "art/ceos/marker.svg", Anchor::topRight(),
                         {14, 14}, {56, 56});
    auto& markerState = open.gameObject().addComponent<EffectButtonStateActive>();
    // The component that switches captions on the other buttons is used here with the list as its
    // source of state. It is told to look again every half second, so the marker can change
    // without a tap or an event on this button.
    markerState.effectButtonView = StateContainerRef(&list);
    markerState.target = eng::Ref<eng::GameObject>(&marker.gameObject());
    markerState.forceUpdate = true;
    markerState.forcedUpdateDelay = 0.5f;
    auto& hand = image(open.gameObject(), "Finger", "art/world/finger.svg", Anchor::center(),
                       {60, -70}, {130, 130});
    hand.gameObject().setActive(false);
    open.gameObject().addComponent<CEOButton>().finger =
        eng::Ref<eng::GameObject>(&hand.gameObject());
}

}  // namespace

void buildCEOs(eng::Scene& scene, const content::Content& content) {
    // Reading effects can add to the content's error list, which needs a Content that isn't const,
    // so the object passed in must not itself be declared const.
    auto& mutableContent = const_cast<content::Content&>(content);
    auto settings = content.get<CEOsSettings>(kSettings);
    if (!settings) {
        eng::log::errorf("No CEOsSettings '{0}': the game has no managers", kSettings);
        return;
    }
    eng::GameObject& managerObject = scene.createObject("CEOsManager");
    // Inactive while it is being set up, so the component doesn't wake before it has its settings
    // and content. Activating comes last for that reason.
    managerObject.setActive(false);
    auto& manager = managerObject.addComponent<CEOsManager>();
    manager.Apply(*settings);
    manager.content = &mutableContent;
    managerObject.setActive(true);

    eng::GameObject& canvas = overlayCanvas(scene, "CEOCanvas", POPUP_ORDER);
    CEOsPopup& list = buildList(canvas, mutableContent);
    buildIndividualPopup(canvas, mutableContent);
    buildButton(scene, list);
}

}  // namespace smokestack::scene
