// The engine's own advertising SDKs: shared handle bookkeeping and the offline SDK.
#include "platform/ads_sdk.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

namespace jc {

// Keeps a table of ads by handle and a queue of events about them. Banners and interstitials share
// one map and one handle counter, told apart by the banner flag. A load marks the ad and hands
// over to the subclass's OnLoadRequested, which answers through Raise. Raise changes the ad's
// state at once, but the listener hears of it only in the next Poll, so a listener set after the
// load and before that Poll still gets the event.
const char* AdEventName(AdEvent event) {
    switch (event) {
        case AdEvent::Loaded:
            return "loaded";
        case AdEvent::FailedToLoad:
            return "failed";
        case AdEvent::Opening:
            return "opening";
        case AdEvent::Closed:
            return "closed";
        case AdEvent::LeftApplication:
            return "left";
    }
    return "?";
}

std::string AdRequest::Describe() const {
    // Keywords and extras go in as they are, without escaping, and extras keep their order in the
    // vector. With birthYear 0 the birthday is left out, whatever the month and day hold.
    std::string out = "keywords=";
    for (std::size_t i = 0; i < keywords.size(); ++i)
        out += (i ? "," : "") + keywords[i];
    out += " gender=";
    out += gender == AdGender::Male ? "male" : gender == AdGender::Female ? "female" : "unknown";
    if (birthYear) {
        char buf[32];
        // A birthday such as 1985-01-01 takes 20 characters plus the terminator; snprintf cuts
        // anything longer than the buffer.
        std::snprintf(buf, sizeof buf, " birthday=%04d-%02d-%02d", birthYear, birthMonth, birthDay);
        out += buf;
    }
    out += " childDirected=";
    out += childDirected < 0 ? "untagged" : childDirected ? "true" : "false";
    for (const auto& [k, v] : extras)
        out += " " + k + "=" + v;
    return out;
}

AdSize BasicAdsSdk::PortraitAnchoredAdaptiveBannerSize(int widthDp) {
    // Anchored adaptive banners keep roughly the 320x50 proportion, between 50 and 90 tall; in
    // 64 bits, so that no width can overflow on the way.
    const std::int64_t height = std::clamp<std::int64_t>(std::int64_t{widthDp} * 50 / 320, 50, 90);
    // Width 320 gives 50, 360 gives 56 (56.25 cut), and from 576 up the height stays at 90. The
    // clamp also makes the cast to int lossless.
    return {widthDp, static_cast<int>(height), true};
}

// A handle of the other kind throws just like an unknown one. The reference holds until that ad is
// erased, since adding to a std::map moves no entries.
BasicAdsSdk::Ad& BasicAdsSdk::Get(AdHandle handle, bool banner) {
    auto it = ads_.find(handle);
    if (it == ads_.end() || it->second.banner != banner)
        throw AdError(std::string("no such ") + (banner ? "banner" : "interstitial") + " handle " +
                      std::to_string(handle));
    return it->second;
}

const BasicAdsSdk::Ad* BasicAdsSdk::Find(AdHandle handle) const {
    auto it = ads_.find(handle);
    return it == ads_.end() ? nullptr : &it->second;
}

AdHandle BasicAdsSdk::CreateBanner(std::string_view adUnit, AdSize size, AdPosition position) {
    if (adUnit.empty()) throw AdError("banner without an ad unit");
    // A destroyed ad's number is not handed out again while the counter climbs, so an event still
    // queued for it cannot reach a newer ad.
    const AdHandle h = next_++;
    Ad& ad = ads_[h];
    ad.banner = true;
    ad.adUnit = std::string(adUnit);
    ad.size = size;
    ad.position = position;
    // A new banner shows as soon as it has an ad, as phone SDKs do.
    ad.visible = true;
    return h;
}

void BasicAdsSdk::SetBannerListener(AdHandle banner, AdListener listener) {
    Get(banner, true).listener = std::move(listener);
}

void BasicAdsSdk::LoadBanner(AdHandle banner, const AdRequest& request) {
    // Set before OnLoadRequested, because the subclass may call Raise inside it, as the offline
    // SDK does; the other order would leave the ad marked as loading after its answer.
    Get(banner, true).loading = true;
    OnLoadRequested(banner, request);
}

void BasicAdsSdk::ShowBanner(AdHandle banner) {
    Get(banner, true).visible = true;
}
void BasicAdsSdk::HideBanner(AdHandle banner) {
    Get(banner, true).visible = false;
}

void BasicAdsSdk::DestroyBanner(AdHandle banner) {
    // Called for its check alone: it throws before the erase if the handle is unknown or belongs
    // to an interstitial.
    Get(banner, true);
    ads_.erase(banner);
}

AdHandle BasicAdsSdk::CreateInterstitial(std::string_view adUnit) {
    if (adUnit.empty()) throw AdError("interstitial without an ad unit");
    const AdHandle h = next_++;
    ads_[h].adUnit = std::string(adUnit);
    return h;
}

void BasicAdsSdk::SetInterstitialListener(AdHandle interstitial, AdListener listener) {
    Get(interstitial, false).listener = std::move(listener);
}

void BasicAdsSdk::LoadInterstitial(AdHandle interstitial, const AdRequest& request) {
    Get(interstitial, false).loading = true;
    OnLoadRequested(interstitial, request);
}

bool BasicAdsSdk::IsInterstitialLoaded(AdHandle interstitial) {
    const Ad& ad = Get(interstitial, false);
    // Neither a new load nor Closed clears shown, so after one showing this stays false for the
    // handle and the next interstitial needs a new one.
    return ad.loaded && !ad.shown;
}

void BasicAdsSdk::ShowInterstitial(AdHandle interstitial) {
    Ad& ad = Get(interstitial, false);
    if (!ad.loaded || ad.shown) throw AdError("interstitial not ready");
    ad.shown = true;
    ad.visible = true;
    Raise(interstitial, AdEvent::Opening);
}

void BasicAdsSdk::DestroyInterstitial(AdHandle interstitial) {
    Get(interstitial, false);
    ads_.erase(interstitial);
}

void BasicAdsSdk::Raise(AdHandle handle, AdEvent event, std::string message) {
    auto it = ads_.find(handle);
    // Unlike the calls that go through Get, an event for a handle already destroyed is dropped
    // without a throw.
    if (it == ads_.end()) return;
    Ad& ad = it->second;
    switch (event) {
        case AdEvent::Loaded:
            ad.loading = false;
            ad.loaded = true;
            break;
        case AdEvent::FailedToLoad:
            ad.loading = false;
            // A failed reload also takes away the ad an earlier load had brought.
            ad.loaded = false;
            break;
        case AdEvent::Closed:
            ad.visible = false;
            break;
        default:
            break;
    }
    pending_.push_back({handle, event, std::move(message)});
}

void BasicAdsSdk::Poll() {
    // A listener may raise or destroy; deliver what was queued before this call only.
    std::vector<Pending> batch;
    // The swap leaves pending_ empty, so a Raise from a listener appends there without disturbing
    // the loop, and waits for the next Poll.
    batch.swap(pending_);
    for (const Pending& p : batch) {
        // Looked up afresh for each event, since a listener earlier in the batch may have
        // destroyed the ad. Events without a listener are discarded, not kept for later.
        auto it = ads_.find(p.handle);
        if (it == ads_.end() || !it->second.listener) continue;
        AdListener listener = it->second.listener;  // the call may erase the ad
        listener(p.event, p.message);
    }
}

void OfflineAdsSdk::OnLoadRequested(AdHandle handle, const AdRequest&) {
    Raise(handle, AdEvent::FailedToLoad, "Network Error: this build shows no advertising");
}

}  // namespace jc
