// The SDKs by name, and the game's pictures for its own ads.
#include "app/ads_choice.h"

#include "platform/headless/recording_ads.h"
#include "platform/house_ads.h"

namespace jc {

AdsChoice ChooseAds(const Options& options) {
    const std::string& asked = options.ads;
    const bool house =
        asked == "house" || (asked.empty() && !options.headless && options.screenshot.empty());
    AdsChoice choice;
    if (house) {
        auto sdk =
            std::make_unique<HouseAdsSdk>(HouseAdArt{"Sprites/ad_banner", "Sprites/ad_interstitial",
                                                     "Sprites/ad_close", "Sprites/focus_round"});
        // Only a player in the window can close the card; anywhere else it would hold the
        // game's frames for ever.
        const bool player =
            !options.headless && options.screenshot.empty() && options.replay.empty();
        if (!player) sdk->CloseByItselfAfter(HouseAdsSdk::kUnattendedCloseSeconds);
        choice.house = sdk.get();
        choice.sdk = std::move(sdk);
    } else if (asked == "offline" || (asked.empty() && !options.headless)) {
        choice.sdk = std::make_unique<OfflineAdsSdk>();
    } else {
        choice.sdk = std::make_unique<RecordingAdsSdk>();
    }
    return choice;
}

}  // namespace jc
