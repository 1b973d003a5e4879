/*
 * Builds a dialog that opens when the engine's storage status reports that progress is not being
 * kept. The builder lays out the dialog through the UiBuild helpers and puts a component on its
 * root. That component reads the status once at Start and then listens for changes; both paths go
 * through one method that copies the status's current message into the label and then shows the
 * popup.
 */
#include "app/scene/StorageWarningScene.h"

#include "app/scene/UiBuild.h"
#include "engine/Component.h"
#include "engine/Engine.h"
#include "ui/Popup.h"

namespace smokestack::scene {

namespace {

constexpr int WARNING_ORDER = 30;  // over every other dialog

// Opens the dialog with the status's message when progress is not kept.
class StorageWarning : public eng::Component {
public:
    eng::Ref<Popup> popup;
    eng::Ref<eng::Label> message;

    void Start() override {
        eng::StorageStatus& status = eng::engine().storage();
        // The handler captures this, so it must be removed before the component goes away;
        // OnDestroy does that. kept() is read only in Start: a later change opens the dialog
        // without asking it again.
        handler_ = status.onChanged.add([this] { show(); });
        subscribed_ = true;
        if (!status.kept()) show();
    }

    void OnDestroy() override {
        // Without a Start there is no subscription, and handler_ is still its initial 0, so the
        // flag decides whether there is anything to remove.
        if (subscribed_) eng::engine().storage().onChanged.remove(handler_);
        subscribed_ = false;
    }

private:
    void show() {
        if (eng::Label* text = message.get()) text->setText(eng::engine().storage().message());
        if (Popup* open = popup.get()) open->Show();
    }

    eng::EventId handler_ = 0;
    bool subscribed_ = false;
};

}  // namespace

void buildStorageWarning(eng::Scene& scene) {
    eng::GameObject& canvas = overlayCanvas(scene, "StorageWarningCanvas", WARNING_ORDER);
    Dialog d = dialog(canvas, "StorageWarningPopup", "Not saving", {900, 820});
    eng::Label& message = inkLabel(*d.panel, "Message", "", 44, {0, 40}, {760, 420});
    // The text comes from the storage status and its length is not known here, so it wraps and may
    // shrink from 44 down to 24 to fit the box.
    message.wrap = true;
    message.autoSize = true;
    message.fontSizeMin = 24;

    eng::Button& ok =
        button(*d.panel, "Ok", "art/ui/button_green.svg", Anchor::bottom(), {0, 70}, {420, 140});
    eng::Label& caption =
        label(ok.gameObject(), "Label", "OK", 60, Anchor::stretch(), {0, 0}, {-40, -20});
    caption.outline = 4;
    // The click handler outlives this function, so it keeps a Ref and asks it for the popup at
    // each press.
    eng::Ref<Popup> shown(d.popup);
    ok.onClick.add([shown] {
        if (Popup* open = shown.get()) open->Hide();
    });

    auto& warning = d.root->addComponent<StorageWarning>();
    warning.popup = shown;
    warning.message = eng::Ref<eng::Label>(&message);
}

}  // namespace smokestack::scene
