// The input script reader under a fuzzer. Besides never crashing or hanging: a script that
// reads writes back to a text that reads again to the same script, and that text is the
// writer's fixed point; a script that does not read names a line of the text and leaves
// nothing half read.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/input_script.h"
#include "tests/fuzz/fuzz_check.h"

namespace {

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
    return 0;
}
