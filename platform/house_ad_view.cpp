// The items carry serials far above any component's, so the canvas tells them apart from the
// scene's and repaints only where an ad appears or goes.
#include "platform/house_ad_view.h"

namespace jc {

namespace {

constexpr std::uint64_t kFirstSerial = std::uint64_t{1} << 55;
constexpr Color kDim{0.03f, 0.02f, 0.08f, 0.82f};

DrawItem Picture(const std::string& art, const HouseAdsSdk::Box& box, const Camera& camera,
                 std::uint64_t serial) {
    DrawItem item;
    item.kind = DrawItem::Kind::Sprite;
    item.name = art;
    item.center = {camera.center.x + box.center.x, camera.center.y + box.center.y};
    item.size = box.size;
    item.baseSize = box.size;
    item.serial = serial;
    return item;
}

}  // namespace

void AddHouseAdItems(const HouseAdsSdk& ads, const Camera& camera, std::vector<DrawItem>& items) {
    const HouseAdArt& art = ads.art();
    if (ads.bannerShowing())
        items.push_back(Picture(art.banner, HouseAdsSdk::kBanner, camera, kFirstSerial));
    if (!ads.interstitialShowing()) return;
    DrawItem dim;
    dim.kind = DrawItem::Kind::Overlay;
    dim.color = kDim;
    dim.serial = kFirstSerial + 1;
    items.push_back(dim);
    items.push_back(Picture(art.interstitial, HouseAdsSdk::kCard, camera, kFirstSerial + 2));
    items.push_back(Picture(art.close, HouseAdsSdk::kClose, camera, kFirstSerial + 3));
    if (ads.keyFocus() && !art.focus.empty())
        items.push_back(Picture(art.focus, HouseAdsSdk::kCloseRing, camera, kFirstSerial + 4));
}

}  // namespace jc
