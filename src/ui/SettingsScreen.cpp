/*
 * Builds the settings dialog and the button that opens it from code. Each template keeps a shared
 * style and a builder that runs on instantiation; the dialog's builder goes from the full-screen
 * mask to the panel and down through its rows, with small helpers making the pictures, switches
 * and buttons. References to those parts are handed to the components that run them:
 * SettingsController, NumberNotationChoice, SettingsSaveFiles, Popup and SettingsPopup. Positions
 * are fixed offsets, and with usePictures off the same tree is made of plain coloured boxes.
 */
#include "ui/SettingsScreen.h"

#include <string>

#include "economy/NumberNotationSetting.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "ui/NumberNotationChoice.h"
#include "ui/PanelParts.h"
#include "ui/Popup.h"
#include "ui/SettingsController.h"
#include "ui/SettingsPopup.h"
#include "ui/SettingsSaveFiles.h"
#include "ui/UISwitch.h"

namespace smokestack {

namespace {

using eng::Vec2;

constexpr Vec2 PANEL_SIZE{860, 1500};
constexpr Vec2 TRACK_SIZE{200, 100};
constexpr float KNOB_INSET = 8;  // gap between the knob and the track's ends

// A null style stands for the defaults, so the builders can dereference the pointer without a
// check.
std::shared_ptr<const SettingsScreenStyle> orDefault(std::shared_ptr<const SettingsScreenStyle> s) {
    return s ? s : std::make_shared<const SettingsScreenStyle>();
}

using panel::element;
using panel::text;

eng::RectTransform& stretched(eng::GameObject& parent, const std::string& name) {
    auto& rt = eng::RectTransform::create(parent.scene(), name, &parent);
    rt.stretchToParent();
    return rt;
}

// The colour has two uses: with pictures on it tints the sprite, so white keeps the picture's own
// colours, and with them off it fills a plain box. A sprite keeps its proportions unless the
// caller turns preserveAspect off again to fill its rectangle.
eng::Image& picture(eng::GameObject& o, const SettingsScreenStyle& style, const char* path,
                    eng::Color color = {1, 1, 1, 1}) {
    auto& image = o.addComponent<eng::Image>();
    image.color = color;
    if (style.usePictures) {
        image.sprite = eng::SpriteLibrary::shared().get(path);
        image.preserveAspect = true;
    }
    return image;
}

// Rounded track from the round knob picture: its halves become the track's two ends.
void pillTrack(eng::Image& image, const SettingsScreenStyle& style) {
    if (!style.usePictures) return;
    image.sprite = eng::SpriteLibrary::shared().get("art/ui/switch_knob.svg");
    image.preserveAspect = false;
    image.type = eng::ImageType::Sliced;
    image.sliceBorder = {32, 32, 32, 32};
    // Brings the 32-unit borders to half the track's height: 32 * 100 / 64 = 50. The two ends then
    // take 50 each, and the middle 100 of the track's 200 is what stretches.
    image.sliceScale = TRACK_SIZE.y / 64;
}

UISwitch& addSwitch(eng::GameObject& row, const SettingsScreenStyle& style) {
    auto& root = element(row, "Switch", {250, 0}, TRACK_SIZE);
    auto& track = root.gameObject().addComponent<eng::Image>();
    // The whole track takes the tap, on the same object that carries the UISwitch.
    track.raycastTarget = true;
    pillTrack(track, style);

    auto& off = element(root.gameObject(), "Off", {-22, 0}, {90, 60});
    // Hung from the track's right end, 22 inside it, on the side the knob leaves free while the
    // switch is off. The pivot on the same edge makes the marker shrink towards that side when
    // UISwitch scales it.
    off.setAnchors({1, 0.5f}, {1, 0.5f});
    off.setPivot({1, 0.5f});
    text(off.gameObject(), style.offText, 34, {1, 1, 1, 1});

    // The knob slides inside an area inset from the track's ends.
    auto& slide = stretched(root.gameObject(), "Slide");
    // A negative size delta on a stretched rectangle makes it smaller than its parent: 200 x 100
    // becomes 184 x 84. The 84-wide knob then has 184 - 84 = 100 to travel.
    slide.setSizeDelta({-2 * KNOB_INSET, -2 * KNOB_INSET});
    float knobSize = TRACK_SIZE.y - 2 * KNOB_INSET;
    auto& knob = element(slide.gameObject(), "Knob", {0, 0}, {knobSize, knobSize});
    picture(knob.gameObject(), style, "art/ui/switch_knob.svg");

    auto& s = root.gameObject().addComponent<UISwitch>();
    s.background = eng::Ref<eng::Image>(track);
    s.off = eng::Ref<eng::RectTransform>(off);
    s.handle = eng::Ref<eng::RectTransform>(knob);
    // Without a switch style the UISwitch keeps its own default time and colours.
    if (style.switchStyle) style.switchStyle->applyTo(s);
    return s;
}

// One setting, with icon, caption and switch side by side. Across the row they take -355 to -245,
// -220 to 140 and 150 to 350, so the caption's box ends 10 short of the switch and cannot grow
// much.
UISwitch& settingRow(eng::GameObject& panel, const SettingsScreenStyle& style, const char* name,
                     const std::string& caption, const char* icon, float y) {
    auto& row = element(panel, name, {0, y}, {720, 140});
    auto& iconRect = element(row.gameObject(), "Icon", {-300, 0}, {110, 110});
    // Without pictures the icon is a box in the text colour, since a white one would not show on
    // the default white panel.
    picture(iconRect.gameObject(), style, icon,
            style.usePictures ? eng::Color{1, 1, 1, 1} : style.textColor);
    auto& label = element(row.gameObject(), "Label", {-40, 0}, {360, 100});
    text(label.gameObject(), caption, 56, style.textColor, eng::TextAlign::Left);
    return addSwitch(row.gameObject(), style);
}

// plainColor counts only without pictures; with them the sprite brings the colour. An empty
// caption makes no label object, as for Close.
eng::Button& labelledButton(eng::GameObject& parent, const SettingsScreenStyle& style,
                            const char* name, Vec2 center, Vec2 size, const char* sprite,
                            const std::string& caption, eng::Color plainColor) {
    auto& rt = element(parent, name, center, size);
    eng::Image& image = picture(rt.gameObject(), style, sprite,
                                style.usePictures ? eng::Color{1, 1, 1, 1} : plainColor);
    // The sprite is stretched over the whole button, because the buttons' shapes differ, from 110
    // x 110 to 560 x 130.
    image.preserveAspect = false;
    auto& button = rt.gameObject().addComponent<eng::Button>();
    if (!caption.empty()) {
        auto& label = stretched(rt.gameObject(), "Label");
        // Leaves 20 free at each side and 10 above and below: a 155 x 100 button has 115 x 80 for
        // its caption.
        label.setSizeDelta({-40, -20});
        text(label.gameObject(), caption, 48, {1, 1, 1, 1});
    }
    return button;
}

// "Numbers": one button per notation, each showing the same amount in its notation.
void notationRow(eng::GameObject& panel, const SettingsScreenStyle& style, float y) {
    auto& row = element(panel, "Numbers", {0, y}, {720, 120});
    auto& label = element(row.gameObject(), "Label", {-265, 0}, {190, 100});
    text(label.gameObject(), style.numbersText, 48, style.textColor, eng::TextAlign::Left);
    auto& choice = row.gameObject().addComponent<NumberNotationChoice>();
    // The loop index is at once the position in this list, the NumberNotation value and the slot
    // in choice.buttons, so the three orders must stay the same.
    const char* names[] = {"Suffixes", "Scientific", "Engineering"};
    for (int i = 0; i < 3; ++i) {
        const auto notation = static_cast<NumberNotation>(i);
        // The centres come out at -45, 120 and 285; with a width of 155 that leaves 10 between
        // buttons. The first one begins at -122.5, clear of the label's box, which ends at -170.
        eng::Button& b = labelledButton(row.gameObject(), style, names[i],
                                        {-45.0f + 165.0f * static_cast<float>(i), 0}, {155, 100},
                                        "art/ui/button_grey.svg",
                                        NumberNotationSetting::sample(notation), style.textColor);
        choice.buttons[static_cast<std::size_t>(i)] = eng::Ref<eng::Button>(b);
    }
    // The chosen button is told apart by its sprite with pictures and by its colour without them,
    // so only the pair in use is filled in.
    if (style.usePictures) {
        choice.chosenSprite = eng::SpriteLibrary::shared().get("art/ui/button_blue.svg");
        choice.otherSprite = eng::SpriteLibrary::shared().get("art/ui/button_grey.svg");
    } else {
        choice.chosenColor = {0.2f, 0.45f, 0.85f, 1};
        choice.otherColor = {0.55f, 0.55f, 0.6f, 1};
    }
}

// "SaveFiles": export and import of the whole game, and a line saying what happened. Their
// component sits on the dialog's root, which stays active while the dialog is closed (it opens
// the dialog after an import).
void saveFilesRow(eng::GameObject& root, eng::GameObject& panel, const SettingsScreenStyle& style,
                  float y) {
    // At -270 and 300 high, this row's box runs from -420 to -120 and overlaps that of Numbers
    // (-160 to -40). The buttons still do not meet: these reach up to -155, those down to -150.
    auto& row = element(panel, "SaveFiles", {0, y}, {720, 300});
    auto& label = element(row.gameObject(), "Label", {-265, 60}, {190, 100});
    text(label.gameObject(), style.saveText, 48, style.textColor, eng::TextAlign::Left);
    auto& files = root.addComponent<SettingsSaveFiles>();
    files.exportButton = eng::Ref<eng::Button>(
        labelledButton(row.gameObject(), style, "Export", {5, 60}, {230, 110},
                       "art/ui/button_green.svg", style.exportText, {0.25f, 0.7f, 0.35f, 1}));
    files.importButton = eng::Ref<eng::Button>(
        labelledButton(row.gameObject(), style, "Import", {245, 60}, {230, 110},
                       "art/ui/button_orange.svg", style.importText, {0.95f, 0.6f, 0.2f, 1}));
    // Wider than its row, 760 against 720, but inside the 860 panel. Wrapping gives a long
    // message, such as one naming a file path, several lines.
    auto& line = element(row.gameObject(), "Message", {0, -75}, {760, 130});
    eng::Label& message = text(line.gameObject(), "", 30, style.textColor);
    message.wrap = true;
    files.message = eng::Ref<eng::Label>(&message);
}

void buildPopup(eng::GameObject& root, const SettingsScreenStyle& style) {
    eng::RectTransform::ensure(root).stretchToParent();
    auto& container = stretched(root, "Container");

    auto& mask = stretched(container.gameObject(), "Mask");
    auto& maskImage = mask.gameObject().addComponent<eng::Image>();
    maskImage.color = style.maskColor;
    maskImage.raycastTarget = true;  // the world and the HUD get no touches meanwhile

    auto& panel = element(container.gameObject(), "Panel", {0, 0}, PANEL_SIZE);
    eng::Image& panelImage =
        picture(panel.gameObject(), style, "art/ui/panel.svg", style.panelColor);
    panelImage.preserveAspect = false;
    // Catches touches that miss the panel's controls, so they do not fall through to the mask
    // behind it.
    panelImage.raycastTarget = true;
    if (style.usePictures) {
        panelImage.type = eng::ImageType::Sliced;
        panelImage.sliceBorder = {64, 64, 64, 64};
    }

    auto& title = element(panel.gameObject(), "Title", {0, 650}, {620, 110});
    text(title.gameObject(), style.title, 72, style.textColor);
    eng::Button& close = labelledButton(panel.gameObject(), style, "Close", {355, 665}, {110, 110},
                                        "art/ui/close.svg", "", {0.95f, 0.33f, 0.36f, 1});
    // Undoes the stretching from labelledButton, so the close picture keeps its proportions.
    close.gameObject().getComponent<eng::Image>()->preserveAspect = true;

    auto& controller = panel.gameObject().addComponent<SettingsController>();
    // The four switch rows stand 145 apart (490, 345, 200, 55) and are 140 high, which leaves 5
    // between them. Nothing lays them out again, so a row put in between needs the following
    // offsets changed by hand.
    controller.rumbleSwitch = eng::Ref<UISwitch>(settingRow(
        panel.gameObject(), style, "Vibration", style.vibrationText, "art/ui/vibration.svg", 490));
    controller.soundSwitch = eng::Ref<UISwitch>(settingRow(
        panel.gameObject(), style, "Sound", style.soundText, "art/ui/sound_on.svg", 345));
    controller.musicSwitch = eng::Ref<UISwitch>(
        settingRow(panel.gameObject(), style, "Music", style.musicText, "art/ui/music.svg", 200));
    controller.analyticsSwitch = eng::Ref<UISwitch>(settingRow(
        panel.gameObject(), style, "Analytics", style.analyticsText, "art/ui/analytics.svg", 55));
    eng::Button& privacy =
        labelledButton(panel.gameObject(), style, "Privacy", {0, -590}, {560, 130},
                       "art/ui/button_blue.svg", style.privacyText, {0.2f, 0.45f, 0.85f, 1});
    controller.privacyButton = eng::Ref<eng::Button>(privacy);
    notationRow(panel.gameObject(), style, -100);
    saveFilesRow(root, panel.gameObject(), style, -270);
    // Copied so that the action owns its string: style is only a reference here, and the dialog
    // may outlive the prefab that holds it.
    std::string url = style.privacyUrl;
    controller.privacyAction = [url] {
        if (url.empty())
            eng::log::info("Privacy policy requested");
        else
            eng::log::infof("Privacy policy: {0}", url);
    };

    auto& popup = root.addComponent<Popup>();
    popup.container = eng::Ref<eng::GameObject>(container.gameObject());
    popup.mask = eng::Ref<eng::Image>(maskImage);
    popup.popup = eng::Ref<eng::GameObject>(panel.gameObject());
    // Close goes to the Popup and not to the controller's closeButtons, which hide the
    // controller's own object, here the panel without its mask.
    popup.closeBtns.emplace_back(close);
    auto& settings = root.addComponent<SettingsPopup>();
    // Set here, so SettingsPopup finds its popup in place and skips the lookup.
    settings.popup = eng::Ref<Popup>(popup);
}

}  // namespace

eng::PrefabPtr SettingsScreen::PopupTemplate(std::shared_ptr<const SettingsScreenStyle> style) {
    style = orDefault(std::move(style));
    // The builder holds the shared style, which therefore lives as long as the prefab, and dialogs
    // made from one prefab read the same style.
    return eng::makePrefab("SettingsPopup",
                           [style](eng::GameObject& root) { buildPopup(root, *style); });
}

eng::PrefabPtr SettingsScreen::ButtonTemplate(std::shared_ptr<const SettingsScreenStyle> style) {
    style = orDefault(std::move(style));
    return eng::makePrefab("SettingsButton", [style](eng::GameObject& root) {
        auto& rt = eng::RectTransform::ensure(root);
        // Only the size is set; the position is left to whoever instantiates the button.
        rt.setSizeDelta({130, 130});
        picture(root, *style, "art/ui/settings.svg",
                style->usePictures ? eng::Color{1, 1, 1, 1} : style->textColor);
        // Needed by SettingsButton, whose Awake looks for an eng::Button on this object to
        // subscribe to.
        root.addComponent<eng::Button>();
        root.addComponent<SettingsButton>();
    });
}

}  // namespace smokestack
