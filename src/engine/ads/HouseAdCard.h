#pragma once

#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/Object.h"

namespace eng {

class Button;
class Image;
class Label;
class Scene;

// One of our own advertisements: what it promotes.
struct HouseAd {
    std::string title;
    std::string text;
    std::string picture;  // sprite path under the content folder
};

// The pictures every house card is drawn with (sprite paths under the content folder).
struct HouseAdArt {
    std::string panel;     // the card, drawn sliced
    std::string close;     // the close cross
    std::string button;    // the call-to-action button
    std::string video;     // the play sign of a video card
    std::string barFrame;  // the video's progress bar
    std::string barFill;
};

// A house ad on screen: a full-screen card over everything (it catches every touch), built with
// the screen-interface toolkit, so it works headless too. Its clocks run on real time.
//   Interstitial: a countdown, then the close button; closing it ends the ad.
//   Video: a short animated card with a visible countdown and a progress bar; it pays when it
//   has played to the end and then closes itself. Its close button (there all along) ends it
//   early, without pay.
// The object path is "HouseAd/Card/..." ("Close", "Action", "Countdown", "Title").
class HouseAdCard : public Component {
public:
    enum class Kind { Interstitial, Video };

    static constexpr int SORTING_ORDER = 1000;  // over every other canvas
    static constexpr const char* OBJECT_NAME = "HouseAd";

    struct Setup {
        Kind kind = Kind::Interstitial;
        HouseAd ad;
        HouseAdArt art;
        double seconds = 3;  // the interstitial's countdown, or the video's length
        // Called once when the card goes: true when a video played to the end.
        std::function<void(bool watched)> closed;
        std::function<void()> clicked;  // the call to action was pressed
    };

    // Builds the card in `scene` (creation hooks run at once).
    static HouseAdCard& open(Scene& scene, Setup setup);

    Kind kind() const { return setup_.kind; }
    double secondsLeft() const;
    bool closable() const;
    // Ends the ad now (a close press): a video not yet at its end pays nothing.
    void close();

    void Update() override;
    void OnDestroy() override;

private:
    void finish(bool watched);
    void refresh();

    Setup setup_;
    double elapsed_ = 0;
    bool finished_ = false;
    Ref<Label> countdown_;
    Ref<Button> closeButton_;
    Ref<Image> bar_;
    Ref<GameObject> picture_;
};

}  // namespace eng
