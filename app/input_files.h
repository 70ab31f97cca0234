// The files of --replay and --record: a replay's script read into the options its game starts
// with, and the script a recording writes, which replays to the same game.
#pragma once

#include <optional>
#include <string>

#include "app/options.h"
#include "platform/input_script.h"

namespace jc {

struct ReplayStart {
    Options options;     // the command line's, with the script's seed and args line added
    InputScript script;  // its events, with the screen size they were made on
    std::string error;   // one line ("FILE:LINE: what"); empty when the game can start
};

// Reads --replay's file. Its args line may hold only the start options --mode, --map, --level,
// --frames and --ads; --frames on the command line wins over the script's, the script's --ads
// over the command line's, and without either the replay runs on the offline SDK. The script's
// seed, else --seed, is the game's.
ReplayStart ReadReplay(const Options& commandLine);
// The same for a script's text; `fileName` stands for its file in what is wrong with it.
ReplayStart ReplayFromText(const Options& commandLine, const std::string& fileName,
                           const std::string& text);

// The script of a recorded run: its seed, the screen size its points are in, the start options
// it was given and the frames it ran.
InputScript RecordedScript(const Options& options, std::uint64_t seed, int width, int height,
                           long long framesRun, const std::vector<InputEvent>& events);

}  // namespace jc
