#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/Asset.h"
#include "values/IValue.h"

namespace smokestack {

// One number of the remote-configuration record, read by field name. The number is taken on the
// first read and kept for the run: remote values that arrive later count from the next launch.
// A key that names no field (or none) reads defaultValue.
class ABValue : public Asset, public virtual IValue {
public:
    // The real-number fields of the remote record, in field order: the choices for abKey.
    static constexpr std::array<std::string_view, 4> ABKeys = {
        "floorsToNextFactory", "crateRateGems", "crateRateCash", "crateSpawnRate"};

    double defaultValue = 0;
    std::string abKey;
    mutable bool isInitialized = false;
    mutable double value = 0;

    double Value() const override;
    // Never raised.
    Handlers& OnValueChanged() override { return handlers_; }
    std::string ToString() const override { return abKey; }

    // True when `key` names a number or flag field of the remote record.
    static bool IsRecordField(std::string_view key);

private:
    Handlers handlers_;
};

}  // namespace smokestack
