// The game's advertising controller: the few SDK operations the game needs, a banner along the
// bottom and an interstitial between games. Every failure is swallowed; no game state depends on
// an ad. One persistent instance serves every scene; a later copy destroys itself.
#pragma once

#include <string>
#include <string_view>

#include "platform/ads_sdk.h"
#include "platform/component.h"
#include "platform/handle.h"
#include "platform/statics.h"

namespace jc {

class GoogleMobileAdsScript;

// The controller's process-wide field, with its value as the program starts.
struct GoogleMobileAdsScriptFields {
    Ref<GoogleMobileAdsScript> advertise{};  // the live instance; empty before one exists
};

class GoogleMobileAdsScript final : public Behaviour<GoogleMobileAdsScript> {
  public:
    static inline Ref<GoogleMobileAdsScript>& advertise =
        staticFields<GoogleMobileAdsScriptFields>.advertise;

    AdHandle bannerView = 0;    // 0 until the first banner request
    AdHandle interstitial = 0;  // replaced by each interstitial request
    // Ad unit identifiers, set in the scene. Only the first two are used on this platform.
    std::string androidBanner;
    std::string androidInterstitial;
    std::string iosBanner;
    std::string iosInterstitial;

    void OnCreate() override;

    void RequestBanner();
    void RequestInterstitial();
    void ShowInterstitial();
    void ShowBanner();
    void HideBanner();
    void DestroyBanner();

    // What every ad request asks for, built afresh for each load.
    static AdRequest NewAdRequest();

    // The event handlers only write their line to the log. The banner handlers and
    // HandleInterstitialClosing are never subscribed.
    void HandleAdLoaded();
    void HandleAdFailedToLoad(std::string_view message);
    void HandleAdOpened();
    void HandleAdClosing();
    void HandleAdClosed();
    void HandleAdLeftApplication();
    void HandleInterstitialLoaded();
    void HandleInterstitialFailedToLoad(std::string_view message);
    void HandleInterstitialOpened();
    void HandleInterstitialClosing();
    void HandleInterstitialClosed();
    void HandleInterstitialLeftApplication();
};

}  // namespace jc
