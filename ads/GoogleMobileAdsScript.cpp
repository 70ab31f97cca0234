// The advertising controller. The SDK signals failures by throwing; each operation catches
// everything, so an ad can never stop a step of the game.
#include "ads/GoogleMobileAdsScript.h"

#include "ads/SingleInstance.h"
#include "platform/engine.h"
#include "platform/log.h"

namespace jc {

namespace {

// The settings of every ad request, in the order they are given to the SDK.
struct AdRequestSettings {
    const char* keyword = "game";
    AdGender gender = AdGender::Male;
    int birthYear = 1985, birthMonth = 1, birthDay = 1;
    bool childDirected = false;
    const char* extraKey = "color_bg";
    const char* extraValue = "9B30FF";
};
// The one shared set of settings; NewAdRequest copies it, so banner and interstitial loads ask for
// the same thing.
constexpr AdRequestSettings kAdRequest;

// The handlers below all log through here at detail level, so an advertising event is a log line
// and nothing more.
void Event(std::string_view line) {
    Log::Detail(LogCode::Message, line);
}

}  // namespace

// The first controller stores itself in `advertise`, through which AdmobGA and Ads reach it. They
// test that handle for null, so a scene without a controller just makes no requests.
void GoogleMobileAdsScript::OnCreate() {
    KeepSingleInstance(advertise, *this);
}

AdRequest GoogleMobileAdsScript::NewAdRequest() {
    AdRequest r;
    r.keywords.push_back(kAdRequest.keyword);
    r.gender = kAdRequest.gender;
    r.birthYear = kAdRequest.birthYear;
    r.birthMonth = kAdRequest.birthMonth;
    r.birthDay = kAdRequest.birthDay;
    // The request takes a number here, not a bool: false is sent as 0, true would be 1.
    r.childDirected = kAdRequest.childDirected ? 1 : 0;
    r.extras.emplace_back(kAdRequest.extraKey, kAdRequest.extraValue);
    return r;
}

// Overwrites `bannerView` without destroying the banner it named, so call DestroyBanner before
// asking for a second one.
void GoogleMobileAdsScript::RequestBanner() {
    try {
        AdsSdk& sdk = Engine::current().ads();
        // The size follows the screen width at the moment of the request; nothing here recomputes
        // it later.
        const AdSize size = sdk.PortraitAnchoredAdaptiveBannerSize(Screen::width());
        // The handle is stored before the load starts. If LoadBanner throws, `bannerView` still
        // names the created banner, and showing, hiding or destroying it still reaches the SDK.
        bannerView = sdk.CreateBanner(androidBanner, size, AdPosition::Bottom);
        sdk.LoadBanner(bannerView, NewAdRequest());
    } catch (...) {
    }
}

void GoogleMobileAdsScript::RequestInterstitial() {
    try {
        AdsSdk& sdk = Engine::current().ads();
        // The one before is dropped, not destroyed: it may be on the screen right now.
        interstitial = sdk.CreateInterstitial(androidInterstitial);
        // The listener captures a handle instead of `this`, because an event can arrive after the
        // controller is gone; get() is then null and the event is dropped.
        const Ref<GoogleMobileAdsScript> self(*this);
        sdk.SetInterstitialListener(interstitial, [self](AdEvent event, std::string_view message) {
            GoogleMobileAdsScript* c = self.get();
            if (!c) return;
            switch (event) {
                case AdEvent::Loaded:
                    c->HandleInterstitialLoaded();
                    break;
                case AdEvent::FailedToLoad:
                    c->HandleInterstitialFailedToLoad(message);
                    break;
                case AdEvent::Opening:
                    c->HandleInterstitialOpened();
                    break;
                case AdEvent::Closed:
                    c->HandleInterstitialClosed();
                    break;
                case AdEvent::LeftApplication:
                    c->HandleInterstitialLeftApplication();
                    break;
            }
        });
        // Loading comes last, with the listener already set, so that even an immediate Loaded or
        // FailedToLoad event finds its handler.
        sdk.LoadInterstitial(interstitial, NewAdRequest());
    } catch (...) {
    }
}

// Shows the current interstitial only if it has finished loading. Otherwise the call does nothing:
// it neither waits nor requests another, so an earlier RequestInterstitial must have had time to
// load.
void GoogleMobileAdsScript::ShowInterstitial() {
    if (interstitial == 0) return;
    try {
        AdsSdk& sdk = Engine::current().ads();
        if (sdk.IsInterstitialLoaded(interstitial)) sdk.ShowInterstitial(interstitial);
    } catch (...) {
    }
}

void GoogleMobileAdsScript::ShowBanner() {
    // Before the first banner request there is no handle to pass, so the call ends without
    // touching the SDK.
    if (bannerView == 0) return;
    try {
        Engine::current().ads().ShowBanner(bannerView);
    } catch (...) {
    }
}

void GoogleMobileAdsScript::HideBanner() {
    if (bannerView == 0) return;
    try {
        Engine::current().ads().HideBanner(bannerView);
    } catch (...) {
    }
}

void GoogleMobileAdsScript::DestroyBanner() {
    if (bannerView == 0) return;
    try {
        Engine::current().ads().DestroyBanner(bannerView);
    } catch (...) {
    }
    // Cleared outside the try, so the handle is forgotten even when the SDK throws; later show,
    // hide and destroy calls then return at once.
    bannerView = 0;
}

void GoogleMobileAdsScript::HandleAdLoaded() {
    Event("HandleAdLoaded event received.");
}
void GoogleMobileAdsScript::HandleAdFailedToLoad(std::string_view message) {
    Event("HandleFailedToReceiveAd event received with message: " + std::string(message));
}
void GoogleMobileAdsScript::HandleAdOpened() {
    Event("HandleAdOpened event received");
}
void GoogleMobileAdsScript::HandleAdClosing() {
    Event("HandleAdClosing event received");
}
void GoogleMobileAdsScript::HandleAdClosed() {
    Event("HandleAdClosed event received");
}
void GoogleMobileAdsScript::HandleAdLeftApplication() {
    Event("HandleAdLeftApplication event received");
}
void GoogleMobileAdsScript::HandleInterstitialLoaded() {
    Event("HandleInterstitialLoaded event received.");
}
void GoogleMobileAdsScript::HandleInterstitialFailedToLoad(std::string_view message) {
    // A string_view cannot be added to a literal, so the message is copied into a string first;
    // the joined temporary lives until Event returns.
    Event("HandleInterstitialFailedToLoad event received with message: " + std::string(message));
}
void GoogleMobileAdsScript::HandleInterstitialOpened() {
    Event("HandleInterstitialOpened event received");
}
void GoogleMobileAdsScript::HandleInterstitialClosing() {
    Event("HandleInterstitialClosing event received");
}
void GoogleMobileAdsScript::HandleInterstitialClosed() {
    Event("HandleInterstitialClosed event received");
}
void GoogleMobileAdsScript::HandleInterstitialLeftApplication() {
    Event("HandleInterstitialLeftApplication event received");
}

}  // namespace jc
