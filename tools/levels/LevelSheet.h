// The level sheets of docs/levels.md: one picture per world with its 99 maps drawn as small
// boards, each under its number, holes left open and layers, locks and ice told apart, with a
// key at the bottom.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "tools/levels/Campaign.h"
#include "tools/levels/Picture.h"

namespace jc::levels {

// The colours of the sheet, so a test can look for them.
namespace sheet {
inline constexpr Rgb kBackground{27, 31, 46};
inline constexpr Rgb kHole{38, 43, 61};
inline constexpr Rgb kLayer[4] = {{0, 0, 0}, {196, 201, 212}, {74, 143, 224}, {217, 83, 79}};
inline constexpr Rgb kLock{232, 178, 48};
inline constexpr Rgb kIce{224, 250, 255};
inline constexpr Rgb kText{235, 236, 242};
inline constexpr int kCell = 12;  // pixels per cell, gap included
inline constexpr int kBoardsPerRow = 10;
}  // namespace sheet

// The sheet of one world; levels holds the world's maps among others. Words are set in `font`.
Picture WorldSheet(const std::vector<Level>& levels, int world, const Font& font);
// Where the board of a level's cell (x, y) is drawn on its sheet: the cell's top-left pixel.
std::pair<int, int> SheetCellOrigin(int number, int x, int y);

bool DrawWorldSheet(const std::vector<Level>& levels, int world, const Font& font,
                    const std::filesystem::path& file, std::string& error);

}  // namespace jc::levels
