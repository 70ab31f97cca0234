// Drawing a sheet. A cell is a square in its layer's colour (grey one, blue two, red three, as
// the cells themselves turn); a lock is a gold frame with a bar, ice a pale rim with pale
// streaks; a hole is a dim square, so the board's outline still reads. Every square lies on
// whole pixels, so each colour is drawn exactly and a test can find it.
#include "tools/levels/LevelSheet.h"

#include "tools/levels/LevelRules.h"

namespace jc::levels {

namespace {

using namespace sheet;

constexpr int kLabel = 18;   // room above a board for its number
constexpr int kPad = 14;     // between boards
constexpr int kTitle = 48;   // the world's title at the top
constexpr int kLegend = 40;  // the key at the bottom
constexpr int kBoardW = kColumns * kCell;
constexpr int kBoardH = kRows * kCell;
constexpr double kNumberSize = 13;
constexpr double kKeySize = 15;
constexpr double kTitleSize = 26;

// One cell, its top-left pixel at (px, py).
void DrawCell(Picture& p, int px, int py, int code) {
    const int s = kCell - 1;  // one pixel of gap
    if (code <= 0) {
        p.Fill(px, py, s, s, kHole);
        return;
    }
    p.Fill(px, py, s, s, kLayer[BaseLayers(code)]);
    if (IsLockCode(code)) {
        p.Fill(px, py, s, 2, kLock);
        p.Fill(px, py + s - 2, s, 2, kLock);
        p.Fill(px, py, 2, s, kLock);
        p.Fill(px + s - 2, py, 2, s, kLock);
        p.Fill(px + s / 2 - 1, py + 2, 2, s - 4, kLock);
    } else if (IsOverlayCode(code)) {
        // Frost: a pale rim and pale diagonal streaks over the layer's colour.
        for (int j = 0; j < s; ++j)
            for (int i = 0; i < s; ++i)
                if (i == 0 || j == 0 || i == s - 1 || j == s - 1 || (i + j) % 4 == 1)
                    p.Fill(px + i, py + j, 1, 1, kIce);
    }
}

int Width() {
    return kPad + kBoardsPerRow * (kBoardW + kPad);
}

}  // namespace

std::pair<int, int> SheetCellOrigin(int number, int x, int y) {
    const int slot = number - 1;
    const int bx = kPad + (slot % kBoardsPerRow) * (kBoardW + kPad);
    const int by = kTitle + (slot / kBoardsPerRow) * (kLabel + kBoardH + kPad) + kLabel;
    return {bx + x * kCell, by + (kRows - 1 - y) * kCell};
}

Picture WorldSheet(const std::vector<Level>& levels, int world, const Font& font) {
    const int rows = (kLevelsPerWorld + kBoardsPerRow - 1) / kBoardsPerRow;
    const int height = kTitle + rows * (kLabel + kBoardH + kPad) + kLegend;
    Picture p(Width(), height, kBackground);
    p.Text(font, kPad, 34, "World " + std::to_string(world), kTitleSize, kText);

    for (const Level& level : levels) {
        if (level.plan.world != world) continue;
        const auto [bx, by] = SheetCellOrigin(level.plan.number, 0, kRows - 1);
        p.Text(font, bx + kBoardW / 2.0, by - 5, std::to_string(level.plan.number), kNumberSize,
               kText, Align::Centre);
        for (int x = 0; x < kColumns; ++x)
            for (int y = 0; y < kRows; ++y) {
                const auto [px, py] = SheetCellOrigin(level.plan.number, x, y);
                DrawCell(p, px, py, level.codes[x][y]);
            }
    }

    // The key, along the bottom.
    double x = kPad;
    const int y = height - kLegend + 12;
    const std::pair<int, const char*> key[] = {{1, "one layer"},    {2, "two layers"},
                                               {3, "three layers"}, {14, "lock"},
                                               {15, "ice"},         {0, "hole"}};
    for (const auto& [code, label] : key) {
        DrawCell(p, static_cast<int>(x), y, code);
        x += kCell + 6;
        p.Text(font, x, y + kCell - 1, label, kKeySize, kText);
        x += p.TextWidth(font, label, kKeySize) + 24;
    }
    return p;
}

bool DrawWorldSheet(const std::vector<Level>& levels, int world, const Font& font,
                    const std::filesystem::path& file, std::string& error) {
    return WorldSheet(levels, world, font).WritePng(file, error);
}

}  // namespace jc::levels
