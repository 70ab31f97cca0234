// The advertising SDK as a phone platform offers it: banner and interstitial handles, ad
// requests, show and hide, and events. This machine has no such SDK, so the engine ships its
// own: an offline one whose every load fails with a message, and (in headless/) one that
// records every call for tests. Calls on an unknown handle throw AdError; the game's ad
// controller swallows every failure.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace jc {

using AdHandle = std::uint32_t;  // 0: none

enum class AdEvent { Loaded, FailedToLoad, Opening, Closed, LeftApplication };
const char* AdEventName(AdEvent event);

enum class AdGender { Unknown, Male, Female };
enum class AdPosition { Top, Bottom };

struct AdSize {
    int width = 0;  // density-independent pixels
    int height = 0;
    bool adaptive = false;
};

struct AdRequest {
    std::vector<std::string> keywords;
    AdGender gender = AdGender::Unknown;
    int birthYear = 0, birthMonth = 0, birthDay = 0;  // 0: not given
    int childDirected = -1;                           // -1 not tagged, 0 not directed, 1 directed
    std::vector<std::pair<std::string, std::string>> extras;
    // One line, for logs and tests: keywords=game gender=male birthday=1985-01-01 ...
    std::string Describe() const;
};

class AdError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

using AdListener = std::function<void(AdEvent event, std::string_view message)>;

class AdsSdk {
  public:
    virtual ~AdsSdk() = default;
    // The anchored adaptive banner size for portrait orientation at this width.
    virtual AdSize PortraitAnchoredAdaptiveBannerSize(int widthDp) = 0;

    virtual AdHandle CreateBanner(std::string_view adUnit, AdSize size, AdPosition position) = 0;
    virtual void SetBannerListener(AdHandle banner, AdListener listener) = 0;
    virtual void LoadBanner(AdHandle banner, const AdRequest& request) = 0;
    virtual void ShowBanner(AdHandle banner) = 0;
    virtual void HideBanner(AdHandle banner) = 0;
    virtual void DestroyBanner(AdHandle banner) = 0;

    virtual AdHandle CreateInterstitial(std::string_view adUnit) = 0;
    virtual void SetInterstitialListener(AdHandle interstitial, AdListener listener) = 0;
    virtual void LoadInterstitial(AdHandle interstitial, const AdRequest& request) = 0;
    virtual bool IsInterstitialLoaded(AdHandle interstitial) = 0;
    virtual void ShowInterstitial(AdHandle interstitial) = 0;
    virtual void DestroyInterstitial(AdHandle interstitial) = 0;

    // Delivers the events that came in since the last call; the engine calls it every frame.
    virtual void Poll() = 0;
};

// Bookkeeping shared by the SDKs of this engine: handles, their state and queued events.
// Subclasses decide what a load does.
class BasicAdsSdk : public AdsSdk {
  public:
    struct Ad {
        bool banner = false;
        std::string adUnit;
        AdSize size;
        AdPosition position = AdPosition::Bottom;
        bool loading = false, loaded = false, visible = false, shown = false;
        AdListener listener;
    };

    AdSize PortraitAnchoredAdaptiveBannerSize(int widthDp) override;
    AdHandle CreateBanner(std::string_view adUnit, AdSize size, AdPosition position) override;
    void SetBannerListener(AdHandle banner, AdListener listener) override;
    void LoadBanner(AdHandle banner, const AdRequest& request) override;
    void ShowBanner(AdHandle banner) override;
    void HideBanner(AdHandle banner) override;
    void DestroyBanner(AdHandle banner) override;
    AdHandle CreateInterstitial(std::string_view adUnit) override;
    void SetInterstitialListener(AdHandle interstitial, AdListener listener) override;
    void LoadInterstitial(AdHandle interstitial, const AdRequest& request) override;
    bool IsInterstitialLoaded(AdHandle interstitial) override;
    void ShowInterstitial(AdHandle interstitial) override;
    void DestroyInterstitial(AdHandle interstitial) override;
    void Poll() override;

    // Queue an event for the next Poll, and apply what it means to the ad's state.
    void Raise(AdHandle handle, AdEvent event, std::string message = {});
    const Ad* Find(AdHandle handle) const;

  protected:
    Ad& Get(AdHandle handle, bool banner);
    virtual void OnLoadRequested(AdHandle handle, const AdRequest& request) = 0;

  private:
    std::map<AdHandle, Ad> ads_;
    AdHandle next_ = 1;
    struct Pending {
        AdHandle handle;
        AdEvent event;
        std::string message;
    };
    std::vector<Pending> pending_;
};

// No network, no ads: every load fails with a message, as a phone without a connection would.
class OfflineAdsSdk : public BasicAdsSdk {
  protected:
    void OnLoadRequested(AdHandle handle, const AdRequest& request) override;
};

}  // namespace jc
