// The home screen's banner and back key.
#include "frontend/Home.h"

#include "ads/GoogleMobileAdsScript.h"
#include "platform/engine.h"

namespace jc {

void Home::OnCreate() {
    if (GoogleMobileAdsScript* ads = GoogleMobileAdsScript::advertise.get())
        if (ads->bannerView != 0) ads->HideBanner();
}

void Home::OnFrame() {
    // Whatever the menu is doing, the back key on the home screen leaves the game.
    if (Input::BackPressed()) Application::Quit();
}

}  // namespace jc
