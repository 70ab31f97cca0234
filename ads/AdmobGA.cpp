// The objects that start ad requests.
#include "ads/AdmobGA.h"

#include "ads/GoogleMobileAdsScript.h"
#include "ads/SingleInstance.h"

namespace jc {

void AdmobGA::OnCreate() {
    KeepSingleInstance(load, *this);
}

void AdmobGA::OnStart() {
    if (load.get() != this) return;
    if (GoogleMobileAdsScript* ads = GoogleMobileAdsScript::advertise.get()) {
        ads->RequestBanner();
        ads->RequestInterstitial();
    }
}

}  // namespace jc
