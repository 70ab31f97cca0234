// The fixture board.
#include "tests/board_fixture.h"

#include <cassert>
#include <optional>

#include "board/BoardLetters.h"
#include "platform/engine.h"
#include "platform/presentation.h"

namespace jc::test {

// Spells out a board scene from rows of letters and keeps references to what it made, so a test
// can look up a cell or jewel by column and height. The builder makes a backdrop and a root, then
// hangs cells and jewels under that root at whole-number local positions. This lookup sends the
// same whole numbers through the root's transform, so it follows the root if a test moves or
// scales it, and needs a board whose root is set.
Vec2 FixtureBoard::World(int x, int y) const {
    return root->worldTransform().Apply({static_cast<float>(x), static_cast<float>(y)});
}

FixtureBoard BuildFixtureBoard(const std::array<std::string, 9>& rows,
                               const std::array<std::string, 9>* layers) {
    FixtureBoard b;
    auto bg = CreateObject("Background");
    bg->localPosition = {0, 0, 5};
    Sprite& bs = bg->AddComponent<Sprite>();
    bs.sprite = "Sprites/bg1";
    bs.size = {7.2f, 12.8f};

    b.root = CreateObject("Board");
    b.root->localPosition = {-2.87f, -4.1f, 0};
    b.root->localScale = {0.957f, 0.957f, 1};
    for (int row = 0; row < 9; ++row) {
        // Rows come top first while y grows upward, so row 0 lands at y 8 and row 8 at y 0.
        const int y = 8 - row;
        for (int x = 0; x < 7; ++x) {
            const char c = rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(x)];
            const std::optional<BoardPlace> place = ReadBoardLetter(c);
            assert(place && "a fixture board is spelt in the board's letters");
            if (!place->cell) continue;
            // The digit becomes a number, '3' giving 3 and so the sprite cell3. Holes have already
            // been skipped, so their characters in the layers are not read.
            const int layer =
                layers ? (*layers)[static_cast<std::size_t>(row)][static_cast<std::size_t>(x)] - '0'
                       : 1;
            auto cell = CreateObject("Cell", b.root);
            cell->localPosition = {static_cast<float>(x), static_cast<float>(y), -0.2f};
            // The scale brings the sprite to about one unit each way (1.98 x 0.505 is 0.9999), so
            // neighbouring cells meet without gaps.
            cell->localScale = {1.98f, 1.945f, 1};
            Sprite& cs = cell->AddComponent<Sprite>();
            cs.sprite = "Sprites/cell" + std::to_string(layer);
            cs.size = {0.505f, 0.514f};
            cell->AddComponent<AnimationPlayer>().clips = {"redtoblue", "bluetogray",
                                                           "graytotranf"};
            b.cells[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)] = cell;
            if (place->type < 0) continue;
            auto jewel = CreateObject("Jewel", b.root);
            jewel->localPosition = {static_cast<float>(x), static_cast<float>(y), -1};
            auto render = CreateObject("Render", jewel);
            Sprite& js = render->AddComponent<Sprite>();
            js.sprite = "Sprites/jewel" + std::to_string(place->type);
            js.size = {0.9f, 0.9f};
            render->AddComponent<Animator>().controller = "jewel";
            b.jewels[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)] = jewel;
        }
    }
    return b;
}

}  // namespace jc::test
