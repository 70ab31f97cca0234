// Small helpers for the level tools' tests: a temporary assets folder to write maps into, grids
// drawn as text, and a headless game that opens one campaign level on the play screen.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "board/Board.h"
#include "tests/temp_assets.h"

namespace jc::levels::test {

using jc::test::TempAssets;

// A grid from nine rows of seven codes, top row first.
BoardGrid<int> Grid(const std::vector<std::vector<int>>& rowsTopFirst);
// A grid from nine strings, top row first: '#' a one-layer cell, '.' a hole, 'L' a lock over
// one layer, 'I' ice over one layer, '2' and '3' cells with that many layers.
BoardGrid<int> Drawn(const std::vector<std::string>& rowsTopFirst);

// The play screen of one campaign level on the headless backend, with its own engine.
class PlayScreen {
  public:
    PlayScreen(const std::filesystem::path& assets, const std::string& mapName,
               std::uint64_t seed = 1);
    ~PlayScreen();
    void Frames(int n);
    // Steps until the predicate holds; false if it still does not after maxFrames.
    bool FramesUntil(const std::function<bool()>& done, int maxFrames);

  private:
    struct Game;
    std::unique_ptr<Game> game_;
};

}  // namespace jc::levels::test
