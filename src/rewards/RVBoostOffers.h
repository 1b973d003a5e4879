#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Authored.h"

namespace smokestack {

class IEffect;
class TemporaryValue;

// The offers of the video-boost popup, as content authors them: one card each, whose button
// applies the offer's effect (a WatchRV reward).
class RVBoostOffers : public virtual Authored {
public:
    struct Offer {
        std::string title;
        std::string caption;
        std::string icon;  // sprite path
        std::shared_ptr<IEffect> effect;
    };

    std::vector<Offer> offers;
    // The timed values that space the offers out: the main loop counts them down.
    std::vector<std::shared_ptr<TemporaryValue>> timers;
};

}  // namespace smokestack
