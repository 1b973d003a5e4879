/*
 * Shows a worker's price on a floor's button and carries out the purchase on a tap. The floor
 * reaches the button through WorldHooks, so InstallHooks must have run, and Setup must have
 * supplied the floor before OnClick can do anything. A tap uses the price and floor of the latest
 * Setup.
 */
#include "world/controls/BuyWorkerButton.h"

#include "economy/Consumable.h"
#include "economy/NumberFormatter.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "progression/AgesManager.h"
#include "world/Factory.h"
#include "world/Floor.h"
#include "world/WorldCalls.h"

namespace smokestack {

void BuyWorkerButton::Awake() {
    if (!button) button = eng::Ref<eng::Button>(gameObject().getComponent<eng::Button>());
    if (eng::Button* b = button.get()) {
        auto life = lifeToken();
        b->onClick.add([life, this] {
            if (life->alive) OnClick();
        });
    }
}

void BuyWorkerButton::SetInteractable(bool interactable) {
    if (eng::Button* b = button.get()) b->interactable = interactable;
    if (eng::Image* picture = image.get())
        picture->setAlpha(interactable ? 1.0f : DISABLED_OPACITY);
}

void BuyWorkerButton::Setup(double newPrice, Floor& f) {
    // Called every frame, so the text is only formatted anew when the price or the notation has
    // changed or the label is still empty. The notation needs its own test: switching it leaves
    // the price equal but the text stale.
    if (newPrice != price || !priceTxt || priceTxt->text.empty() ||
        priceNotation != NumberFormatter::notationVersion)
        if (eng::Label* text = priceTxt.get()) {
            text->setText(NumberFormatter::Format(newPrice, NumberFormat::Amount));
            priceNotation = NumberFormatter::notationVersion;
        }
    price = newPrice;
    floor = eng::Ref<Floor>(&f);
}

void BuyWorkerButton::OnClick() {
    Floor* f = floor.get();
    // A second tap after the purchase ends here, so the worker is not paid for twice.
    if (!f || f->hasWorker) return;
    Factory* factory = f->factory();
    Consumable* money = factory ? factory->moneyResource() : nullptr;
    // The floor keeps the button off while money is short; a tap that slips through (money spent
    // elsewhere since the floor's last frame) buys nothing rather than a free worker.
    if (!money || !money->HasEnough(price)) return;
    if (!world_calls::tutorialFlag("buyWorker")) world_calls::setTutorialFlag("buyWorker");
    // The money is taken and the floor updated before the save, so that the record is written with
    // the worker already hired.
    money->Consume(price);
    f->SetHasWorker(true);
    f->SetVideosToWatchToUnlockWorker(0);
    world_calls::saveWorkerRecord();

    AgesManager* ages = AgesManager::instance();
    const std::string age = ages ? ages->CurrentAgeId() : std::string();
    const std::string lot = std::to_string(factory ? factory->lotIndex() : 0);
    const std::string index = std::to_string(f->index());
    const std::string amount = NumberFormatter::Format(price, NumberFormat::Amount);
    world_calls::logEvent(
        "UnlockWorker",
        {{"Age", age}, {"LotIndex", lot}, {"FloorIndex", index}, {"Price", amount}});
    eng::log::infof("UnlockWorker: \n Age: {0} \n LotIndex: {1} \n FloorIndex: {2} \n Price: {3}",
                    age, lot, index, amount);
}

BuyWorkerButton* BuyWorkerButton::Of(Floor& floor) {
    eng::GameObject* holder = floor.buyWorkerButton.get();
    return holder ? holder->getComponentInChildren<BuyWorkerButton>(true) : nullptr;
}

void BuyWorkerButton::InstallHooks() {
    // The button is looked up on each call instead of being kept, so a floor without a button is
    // simply passed over.
    WorldHooks::setupBuyWorkerButton = [](Floor& floor, double price) {
        if (BuyWorkerButton* b = Of(floor)) b->Setup(price, floor);
    };
    WorldHooks::setBuyWorkerButtonInteractable = [](Floor& floor, bool interactable) {
        if (BuyWorkerButton* b = Of(floor)) b->SetInteractable(interactable);
    };
}

}  // namespace smokestack
