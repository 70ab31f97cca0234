// The window, the event pump, the frame pacing and the picture.
//
// Pacing: every frame stands for one 1/60 s step of game time, whatever the real clock did.
// The loop waits for events until the next step is due instead of spinning; a slow frame, or
// the first one after the window comes back from being hidden, still counts as one step, so
// the game clock never jumps.
#include "platform/sdl/sdl_backend.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <thread>
#include <unordered_set>

#include "platform/draw_list.h"
#include "platform/engine.h"
#include "platform/house_ad_view.h"
#include "platform/house_ads.h"
#include "platform/input_queue.h"
#include "platform/input_script.h"
#include "platform/log.h"
#include "platform/notice_view.h"
#include "platform/sdl/renderer_choice.h"
#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/sdl_canvas.h"
#include "platform/sdl/sdl_drivers.h"
#include "platform/sdl/sdl_keys.h"
#include "platform/sdl/sprite_baker.h"

namespace jc {

namespace {
constexpr double kStep = 1.0 / 60.0;

double ProcessCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1000.0 + static_cast<double>(t.tv_nsec) / 1e6;
}

double WallMs() {
    return std::chrono::duration<double, std::milli>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// At rest (nothing but the ambient loops has moved for half a second) the loop sleeps until
// the step at which an ambient loop next changes its picture (the draw list says when), and
// runs the steps up to it back to back, drawing the last: the game's clock and steps are
// unchanged, and the battery is woken only to show a new picture. A screen where nothing
// moves at all is looked at twice a second, so that what its timers start shows within half a
// second. Any input ends it at once. Looks that cannot say when they change are stepped four
// at a time.
constexpr int kRestBatch = 4;
constexpr int kStillSteps = 30;
constexpr int kRestAfterSteps = 30;
// Pictures drawn between two looks at what is within reach, in a scene that stays.
constexpr int kReplanDraws = 30;
// Blocks of this many bytes or more get mappings of their own (see Open).
constexpr int kOwnMapping = 64 * 1024;
const StillLooks kStill;
}  // namespace

struct SdlBackend::Impl {
    explicit Impl(const SdlOptions& o) : options(o), drawList(o.looks ? *o.looks : kStill) {}

    SdlOptions options;
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<SpriteBaker> baker;
    std::unique_ptr<Canvas> canvas;
    std::unique_ptr<MixerAudio> audio;
    std::unique_ptr<SdlKeys> keys = std::make_unique<SdlKeys>();
    std::vector<InputEvent> keyEvents;  // what the latest SDL event made of the keys
    DrawListBuilder drawList;
    std::vector<DrawItem> withAds;  // the frame's list with the house ads and the notice on top
    std::string notice;             // ShowNotice's line, while noticeSteps last
    long long noticeSteps = 0;
    InputQueue input;
    ScreenSize screen;
    float pixelsPerPoint = 1;  // renderer pixels per window coordinate (high-DPI)
    bool quit = false;
    bool hidden = false;
    bool paced = true;
    bool woken = false;          // input arrived while waiting
    bool waited = false;         // Run waited for this frame's step and took its events
    int batchLeft = 0;           // steps of this batch still to run before waiting again
    int batch = 1;               // steps of this batch
    int restSteps = kRestBatch;  // steps until an ambient loop changes, from the last picture
    int stepsSinceMotion = 0;
    Uint64 due = 0;
    Stats stats;
    RendererPick pick;
    std::string rendererName;  // SDL's name of the renderer made

    ~Impl() {
        keys.reset();
        canvas.reset();
        baker.reset();
        audio.reset();
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
        TTF_Quit();
        IMG_Quit();
        SDL_Quit();
    }

    void MeasureScreen() {
        int pw = 0, ph = 0, ww = 0, wh = 0;
        SDL_GetRendererOutputSize(renderer, &pw, &ph);
        SDL_GetWindowSize(window, &ww, &wh);
        screen = {std::max(pw, 1), std::max(ph, 1)};
        pixelsPerPoint = ww > 0 ? static_cast<float>(pw) / static_cast<float>(ww) : 1.0f;
    }

    // The plan's pictures at the sizes this screen draws them: the scene on screen's (its
    // opening, then what it draws later) and the screens' within reach, made in that order.
    // Until the first picture is shown only the first screen's opening is made, so that the
    // start spends nothing on screens that come later.
    void Replan(std::string_view scene, bool built, bool newScene) {
        if (!options.pictures || !baker) return;
        Camera view;
        view.screenWidth = planFor.width;
        view.screenHeight = planFor.height;
        const float ppu = 1.0f / view.UnitsPerPixel();
        const bool bars = std::lround(view.viewWidth * ppu) < planFor.width ||
                          std::lround(view.viewHeight * ppu) < planFor.height;
        struct Wanted {
            std::string sprite;
            int width, height;
            bool soon;
        };
        std::vector<Wanted> order;
        std::unordered_set<std::string> now, ahead;
        const auto add = [&](const std::vector<PlannedPicture>& list,
                             std::unordered_set<std::string>& into, bool soon) {
            for (const PlannedPicture& p : list) {
                if (p.backdrop && !bars) continue;
                const int w = std::max(1, static_cast<int>(std::lround(p.size.x * ppu)));
                const int h = std::max(1, static_cast<int>(std::lround(p.size.y * ppu)));
                if (into.insert(SpriteBaker::KeyOf(p.sprite, w, h)).second)
                    order.push_back({p.sprite, w, h, soon});
            }
        };
        const PicturePlan& plan = *options.pictures;
        add(plan.Opening(scene, built), now, !shown);
        if (shown) {
            // What the scene draws later is read off the scene itself, once it is built.
            if (built) add(plan.Later(scene), now, false);
            if (const HouseAdsSdk* ads = houseAds) {
                const HouseAdArt& art = ads->art();
                add({{art.banner, HouseAdsSdk::kBanner.size},
                     {art.close, HouseAdsSdk::kClose.size},
                     {art.interstitial, HouseAdsSdk::kCard.size}},
                    now, false);
            }
            add(plan.Ahead(scene), ahead, false);
        }
        for (const std::string& key : now)
            ahead.erase(key);
        std::unordered_set<std::string> wanted = now;
        wanted.insert(ahead.begin(), ahead.end());
        if (newScene) {
            // A scene picks some of its pictures in its first steps (a classic game its
            // background): what the last plan made stays until the next frame's plan.
            for (const std::string& key : lastWanted)
                if (!now.count(key)) ahead.insert(key);
            drawsSincePlan = kReplanDraws;
        }
        lastWanted = wanted;
        wanted.insert(ahead.begin(), ahead.end());
        baker->Keep(wanted);
        if (canvas) canvas->Plan(std::move(now), std::move(ahead), newScene);
        for (const Wanted& w : order) {
            const std::string key = SpriteBaker::KeyOf(w.sprite, w.width, w.height);
            if ((!canvas || !canvas->Holds(key)) && !baker->Has(w.sprite, w.width, w.height))
                baker->Request(w.sprite, w.width, w.height, false, w.soon);
        }
    }
    // The screen size the plan was made for, the scenes built when it was, and whether the
    // first picture has been shown.
    ScreenSize planFor;
    std::unordered_set<std::string> lastWanted;
    std::uint64_t scenesPlanned = 0;
    int drawsSincePlan = 0;
    bool movedSincePlan = true;
    bool shown = false;
    const HouseAdsSdk* houseAds = nullptr;
    std::string scene;  // the scene the plan was made for
    bool sceneBuilt = false;

    void PlanFor(ScreenSize size) {
        planFor = size;
        Replan(scene, sceneBuilt, false);
    }

    Vec2 ToPixels(int x, int y) const {
        return {static_cast<float>(x) * pixelsPerPoint, static_cast<float>(y) * pixelsPerPoint};
    }

    void Handle(const SDL_Event& e) {
        // The keyboard and the gamepads: only what makes a key or the back key go down or up
        // wakes the loop (a held key's system repeat or a stick resting near its middle does
        // not).
        if (keys->Translate(e, keyEvents)) {
            if (!keyEvents.empty()) {
                woken = true;
                stepsSinceMotion = 0;
            }
            for (const InputEvent& k : keyEvents)
                input.Add(k);
            keyEvents.clear();
            return;
        }
        // A mouse moving with its button up is no input at all (the pointer stays where the
        // last press or release left it), so it does not wake a board at rest either.
        const bool hover = e.type == SDL_MOUSEMOTION && !input.held();
        if ((e.type == SDL_MOUSEBUTTONDOWN || e.type == SDL_MOUSEBUTTONUP ||
             e.type == SDL_MOUSEMOTION || e.type == SDL_WINDOWEVENT || e.type == SDL_QUIT) &&
            !hover) {
            woken = true;
            stepsSinceMotion = 0;
        }
        switch (e.type) {
            case SDL_QUIT:
                quit = true;
                break;
            case SDL_APP_WILLENTERBACKGROUND:
                SetHidden(true);
                break;
            case SDL_APP_DIDENTERFOREGROUND:
                SetHidden(false);
                break;
            // The pointer's rule is the one every backend shares (ApplyInputEvent): it moves
            // only while the button is down, and on the press and the release themselves.
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.button != SDL_BUTTON_LEFT) break;
                input.Add({1, InputEvent::Kind::Down, ToPixels(e.button.x, e.button.y)});
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.button != SDL_BUTTON_LEFT) break;
                input.Add({1, InputEvent::Kind::Up, ToPixels(e.button.x, e.button.y)});
                break;
            case SDL_MOUSEMOTION:
                input.Add({1, InputEvent::Kind::Move, ToPixels(e.motion.x, e.motion.y)});
                break;
            case SDL_WINDOWEVENT:
                switch (e.window.event) {
                    case SDL_WINDOWEVENT_HIDDEN:
                    case SDL_WINDOWEVENT_MINIMIZED:
                        SetHidden(true);
                        break;
                    case SDL_WINDOWEVENT_SHOWN:
                    case SDL_WINDOWEVENT_RESTORED:
                    case SDL_WINDOWEVENT_MAXIMIZED:
                        SetHidden(false);
                        break;
                    case SDL_WINDOWEVENT_EXPOSED:
                        SetHidden(false);
                        if (canvas) canvas->Invalidate();
                        break;
                    case SDL_WINDOWEVENT_FOCUS_LOST:
                        // The keys held now will never be seen going up.
                        keys->ReleaseAll(keyEvents);
                        for (const InputEvent& k : keyEvents)
                            input.Add(k);
                        keyEvents.clear();
                        break;
                    case SDL_WINDOWEVENT_SIZE_CHANGED:
                        MeasureScreen();
                        if (canvas) canvas->Invalidate();
                        PlanFor(screen);
                        break;
                    default:
                        break;
                }
                break;
            default:
                break;
        }
    }

    void SetHidden(bool now) {
        if (hidden == now) return;
        hidden = now;
        if (audio) audio->Pause(now);
    }

    // Waits, handling events, until the next step is due; while hidden it waits for the
    // window to come back without running frames at all.
    void WaitForStep() {
        if (!paced) {
            TakeEvents();
            return;
        }
        SDL_Event e;
        if (batchLeft > 0) {
            --batchLeft;
            return;
        }
        const Uint64 freq = SDL_GetPerformanceFrequency();
        const Uint64 step = static_cast<Uint64>(static_cast<double>(freq) * kStep);
        batch = stepsSinceMotion >= kRestAfterSteps ? restSteps : 1;
        // Each look at the event queue asks the display server, so the loop looks once per
        // wait and takes what that brought without asking again.
        bool pumped = false;
        // Input held over from the last frame is input still arriving: no waiting for it.
        woken = input.waiting();
        for (;;) {
            if (quit) return;
            if (hidden) {
                if (SDL_WaitEvent(&e)) Handle(e);
                Drain();
                due = 0;  // the frame after a return counts as one step from now
                continue;
            }
            const Uint64 now = SDL_GetPerformanceCounter();
            const Uint64 last =
                due + static_cast<Uint64>(batch - 1) * step;  // the batch's last step
            if (woken || due == 0 || now >= last) {
                if (!pumped) {
                    SDL_PumpEvents();
                    Drain();
                    if (hidden || quit) continue;
                }
                if (woken || due == 0 || now > last + step) {
                    // Input, a start or a late frame: one step now; pacing restarts here.
                    due = now + step;
                } else {
                    due = last + step;
                    batchLeft = batch - 1;
                }
                return;
            }
            const double ms = static_cast<double>(last - now) * 1000.0 / static_cast<double>(freq);
            if (SDL_WaitEventTimeout(&e, std::max(1, static_cast<int>(std::ceil(ms))))) Handle(e);
            Drain();
            pumped = true;
        }
    }

    // Handles every event the display server has, without waiting.
    void TakeEvents() {
        SDL_Event e;
        while (SDL_PollEvent(&e))
            Handle(e);
    }

    // Handles what is already queued, without asking the display server again.
    void Drain() {
        SDL_Event e;
        while (SDL_PeepEvents(&e, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0)
            Handle(e);
    }
};

SdlBackend::SdlBackend(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
SdlBackend::~SdlBackend() = default;

std::unique_ptr<SdlBackend> SdlBackend::Open(const SdlOptions& options) {
    // A window's pictures are large and come and go with its screens. By default the C library
    // raises its threshold for mapping a block of its own each time such a block is freed, and
    // from then on keeps the next ones in its heaps, where the freed space stays with the
    // process; a fixed threshold hands every large picture back to the system when it goes.
    mallopt(M_MMAP_THRESHOLD, kOwnMapping);
    auto impl = std::make_unique<Impl>(options);
    impl->stats.openedAt = WallMs();
    impl->paced = !options.offscreen;
    // The workers start on the pictures while the display is connected, which is mostly
    // waiting for the display server: at the size asked for, else at the one a window gets on
    // any display of 1392 pixels or more (and offscreen). Another size is made once known.
    // The main thread and the workers rasterise together when a frame waits, so one core is
    // left to the game; three are plenty for the few dozen pictures of a scene.
    const int workers = std::clamp(static_cast<int>(std::thread::hardware_concurrency()) - 1, 1, 3);
    impl->baker = std::make_unique<SpriteBaker>(options.assets, workers);
    impl->scene = options.firstScene;
    impl->PlanFor(options.width > 0 && options.height > 0
                      ? ScreenSize{options.width, options.height}
                      : ScreenSize{720, 1280});
    // The game reads no typed text, so the input method's table of compose sequences (the
    // thousands of lines Xlib parses when SDL opens it, some 14 ms of the start) is of no use:
    // an empty one is read instead. A table the user names is used as named.
    setenv("XCOMPOSEFILE", "/dev/null", 0);
    if (options.offscreen) {
        // A driver named by the environment wins; else offscreen, else dummy.
        if (!std::getenv("SDL_VIDEODRIVER")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen,dummy");
    }
    // Decided before SDL makes anything: the probe of an accelerated renderer would itself
    // load OpenGL.
    const RendererPick pick = options.offscreen ? RendererPick{true, "offscreen"}
                                                : PickRenderer(options.renderer, SystemProbe());
    impl->pick = pick;
    if (pick.software) {
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
        // Without this SDL opens OpenGL to show the software picture (and, on X11, to see
        // whether OpenGL is worth it), which costs a phone's worth of memory for nothing: the
        // window's own framebuffer does it.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    const char* videoDriver = std::getenv("SDL_VIDEODRIVER");
    const bool driverChosen = videoDriver && *videoDriver;
    if (!options.offscreen && !driverChosen) {
        // Only a window someone can see; none at all is a fault to report, not to hide.
        const std::string visible = VisibleVideoDrivers();
        if (visible.empty()) {
            Log::Write(LogCode::VideoFault, "no display: this SDL has no driver for one");
            return nullptr;
        }
        SDL_SetHint(SDL_HINT_VIDEODRIVER, visible.c_str());
    }
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Log::Write(LogCode::VideoFault,
                   std::string("no display to show a window on (") + SDL_GetError() + ")");
        SDL_Quit();
        return nullptr;
    }
    impl->stats.displayAt = WallMs();
    // Gamepads are a bonus: a system without them (or without the means to find them) plays
    // with the keyboard and the pointer.
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
        Log::Write(LogCode::GamepadsUnavailable, std::string("no gamepads: ") + SDL_GetError());
    IMG_Init(0);
    if (TTF_Init() != 0) Log::Write(LogCode::ArtMissing, std::string("no text: ") + TTF_GetError());

    int w = options.width, h = options.height;
    if (w <= 0 || h <= 0) {
        // Portrait 9:16, as tall as the desktop comfortably allows.
        SDL_Rect usable{0, 0, 720, 1280};
        if (options.offscreen || SDL_GetDisplayUsableBounds(0, &usable) != 0)
            usable = {0, 0, 720, 1280};
        h = options.offscreen ? 1280 : std::min(1280, static_cast<int>(usable.h * 0.92));
        w = h * 9 / 16;
    }
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    impl->window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                    SDL_WINDOWPOS_CENTERED, w, h, flags);
    if (!impl->window) {
        Log::Write(LogCode::VideoFault, std::string("no window: ") + SDL_GetError());
        return nullptr;
    }
    SDL_SetWindowMinimumSize(impl->window, 180, 320);
    const Uint32 rflags = pick.software ? SDL_RENDERER_SOFTWARE : SDL_RENDERER_PRESENTVSYNC;
    impl->renderer = SDL_CreateRenderer(impl->window, -1, rflags);
    if (!impl->renderer && !pick.software) {
        impl->pick.why += std::string("; no accelerated renderer (") + SDL_GetError() + ")";
        impl->renderer = SDL_CreateRenderer(impl->window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!impl->renderer) {
        Log::Write(LogCode::VideoFault, std::string("no renderer: ") + SDL_GetError());
        return nullptr;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(impl->renderer, &info);
    impl->rendererName = info.name ? info.name : "?";
    // The software renderer draws into the window's own surface, which keeps its picture
    // between frames; other renderers must draw every frame whole.
    const bool keeps = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    impl->canvas = std::make_unique<Canvas>(impl->renderer, options.assets, options.font, keeps,
                                            *impl->baker, options.startFromNearSize);
    impl->MeasureScreen();
    if (impl->screen.width != impl->planFor.width || impl->screen.height != impl->planFor.height)
        impl->PlanFor(impl->screen);
    impl->stats.windowAt = WallMs();
    impl->hidden = false;

    impl->audio = std::make_unique<MixerAudio>(options.assets, options.sounds);
    if (options.sound && impl->audio->Open() && options.sounds)
        impl->audio->Prepare(options.sounds->SlowestClip());
    return std::unique_ptr<SdlBackend>(new SdlBackend(std::move(impl)));
}

long long SdlBackend::Run(Engine& engine, const RunPlan& plan) {
    Impl& m = *impl_;
    long long frames = 0;
    while (!RunIsOver(engine, plan, frames)) {
        m.WaitForStep();
        if (m.quit) break;
        m.waited = true;
        const std::uint64_t scenes = engine.scenesBuilt();
        const double start = WallMs();
        const bool goOn = Turn(engine, plan, frames);
        if (engine.scenesBuilt() != scenes)
            m.stats.sceneChanges.emplace_back(engine.sceneName(), WallMs() - start);
        if (!goOn) break;
    }
    return frames;
}

double SdlBackend::BeginFrame() {
    Impl& m = *impl_;
    // A frame run outside Run (a test stepping the engine itself) still takes its events.
    if (!m.waited) m.TakeEvents();
    m.waited = false;
    m.audio->Poll();
    ++m.stats.framesRun;
    if (m.noticeSteps > 0) --m.noticeSteps;
    return kStep;
}

InputFrame SdlBackend::PollInput() {
    return impl_->input.Take();
}

ScreenSize SdlBackend::screenSize() const {
    return impl_->screen;
}

AudioOutput& SdlBackend::audio() {
    return *impl_->audio;
}

void SdlBackend::Present(const Engine& engine) {
    Impl& m = *impl_;
    // Inside a batch at rest only the last step's picture is shown.
    if (m.batchLeft > 0) return;
    if (m.stats.framesDrawn == 0 && m.stats.firstDrawAt == 0) m.stats.firstDrawAt = WallMs();
    const std::vector<DrawItem>* items = &m.drawList.Build(engine);
    const HouseAdsSdk* ads = houseAds();
    const bool adShows = ads && (ads->bannerShowing() || ads->interstitialShowing());
    if (adShows || m.noticeSteps > 0) {
        m.withAds = *items;
        if (adShows) AddHouseAdItems(*ads, engine.camera(), m.withAds);
        if (m.noticeSteps > 0) AddNoticeItems(m.notice, engine.camera(), m.withAds);
        items = &m.withAds;
    }
    // A scene just built lets go of the last one's pictures before its own are made; a scene
    // on show looks again now and then, as what is within reach changes with the game (a
    // panel opens).
    m.houseAds = houseAds();
    if (engine.scenesBuilt() != m.scenesPlanned) {
        m.scenesPlanned = engine.scenesBuilt();
        m.scene = std::string(engine.sceneName());
        m.sceneBuilt = true;
        m.drawsSincePlan = 0;
        m.Replan(m.scene, true, true);
    } else if (++m.drawsSincePlan > kReplanDraws && m.movedSincePlan) {
        // A screen at rest changes nothing that is within reach.
        m.drawsSincePlan = 0;
        m.movedSincePlan = false;
        m.Replan(m.scene, true, false);
    }
    const bool drew = m.canvas->Draw(*items, engine.camera());
    m.movedSincePlan = m.movedSincePlan || (drew && m.canvas->moved());
    if (drew && m.canvas->moved())
        m.stepsSinceMotion = 0;
    else
        m.stepsSinceMotion += m.batch;
    // How long the ambient loops hold this picture, in steps of the game's clock.
    const double hold = m.drawList.ambientHold();
    const double step = kStep * static_cast<double>(engine.time().scale);
    if (hold <= 0)
        m.restSteps = kRestBatch;
    else if (step <= 0 || hold >= kStillSteps * step)
        m.restSteps = kStillSteps;
    else
        m.restSteps = std::max(1, static_cast<int>(std::ceil(hold / step - 1e-6)));
    if (drew) {
        const std::vector<SDL_Rect>& parts = m.canvas->repainted();
        if (!parts.empty()) {
            // Only what changed goes to the screen.
            SDL_RenderFlush(m.renderer);
            SDL_UpdateWindowSurfaceRects(m.window, parts.data(), static_cast<int>(parts.size()));
        } else {
            SDL_RenderPresent(m.renderer);
        }
        if (m.stats.framesDrawn++ == 0) {
            m.stats.firstDrawnAt = WallMs();
            m.stats.firstDrawnCpuMs = ProcessCpuMs();
            // Now the screens within reach, while the player looks at the first one.
            m.shown = true;
            m.Replan(m.scene, m.sceneBuilt, false);
        }
    }
}

void SdlBackend::PostInput(const InputEvent& event) {
    const Impl& m = *impl_;
    SDL_Event e{};
    const int x = static_cast<int>(std::lround(event.position.x / m.pixelsPerPoint));
    const int y = static_cast<int>(std::lround(event.position.y / m.pixelsPerPoint));
    const Uint32 window = SDL_GetWindowID(m.window);
    switch (event.kind) {
        case InputEvent::Kind::Down:
        case InputEvent::Kind::Up:
            e.type = event.kind == InputEvent::Kind::Down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
            e.button.windowID = window;
            e.button.button = SDL_BUTTON_LEFT;
            e.button.state = event.kind == InputEvent::Kind::Down ? SDL_PRESSED : SDL_RELEASED;
            e.button.clicks = 1;
            e.button.x = x;
            e.button.y = y;
            break;
        case InputEvent::Kind::Move:
            e.type = SDL_MOUSEMOTION;
            e.motion.windowID = window;
            e.motion.state = m.input.held() ? SDL_BUTTON_LMASK : 0;
            e.motion.x = x;
            e.motion.y = y;
            break;
        case InputEvent::Kind::Back:
            e.type = SDL_KEYDOWN;
            e.key.windowID = window;
            e.key.state = SDL_PRESSED;
            e.key.keysym.sym = SDLK_ESCAPE;
            e.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
            break;
        case InputEvent::Kind::KeyDown:
        case InputEvent::Kind::KeyUp:
            e.type = event.kind == InputEvent::Kind::KeyDown ? SDL_KEYDOWN : SDL_KEYUP;
            e.key.windowID = window;
            e.key.state = event.kind == InputEvent::Kind::KeyDown ? SDL_PRESSED : SDL_RELEASED;
            e.key.keysym.sym = SdlKeys::KeycodeOf(event.key);
            e.key.keysym.scancode = SDL_GetScancodeFromKey(e.key.keysym.sym);
            break;
    }
    SDL_PushEvent(&e);
}

bool SdlBackend::closeRequested() const {
    return impl_->quit;
}

void SdlBackend::ShowNotice(std::string text, double seconds) {
    impl_->notice = std::move(text);
    impl_->noticeSteps = std::max(1LL, std::llround(seconds / kStep));
    // Shown from the next step, not a rest batch later.
    impl_->stepsSinceMotion = 0;
}

SdlBackend::Stats SdlBackend::stats() const {
    Stats st = impl_->stats;
    const Canvas::SpriteStats& sprites = impl_->canvas->spriteStats();
    st.spritesReady = sprites.ready;
    st.spritesWaited = sprites.waited;
    st.spritesStartedNear = sprites.startedNear;
    st.spriteWaitMs = impl_->baker->stats().waitedMs;
    return st;
}

void SdlBackend::WaitForPictures() {
    Impl& m = *impl_;
    if (!m.shown) {
        m.shown = true;
        m.Replan(m.scene, m.sceneBuilt, false);
    }
    m.baker->WaitIdle();
}

std::string SdlBackend::rendererReport() const {
    return "SDL's " + impl_->rendererName + " renderer (" + impl_->pick.why + ")";
}

SdlBackend::Picture SdlBackend::Capture() const {
    const Impl& m = *impl_;
    Picture p;
    p.width = m.screen.width;
    p.height = m.screen.height;
    p.pixels.assign(static_cast<std::size_t>(p.width) * static_cast<std::size_t>(p.height), 0);
    if (SDL_RenderReadPixels(m.renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, p.pixels.data(),
                             p.width * 4) != 0) {
        Log::Once(LogCode::VideoFault, "capture",
                  std::string("the picture cannot be read: ") + SDL_GetError());
        p = {};
    }
    return p;
}

bool SdlBackend::SaveScreenshot(const std::filesystem::path& file) {
    Picture p = Capture();
    SDL_Surface* s = p.pixels.empty() ? nullptr
                                      : SDL_CreateRGBSurfaceWithFormatFrom(
                                            p.pixels.data(), p.width, p.height, 32, p.width * 4,
                                            SDL_PIXELFORMAT_ARGB8888);
    const bool ok = s && IMG_SavePNG(s, file.c_str()) == 0;
    if (!ok)
        Log::Write(LogCode::VideoFault,
                   "screenshot " + file.string() + " failed: " + SDL_GetError());
    if (s) SDL_FreeSurface(s);
    return ok;
}

}  // namespace jc
