#pragma once

#include <array>
#include <functional>
#include <vector>

#include "core/MonoSingleton.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/render/Sprite.h"

namespace eng {
class Button;
class Image;
}  // namespace eng

namespace smokestack {

class Popup;

// Stands in for the store's review flow: five stars and "Not now". A star lights the stars up
// to it, thanks the player and closes; "Not now" and the close button close at once. Whatever
// happens, the one who opened it only hears that it closed.
class StoreReviewDialog : public MonoSingleton<StoreReviewDialog> {
public:
    static constexpr int STARS = 5;
    static constexpr float THANKS_SECONDS = 0.8f;  // real seconds the thanks stay up

    eng::Ref<Popup> popup;
    std::array<eng::Ref<eng::Button>, STARS> stars;
    eng::Ref<eng::Button> notNow;
    eng::Ref<eng::GameObject> thanks;  // shown after a star was chosen, in place of "Not now"
    eng::SpritePtr starOn;
    eng::SpritePtr starOff;

    bool isOpen() const;
    // Opens the dialog; `closed` runs once when it closes (again when opened while open: the
    // earlier caller hears of the close too).
    void Open(std::function<void()> closed);

    void OnAwake() override;
    void OnDestroy() override;

private:
    void choose(int stars);
    void showStars(int lit);
    void closed();

    std::vector<std::function<void()>> waiting_;
    std::vector<std::pair<eng::Ref<eng::Button>, eng::EventId>> clicks_;
    eng::EventId closeHandler_ = 0;
    bool choosing_ = false;
};

}  // namespace smokestack
