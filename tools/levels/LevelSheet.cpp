// Drawing a sheet. A cell is a square in its layer's colour (grey one, blue two, red three, as
// the cells themselves turn); a lock is a gold frame with a bar, ice a pale rim with pale
// streaks; a hole is a dim square, so the board's outline still reads. Numbers and titles
// use a tiny pixel font, so nothing here needs a font file.
#include "tools/levels/LevelSheet.h"

#include <map>

#include "tools/levels/LevelRules.h"

namespace jc::levels {

namespace {

using namespace sheet;

constexpr int kScale = 2;    // font pixels per glyph dot
constexpr int kLabel = 14;   // room above a board for its number
constexpr int kPad = 12;     // between boards
constexpr int kTitle = 34;   // the world's title at the top
constexpr int kLegend = 30;  // the key at the bottom
constexpr int kBoardW = kColumns * kCell;
constexpr int kBoardH = kRows * kCell;
constexpr Rgb kText{235, 236, 242};

const std::map<char, std::vector<const char*>>& Font() {
    static const std::map<char, std::vector<const char*>> font = {
        {'0', {"111", "101", "101", "101", "111"}},
        {'1', {"010", "110", "010", "010", "111"}},
        {'2', {"111", "001", "111", "100", "111"}},
        {'3', {"111", "001", "111", "001", "111"}},
        {'4', {"101", "101", "111", "001", "001"}},
        {'5', {"111", "100", "111", "001", "111"}},
        {'6', {"111", "100", "111", "101", "111"}},
        {'7', {"111", "001", "001", "001", "001"}},
        {'8', {"111", "101", "111", "101", "111"}},
        {'9', {"111", "101", "111", "001", "111"}},
        {'W', {"10001", "10001", "10101", "10101", "01010"}},
        {'O', {"010", "101", "101", "101", "010"}},
        {'R', {"110", "101", "110", "101", "101"}},
        {'L', {"100", "100", "100", "100", "111"}},
        {'D', {"110", "101", "101", "101", "110"}},
        {'A', {"010", "101", "111", "101", "101"}},
        {'Y', {"101", "101", "010", "010", "010"}},
        {'E', {"111", "100", "110", "100", "111"}},
        {'C', {"011", "100", "100", "100", "011"}},
        {'K', {"101", "101", "110", "101", "101"}},
        {'I', {"111", "010", "010", "010", "111"}},
        {'H', {"101", "101", "111", "101", "101"}},
        {'S', {"011", "100", "010", "001", "110"}},
        {' ', {"0", "0", "0", "0", "0"}},
    };
    return font;
}

// Draws text with its top-left corner at (x, y); returns the x after it.
int Text(Image& img, int x, int y, const std::string& text, int scale = kScale) {
    for (char ch : text) {
        const auto it = Font().find(ch);
        if (it == Font().end()) continue;
        const auto& rows = it->second;
        const int w = static_cast<int>(std::string_view(rows[0]).size());
        for (int r = 0; r < 5; ++r)
            for (int c = 0; c < w; ++c)
                if (rows[static_cast<std::size_t>(r)][c] == '1')
                    img.Fill(x + c * scale, y + r * scale, scale, scale, kText);
        x += (w + 1) * scale;
    }
    return x;
}

int TextWidth(const std::string& text, int scale = kScale) {
    Image scratch(1, 1, {});
    return Text(scratch, 0, 0, text, scale) - scale;
}

// One cell, its top-left pixel at (px, py).
void DrawCell(Image& img, int px, int py, int code) {
    const int s = kCell - 1;  // one pixel of gap
    if (code <= 0) {
        img.Fill(px, py, s, s, kHole);
        return;
    }
    img.Fill(px, py, s, s, kLayer[BaseLayers(code)]);
    if (IsLockCode(code)) {
        img.Fill(px, py, s, 2, kLock);
        img.Fill(px, py + s - 2, s, 2, kLock);
        img.Fill(px, py, 2, s, kLock);
        img.Fill(px + s - 2, py, 2, s, kLock);
        img.Fill(px + s / 2 - 1, py + 2, 2, s - 4, kLock);
    } else if (IsOverlayCode(code)) {
        // Frost: a pale rim and pale diagonal streaks over the layer's colour.
        for (int j = 0; j < s; ++j)
            for (int i = 0; i < s; ++i)
                if (i == 0 || j == 0 || i == s - 1 || j == s - 1 || (i + j) % 4 == 1)
                    img.Set(px + i, py + j, kIce);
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

Image WorldSheet(const std::vector<Level>& levels, int world) {
    const int rows = (kLevelsPerWorld + kBoardsPerRow - 1) / kBoardsPerRow;
    const int height = kTitle + rows * (kLabel + kBoardH + kPad) + kLegend;
    Image img(Width(), height, kBackground);
    Text(img, kPad, 10, "WORLD " + std::to_string(world), 3);

    for (const Level& level : levels) {
        if (level.plan.world != world) continue;
        const auto [bx, by] = SheetCellOrigin(level.plan.number, 0, kRows - 1);
        const std::string number = std::to_string(level.plan.number);
        Text(img, bx + (kBoardW - TextWidth(number)) / 2, by - kLabel + 1, number);
        for (int x = 0; x < kColumns; ++x)
            for (int y = 0; y < kRows; ++y) {
                const auto [px, py] = SheetCellOrigin(level.plan.number, x, y);
                DrawCell(img, px, py, level.codes[x][y]);
            }
    }

    // The key, along the bottom.
    int x = kPad;
    const int y = height - kLegend + 8;
    const std::pair<int, const char*> key[] = {{1, "1 LAYER"}, {2, "2 LAYERS"}, {3, "3 LAYERS"},
                                               {14, "LOCK"},   {15, "ICE"},     {0, "HOLE"}};
    for (const auto& [code, label] : key) {
        DrawCell(img, x, y - 1, code);
        x = Text(img, x + kCell + 4, y, label) + 18;
    }
    return img;
}

bool DrawWorldSheet(const std::vector<Level>& levels, int world, const std::filesystem::path& file,
                    std::string& error) {
    return WritePng(WorldSheet(levels, world), file, error);
}

}  // namespace jc::levels
