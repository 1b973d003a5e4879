/*
 * Implements the ad service interface wholly in memory. Load, show, hide and create requests go
 * into one list in the order they arrive, so a test can check sequence as well as number.
 * Readiness comes from two flags and remote values from a map, all set by the test. Showing an ad
 * lowers its flag, while loading raises none, so a test must set the flag again before a second
 * show.
 */
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/ads/AdService.h"

namespace services_testing {

// An ad service that tests drive: it records what the game asks of it, reports ready what the
// test says is ready, and raises nothing by itself (tests raise its events).
class FakeAdService : public eng::AdService {
public:
    struct Call {
        std::string what;  // "load interstitial", "show rewarded", ...
        std::string unit;
    };

    std::string sdkKey;
    int initializeCalls = 0;
    std::vector<Call> calls;
    bool interstitialReady = false;
    bool rewardedReady = false;
    std::map<std::string, std::string> remote;
    // Mutable because getRemoteVariable is const and still has to note the name asked for.
    mutable std::vector<std::string> remoteAsked;  // names, in the order asked

    // Adds each comparison as 0 or 1. The unit is ignored, so "load rewarded" for two different
    // units counts 2.
    int count(const std::string& what) const {
        int n = 0;
        for (const Call& c : calls)
            n += c.what == what;
        return n;
    }

    void setSdkKey(std::string key) override { sdkKey = std::move(key); }
    void initialize() override { ++initializeCalls; }
    bool initialized() const override { return initializeCalls > 0; }

    void loadInterstitial(const std::string& unit) override {
        calls.push_back({"load interstitial", unit});
    }
    // One flag answers for whatever unit is asked about.
    bool isInterstitialReady(const std::string&) const override { return interstitialReady; }
    void showInterstitial(const std::string& unit) override {
        calls.push_back({"show interstitial", unit});
        interstitialReady = false;
    }

    void loadRewardedAd(const std::string& unit) override {
        calls.push_back({"load rewarded", unit});
    }
    bool isRewardedAdReady(const std::string&) const override { return rewardedReady; }
    void showRewardedAd(const std::string& unit) override {
        calls.push_back({"show rewarded", unit});
        rewardedReady = false;
    }

    void createBanner(const std::string& unit, eng::BannerPosition) override {
        calls.push_back({"create banner", unit});
    }
    void setBannerBackgroundColor(const std::string&, eng::Color) override {}
    void showBanner(const std::string& unit) override { calls.push_back({"show banner", unit}); }
    void hideBanner(const std::string& unit) override { calls.push_back({"hide banner", unit}); }

    std::string getRemoteVariable(const std::string& name,
                                  const std::string& fallback) const override {
        remoteAsked.push_back(name);
        auto it = remote.find(name);
        // A name missing from the map gives the caller's fallback; a name stored with an empty
        // text gives that empty text.
        return it == remote.end() ? fallback : it->second;
    }
};

}  // namespace services_testing
