// Making the levels. Each level first gets a shape (a figure, a family member or a carving)
// that no earlier level has had, mirrored or not, and that keeps the level rules with one layer
// everywhere; then its layers, ice and locks, drawn again until the whole map keeps the rules
// and opens with a jewel on every cell. Each level has its own generator, seeded from the
// campaign's seed and its place, so retuning one level leaves the random draws of the others.
#include "tools/levels/Campaign.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <fstream>
#include <map>
#include <optional>
#include <set>

#include "progress/LevelDocument.h"
#include "tools/levels/MapFile.h"
#include "tools/levels/Shapes.h"

namespace jc::levels {

namespace {

constexpr int kMinCells = 30;  // fewer, and moves get too rare to be fun
// The rules let a map pass when one first fill in five has a move; the campaign's own maps
// ask for more, since a board that often has no move keeps running dry in play too.
constexpr double kShapeFillShare = 0.7;
constexpr double kLevelFillShare = 0.7;
constexpr int kMaxNarrowPercent = 35;

std::string Key(const Mask& m) {
    std::string k;
    for (const auto& column : m)
        for (bool c : column)
            k += c ? '#' : '.';
    return k;
}

// Shapes already given to a level, with their mirror images.
class ShapeBook {
  public:
    bool Taken(const Mask& m) const { return keys_.count(Key(m)) > 0; }
    void Take(const Mask& m) {
        keys_.insert(Key(m));
        keys_.insert(Key(MirroredMask(m)));
    }

  private:
    std::set<std::string> keys_;
};

BoardGrid<int> Plain(const Mask& m) {
    BoardGrid<int> codes{};
    for (int x = 0; x < kColumns; ++x)
        for (int y = 0; y < kRows; ++y)
            codes[x][y] = m[x][y] ? 1 : 0;
    return codes;
}

// Cells with a hole on both sides only ever match up and down; a board made mostly of them
// offers a move only now and then.
bool MostlyNarrow(const Mask& m) {
    const auto cell = [&](int x, int y) { return OnBoard(x, y) && m[x][y]; };
    int narrow = 0;
    for (int x = 0; x < kColumns; ++x)
        for (int y = 0; y < kRows; ++y)
            narrow += cell(x, y) && !cell(x - 1, y) && !cell(x + 1, y);
    return narrow * 100 > CellCount(m) * kMaxNarrowPercent;
}

// Two cells or more one above the other with no cell beside them: only a match down the
// column clears them, and the star has to come down them alone.
bool HasNarrowColumn(const Mask& m) {
    const auto cell = [&](int x, int y) { return OnBoard(x, y) && m[x][y]; };
    const auto narrow = [&](int x, int y) {
        return cell(x, y) && !cell(x - 1, y) && !cell(x + 1, y);
    };
    for (int x = 0; x < kColumns; ++x)
        for (int y = 1; y < kRows; ++y)
            if (narrow(x, y) && narrow(x, y - 1)) return true;
    return false;
}

// Cells that lie on a line of three cells across or down but not both.
int OneWayCells(const Mask& m) {
    const auto cell = [&](int x, int y) { return OnBoard(x, y) && m[x][y]; };
    int n = 0;
    for (int x = 0; x < kColumns; ++x)
        for (int y = 0; y < kRows; ++y) {
            if (!m[x][y]) continue;
            bool across = false, down = false;
            for (int from = -2; from <= 0; ++from) {
                across =
                    across || (cell(x + from, y) && cell(x + from + 1, y) && cell(x + from + 2, y));
                down =
                    down || (cell(x, y + from) && cell(x, y + from + 1) && cell(x, y + from + 2));
            }
            n += across != down;
        }
    return n;
}

// What the plan asks of a shape before it is dressed: the swaps of the shape with one layer
// everywhere, which its ice and locks will bring down a little.
struct ShapeAsk {
    bool narrowColumns = true;
    double swapsLeast = 0, swapsMost = 1e9;
    int oneWayMost = kColumns * kRows;
    int cellsLeast = 0, cellsMost = kColumns * kRows;
};

// How far above the plan's swaps a level may lie, and how much more a shape must and may offer
// for each lock and ice it is to take: each keeps a jewel out of every swap, which costs a
// quarter of a swap on average.
constexpr double kSwapsBand = 1.0;
constexpr double kSwapsPerOverlayLeast = 0.2, kSwapsPerOverlayMost = 0.4;
// How far a shape's cells may lie from the plan's: more cells are more to clear and a longer
// way down for the star.
constexpr int kCellsSlack = 4;

// Shapes judged before they are dressed, each once: the same frames and islands come up in
// many levels' searches, and a shape's plain first fills never change. It also keeps the
// shapes given to a level already and those a level has tried, so no search offers them again.
class ShapeJudge {
  public:
    ShapeBook taken;  // given to a level
    ShapeBook tried;  // tried by the level being made

    bool Open(const Mask& m) const { return !taken.Taken(m) && !tried.Taken(m); }

    bool Playable(const Mask& m, const ShapeAsk& ask) {
        if (!ask.narrowColumns && HasNarrowColumn(m)) return false;
        if (OneWayCells(m) > ask.oneWayMost) return false;
        const int cells = CellCount(m);
        if (cells < ask.cellsLeast || cells > ask.cellsMost) return false;
        const Facts& f = FactsOf(m);
        return f.ok && f.swaps >= ask.swapsLeast && f.swaps <= ask.swapsMost;
    }

  private:
    struct Facts {
        bool ok = false;
        double swaps = 0;
    };

    const Facts& FactsOf(const Mask& m) {
        const std::string key = Key(m);
        if (const auto it = facts_.find(key); it != facts_.end()) return it->second;
        Facts f;
        if (CellCount(m) >= kMinCells && !MostlyNarrow(m)) {
            CheckSettings quick;
            quick.fillTries = 60;
            const LevelReport r = CheckLevel(Plain(m), quick);
            f.ok = r.ok() && r.fillsWithMove >= kShapeFillShare * r.fillTries;
            f.swaps = r.swapsPerFill;
        }
        return facts_.emplace(key, f).first->second;
    }

    std::map<std::string, Facts> facts_;
};

struct Shape {
    Mask mask{};
    std::string name;
};

// A later draw of a level lies 100,000 places on per draw, past every first draw's seed.
std::uint64_t LevelSeed(std::uint64_t seed, int world, int number, int draw) {
    return seed * 1000003ull + static_cast<std::uint64_t>(world * 1000 + number) +
           static_cast<std::uint64_t>(draw) * 100000ull;
}

// The family members not yet taken, nearest the asked cell count first (ties at random).
std::optional<Shape> Nearest(std::vector<Shape> all, int cells, const ShapeAsk& ask,
                             ShapeJudge& judge, RandomGenerator& random) {
    std::vector<Shape> open;
    for (Shape& s : all)
        if (judge.Open(s.mask) && judge.Playable(s.mask, ask)) open.push_back(std::move(s));
    if (open.empty()) return std::nullopt;
    std::vector<int> tie(open.size());
    for (int& t : tie)
        t = random.Range(0, 1000);
    std::size_t best = 0;
    for (std::size_t i = 1; i < open.size(); ++i) {
        const int di = std::abs(CellCount(open[i].mask) - cells);
        const int db = std::abs(CellCount(open[best].mask) - cells);
        if (di < db || (di == db && tie[i] < tie[best])) best = i;
    }
    return open[best];
}

std::vector<Shape> Frames() {
    std::vector<Shape> out;
    for (int corners = 0; corners < 2; ++corners)
        for (int x0 = 1; x0 <= 3; ++x0) {
            const int x1 = kColumns - 1 - x0;
            for (int y0 = 1; y0 <= 6; ++y0)
                for (int y1 = y0; y1 <= 7; ++y1) {
                    out.push_back({Frame({{x0, y0, x1, y1}}, corners), "frame"});
                    // Two windows, one above the other.
                    for (int y2 = y1 + 2; y2 <= 7; ++y2)
                        for (int y3 = y2; y3 <= 7; ++y3)
                            out.push_back(
                                {Frame({{x0, y0, x1, y1}, {x0, y2, x1, y3}}, corners), "windows"});
                }
        }
    return out;
}

std::vector<Shape> IslandShapes() {
    static const std::vector<std::vector<int>> joins = {{3},    {0},    {1},    {2},   {0, 3},
                                                        {1, 3}, {0, 2}, {2, 3}, {0, 1}};
    std::vector<Shape> out;
    for (int top = 4; top <= 7; ++top)
        for (int bottom = 1; bottom <= top - 2; ++bottom)
            for (const auto& j : joins)
                out.push_back({Islands(top, bottom, j), "islands"});
    return out;
}

Carving CarvingOf(ShapeKind kind) {
    switch (kind) {
        case ShapeKind::Notches:
            return Carving::Notches;
        case ShapeKind::Columns:
            return Carving::Columns;
        case ShapeKind::Gaps:
            return Carving::Gaps;
        default:
            return Carving::Inside;
    }
}

std::optional<Shape> CarvedShape(ShapeKind kind, int cells, const ShapeAsk& ask, ShapeJudge& judge,
                                 RandomGenerator& random) {
    const int holes = kColumns * kRows - cells;
    if (holes == 0) {
        Mask full{};
        for (auto& column : full)
            column.fill(true);
        if (judge.Open(full)) return Shape{full, "full"};
    }
    std::optional<Shape> best;
    int bestOff = 1 << 20;
    for (int attempt = 0; attempt < 400 && bestOff > 1; ++attempt) {
        const Mask m = Carve(CarvingOf(kind), std::max(holes, 1), random);
        if (!judge.Open(m) || !judge.Playable(m, ask)) continue;
        const int off = std::abs(CellCount(m) - cells);
        if (off < bestOff) {
            bestOff = off;
            best = Shape{m, "carved"};
        }
    }
    return best;
}

// The figures a world has not had yet, friendliest first: a figure comes once a world, as
// drawn in world 1 and with hollows punched into it later.
class FigureCursor {
  public:
    std::optional<Shape> Next(int world, const ShapeAsk& ask, ShapeJudge& judge,
                              RandomGenerator& random) {
        for (const Figure& f : Figures()) {
            if (f.firstWorld > world || used_[world - 1].count(f.name)) continue;
            const Mask drawn = MaskFromRows(f.rows);
            for (int hollow = world - 1; hollow >= 0; --hollow)
                for (const Mask& m : FigureVariants(drawn, hollow, random))
                    if (judge.Open(m) && judge.Playable(m, ask)) return Shape{m, f.name};
        }
        return std::nullopt;
    }
    // A level has taken the figure.
    void Use(int world, const std::string& name) { used_[world - 1].insert(name); }

  private:
    std::set<std::string> used_[kWorlds];
};

// Full boards with narrow columns of two or three cells rising from their top row, in
// mirrored pairs or in the middle.
std::vector<Shape> TowerShapes() {
    static const std::vector<std::vector<int>> towers = {{1}, {0}, {2}, {3}, {1, 3}, {0, 2}};
    std::vector<Shape> out;
    for (int height = 2; height <= 3; ++height)
        for (const auto& at : towers) {
            Mask m{};
            for (int x = 0; x < kColumns; ++x)
                for (int y = 0; y < kRows; ++y)
                    m[x][y] = y < kRows - height;
            for (int x : at)
                for (int y = kRows - height; y < kRows; ++y) {
                    m[x][y] = true;
                    m[kColumns - 1 - x][y] = true;
                }
            out.push_back({m, "towers"});
        }
    return out;
}

std::optional<Shape> ShapeFor(const LevelPlan& plan, bool lastShape, ShapeJudge& judge,
                              FigureCursor& figures, RandomGenerator& random) {
    // The last shape a level tries may offer any swaps and have any one-way cells and cells.
    ShapeAsk ask{plan.narrowColumns};
    if (!lastShape) {
        ask.oneWayMost = plan.oneWay;
        ask.cellsLeast = plan.cells - kCellsSlack;
        ask.cellsMost = plan.cells + kCellsSlack;
        const int overlays = plan.ice + plan.locks;
        ask.swapsLeast = plan.swaps + kSwapsPerOverlayLeast * overlays;
        ask.swapsMost = plan.swaps + kSwapsBand + kSwapsPerOverlayMost * overlays;
    }
    std::optional<Shape> s;
    // The last try is a board with bites out of its edge, which takes any dressing.
    switch (lastShape ? ShapeKind::Notches : plan.shape) {
        case ShapeKind::Figure:
            s = figures.Next(plan.world, ask, judge, random);
            break;
        case ShapeKind::Frame:
            s = Nearest(Frames(), plan.cells, ask, judge, random);
            break;
        case ShapeKind::Islands:
            s = Nearest(IslandShapes(), plan.cells, ask, judge, random);
            break;
        case ShapeKind::Towers:
            s = Nearest(TowerShapes(), plan.cells, ask, judge, random);
            break;
        default:
            s = CarvedShape(plan.shape, plan.cells, ask, judge, random);
            break;
    }
    // A family that has run out gives way to a carving of the same size.
    if (!s) s = CarvedShape(ShapeKind::Inside, plan.cells, ask, judge, random);
    if (!s) s = CarvedShape(ShapeKind::Notches, plan.cells, ask, judge, random);
    return s;
}

// ---- layers, ice and locks

enum class Pattern { Centre, Border, Top, Bottom, Bands, Columns, Checker, Cross, Scatter };
constexpr int kPatterns = 9;

double Score(Pattern p, int x, int y) {
    const int dx = std::abs(x - 3), dy = std::abs(y - 4);
    switch (p) {
        case Pattern::Centre:
            return -(dx + 0.8 * dy);
        case Pattern::Border:
            return -std::min({x, kColumns - 1 - x, y, kRows - 1 - y});
        case Pattern::Top:
            return y;
        case Pattern::Bottom:
            return -y;
        case Pattern::Bands:
            return y % 3 == 1 ? 2 : 0;
        case Pattern::Columns:
            return x % 2 == 1 ? 2 : 0;
        case Pattern::Checker:
            return (x + y) % 2 == 0 ? 2 : 0;
        case Pattern::Cross:
            return -std::min(std::abs(dx - dy), std::min(dx, dy) + 1) * 1.5;
        case Pattern::Scatter:
            return 0;
    }
    return 0;
}

// Cells in mirrored pairs (or alone in the middle column, or where the mirror is a hole), so a
// symmetric shape keeps symmetric layers.
using Group = std::vector<Cell>;

std::vector<Group> Groups(const Mask& m) {
    std::vector<Group> groups;
    for (int y = 0; y < kRows; ++y)
        for (int x = 0; x <= kColumns / 2; ++x) {
            Group g;
            if (m[x][y]) g.push_back({x, y});
            const int mx = kColumns - 1 - x;
            if (mx != x && m[mx][y]) g.push_back({mx, y});
            if (!g.empty()) groups.push_back(g);
        }
    return groups;
}

// Groups in the pattern's order, best first; a little noise keeps equal scores apart.
std::vector<Group> Ranked(std::vector<Group> groups, Pattern p, RandomGenerator& random) {
    std::vector<std::pair<double, std::size_t>> keyed;
    for (std::size_t i = 0; i < groups.size(); ++i) {
        const Cell c = groups[i].front();
        keyed.push_back({Score(p, c.x, c.y) + random.Range(0, 1000) / 2000.0, i});
    }
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<Group> out;
    for (const auto& k : keyed)
        out.push_back(groups[k.second]);
    return out;
}

// Takes whole groups from the front while they fit in `count` cells (one over is allowed when
// nothing else fits, so a pair is not split for the sake of one cell).
std::vector<Cell> Take(std::vector<Group>& ranked, int count) {
    std::vector<Cell> out;
    for (auto it = ranked.begin(); it != ranked.end() && static_cast<int>(out.size()) < count;) {
        const int room = count - static_cast<int>(out.size());
        if (static_cast<int>(it->size()) <= room || room * 2 >= static_cast<int>(it->size())) {
            out.insert(out.end(), it->begin(), it->end());
            it = ranked.erase(it);
        } else {
            ++it;
        }
    }
    return out;
}

BoardGrid<int> Dress(const Mask& m, const LevelPlan& plan, int ice, int locks,
                     RandomGenerator& random) {
    BoardGrid<int> layers = Plain(m);
    const int cells = CellCount(m);
    {
        std::vector<Group> ranked =
            Ranked(Groups(m), static_cast<Pattern>(random.Range(0, kPatterns)), random);
        const int threes = static_cast<int>(std::lround(plan.threes * cells));
        const int twos = static_cast<int>(std::lround(plan.twos * cells));
        for (const Cell& c : Take(ranked, threes))
            layers[c.x][c.y] = 3;
        for (const Cell& c : Take(ranked, twos))
            layers[c.x][c.y] = 2;
    }
    BoardGrid<int> codes = layers;

    // Locks on the lowest cell of a column: nothing lies below them for the fill to miss.
    if (locks > 0) {
        Mask bottoms{};
        for (int x = 0; x < kColumns; ++x)
            for (int y = 0; y < kRows; ++y)
                if (m[x][y]) {
                    bottoms[x][y] = true;
                    break;
                }
        std::vector<Group> ranked = Ranked(Groups(bottoms), Pattern::Scatter, random);
        for (const Cell& c : Take(ranked, locks))
            codes[c.x][c.y] = layers[c.x][c.y] * 10 + 4;
    }
    if (ice > 0) {
        Mask free = m;
        for (int x = 0; x < kColumns; ++x)
            for (int y = 0; y < kRows; ++y)
                free[x][y] = m[x][y] && codes[x][y] < 10;
        std::vector<Group> ranked =
            Ranked(Groups(free), static_cast<Pattern>(random.Range(0, kPatterns)), random);
        for (const Cell& c : Take(ranked, ice))
            codes[c.x][c.y] = layers[c.x][c.y] * 10 + 5;
    }
    return codes;
}

// Every lock and ice beside a cell without one, so the player can go straight at it: breaking a
// wall of them one behind the other keeps the rules but is no fun.
bool OverlaysTouchPlainCells(const BoardGrid<int>& codes) {
    const auto plain = [&](int x, int y) {
        return OnBoard(x, y) && codes[x][y] > 0 && codes[x][y] < 10;
    };
    for (int x = 0; x < kColumns; ++x)
        for (int y = 0; y < kRows; ++y)
            if (IsOverlayCode(codes[x][y]) && !plain(x - 1, y) && !plain(x + 1, y) &&
                !plain(x, y - 1) && !plain(x, y + 1))
                return false;
    return true;
}

// How far a level's swaps lie outside what its plan asks: 0 inside the band.
double SwapsOff(const LevelPlan& plan, double swaps) {
    return std::max(0.0, plan.swaps - swaps) + std::max(0.0, swaps - plan.swaps - kSwapsBand);
}

struct Dressed {
    BoardGrid<int> codes{};
    LevelReport report;
    double off = 0;  // SwapsOff
};

// The plan's layers, ice and locks on the shape, drawn again until the map keeps the rules and
// offers the swaps asked for; when no dressing offers them, the one that comes nearest. A shape
// that will not take the ice and locks is asked for a little less, down to half the plan; only
// the last shape a level tries may go down to none.
std::optional<Dressed> DressedLevel(const Mask& m, const LevelPlan& plan, bool lastShape,
                                    RandomGenerator& random) {
    int ice = plan.ice, locks = plan.locks;
    const int leastIce = lastShape ? 0 : plan.ice / 2, leastLocks = lastShape ? 0 : plan.locks / 2;
    std::optional<Dressed> nearest;
    for (;;) {
        for (int attempt = 0; attempt < 20; ++attempt) {
            const BoardGrid<int> codes = Dress(m, plan, ice, locks, random);
            if (!OverlaysTouchPlainCells(codes)) continue;
            // A first look on fewer fills throws out most dressings cheaply.
            CheckSettings quick;
            quick.fillTries = quick.swapFills = 40;
            const LevelReport first = CheckLevel(codes, quick);
            if (!first.ok() || !first.opensEmpty.empty() ||
                first.fillsWithMove < kLevelFillShare * first.fillTries ||
                (nearest && SwapsOff(plan, first.swapsPerFill) > nearest->off + 0.5))
                continue;
            LevelReport r = CheckLevel(codes);
            if (!r.ok() || r.fillsWithMove < kLevelFillShare * r.fillTries) continue;
            const double off = SwapsOff(plan, r.swapsPerFill);
            if (!nearest || off < nearest->off) nearest = Dressed{codes, std::move(r), off};
            if (off == 0) return nearest;
        }
        // Fewer locks and ice free more jewels for swaps; too many swaps they cannot mend.
        const bool tooFew = nearest && nearest->report.swapsPerFill < plan.swaps;
        if ((nearest && !tooFew) || (ice == leastIce && locks == leastLocks)) return nearest;
        ice = std::max(leastIce, ice - std::max(1, ice / 4));
        locks = std::max(leastLocks, locks - 1);
    }
}

}  // namespace

std::string LevelName(int world, int number) {
    std::string n = std::to_string(number);
    return std::to_string(world) + "-" + std::string(3 - n.size(), '0') + n;
}

std::vector<Level> GenerateCampaign(std::uint64_t seed) {
    std::vector<Level> levels;
    ShapeJudge judge;
    FigureCursor figures;
    for (int world = 1; world <= kWorlds; ++world)
        for (int number = 1; number <= kLevelsPerWorld; ++number) {
            Level level;
            level.plan = PlanFor(world, number);
            RandomGenerator random(LevelSeed(seed, world, number, level.plan.draw));
            level.name = LevelName(world, number);
            // The first shape whose dressing offers the swaps asked for; failing that, of
            // all the shapes tried, the one that comes nearest.
            std::optional<Dressed> best;
            std::optional<Shape> bestShape;
            judge.tried = {};
            constexpr int kShapeTries = 12;
            for (int tries = 0; tries < kShapeTries && !(best && best->off == 0); ++tries) {
                const std::optional<Shape> shape =
                    ShapeFor(level.plan, tries == kShapeTries - 1, judge, figures, random);
                if (!shape) continue;
                judge.tried.Take(shape->mask);
                std::optional<Dressed> d =
                    DressedLevel(shape->mask, level.plan, tries == kShapeTries - 1, random);
                if (d && (!best || d->off < best->off)) {
                    best = std::move(d);
                    bestShape = shape;
                }
            }
            assert(best && "a level that keeps the rules was found within the tries");
            judge.taken.Take(bestShape->mask);
            if (level.plan.shape == ShapeKind::Figure) figures.Use(world, bestShape->name);
            level.shape = bestShape->name;
            level.report = best->report;
            level.codes = best->codes;
            levels.push_back(std::move(level));
        }
    return levels;
}

bool WriteMaps(const std::vector<Level>& levels, const std::filesystem::path& folder,
               std::string& error) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    for (const Level& level : levels) {
        const std::filesystem::path file = folder / level.name;
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out << MapText(level.codes);
        if (!out) {
            error = "cannot write " + file.string();
            return false;
        }
    }
    return true;
}

std::string WorldDataText(const std::vector<Level>& levels) {
    return WriteLevelDocument(DefaultLevelTable(levels), "DATA");
}

bool WriteCampaign(const std::vector<Level>& levels, const std::filesystem::path& assets,
                   std::string& error) {
    std::error_code ec;
    std::filesystem::create_directories(assets / "Maps", ec);
    if (!WriteMaps(levels, assets / "Maps", error)) return false;
    const std::filesystem::path file = assets / "WorldData";
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << WorldDataText(levels);
    if (!out) {
        error = "cannot write " + file.string();
        return false;
    }
    return true;
}

std::vector<PlayerRef> DefaultLevelTable(const std::vector<Level>& levels) {
    std::vector<PlayerRef> table;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        auto record = std::make_shared<Player>();
        record->Level = static_cast<std::int32_t>(i + 1);
        record->Name = levels[i].name;
        record->UnLocked = i == 0;
        table.push_back(record);
    }
    return table;
}

}  // namespace jc::levels
