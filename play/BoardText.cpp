// The board as text.
#include "play/BoardText.h"

#include "board/BoardLetters.h"
#include "clearing/Jewel.h"
#include "play/CellScript.h"
#include "play/JewelSpawn.h"

namespace jc {

std::string BoardText(bool showPowerUps) {
    std::string out;
    // Nine rows of seven letters and a line break come to 72 characters, so the string is
    // allocated once.
    out.reserve(kRows * (kColumns + 1));
    // Row 0 is the board's bottom, so counting down from 8 puts the top row first.
    for (int y = kRows - 1; y >= 0; --y) {
        for (int x = 0; x < kColumns; ++x) {
            const Jewel* j = JewelSpawn::JewelList[x][y].get();
            out += j ? JewelLetter(j->type, j->PowerUp, showPowerUps)
                     : PlaceLetter(IsCell(CellScript::map[x][y]));
        }
        out += '\n';
    }
    return out;
}

}  // namespace jc
