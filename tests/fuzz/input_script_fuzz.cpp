// The input script reader under a fuzzer, and the game the script plays. Besides never
// crashing or hanging: a script that reads writes back to a text that reads again to the same
// script, and that text is the writer's fixed point; a script that does not read names a line
// of the text and leaves nothing half read. A script that starts a game is then played as
// `jewels --replay FILE --headless` plays it, for a few seconds of frames, so that a fault a
// script reaches only by being played (a size no screen has) is found too.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "app/input_files.h"
#include "app/run.h"
#include "board/LevelMapAsset.h"
#include "platform/assets.h"
#include "platform/engine.h"
#include "platform/headless/headless_backend.h"
#include "platform/headless/recording_ads.h"
#include "platform/input_script.h"
#include "platform/input_tape.h"
#include "platform/log.h"
#include "platform/statics.h"
#include "platform/store.h"
#include "scenes/Scenes.h"
#include "tests/fuzz/fuzz_check.h"

namespace {

// Long enough for the board to fill and the first moves to be tried; short enough that an
// input costs a few milliseconds.
constexpr long long kFramesPlayed = 240;

// The script's game as a headless replay runs it, on a store in memory.
void Play(const std::string& text) {
    jc::Options commandLine;
    commandLine.replay = "fuzz";
    commandLine.headless = true;
    commandLine.frames = kFramesPlayed;
    const jc::ReplayStart start = jc::ReplayFromText(commandLine, "fuzz", text);
    if (!start.error.empty()) return;
    const jc::Options& o = start.options;
    jc::Log::SetEcho(false);
    jc::Log::Clear();
    // A map the command line names and no game could play ends the run before it starts.
    if (!o.map.empty() && !jc::ReadLevelMap(jc::TextAssets(JC_SOURCE_ASSETS), o.map, "")) return;
    jc::Statics::ResetAll();
    jc::HeadlessBackend backend;
    if (start.script.width) backend.SetScreen({*start.script.width, *start.script.height});
    jc::MemoryStore store;
    jc::RecordingAdsSdk ads;
    jc::Engine engine(backend, store, ads, {jc::SeedFrom(o), JC_SOURCE_ASSETS});
    jc::RegisterGameScenes(engine);
    jc::LoadStartScene(engine, o);
    const jc::ScreenSize screen = backend.screenSize();
    jc::InputReplay replay(start.script.events, start.script.width.value_or(screen.width),
                           start.script.height.value_or(screen.height));
    backend.SetReplay(&replay);
    jc::RunFrames(engine, backend, o.frames, nullptr, false, false);
    backend.SetReplay(nullptr);
    jc::Statics::ResetAll();
}

bool SameScript(const jc::InputScript& a, const jc::InputScript& b) {
    return a.seed == b.seed && a.width == b.width && a.height == b.height && a.args == b.args &&
           a.events == b.events;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const jc::InputScriptResult read = jc::ReadInputScript(text);
    if (!read.ok()) {
        const long long lines = std::count(text.begin(), text.end(), '\n') + 1;
        JC_FUZZ_CHECK(read.errorLine >= 1 && read.errorLine <= lines,
                      "a refused script names one of its own lines");
        JC_FUZZ_CHECK(!read.error.empty(), "a refused script says what is wrong");
        JC_FUZZ_CHECK(SameScript(read.script, {}), "a refused script gives no half-read script");
        return 0;
    }
    const jc::InputScript& script = read.script;
    JC_FUZZ_CHECK(script.width.has_value() == script.height.has_value(),
                  "a size has a width and a height, or neither is set");
    for (std::size_t i = 0; i < script.events.size(); ++i) {
        JC_FUZZ_CHECK(script.events[i].frame >= 1, "frames count from 1");
        JC_FUZZ_CHECK(i == 0 || script.events[i - 1].frame <= script.events[i].frame,
                      "frame numbers never decrease");
    }

    const std::string written = jc::WriteInputScript(script);
    const jc::InputScriptResult again = jc::ReadInputScript(written);
    JC_FUZZ_CHECK(again.ok(), "what the writer writes reads");
    JC_FUZZ_CHECK(SameScript(again.script, script),
                  "a script written and read again is the same script");
    JC_FUZZ_CHECK(jc::WriteInputScript(again.script) == written,
                  "writing the script read back gives the same text");
    Play(std::string(text));
    return 0;
}
