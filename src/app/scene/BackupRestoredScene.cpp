/*
 * Builds a dialog and a small component that decides at start whether to show it.
 * buildBackupRestored lays out the dialog and hands the component references to its popup and
 * label; Start later asks the engine's backups whether a restore happened, writes the text and
 * opens the popup. Without a restore it does nothing.
 */
#include "app/scene/BackupRestoredScene.h"

#include <cmath>
#include <string>

#include "app/scene/UiBuild.h"
#include "economy/NumberFormatter.h"
#include "engine/Component.h"
#include "engine/Engine.h"
#include "ui/Popup.h"

namespace smokestack::scene {

namespace {

constexpr int RESTORED_ORDER = 29;  // over the game's dialogs, under the not-saving one

// The text of the dialog: what happened and what it cost.
std::string restoredText(const eng::Backups::Restored& r) {
    const double lost = r.lostSeconds();
    std::string text = "Your saved game could not be read, so it was restored from a backup.";
    // The loss is rounded up to whole minutes: 61 seconds gives ceil(61 / 60) * 60 = 120, shown as
    // two minutes, while 59 takes the other branch.
    if (lost >= 60)
        text += " The backup misses about " +
                NumberFormatter::Format(std::ceil(lost / 60) * 60, NumberFormat::Time) +
                " of play before the game last saved.";
    else
        text += " Less than a minute of play is missing.";
    return text;
}

// Opens the dialog once, at start, when the store was restored from a backup.
class BackupRestored : public eng::Component {
public:
    // Both references are set by buildBackupRestored after the component is added, so they must be
    // filled before Start runs.
    eng::Ref<Popup> popup;
    eng::Ref<eng::Label> message;

    void Start() override {
        const auto& restored = eng::engine().backups().restored();
        if (!restored) return;
        // The text goes in before the popup shows, so the dialog doesn't open with an empty
        // message.
        if (eng::Label* text = message.get()) text->setText(restoredText(*restored));
        if (Popup* open = popup.get()) open->Show();
    }
};

}  // namespace

void buildBackupRestored(eng::Scene& scene) {
    eng::GameObject& canvas = overlayCanvas(scene, "BackupRestoredCanvas", RESTORED_ORDER);
    Dialog d = dialog(canvas, "BackupRestoredPopup", "Progress restored", {900, 820});
    eng::Label& message = inkLabel(*d.panel, "Message", "", 44, {0, 40}, {760, 420});
    message.wrap = true;
    message.autoSize = true;
    message.fontSizeMin = 24;
    eng::Button& ok =
        button(*d.panel, "Ok", "art/ui/button_green.svg", Anchor::bottom(), {0, 70}, {420, 140});
    eng::Label& caption =
        label(ok.gameObject(), "Label", "OK", 60, Anchor::stretch(), {0, 0}, {-40, -20});
    caption.outline = 4;
    eng::Ref<Popup> shown(d.popup);
    ok.onClick.add([shown] {
        if (Popup* open = shown.get()) open->Hide();
    });
    auto& restored = d.root->addComponent<BackupRestored>();
    restored.popup = shown;
    restored.message = eng::Ref<eng::Label>(&message);
}

}  // namespace smokestack::scene
