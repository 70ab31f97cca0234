// The house SDK: loads that complete on its own clock, the one card it shows at a time, and
// the close button and back key that take it away.
#include "platform/house_ads.h"

#include <algorithm>
#include <cmath>

namespace jc {

// Half the size lies on each side of the centre, edges included: a box 100 wide centred at x 300
// takes 250 to 350.
bool HouseAdsSdk::Box::Contains(Vec2 p) const {
    return std::fabs(p.x - center.x) <= size.x * 0.5f && std::fabs(p.y - center.y) <= size.y * 0.5f;
}

void HouseAdsSdk::Advance(double seconds) {
    clock_ += seconds;
    // Raise may be for a handle destroyed meanwhile; it passes those over.
    std::vector<Load> due;
    // Due loads leave loads_ before any event is raised, so each completes once. The 1e-9 absorbs
    // rounding when many small steps add up to just under the due time.
    std::erase_if(loads_, [&](const Load& l) {
        if (l.due > clock_ + 1e-9) return false;
        due.push_back(l);
        return true;
    });
    for (const Load& l : due)
        Raise(l.handle, AdEvent::Loaded);
    if (showing_ && closeAfter_ > 0 && clock_ - shownAt_ >= closeAfter_ - 1e-9) CloseInterstitial();
}

bool HouseAdsSdk::bannerShowing() const {
    const Ad* ad = Find(banner_);
    return ad && ad->loaded && ad->visible;
}

void HouseAdsSdk::TakeInput(const InputFrame& input, const Camera& camera) {
    if (!showing_) return;
    if (input.back) {
        CloseInterstitial();
        return;
    }
    keyFocus_ = input.keyMode;
    if (!keyFocus_) closeKey_ = -1;
    // This asks for a fresh press, not a held key, so a key still down from before the card opened
    // does not arm the button here.
    if (closeKey_ < 0 && keyFocus_) {
        for (const Key k : {Key::Enter, Key::Space})
            if (input.keysPressed.has(k)) closeKey_ = static_cast<int>(k);
    }
    // A key pressed and let go within one frame is already out of keysHeld, so it closes the card
    // in that same step.
    if (closeKey_ >= 0 && !input.keysHeld.has(static_cast<Key>(closeKey_))) {
        CloseInterstitial();
        return;
    }
    const Box target = ToPixels(kCloseTarget, camera);
    // A press elsewhere disarms the button, and sliding off it before the release keeps the card
    // open.
    if (input.pressed) closePressed_ = target.Contains(input.position);
    if (input.released) {
        const bool close = closePressed_ && target.Contains(input.position);
        closePressed_ = false;
        if (close) CloseInterstitial();
    }
}

void HouseAdsSdk::CloseInterstitial() {
    if (!showing_) return;
    const AdHandle h = showing_;
    // The state is cleared before the event is raised, so a repeated call returns at the top.
    showing_ = 0;
    closePressed_ = false;
    closeKey_ = -1;
    Raise(h, AdEvent::Closed);
}

HouseAdsSdk::Box HouseAdsSdk::ToPixels(const Box& box, const Camera& camera) {
    const float units = camera.UnitsPerPixel();
    const Vec2 c =
        camera.WorldToScreen({camera.center.x + box.center.x, camera.center.y + box.center.y});
    // The centre needs the camera's mapping, but a size only scales: at 0.01 units per pixel a 1.0
    // wide box is 100 pixels wide.
    return {c, {box.size.x / units, box.size.y / units}};
}

AdHandle HouseAdsSdk::CreateBanner(std::string_view adUnit, AdSize size, AdPosition position) {
    const AdHandle h = BasicAdsSdk::CreateBanner(adUnit, size, position);
    banner_ = h;
    return h;
}

void HouseAdsSdk::DestroyBanner(AdHandle banner) {
    BasicAdsSdk::DestroyBanner(banner);
    if (banner == banner_) banner_ = 0;
}

void HouseAdsSdk::ShowInterstitial(AdHandle interstitial) {
    // The base refuses a card that is not loaded or was shown already.
    BasicAdsSdk::ShowInterstitial(interstitial);
    showing_ = interstitial;
    shownAt_ = clock_;
    closePressed_ = false;
}

void HouseAdsSdk::DestroyInterstitial(AdHandle interstitial) {
    BasicAdsSdk::DestroyInterstitial(interstitial);
    if (interstitial == showing_) showing_ = 0;
}

void HouseAdsSdk::OnLoadRequested(AdHandle handle, const AdRequest&) {
    const Ad* ad = Find(handle);
    // Asked for at clock 10.0, a banner is due at 10.6 and a card at 11.2.
    const double wait = ad && ad->banner ? kBannerLoadSeconds : kInterstitialLoadSeconds;
    loads_.push_back({handle, clock_ + wait});
}

}  // namespace jc
