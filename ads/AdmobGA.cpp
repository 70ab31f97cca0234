// The objects that start ad requests.
#include "ads/AdmobGA.h"

#include "ads/GoogleMobileAdsScript.h"
#include "ads/SingleInstance.h"
#include "platform/statics.h"

namespace jc {

namespace {
// AdmobGA's static as the program starts, for its definition and ResetStatics alike.
struct LoadStart {
    Ref<AdmobGA> load{};
};
}  // namespace

Ref<AdmobGA> AdmobGA::load = LoadStart{}.load;

void AdmobGA::ResetStatics() {
    const LoadStart start;
    load = start.load;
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
