// The board as text.
#include "play/BoardText.h"

#include "clearing/Jewel.h"
#include "play/CellScript.h"
#include "play/JewelSpawn.h"

namespace jc {

std::string BoardText() {
    std::string out;
    out.reserve(kRows * (kColumns + 1));
    for (int y = kRows - 1; y >= 0; --y) {
        for (int x = 0; x < kColumns; ++x) {
            const Jewel* j = JewelSpawn::JewelList[x][y].get();
            char c = CellScript::map[x][y] > 0 ? '.' : '#';
            if (j) {
                if (j->type == 9)
                    c = 'B';
                else if (j->type == 99)
                    c = 'S';
                else if (j->type >= 0 && j->type <= 9)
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
