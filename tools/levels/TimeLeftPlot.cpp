// Drawing the plot: a level's median is a dot joined to its neighbours', one line a player;
// a third's median is a thick bar across its 33 levels, which is what the level check's curve
// rules read. The worlds are parted by a line and named at the top.
#include "tools/levels/TimeLeftPlot.h"

#include <algorithm>
#include <map>
#include <sstream>

namespace jc::levels {

namespace {

using namespace plot;

// Margins in pixels around the plot area. With the 1200 by 560 picture they leave 1092 by 410, so
// a level gets about 3.7 pixels of width.
constexpr double kLeft = 84, kRight = 24, kTop = 86, kBottom = 64;
// Top of the time axis. PlotPoint clamps to it, so 250 s lands on the same row as 200 s.
constexpr double kMostSeconds = 200;
constexpr int kLevels = 297;
constexpr Rgb kGrid{52, 58, 80};
constexpr Rgb kAxis{150, 156, 176};
constexpr Rgb kText{235, 236, 242};

// Splits at every comma, with no quoting. An empty cell in the middle is kept, but one after a
// final comma is not: "a,,b" gives three cells and "a,b," only two.
std::vector<std::string> Split(const std::string& line) {
    std::vector<std::string> out;
    std::stringstream s(line);
    for (std::string cell; std::getline(s, cell, ',');)
        out.push_back(cell);
    return out;
}

}  // namespace

// Takes a copy, so sorting leaves the caller's order alone. No values give 0, {30, 0, 10} gives 10
// and {10, 20, 30, 50} gives 25.
double MedianOf(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

std::optional<std::vector<LevelTimes>> TimesFromCsv(const std::string& csv, std::string& error) {
    std::stringstream text(csv);
    std::string line;
    if (!std::getline(text, line)) {
        error = "the file is empty";
        return std::nullopt;
    }
    const std::vector<std::string> header = Split(line);
    const auto column = [&](const std::string& name) {
        const auto it = std::find(header.begin(), header.end(), name);
        // -1 marks a missing name. Looking columns up by name lets them stand in any order, with
        // others between them.
        return it == header.end() ? -1 : static_cast<int>(it - header.begin());
    };
    const int level = column("level"), world = column("world");
    const int io = column("instant_outcome"), it = column("instant_time_left");
    const int po = column("paced_outcome"), pt = column("paced_time_left");
    if (level < 0 || world < 0 || io < 0 || it < 0 || po < 0 || pt < 0) {
        error =
            "the header has no level, world, instant_outcome, instant_time_left, "
            "paced_outcome or paced_time_left column";
        return std::nullopt;
    }
    // Keyed by level number, so the result comes out in level order whatever the order of the
    // rows. TimeLeftPlot joins its dots in that order.
    std::map<int, LevelTimes> levels;
    for (int number = 2; std::getline(text, line); ++number) {
        if (line.empty()) continue;
        const std::vector<std::string> cells = Split(line);
        // A row must reach the furthest column in use, or the lookups below would run past its
        // end. Extra cells do no harm.
        const int last = std::max({level, world, io, it, po, pt});
        if (static_cast<int>(cells.size()) <= last) {
            error = "line " + std::to_string(number) + " has too few values";
            return std::nullopt;
        }
        // The first row of a level creates its entry; later rows add their games to the same one.
        LevelTimes& l = levels[std::atoi(cells[level].c_str())];
        l.level = std::atoi(cells[level].c_str());
        l.world = std::atoi(cells[world].c_str());
        const auto left = [&](int outcome, int time) {
            return cells[outcome] == "won" ? std::atof(cells[time].c_str()) : 0.0;
        };
        // An empty outcome means no game for that player. It must add nothing, since a 0 would
        // count as a loss and pull the median down.
        if (!cells[io].empty()) l.instant.push_back(left(io, it));
        if (!cells[po].empty()) l.paced.push_back(left(po, pt));
    }
    std::vector<LevelTimes> out;
    for (auto& [n, l] : levels)
        out.push_back(std::move(l));
    return out;
}

std::pair<double, double> PlotPoint(int level, double seconds) {
    const double w = kWidth - kLeft - kRight, h = kHeight - kTop - kBottom;
    // Half a level back puts the dot in the middle of its slot: level 1 is at about 85.8, level
    // 297 at about 1174.2.
    const double x = kLeft + (level - 0.5) / kLevels * w;
    // Rows count downwards, so more time gives a smaller y: 0 s is at 496, 100 s at 291 and 200 s
    // at 86.
    const double y = kTop + h * (1 - std::clamp(seconds, 0.0, kMostSeconds) / kMostSeconds);
    return {x, y};
}

Picture TimeLeftPlot(const std::vector<LevelTimes>& levels, const Font& font) {
    Picture p(kWidth, kHeight, kBackground);
    const double x0 = kLeft, x1 = kWidth - kRight, y0 = kTop, y1 = kHeight - kBottom;

    // Grid and axes, the seconds up the left.
    for (int s = 0; s <= kMostSeconds; s += 50) {
        const double y = PlotPoint(1, s).second;
        p.Line({{x0, y}, {x1, y}}, 1, s == 0 ? kAxis : kGrid);
        p.Text(font, x0 - 10, y + 5, std::to_string(s), 14, kText, Align::Right);
    }
    for (int third = 0; third <= 9; ++third) {
        // Half a slot past the centre of level 33 is the border between 33 and 34. For third 0 the
        // sum is exactly the left axis.
        const double x = PlotPoint(third * 33, 0).first + (x1 - x0) / kLevels / 2;
        const bool world = third % 3 == 0;
        p.Line({{x, y0}, {x, y1}}, world ? 1.5 : 1, world ? kAxis : kGrid);
        p.Text(font, x, y1 + 20, std::to_string(third * 33), 14, kText, Align::Centre);
    }
    for (int w = 0; w < 3; ++w) {
        const double mid = PlotPoint(w * 99 + 50, 0).first;
        p.Text(font, mid, y0 - 10, "World " + std::to_string(w + 1), 16, kText, Align::Centre);
    }
    p.Text(font, (x0 + x1) / 2, kHeight - 14, "level", 15, kText, Align::Centre);
    p.Text(font, 26, (y0 + y1) / 2, "median time left (s)", 15, kText, Align::Centre, true);

    // The players: a dot a level, joined, and a bar a third.
    for (const auto& [colour, paced] : {std::pair{kInstant, false}, std::pair{kPaced, true}}) {
        std::vector<std::pair<double, double>> line;
        std::map<std::pair<int, int>, std::vector<double>> thirds;
        for (const LevelTimes& l : levels) {
            const std::vector<double>& games = paced ? l.paced : l.instant;
            // A level without games for this player gets no dot, and the line runs straight on to
            // the next one that has some.
            if (games.empty()) continue;
            line.push_back(PlotPoint(l.level, MedianOf(games)));
            // The third within the world, 0 to 2: level 34 gives 33 / 33 = 1, and level 100 starts
            // again at 0.
            auto& third = thirds[{l.world, ((l.level - 1) % 99) / 33}];
            // Pools the games themselves, so the bar is the median of all games in the third, not
            // a median of level medians.
            third.insert(third.end(), games.begin(), games.end());
        }
        p.Line(line, 1.2, colour);
        // A line of no length still shows its rounded ends, which makes a dot.
        for (const auto& [x, y] : line)
            p.Line({{x, y}, {x, y}}, 3.5, colour);
        for (const auto& [key, games] : thirds) {
            // Turns the key back into a level: world 2, third 1 gives 99 + 33 + 1 = 133, and the
            // bar runs to 165.
            const int first = (key.first - 1) * 99 + key.second * 33 + 1;
            const double m = MedianOf(games);
            p.Line({PlotPoint(first, m), PlotPoint(first + 32, m)}, 5, colour);
        }
    }

    // The key, above the plot at the right.
    const std::pair<Rgb, const char*> key[] = {{kInstant, "instant solver"},
                                               {kPaced, "paced player"}};
    double x = x1 - 560;
    for (const auto& [colour, name] : key) {
        p.Line({{x, 30}, {x + 28, 30}}, 5, colour);
        p.Text(font, x + 36, 35, name, 15, kText);
        // Moves on by the measured width of the name, so the next entry clears it in whatever font
        // is loaded.
        x += 36 + p.TextWidth(font, name, 15) + 28;
    }
    p.Text(font, x, 35, "dots: a level, bars: a third", 15, kText);
    p.Text(font, x0, 35, "Median time left of 10 seeds", 18, kText);
    return p;
}

}  // namespace jc::levels
