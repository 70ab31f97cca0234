// Output files checked against the files a run reads and keeps.
#include "app/output_files.h"

#include <system_error>
#include <utility>
#include <vector>

#include "platform/quoted.h"

namespace jc {

namespace fs = std::filesystem;

bool SameFile(const fs::path& a, const fs::path& b) {
    std::error_code ec;
    // Existing files are compared by identity, so a hard link or symlink to the save counts as the
    // save even though the paths differ.
    if (fs::exists(a, ec) && fs::exists(b, ec)) {
        const bool same = fs::equivalent(a, b, ec);
        // A failed comparison is no answer, so it falls through to comparing the paths.
        if (!ec) return same;
    }
    // Made absolute first, since a relative name with no existing part would otherwise stay
    // relative and not match its full spelling.
    const fs::path ra = fs::weakly_canonical(fs::absolute(a, ec), ec);
    const fs::path rb = fs::weakly_canonical(fs::absolute(b, ec), ec);
    return ra == rb;
}

std::string OutputFileClash(const Options& o, const fs::path& defaultStore) {
    using Named = std::pair<std::string, std::string>;  // the option, its file
    std::vector<Named> outputs;
    for (const Named& n : {Named{"--record", o.record}, Named{"--screenshot", o.screenshot},
                           Named{"--csv", o.csv}, Named{"--summary", o.summary}})
        if (!n.second.empty()) outputs.push_back(n);
    std::vector<Named> kept;
    // SQLite's name for a save in memory is no file.
    if (!o.store.empty() && o.store != ":memory:") {
        kept.push_back({"--store", o.store});
    } else if (o.store.empty() && !defaultStore.empty() && !o.bot && o.replay.empty() &&
               !o.checkLevels && !o.soak) {
        // RunGame gives a bot game or a replay without --store a MemoryStore, so the default save
        // is not at stake there.
        kept.push_back({"the save file (the default of --store)", defaultStore.string()});
    }
    if (!o.replay.empty()) kept.push_back({"--replay", o.replay});
    for (std::size_t i = 0; i < outputs.size(); ++i) {
        for (const Named& k : kept)
            if (SameFile(outputs[i].second, k.second))
                return outputs[i].first + " and " + k.first + " name the same file " +
                       Quoted(k.second, kQuotedPath);
        // Starting at i + 1 tests each pair once and no output against itself: with --record and
        // --csv both a.txt, i = 0 meets j = 1 and --record is named first.
        for (std::size_t j = i + 1; j < outputs.size(); ++j)
            if (SameFile(outputs[i].second, outputs[j].second))
                return outputs[i].first + " and " + outputs[j].first + " name the same file " +
                       Quoted(outputs[j].second, kQuotedPath);
    }
    return {};
}

}  // namespace jc
