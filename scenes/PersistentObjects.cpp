// The persistent objects. The ad unit identifiers are this build's test units, which no ad
// network knows.
#include "scenes/PersistentObjects.h"

#include "ads/AdmobGA.h"
#include "ads/GoogleMobileAdsScript.h"
#include "platform/engine.h"
#include "scenes/AudioObjects.h"

namespace jc {

void AddPersistentObjects() {
    AddAudioObjects();
    // The controller comes first: the requests below are made from AdmobGA's start step.
    GoogleMobileAdsScript& ads =
        CreateObject("GoogleMobileAdsScript")->AddComponent<GoogleMobileAdsScript>();
    ads.androidBanner = "jewelcascade-test/banner-portrait-0001";
    ads.androidInterstitial = "jewelcascade-test/interstitial-0001";
    ads.iosBanner = "jewelcascade-test/ios-banner-portrait-0001";
    ads.iosInterstitial = "jewelcascade-test/ios-interstitial-0001";
    CreateObject("AdmobGA")->AddComponent<AdmobGA>();
}

}  // namespace jc
