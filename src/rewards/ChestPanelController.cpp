/*
 * Switches a chest panel between its looks: closed, video offer, opened and prize. The caller
 * picks the state: reset gives the closed look and stops a running opening, setRVMode changes just
 * the button, and setOpened plays the opening and reveals the reward at its end. The button's text
 * doubles as state, since Update searches it for the video icon to choose the sprite. Controls
 * that are not set are skipped.
 */
#include "rewards/ChestPanelController.h"

#include "engine/Animator.h"
#include "engine/Engine.h"
#include "engine/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "rewards/RewardHooks.h"

namespace smokestack {

namespace {

void setActive(const eng::Ref<eng::GameObject>& object, bool active) {
    if (eng::GameObject* o = object.get()) o->setActive(active);
}

}  // namespace

void ChestPanelController::setButtonLabel(const std::string& text) {
    if (eng::Label* label = chestBTNLabel.get()) label->setText(text);
}

void ChestPanelController::setButtonSprite(const eng::SpritePtr& sprite) {
    eng::Button* b = chestBTN.get();
    eng::Image* image = b ? b->gameObject().getComponent<eng::Image>() : nullptr;
    // Update comes here every frame while a video is offered, so an unchanged sprite is not
    // assigned again.
    if (image && image->sprite != sprite) image->sprite = sprite;
}

void ChestPanelController::setPrize(bool cash, const std::string& text) {
    setActive(chestRewardCashImage, cash);
    setActive(chestRewardReferenceImage, !cash);
    if (eng::Label* label = chestRewardLabel.get()) label->setText(text);
}

void ChestPanelController::reset() {
    // Comes first so that the callback of an unfinished opening cannot hide the chest and show the
    // reward after the reset.
    opening_.kill();
    if (eng::Animator* animator = chest.get()) {
        animator->gameObject().setActive(true);
        animator->Play("close");
        animator->SetBool("Open", false);
    }
    setButtonLabel("Open");
    setButtonSprite(greenBTNSprite);
    if (eng::Button* b = chestBTN.get()) b->gameObject().setActive(true);
    setActive(reward, false);
}

void ChestPanelController::setRVMode() {
    setButtonLabel(std::string(VIDEO_ICON) + " Open");
    // Purple is just the starting colour: the icon in the label makes Update choose between purple
    // and grey from then on.
    setButtonSprite(purpleBTNSprite);
}

void ChestPanelController::setOpened() {
    if (eng::Button* b = chestBTN.get()) b->gameObject().setActive(false);
    eng::Animator* animator = chest.get();
    // Without a chest to animate, the reward shows at once.
    if (!animator) {
        setActive(reward, true);
        return;
    }
    animator->Play("open");
    animator->SetBool("Open", true);
    eng::Transform& t = animator->transform();
    // Kept because the shrink ends at scale 0 and the callback has to put the size back for the
    // next opening.
    const eng::Vec3 scale = t.localScale();
    eng::Tweens& tweens = eng::tweens();
    opening_.kill();
    opening_ = tweens.sequence();
    opening_.target(animator->gameObject());
    // Scaling to the size the chest already has serves as a pause, so the reward appears after 0.5
    // + 0.2 = 0.7 seconds.
    opening_.append(tweens.scaleTo(t, scale, HOLD));
    opening_.append(tweens.scaleTo(t, 0.0f, SHRINK));
    eng::Ref<eng::Animator> shown(animator);
    opening_.appendCallback([this, shown, scale, life = lifeToken()] {
        if (!life->alive) return;
        if (eng::Animator* a = shown.get()) {
            // Hidden before its size is restored, so the full-size chest does not flash up again.
            a->gameObject().setActive(false);
            a->transform().setLocalScale(scale);
        }
        setActive(reward, true);
    });
}

void ChestPanelController::setIsCash(int cash) {
    // Zero still counts as cash and shows "0"; -1 shows "unlock".
    if (cash < 0)
        setPrize(false, "unlock");
    else
        setPrize(true, std::to_string(cash));
}

void ChestPanelController::setBestprize() {
    setPrize(false, "Best Prize");
}

void ChestPanelController::Update() {
    const eng::Label* label = chestBTNLabel.get();
    // A label without the video icon is left alone, so the plain Open button keeps its green
    // sprite.
    if (!label || label->text.find(VIDEO_ICON) == std::string::npos) return;
    setButtonSprite(RewardHooks::VideoReady() ? purpleBTNSprite : grayBTNSprite);
}

void ChestPanelController::OnDestroy() {
    opening_.kill();
}

}  // namespace smokestack
