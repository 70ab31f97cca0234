// The board as text.
#include "play/BoardText.h"

#include "board/JewelCodes.h"
#include "clearing/Jewel.h"
#include "play/CellScript.h"
#include "play/JewelSpawn.h"

namespace jc {

std::string BoardText() {
    std::string out;
    // The extra character per row is the line break, which the last row gets too.
    out.reserve(kRows * (kColumns + 1));
    for (int y = kRows - 1; y >= 0; --y) {
        for (int x = 0; x < kColumns; ++x) {
            const Jewel* j = JewelSpawn::JewelList[x][y].get();
            // The cell code decides the character only while no jewel is here; a jewel's own
            // character replaces it below.
            char c = IsCell(CellScript::map[x][y]) ? '.' : '#';
            if (j) {
                // The bomb is tested before the digit range because that range includes its code;
                // a plain type 3 becomes '0' + 3, the character '3'.
                if (j->type == JewelType::kColourBomb)
                    c = 'B';
                else if (j->type == JewelType::kStar)
                    c = 'S';
                else if (j->type >= 0 && j->type <= JewelType::kColourBomb)
                    c = static_cast<char>('0' + j->type);
                else
                    c = '?';
            }
            out += c;
        }
        out += '\n';
    }
    return out;
}

}  // namespace jc
