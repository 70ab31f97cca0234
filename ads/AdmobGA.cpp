// The objects that start ad requests.
#include "ads/AdmobGA.h"

#include "ads/GoogleMobileAdsScript.h"
#include "ads/SingleInstance.h"
#include "platform/statics.h"

namespace jc {

Ref<AdmobGA> AdmobGA::load = {};

void AdmobGA::ResetStatics() {
    load = {};
}
JC_REGISTER_STATICS(AdmobGA);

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
