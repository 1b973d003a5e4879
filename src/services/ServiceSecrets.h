#pragma once

#include "engine/Secret.h"

namespace smokestack {

// The keys of the outside services: the ad service's SDK key and the attribution service's app
// token. They are settings given to the game from outside (environment variables), never part
// of the source, and never logged or shown; without them the services run locally as they do
// here.
struct ServiceSecrets {
    static constexpr const char* AD_SDK_KEY_VARIABLE = "SMOKESTACK_AD_SDK_KEY";
    static constexpr const char* ATTRIBUTION_APP_TOKEN_VARIABLE = "SMOKESTACK_ATTRIBUTION_TOKEN";

    static eng::Secret adSdkKey() { return eng::Secret::fromEnvironment(AD_SDK_KEY_VARIABLE); }
    static eng::Secret attributionAppToken() {
        return eng::Secret::fromEnvironment(ATTRIBUTION_APP_TOKEN_VARIABLE);
    }
};

}  // namespace smokestack
