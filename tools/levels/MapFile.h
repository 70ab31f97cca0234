// Level maps as files: the text the generator writes, and reading shipped maps back through the
// game's own reader, so the level tools never accept a map the game would refuse.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "board/Board.h"

namespace jc::levels {

// Nine lines of seven tab-separated codes, top row first, each line ended by a line feed.
std::string MapText(const BoardGrid<int>& codes);

// The grid seen in a mirror standing on the board's middle column.
BoardGrid<int> Mirrored(const BoardGrid<int>& codes);

struct MapRead {
    std::optional<BoardGrid<int>> codes;
    std::string error;  // why the game refused the map, when it did
};

// Reads maps the way the play screen does ("Maps/<name>" under an assets folder). It runs a
// headless engine of its own for that, so make one reader at a time and never inside a game.
class GameMapReader {
  public:
    explicit GameMapReader(const std::filesystem::path& assetsRoot);
    ~GameMapReader();
    GameMapReader(const GameMapReader&) = delete;
    GameMapReader& operator=(const GameMapReader&) = delete;

    MapRead Read(const std::string& name);

  private:
    struct Game;
    std::unique_ptr<Game> game_;
};

}  // namespace jc::levels
