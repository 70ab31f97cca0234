// An advertising SDK for tests: every call is written down as a line, and loads stay pending
// until the test delivers an outcome (or, with autoFill, succeed on the next frame).
#pragma once

#include <string>
#include <vector>

#include "platform/ads_sdk.h"

namespace jc {

class RecordingAdsSdk : public BasicAdsSdk {
  public:
    bool autoFill = false;

    AdHandle CreateBanner(std::string_view adUnit, AdSize size, AdPosition position) override;
    void LoadBanner(AdHandle banner, const AdRequest& request) override;
    void ShowBanner(AdHandle banner) override;
    void HideBanner(AdHandle banner) override;
    void DestroyBanner(AdHandle banner) override;
    AdHandle CreateInterstitial(std::string_view adUnit) override;
    void LoadInterstitial(AdHandle interstitial, const AdRequest& request) override;
    bool IsInterstitialLoaded(AdHandle interstitial) override;
    void ShowInterstitial(AdHandle interstitial) override;
    void DestroyInterstitial(AdHandle interstitial) override;

    const std::vector<std::string>& calls() const { return calls_; }
    void ClearCalls() { calls_.clear(); }

  protected:
    void OnLoadRequested(AdHandle handle, const AdRequest& request) override;

  private:
    std::vector<std::string> calls_;
};

}  // namespace jc
