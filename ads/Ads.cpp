// The per-scene ad request.
#include "ads/Ads.h"

#include "ads/GoogleMobileAdsScript.h"

namespace jc {

void Ads::OnCreate() {
    if (GoogleMobileAdsScript* ads = GoogleMobileAdsScript::advertise.get()) {
        ads->RequestInterstitial();
        ads->ShowBanner();
    }
}

}  // namespace jc
