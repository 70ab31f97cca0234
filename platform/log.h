// The game's log. Faults a player can meet (a bad map, an unreadable save, a missing asset, no
// audio device) are logged with a stable event code, so tests assert on the code, not the text.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace jc {

enum class LogCode : int {
    Message = 0,                 // a plain line, such as the advertising event messages
    StoreUnavailable = 100,      // the save file cannot be opened; playing on with memory only
    StoreWriteFailed = 101,      // the save file refused a save; kept in memory, tried again
    LevelDataUnreadable = 102,   // the stored level table is not a level document; reseeded
    LevelRecordMalformed = 103,  // a value inside a stored level record is malformed
    LevelTableCompleted = 104,   // a stored level table had too few records; completed
    StoredScoreInvalid = 105,    // a stored best score is not a decimal integer; counts as 0
    StoreReadOnly = 106,         // the save file is read-only: its values are used, not updated
    StoreWritesResumed = 107,    // the save file takes saves again after refusing one
    StoreLostAtExit = 108,       // the game ended with saves the file still refused
    AssetRefused = 200,          // a text asset path that would leave the assets folder
    AssetMissing = 201,          // a text asset that does not exist or cannot be read
    StepFault = 300,             // a component step stopped on a fault; the frame went on
    RoutineFault = 301,          // a routine stopped on a fault; the frame went on
    SceneUnknown = 302,          // a scene was requested that nobody registered
    MapInvalid = 400,            // a level map that cannot be read as 63 cell codes
    BoardNoMove = 401,           // the first fill found no board with a move within its bound
    BackgroundFallback = 402,    // a campaign level names no background; the first one shows
    AudioUnavailable = 500,      // no audio device; the game plays on silently
    VideoFault = 600,            // the window or renderer could not be made or lost its device
    ArtMissing = 601,            // a sprite or font could not be loaded
    GamepadsUnavailable = 602,   // gamepads cannot be watched; the keyboard and pointer play
};

struct LogEntry {
    LogCode code;
    std::string text;
};

class Log {
  public:
    // Writes one line to stderr and keeps it for tests.
    static void Write(LogCode code, std::string_view text);
    // Writes only the first time this code is logged with this key.
    static void Once(LogCode code, std::string_view key, std::string_view text);
    // Keeps the line for tests but writes it to stderr only in a verbose run: chatter that is
    // no fault, such as the advertising events, stays off a player's terminal.
    static void Detail(LogCode code, std::string_view text);

    static const std::vector<LogEntry>& Entries();
    static bool Has(LogCode code);
    static int Count(LogCode code);
    static void Clear();
    // Tests keep stderr quiet; the entries are recorded either way.
    static void SetEcho(bool echo);
    // Off by default: Detail lines are recorded only.
    static void SetVerbose(bool verbose);

  private:
    static void Keep(LogCode code, std::string_view text, bool echo);
};

}  // namespace jc
