#pragma once

#include <memory>
#include <string>
#include <type_traits>

#include "engine/Object.h"
#include "rewards/BoostButton.h"
#include "values/IValue.h"
#include "world/AccessorBases.h"

namespace smokestack {

// A fixed shop button (held weakly: null once it is destroyed), seen as T.
template <class T>
class BoostButtonRef : public IAccessor<T*> {
public:
    BoostButtonRef() = default;
    explicit BoostButtonRef(eng::Component* button) : button(button) {}
    eng::Ref<eng::Component> button;
    T* Value() const override { return dynamic_cast<T*>(button.get()); }
};

// The numbers of a shop button's offer, for the texts and the purchase effect on the button.
// They announce no changes (their change list reads empty and keeps nothing): readers poll.

// The button's icon (empty without a button).
class BoostButtonIcon : public IAccessor<std::string> {
public:
    IAccessorPtr<IBoostButton*> boostButton;
    std::string Value() const override;
};

class BoostButtonPrice : public NoEventValue {
public:
    IAccessorPtr<IBoostButton*> boostButton;
    double Value() const override;
};

class BoostButtonProfitMultiplier : public NoEventValue {
public:
    IAccessorPtr<BoostButtonProfit*> boostButton;
    double Value() const override;
};

class BoostButtonProfitDuration : public NoEventValue {
public:
    IAccessorPtr<BoostButtonProfit*> boostButton;
    double Value() const override;
};

class BoostButtonWarpDuration : public NoEventValue {
public:
    IAccessorPtr<BoostButtonWarp*> boostButton;
    double Value() const override;
};

// What every factory earns in the warp's duration, full storages counted as producing; read
// afresh each time, so it follows the earnings.
class BoostButtonWarpEarnings : public NoEventValue {
public:
    IAccessorPtr<BoostButtonWarp*> boostButton;
    double Value() const override;
};

// A value of kind T (one of the above) that reads `button`.
template <class T>
std::shared_ptr<T> ReadingButton(eng::Component& button) {
    auto value = std::make_shared<T>();
    using Seen = std::remove_pointer_t<decltype(value->boostButton->Value())>;
    value->boostButton = std::make_shared<BoostButtonRef<Seen>>(&button);
    return value;
}

}  // namespace smokestack
