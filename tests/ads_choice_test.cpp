// Which advertising SDK a run of `jewels` talks to.
#include <gtest/gtest.h>

#include "app/ads_choice.h"
#include "app/options.h"
#include "platform/headless/recording_ads.h"
#include "platform/house_ads.h"

namespace jc {
namespace {

TEST(AdsChoiceTest, TheWindowShowsHouseAdsAScreenshotNoneAndAHeadlessRunRecords) {
    // Test that each way of running picks its SDK, that --ads overrides it, that the backend
    // is handed the house SDK exactly when the house ads run, and that their card closes by
    // itself when no player is there to close it (headless, a screenshot, a replay).
    enum Kind { House, Offline, Recording };
    struct Case {
        std::vector<std::string> args;
        Kind kind;
        bool closesItself = false;
    };
    const Case cases[] = {
        {{}, House},
        {{"--screenshot", "x.png", "--frames", "1"}, Offline},
        {{"--headless"}, Recording},
        {{"--ads", "offline"}, Offline},
        {{"--screenshot", "x.png", "--frames", "1", "--ads", "house"}, House, true},
        {{"--headless", "--ads", "house"}, House, true},
        {{"--headless", "--ads", "offline"}, Offline},
        {{"--replay", "x.txt", "--ads", "house"}, House, true},
    };
    for (const Case& c : cases) {
        std::string line;
        for (const std::string& a : c.args)
            line += a + " ";
        SCOPED_TRACE(line);
        const ParseResult parsed = ParseOptions(c.args);
        ASSERT_EQ(parsed.error, "");
        const AdsChoice choice = ChooseAds(parsed.options);
        AdsSdk* sdk = choice.sdk.get();
        EXPECT_EQ(dynamic_cast<HouseAdsSdk*>(sdk) != nullptr, c.kind == House);
        EXPECT_EQ(choice.house, c.kind == House ? sdk : nullptr);
        if (choice.house) {
            EXPECT_EQ(choice.house->closesAfter() > 0, c.closesItself);
        }
        EXPECT_EQ(dynamic_cast<RecordingAdsSdk*>(sdk) != nullptr, c.kind == Recording);
        EXPECT_EQ(dynamic_cast<OfflineAdsSdk*>(sdk) != nullptr, c.kind == Offline);
    }
}

}  // namespace
}  // namespace jc
