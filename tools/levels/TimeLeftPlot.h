// The plot of docs/levels.md: for every level, the median time left of its games (a lost game
// counting 0 s) for the instant solver and for the paced player, read from the level check's
// CSV, with the median of each third of a world drawn across its levels.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "tools/levels/Picture.h"

namespace jc::levels {

struct LevelTimes {
    int level = 1;  // the campaign's level number
    int world = 1;
    std::vector<double> instant, paced;  // seconds left in each game, 0 when lost
};

// The levels of a CSV written by `jewels --check-levels --csv`, in level order; nothing, and
// `error` says why, when the text is not such a file.
std::optional<std::vector<LevelTimes>> TimesFromCsv(const std::string& csv, std::string& error);

double MedianOf(std::vector<double> values);

namespace plot {
inline constexpr Rgb kBackground{27, 31, 46};
inline constexpr Rgb kInstant{74, 143, 224};
inline constexpr Rgb kPaced{240, 128, 80};
inline constexpr int kWidth = 1200, kHeight = 560;
}  // namespace plot

// Where the plot puts `seconds` left at a level: the pixel's column and row.
std::pair<double, double> PlotPoint(int level, double seconds);

Picture TimeLeftPlot(const std::vector<LevelTimes>& levels, const Font& font);

}  // namespace jc::levels
