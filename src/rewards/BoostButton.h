#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Object.h"
#include "rewards/BoostData.h"

namespace eng {
class Image;
}

namespace smokestack {

// A button of the boost shop, as the values on it read it.
class IBoostButton {
public:
    virtual ~IBoostButton() = default;
    virtual double price() const = 0;
    virtual std::string icon() const = 0;
};

// A shop button showing one offer. Init stores the offer and shows its icon.
template <class BoostDataType>
class BoostButton : public eng::Component, public IBoostButton {
public:
    eng::Ref<eng::Image> iconImg;

    const BoostDataType& data() const { return data_; }
    void setData(const BoostDataType& d) { data_ = d; }

    double price() const override { return data_.price; }
    std::string icon() const override { return data_.icon; }
    virtual void OnInit() {}

    void Init(const BoostDataType& d) {
        data_ = d;
        showIcon(data_.icon);
        OnInit();
    }

private:
    void showIcon(const std::string& sprite);

    BoostDataType data_;
};

class BoostButtonProfit : public BoostButton<ProfitBoostData> {};
class BoostButtonWarp : public BoostButton<WarpBoostData> {};

}  // namespace smokestack
