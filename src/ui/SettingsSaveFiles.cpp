/*
 * Copies the saved game out of and into the data folder from the settings dialog. Export finishes
 * within the click; an import checks the file, then asks for a scene reload and replaces the save
 * during it. The outcome crosses the reload in the static pendingMessage, which the next scene's
 * component notices in Awake and shows from Update.
 */
#include "ui/SettingsSaveFiles.h"

#include "engine/Engine.h"
#include "engine/Files.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "persistence/SaveTransfer.h"
#include "ui/SettingsPopup.h"

namespace smokestack {

void SettingsSaveFiles::Awake() {
    if (eng::Button* b = exportButton.get())
        exportSubscription_ = b->onClick.add([this] { Export(); });
    if (eng::Button* b = importButton.get())
        importSubscription_ = b->onClick.add([this] { Import(); });
    showPending_ = !pendingMessage.empty();
}

void SettingsSaveFiles::Update() {
    // After the first frame, when the dialog has closed itself at its start.
    if (!showPending_) return;
    // Dropped at once, so the dialog is opened on one frame and the player can close it
    // afterwards.
    showPending_ = false;
    Say(pendingMessage);
    pendingMessage.clear();
    if (SettingsPopup* settings = SettingsPopup::instance()) settings->Show();
}

void SettingsSaveFiles::OnDestroy() {
    if (eng::Button* b = exportButton.get()) b->onClick.remove(exportSubscription_);
    if (eng::Button* b = importButton.get()) b->onClick.remove(importSubscription_);
}

void SettingsSaveFiles::Export() {
    if (eng::engine().dataDir().empty()) return Say("Not exported: this game keeps no files.");
    const SaveTransfer::Outcome outcome = SaveTransfer::Export(SaveTransfer::NewExportPath());
    Say(outcome.message);
    // A failed export shows its message but offers no file.
    if (outcome.ok && offerFile) offerFile(outcome.file);
}

void SettingsSaveFiles::Import() {
    if (pickFile) {
        // The picker may answer after this object is gone; the token held by the closure then
        // keeps it from touching this.
        auto life = lifeToken();
        pickFile([this, life](const std::filesystem::path& file) {
            if (life->alive) ImportFile(file);
        });
        return;
    }
    const std::filesystem::path file = SaveTransfer::ImportPath();
    if (eng::engine().dataDir().empty() || !eng::files::exists(file))
        return Say("To import a game, put its save file at " + file.string() +
                   " and press Import again.");
    ImportFile(file);
}

void SettingsSaveFiles::ImportFile(const std::filesystem::path& file) {
    SaveTransfer::Outcome refused;
    // Checked before the reload is asked for, so a refused file leaves the running game as it is.
    std::optional<SaveTransfer::Checked> checked = SaveTransfer::Check(file, &refused);
    if (!checked) return Say(refused.message);
    // Replaced once the running game's objects are gone, so none of them writes over it; the
    // next scene starts from the imported game and says what happened.
    eng::scene().requestReload([checked = std::move(*checked), file] {
        // This component may be destroyed by now, so the closure uses its own copies and the
        // static message, not this.
        pendingMessage = SaveTransfer::Replace(checked, file).message;
    });
}

void SettingsSaveFiles::Say(const std::string& text) {
    if (eng::Label* label = message.get()) label->setText(text);
}

}  // namespace smokestack
