// The game's own ads, for a machine with no ad network: a banner strip along the bottom of the
// view and a full-screen card with a close button, each "loading" a moment after its request,
// as a network's would. This is the SDK's bookkeeping, its clock and where its pieces sit; a
// window or a page draws them (house_ad_view.h), and every backend holds the game's frames
// while the card shows (Backend::Turn), as a phone does behind a full-screen ad.
//
// Where things sit is in view units (the 7.2 x 12.8 the camera always shows), so the banner
// keeps to the room the play screen leaves below the board at any window shape.
#pragma once

#include <string>
#include <vector>

#include "platform/ads_sdk.h"
#include "platform/camera.h"
#include "platform/input.h"
#include "platform/math.h"

namespace jc {

// The pictures of the house ads, by sprite path; the game's content names them.
struct HouseAdArt {
    std::string banner;
    std::string interstitial;
    std::string close;
    std::string focus = {};  // the keys' ring round the close button; empty: none is drawn
};

class HouseAdsSdk final : public BasicAdsSdk {
  public:
    static constexpr double kBannerLoadSeconds = 0.6;
    static constexpr double kInterstitialLoadSeconds = 1.2;
    // How long a card shows in a run that no player watches (headless, a replay, a bot).
    static constexpr double kUnattendedCloseSeconds = 5.0;

    // A box centred on `center` in view units (the view's centre is 0, 0; y up).
    struct Box {
        Vec2 center;
        Vec2 size;
        bool Contains(Vec2 point) const;
    };
    // The banner strip spans the view's width on its bottom edge; the card is centred with its
    // close button on its top right corner, and the button takes a press a little beyond its
    // picture, as a finger is wider than a mouse.
    static constexpr Box kBanner{{0, -5.9f}, {7.2f, 1.0f}};
    static constexpr Box kCard{{0, 0}, {6.4f, 10.0f}};
    static constexpr Box kClose{{2.85f, 4.65f}, {0.7f, 0.7f}};
    static constexpr Box kCloseTarget{{2.85f, 4.65f}, {1.0f, 1.0f}};
    static constexpr Box kCloseRing{{2.85f, 4.65f}, {0.86f, 0.86f}};

    explicit HouseAdsSdk(HouseAdArt art) : art_(std::move(art)) {}
    const HouseAdArt& art() const { return art_; }

    // The SDK's own clock: every step of the backend, the game's frames held or not. Loads
    // that are due complete here (their Loaded events wait for the next Poll).
    void Advance(double seconds);
    double clock() const { return clock_; }

    // What shows now: a banner that has its ad and is not hidden; the card that is open.
    bool bannerShowing() const;
    bool interstitialShowing() const { return showing_ != 0; }

    // One step's input while the card shows: the back key closes it, and so does a release on
    // the close button of a press that began there, or Enter or Space let go, the close button
    // being the card's one button and so always the keys' focus. Everything else is the card's.
    void TakeInput(const InputFrame& input, const Camera& camera);
    // The player is on the keys: the close button shows the keys' ring.
    bool keyFocus() const { return keyFocus_; }
    // Closes the open card (Closed goes to its listener at the next Poll); nothing when none.
    void CloseInterstitial();
    // Where no one can close the card it closes itself this many seconds after it showed, on
    // the SDK's clock; 0 (the default) leaves it to the player.
    void CloseByItselfAfter(double seconds) { closeAfter_ = seconds; }
    double closesAfter() const { return closeAfter_; }

    // A box of the layout in screen pixels (origin top left, y down), on this camera's screen.
    static Box ToPixels(const Box& box, const Camera& camera);

    AdHandle CreateBanner(std::string_view adUnit, AdSize size, AdPosition position) override;
    void DestroyBanner(AdHandle banner) override;
    void ShowInterstitial(AdHandle interstitial) override;
    void DestroyInterstitial(AdHandle interstitial) override;

  protected:
    void OnLoadRequested(AdHandle handle, const AdRequest& request) override;

  private:
    struct Load {
        AdHandle handle;
        double due;
    };
    HouseAdArt art_;
    std::vector<Load> loads_;
    double clock_ = 0;
    AdHandle banner_ = 0;   // the latest banner made
    AdHandle showing_ = 0;  // the card on the screen
    double shownAt_ = 0;    // the clock when it showed
    double closeAfter_ = 0;
    bool closePressed_ = false;
    bool keyFocus_ = false;
    int closeKey_ = -1;  // the Key (Enter or Space) whose press is on the close button
};

}  // namespace jc
