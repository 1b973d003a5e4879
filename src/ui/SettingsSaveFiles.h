#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"

namespace eng {
class Button;
class Label;
}  // namespace eng

namespace smokestack {

// The settings dialog's save export and import. Export writes the whole game into a new save
// file in the data folder's exports/ and says where; Import reads the data folder's
// import.smokesave (SaveTransfer), says why when it refuses the file, and otherwise restarts
// the scene with the imported game and opens the dialog again with what happened. Where the
// platform hands files out and picks them (a web page: a download and a file picker), it
// sets the two hooks below.
class SettingsSaveFiles : public eng::Component {
public:
    eng::Ref<eng::Button> exportButton;
    eng::Ref<eng::Button> importButton;
    eng::Ref<eng::Label> message;

    // Hands an exported file to the player (unset: it stays in the data folder).
    static inline std::function<void(const std::filesystem::path&)> offerFile;
    // Lets the player pick a file and calls back with where it can be read (unset: the data
    // folder's import file).
    static inline std::function<void(std::function<void(const std::filesystem::path&)>)> pickFile;
    // What the last import said, shown by the next scene's dialog.
    static inline std::string pendingMessage;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    void Export();
    void Import();
    void ImportFile(const std::filesystem::path& file);

private:
    void Say(const std::string& text);

    eng::EventId exportSubscription_ = 0;
    eng::EventId importSubscription_ = 0;
    bool showPending_ = false;
};

}  // namespace smokestack
