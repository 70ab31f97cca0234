// The game in a web page: main() of the browser's build. The page hands it the command line's
// start options (web/page.js reads them from the page's address): --seed, --mode, --map,
// --level, --frames, --ads, --store (local or :memory:), --verbose, and --replay of an input
// script the page has put in the game's file system. main() builds the game on the heap and starts
// the page's frames; it returns at once, and the game lives on with the page.
//
// The page also reads what a test or a player's bug report needs through the jc_web_* calls
// at the end: the board and the state line (as --print-board and --print-state write them),
// where a named object is on the screen, the frame and the clock, and, for a replay, the
// script's events and where its points are on this page.
#include <emscripten.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/ads_choice.h"
#include "app/input_files.h"
#include "app/options.h"
#include "app/run.h"
#include "content/GameContent.h"
#include "platform/engine.h"
#include "platform/float_text.h"
#include "platform/input_tape.h"
#include "platform/log.h"
#include "platform/presentation.h"
#include "platform/web/web_backend.h"
#include "platform/web/web_store.h"
#include "play/BoardRoot.h"
#include "play/BoardText.h"
#include "play/Menu.h"
#include "scenes/Scenes.h"
#include "tools/players/state_line.h"

namespace jc {

namespace {

// Where the page's build keeps the text assets (--preload-file, see app/CMakeLists.txt).
constexpr const char* kAssets = "/assets";

// The page's save: its local storage. A replay starts from an empty save and keeps nothing,
// as the command line's does, unless --store local asks for the page's storage; --store
// :memory: keeps nothing for any game.
std::unique_ptr<KeyValueStore> OpenPageStore(const Options& options, bool replay) {
    if (options.store == "local" || (options.store.empty() && !replay))
        return std::make_unique<WebStore>();
    if (!options.store.empty() && options.store != ":memory:")
        std::fprintf(stderr,
                     "jewels: in the page --store is local or :memory:, not '%s'; "
                     "keeping nothing\n",
                     options.store.c_str());
    return std::make_unique<MemoryStore>();
}

// Everything a game in the page is made of, in the order it is built.
struct WebGame {
    explicit WebGame(const Options& o, std::optional<InputScript> replayScript)
        : options(o),
          script(std::move(replayScript)),
          backend({&content.looks, &content.sounds}),
          store(OpenPageStore(options, script.has_value())),
          ads(ChooseAds(options)),
          engine(backend, *store, *ads.sdk, {SeedFrom(options), kAssets}) {}

    Options options;
    std::optional<InputScript> script;
    GameContent content;
    WebBackend backend;
    std::unique_ptr<KeyValueStore> store;
    AdsChoice ads;
    Engine engine;
};

// The page's game, for the jc_web_* calls; none until main() has built it.
Engine* PageEngine() {
    return Engine::currentOrNull();
}

// Hands a replay's events to the page, which plays them through its pointer: one a line,
// "frame kind x y" (kind down, move, up or back; points in the script's pixels), after a first
// line "size width height".
void GiveReplayToPage(const InputScript& script, ScreenSize screen) {
    std::string text = "size " + std::to_string(script.width.value_or(screen.width)) + " " +
                       std::to_string(script.height.value_or(screen.height)) + "\n";
    for (const InputEvent& e : script.events) {
        const char* kind = e.kind == InputEvent::Kind::Down   ? "down"
                           : e.kind == InputEvent::Kind::Up   ? "up"
                           : e.kind == InputEvent::Kind::Move ? "move"
                                                              : "back";
        text += std::to_string(e.frame) + " " + kind + " " + ShortestFloat(e.position.x) + " " +
                ShortestFloat(e.position.y) + "\n";
    }
    EM_ASM(
        {
            if (Module.onReplay) Module.onReplay(UTF8ToString($0));
        },
        text.c_str());
}

// A copy for the page, which frees it.
char* PageText(const std::string& text) {
    char* copy = static_cast<char*>(std::malloc(text.size() + 1));
    std::memcpy(copy, text.c_str(), text.size() + 1);
    return copy;
}

}  // namespace

}  // namespace jc

int main(int argc, char** argv) {
    using namespace jc;
    const std::vector<std::string> args(argv + 1, argv + argc);
    const ParseResult parsed = ParseOptions(args);
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "jewels: %s\n", parsed.error.c_str());
        return 2;
    }
    Options options = parsed.options;
    Log::SetVerbose(options.verbose);
    std::optional<InputScript> script;
    if (!options.replay.empty()) {
        ReplayStart start = ReadReplay(options);
        if (!start.error.empty()) {
            std::fprintf(stderr, "jewels: %s\n", start.error.c_str());
            return 2;
        }
        options = start.options;
        script = std::move(start.script);
        // A replay's frames must be the game's own: no ad may hold them, as none does in a
        // headless replay.
        if (options.ads.empty()) options.ads = "offline";
    }
    // Built once and never freed: the page calls into it for as long as it is open.
    auto* game = new WebGame(options, std::move(script));
    game->backend.SetHouseAds(game->ads.house);
    // A player hears of a save the storage refused, as in the window.
    ShowSaveNotices(*game->store, game->backend);
    RegisterGameScenes(game->engine);
    LoadStartScene(game->engine, game->options);
    RunPlan plan;
    plan.frames = game->options.frames;
    // A replay ends with the game it recorded, unless the page asked for a number of frames.
    const bool untilTheEnd = game->script.has_value() && !parsed.options.frames;
    plan.afterFrame = [untilTheEnd] { return !(untilTheEnd && (Menu::IsWin || Menu::IsLose)); };
    if (game->script) GiveReplayToPage(*game->script, game->backend.screenSize());
    game->backend.Run(game->engine, plan);
    return 0;
}

extern "C" {
#define JC_FROM_PAGE __attribute__((used, visibility("default")))

// The board as --print-board writes it; the page frees the text.
JC_FROM_PAGE char* jc_web_board_text() {
    return jc::PageText(jc::PageEngine() ? jc::BoardText() : "");
}

// The state line as --print-state writes it; the page frees the text.
JC_FROM_PAGE char* jc_web_state_line() {
    jc::Engine* engine = jc::PageEngine();
    return jc::PageText(engine ? jc::StateLine(engine->sceneName()) : "");
}

// Where an object is on the canvas, in device pixels, into out[0..1]; false when there is
// none. The first active object of that name; with a `text`, the first of them with a child
// whose text reads so (the level screen's buttons are all "level1(Clone)", told apart by
// their numbers).
JC_FROM_PAGE int jc_web_where(const char* name, const char* text, float* out) {
    jc::Engine* engine = jc::PageEngine();
    if (!engine) return 0;
    jc::Ref<jc::SceneObject> found;
    engine->ForEachObject([&](jc::SceneObject& o) {
        if (found || o.name() != name || !o.activeInHierarchy()) return;
        bool match = *text == '\0';
        for (int i = 0; i < o.childCount() && !match; ++i)
            if (const jc::Ref<jc::SceneObject> child = o.Child(i))
                if (const jc::Ref<jc::Text> t = child->GetComponent<jc::Text>())
                    match = t->text == text;
        if (match) found = jc::Ref<jc::SceneObject>(o);
    });
    if (!found) return 0;
    const jc::Vec3 at = found->position();
    const jc::Vec2 pixel = engine->camera().WorldToScreen({at.x, at.y});
    out[0] = pixel.x;
    out[1] = pixel.y;
    return 1;
}

// The sprite the first active object of that name shows ("Sprites/button_music_off"); the
// page frees the text.
JC_FROM_PAGE char* jc_web_picture(const char* name) {
    jc::Engine* engine = jc::PageEngine();
    const jc::Ref<jc::SceneObject> object =
        engine ? engine->Find(name) : jc::Ref<jc::SceneObject>();
    const jc::Ref<jc::Sprite> sprite =
        object ? object->GetComponent<jc::Sprite>() : jc::Ref<jc::Sprite>();
    return jc::PageText(sprite ? sprite->sprite : "");
}

// Where board position (x, y) is on the canvas (column 0..6, row 0..8 from the bottom), in
// device pixels, into out[0..1]; false off the play screen.
JC_FROM_PAGE int jc_web_cell(int x, int y, float* out) {
    jc::Engine* engine = jc::PageEngine();
    const jc::SceneObject* root = engine ? jc::BoardRoot() : nullptr;
    if (!root) return 0;
    const jc::Vec2 world =
        root->worldTransform().Apply({static_cast<float>(x), static_cast<float>(y)});
    const jc::Vec2 pixel = engine->camera().WorldToScreen(world);
    out[0] = pixel.x;
    out[1] = pixel.y;
    return 1;
}

// A point of a script recorded on a screen of `width` x `height` pixels, on this canvas in
// device pixels, into out[0..1]: the same world point, as a replay maps it.
JC_FROM_PAGE void jc_web_script_point(float x, float y, int width, int height, float* out) {
    jc::Engine* engine = jc::PageEngine();
    if (!engine) return;
    jc::Camera recorded = engine->camera();
    recorded.screenWidth = width;
    recorded.screenHeight = height;
    const jc::Vec2 pixel = engine->camera().WorldToScreen(recorded.ScreenToWorld({x, y}));
    out[0] = pixel.x;
    out[1] = pixel.y;
}

// The frame and the clocks, into out[0..5]: frames the engine has run, the game's clock
// (scaled seconds), real seconds, frames the backend ran, frames presented, frames drawn.
JC_FROM_PAGE void jc_web_counters(double* out) {
    jc::Engine* engine = jc::PageEngine();
    if (!engine) return;
    out[0] = static_cast<double>(engine->time().frame);
    out[1] = engine->time().now;
    out[2] = engine->time().unscaledNow;
    const auto& backend = static_cast<const jc::WebBackend&>(engine->backend());
    out[3] = static_cast<double>(backend.framesRun());
    out[4] = static_cast<double>(backend.framesPresented());
    out[5] = static_cast<double>(backend.framesDrawn());
}

#undef JC_FROM_PAGE
}
