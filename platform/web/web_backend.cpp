// The page's frames and picture. The pacing is the one tricky idea: time owed to the game is
// counted up to at most one step, a Turn is run when a step is owed (within a little of it, so
// that a 60 Hz display's jitter skips none), and never two in one animation frame.
#include "platform/web/web_backend.h"

#include <algorithm>
#include <cmath>

#include "platform/engine.h"
#include "platform/house_ad_view.h"
#include "platform/house_ads.h"
#include "platform/notice_view.h"
#include "platform/web/page.h"

// What the page reports, for the backend it was attached to.
extern "C" {
#define JC_FROM_PAGE __attribute__((used, visibility("default")))
JC_FROM_PAGE void jc_web_frame(void* backend, double nowMs) {
    static_cast<jc::WebBackend*>(backend)->AnimationFrame(nowMs);
}
// kind: 0 down, 1 move, 2 up; a point in the canvas's device pixels.
JC_FROM_PAGE void jc_web_pointer(void* backend, int kind, double x, double y) {
    using Kind = jc::InputEvent::Kind;
    const Kind k = kind == 0 ? Kind::Down : kind == 2 ? Kind::Up : Kind::Move;
    static_cast<jc::WebBackend*>(backend)->TakeInput(
        {1, k, {static_cast<float>(x), static_cast<float>(y)}});
}
// key: the game's Key (platform/input.h) by its number; down 1, up 0.
JC_FROM_PAGE void jc_web_key(void* backend, int key, int down) {
    if (key < 0 || key >= jc::kKeyCount) return;
    jc::InputEvent e;
    e.kind = down ? jc::InputEvent::Kind::KeyDown : jc::InputEvent::Kind::KeyUp;
    e.key = static_cast<jc::Key>(key);
    static_cast<jc::WebBackend*>(backend)->TakeInput(e);
}
JC_FROM_PAGE void jc_web_back(void* backend) {
    static_cast<jc::WebBackend*>(backend)->TakeInput({1, jc::InputEvent::Kind::Back, {}});
}
JC_FROM_PAGE void jc_web_resize(void* backend, int width, int height) {
    static_cast<jc::WebBackend*>(backend)->Resized({width, height});
}
JC_FROM_PAGE void jc_web_visible(void* backend, int visible) {
    static_cast<jc::WebBackend*>(backend)->VisibilityChanged(visible != 0);
}
#undef JC_FROM_PAGE
}

namespace jc {

namespace {
constexpr double kStepMs = Backend::kStepSeconds * 1000.0;
// A frame this much early still runs: animation frames on a 60 Hz display come a step apart,
// give or take a millisecond or two.
constexpr double kEarlyMs = 3.0;
}  // namespace

WebBackend::WebBackend(WebOptions options)
    : options_(options),
      drawList_(options.looks ? *options.looks : still_),
      audio_(options.sounds) {
    jc_page_attach(this);
}

WebBackend::~WebBackend() {
    if (engine_) jc_page_stop_frames();
}

long long WebBackend::Run(Engine& engine, const RunPlan& plan) {
    engine_ = &engine;
    plan_ = plan;
    frames_ = 0;
    lastFrameMs_ = -1;
    jc_page_start_frames();
    return 0;
}

void WebBackend::EndRun() {
    jc_page_stop_frames();
    engine_ = nullptr;
    if (onRunEnd_) onRunEnd_(frames_);
    jc_page_run_ended(static_cast<double>(frames_));
}

void WebBackend::AnimationFrame(double nowMs) {
    if (!engine_) return;
    // The first frame, or the first after the page was hidden: one step is owed now.
    dueMs_ = lastFrameMs_ < 0 ? kStepMs : std::min(kStepMs, dueMs_ + (nowMs - lastFrameMs_));
    lastFrameMs_ = nowMs;
    if (dueMs_ < kStepMs - kEarlyMs) return;
    dueMs_ = std::max(0.0, dueMs_ - kStepMs);
    // The music is made once the first picture shows, not before it.
    if (presented_ > 0 && !preparedSound_) {
        preparedSound_ = true;
        audio_.Prepare();
    }
    if (RunIsOver(*engine_, plan_, frames_) || !Turn(*engine_, plan_, frames_) ||
        RunIsOver(*engine_, plan_, frames_))
        EndRun();
}

double WebBackend::BeginFrame() {
    if (noticeSteps_ > 0) --noticeSteps_;
    return kStepSeconds;
}

void WebBackend::ShowNotice(std::string text, double seconds) {
    notice_ = std::move(text);
    noticeSteps_ = std::max(1LL, std::llround(seconds / kStepSeconds));
}

void WebBackend::Resized(ScreenSize screen) {
    screen_ = {std::max(screen.width, 1), std::max(screen.height, 1)};
    canvas_.Invalidate();
}

void WebBackend::VisibilityChanged(bool visible) {
    if (!visible) lastFrameMs_ = -1;
}

void WebBackend::Present(const Engine& engine) {
    ++presented_;
    const std::vector<DrawItem>* items = &drawList_.Build(engine);
    const HouseAdsSdk* ads = houseAds();
    const bool adShows = ads && (ads->bannerShowing() || ads->interstitialShowing());
    if (adShows || noticeSteps_ > 0) {
        withAds_ = *items;
        if (adShows) AddHouseAdItems(*ads, engine.camera(), withAds_);
        if (noticeSteps_ > 0) AddNoticeItems(notice_, engine.camera(), withAds_);
        items = &withAds_;
    }
    canvas_.Draw(*items, engine.camera());
}

}  // namespace jc
