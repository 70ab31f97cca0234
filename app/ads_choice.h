// Which advertising SDK a run talks to: the one --ads names, else the house ads in a window,
// the offline SDK for a screenshot (so its pictures never change with an ad's timing), and a
// recording SDK for a headless run, which draws nothing and holds no frame. A replay runs
// offline unless its script or the command line names an SDK (see input_files.h). The house
// card closes by itself where no player can close it.
#pragma once

#include <memory>

#include "app/options.h"
#include "platform/ads_sdk.h"

namespace jc {

class HouseAdsSdk;

struct AdsChoice {
    std::unique_ptr<AdsSdk> sdk;
    HouseAdsSdk* house = nullptr;  // the same SDK when it is the house one, for the backend
};

AdsChoice ChooseAds(const Options& options);

}  // namespace jc
