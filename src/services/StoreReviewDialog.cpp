/*
 * Runs a star-rating dialog on a Popup and tells its openers when it closes. Open queues a
 * callback and resets the view; "Not now" hides the popup at once, a star after a pause. The
 * Popup's OnClose event leads to closed(), which empties the queue, so these paths share one
 * ending.
 */
#include "services/StoreReviewDialog.h"

#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "ui/Popup.h"

namespace smokestack {

namespace {

// Takes a Ref because the popup may be destroyed during the wait.
eng::Routine closeAfter(eng::Ref<Popup> popup, float seconds) {
    co_await eng::wait::realSeconds(seconds);
    if (Popup* p = popup.get()) p->Hide();
}

}  // namespace

void StoreReviewDialog::OnAwake() {
    if (!popup) popup = eng::Ref<Popup>(gameObject().getComponent<Popup>());
    // i is captured by value and counts from 0, so stars[2] calls choose(3).
    for (int i = 0; i < STARS; ++i)
        if (eng::Button* b = stars[i].get())
            clicks_.emplace_back(stars[i], b->onClick.add([this, i] { choose(i + 1); }));
    if (eng::Button* b = notNow.get())
        clicks_.emplace_back(notNow, b->onClick.add([this] {
            if (Popup* p = popup.get()) p->Hide();
        }));
    if (Popup* p = popup.get()) closeHandler_ = p->OnClose.add([this] { closed(); });
}

void StoreReviewDialog::OnDestroy() {
    for (auto& [button, id] : clicks_)
        if (eng::Button* b = button.get()) b->onClick.remove(id);
    clicks_.clear();
    if (Popup* p = popup.get()) p->OnClose.remove(closeHandler_);
    MonoSingleton::OnDestroy();
    closed();  // nobody waits for a dialog that is gone
}

bool StoreReviewDialog::isOpen() const {
    const Popup* p = popup.get();
    return p && p->isOpen();
}

void StoreReviewDialog::Open(std::function<void()> onClosed) {
    if (onClosed) waiting_.push_back(std::move(onClosed));
    choosing_ = false;
    showStars(0);
    if (eng::GameObject* t = thanks.get()) t->setActive(false);
    if (eng::Button* b = notNow.get()) b->gameObject().setActive(true);
    if (Popup* p = popup.get()) {
        if (!p->isOpen()) p->Show();
    } else {
        // Without a popup no close event will come, so the callers are answered now.
        closed();
    }
}

void StoreReviewDialog::choose(int count) {
    if (choosing_) return;
    choosing_ = true;
    showStars(count);
    if (eng::GameObject* t = thanks.get()) t->setActive(true);
    if (eng::Button* b = notNow.get()) b->gameObject().setActive(false);
    startRoutine(closeAfter(popup, THANKS_SECONDS));
}

void StoreReviewDialog::showStars(int lit) {
    // For lit = 3, indices 0 to 2 get starOn, 3 and 4 get starOff; an unset sprite leaves the
    // image as it is.
    for (int i = 0; i < STARS; ++i) {
        eng::Button* b = stars[i].get();
        eng::Image* image = b ? b->gameObject().getComponent<eng::Image>() : nullptr;
        if (!image) continue;
        const eng::SpritePtr& sprite = i < lit ? starOn : starOff;
        if (sprite) image->sprite = sprite;
    }
}

void StoreReviewDialog::closed() {
    std::vector<std::function<void()>> callers;
    // Swapped out first, so each callback runs once and one that calls Open again joins a fresh
    // list.
    callers.swap(waiting_);
    for (auto& c : callers)
        c();
}

}  // namespace smokestack
