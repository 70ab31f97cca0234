// Helpers for board tests: level maps written to a scratch assets folder, the play screen
// started on one of them the way the level screen or the home menu starts it, and small
// boards of jewels laid out by hand for the finders.
#pragma once

#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

#include "clearing/Jewel.h"
#include "play/Board.h"
#include "tests/harness.h"

namespace jc::test {

// A scratch assets folder with a Maps/ folder in it; removed with the object.
class TempAssets {
  public:
    TempAssets();
    ~TempAssets();
    TempAssets(const TempAssets&) = delete;
    TempAssets& operator=(const TempAssets&) = delete;
    std::string path() const { return root_.string(); }
    void WriteMap(const std::string& name, const std::string& text) const;

  private:
    std::filesystem::path root_;
};

// Nine lines of seven tab-separated codes, top row first, each line ended by a line feed.
std::string MapText(const std::vector<std::vector<int>>& rowsTopFirst);
// A map of one code everywhere.
std::string UniformMap(int code);

// Sets the game up as the level screen (campaign) or the home menu (classic) does and loads
// the play screen.
void StartPlay(TestGame& game, int mode, const std::string& mapName, int level = 1);

// Frames until every jewel of the board rests (none falling), at most `maxFrames`.
bool UntilBoardRests(TestGame& game, int maxFrames = 1200);
int JewelCount();

// A fixture board: cell codes everywhere `code`, and one jewel per character of `rowsTopFirst`
// ('0'..'6' colours, 'B' colour bomb, 'S' star jewel, '.' none), resting at its position.
void BuildBoard(TestGame& game, const std::vector<std::string>& rowsTopFirst, int code = 1);
Ref<Jewel> JewelAt(int x, int y);

}  // namespace jc::test
