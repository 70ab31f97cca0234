// The game's state as one line of text, for --print-state and the end of the bot's line: what
// a player would read off the screen (scene, level, score, clock or bar, outcome, pause,
// stars), in fixed words a script can compare.
#pragma once

#include <string>

namespace jc {

// "playing", "won" or "lost", from the outcome latches.
std::string OutcomeWord();
// The clock's seconds left, never below 0, cut (not rounded) to one decimal: "199.9".
std::string ClockText();
// Seconds in the clock's own form: tenths, cut down, never below 0.
std::string SecondsText(double seconds);
// The level number of the record being played (0 when there is none).
int PlayedLevel();

// On "5. Play" in the campaign:
//   scene="5. Play" mode=campaign level=N score=N time=S outcome=playing|won|lost paused=0|1
//   stars=N
// in classic:
//   scene="5. Play" mode=classic level=N score=N bar=N outcome=playing|lost paused=0|1
// and on either, while the keys' cursor shows, cursor=X,Y (its cell, row 0 the bottom one);
// on any other scene: scene="<name>".
std::string StateLine(const std::string& sceneName);

}  // namespace jc
