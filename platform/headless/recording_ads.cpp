// Call recording on top of the shared ad bookkeeping.
#include "platform/headless/recording_ads.h"

namespace jc {

namespace {
std::string H(AdHandle h) {
    return std::to_string(h);
}
}  // namespace

AdHandle RecordingAdsSdk::CreateBanner(std::string_view adUnit, AdSize size, AdPosition position) {
    // The line is written before the base makes the banner, so it cannot carry the new handle. Its
    // words keep one order: unit, width x height, "adaptive" only when set, then the position,
    // where anything but Bottom reads as top.
    calls_.push_back("CreateBanner " + std::string(adUnit) + " " + std::to_string(size.width) +
                     "x" + std::to_string(size.height) + (size.adaptive ? " adaptive" : "") +
                     (position == AdPosition::Bottom ? " bottom" : " top"));
    return BasicAdsSdk::CreateBanner(adUnit, size, position);
}

void RecordingAdsSdk::LoadBanner(AdHandle banner, const AdRequest& request) {
    // Recorded before the base runs, as in the other methods, so the line stands whatever the base
    // does with the call.
    calls_.push_back("LoadBanner " + H(banner) + " " + request.Describe());
    BasicAdsSdk::LoadBanner(banner, request);
}

void RecordingAdsSdk::ShowBanner(AdHandle banner) {
    calls_.push_back("ShowBanner " + H(banner));
    BasicAdsSdk::ShowBanner(banner);
}

void RecordingAdsSdk::HideBanner(AdHandle banner) {
    calls_.push_back("HideBanner " + H(banner));
    BasicAdsSdk::HideBanner(banner);
}

void RecordingAdsSdk::DestroyBanner(AdHandle banner) {
    calls_.push_back("DestroyBanner " + H(banner));
    BasicAdsSdk::DestroyBanner(banner);
}

AdHandle RecordingAdsSdk::CreateInterstitial(std::string_view adUnit) {
    calls_.push_back("CreateInterstitial " + std::string(adUnit));
    return BasicAdsSdk::CreateInterstitial(adUnit);
}

void RecordingAdsSdk::LoadInterstitial(AdHandle interstitial, const AdRequest& request) {
    calls_.push_back("LoadInterstitial " + H(interstitial) + " " + request.Describe());
    BasicAdsSdk::LoadInterstitial(interstitial, request);
}

bool RecordingAdsSdk::IsInterstitialLoaded(AdHandle interstitial) {
    // Queries are recorded too, so code that asks on each frame adds a line each time.
    calls_.push_back("IsInterstitialLoaded " + H(interstitial));
    return BasicAdsSdk::IsInterstitialLoaded(interstitial);
}

void RecordingAdsSdk::ShowInterstitial(AdHandle interstitial) {
    // This line proves an attempt, not a card on the screen, since the base may still refuse it.
    calls_.push_back("ShowInterstitial " + H(interstitial));
    BasicAdsSdk::ShowInterstitial(interstitial);
}

void RecordingAdsSdk::DestroyInterstitial(AdHandle interstitial) {
    calls_.push_back("DestroyInterstitial " + H(interstitial));
    BasicAdsSdk::DestroyInterstitial(interstitial);
}

// The load methods have already written the call, so nothing is recorded here. With autoFill off
// no event is raised and the load stays pending.
void RecordingAdsSdk::OnLoadRequested(AdHandle handle, const AdRequest&) {
    if (autoFill) Raise(handle, AdEvent::Loaded);
}

}  // namespace jc
