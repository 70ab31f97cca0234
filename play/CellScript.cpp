// Level maps and the cell grid. A map is 63 signed integers split at tabs and line feeds, top
// row first; anything after the 63rd value is ignored, so a final line feed is harmless. A map
// that cannot be read that way leaves the board empty with input locked, and says why once.
#include "play/CellScript.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <string_view>

#include "clearing/GameEditor.h"
#include "platform/log.h"
#include "platform/presentation.h"
#include "platform/statics.h"
#include "play/MapLoader.h"

namespace jc {

BoardGrid<int> CellScript::map{};
BoardGrid<Ref<Cell>> CellScript::Cells{};
bool CellScript::movedone = true;

void CellScript::ResetStatics() {
    map = {};
    Cells = {};
    movedone = true;
}
JC_REGISTER_STATICS(CellScript);

namespace {

constexpr float kRestX = -2.87f;
constexpr float kSlideSpeed = 8;
constexpr int kValues = kColumns * kRows;

bool IsCellCode(int v) {
    switch (v) {
        case 1:
        case 2:
        case 3:
        case 14:
        case 24:
        case 34:
        case 15:
        case 25:
        case 35:
            return true;
        default:
            return v <= 0;
    }
}

bool IsBlank(char c) {
    return c != '\t' && c != '\n' && std::isspace(static_cast<unsigned char>(c));
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsBlank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back()))
        s.remove_suffix(1);
    return s;
}

// A decimal integer with an optional sign, in the 32-bit range, and nothing else.
bool ParseCode(std::string_view s, int& out) {
    if (!s.empty() && s.front() == '+') {
        s.remove_prefix(1);
        if (s.empty() || s.front() == '-' || s.front() == '+') return false;
    }
    if (s.empty()) return false;
    const char* end = s.data() + s.size();
    const auto [ptr, ec] = std::from_chars(s.data(), end, out);
    return ec == std::errc() && ptr == end;
}

std::string Quoted(std::string_view s) {
    constexpr std::size_t kShown = 24;
    std::string q;
    for (char c : s.substr(0, kShown))
        q += std::isprint(static_cast<unsigned char>(c)) ? c : '?';
    return "'" + q + (s.size() > kShown ? "...'" : "'");
}

}  // namespace

std::optional<BoardGrid<int>> CellScript::loadLevelMap(const std::string& mapname) {
    const std::string asset = "Maps/" + mapname;
    // A missing or refused asset has been reported by the asset reader itself.
    const std::optional<std::string> text = TextAssets::Load(asset);
    if (!text) return std::nullopt;

    auto fail = [&](const std::string& why) {
        Log::Write(LogCode::MapInvalid, "level map '" + asset + "': " + why +
                                            "; the board stays empty and input is locked");
        return std::nullopt;
    };
    // Split at tabs and line feeds; only the first 63 values count.
    const std::string_view all = *text;
    std::array<std::string_view, kValues> values;
    int count = 0;
    bool endsText = false;
    for (std::size_t start = 0; count < kValues;) {
        const std::size_t cut = all.find_first_of("\t\n", start);
        values[static_cast<std::size_t>(count++)] = all.substr(start, cut - start);
        endsText = cut == std::string_view::npos;
        if (endsText) break;
        start = cut + 1;
    }
    // An empty piece at the very end is a final separator, not a value.
    const int present = count - (endsText && values[static_cast<std::size_t>(count - 1)].empty());
    if (present < kValues) return fail("has only " + std::to_string(present) + " values, needs 63");

    BoardGrid<int> codes{};
    for (int k = 0; k < kValues; ++k) {
        const std::string_view raw = values[static_cast<std::size_t>(k)];
        const int row = kRows - 1 - k / kColumns, column = k % kColumns;
        const std::string where = "value " + std::to_string(k + 1) + " (row " +
                                  std::to_string(row) + ", column " + std::to_string(column) + ")";
        int v = 0;
        if (!ParseCode(Trim(raw), v))
            return fail(where + " is " + Quoted(raw) + ", not a whole number");
        if (!IsCellCode(v)) return fail(where + " is " + std::to_string(v) + ", not a cell code");
        codes[static_cast<std::size_t>(column)][static_cast<std::size_t>(row)] = v;
    }
    return codes;
}

BoardGrid<int> CellScript::mapReader(const std::string& mapname) {
    return loadLevelMap(mapname).value_or(BoardGrid<int>{});
}

void CellScript::OnStart() {
    Cells = {};
    std::optional<BoardGrid<int>> codes;
    if (MapLoader::MapPlayer)
        codes = loadLevelMap(MapLoader::MapPlayer->Name);
    else
        Log::Write(LogCode::MapInvalid, "no level record to play; the board stays empty");
    map = codes.value_or(BoardGrid<int>{});
    if (!codes) {
        // Nothing to play on: keep touches off the board, and build no cells at all (a
        // campaign board counts none left to clear).
        GameEditor::down = true;
        if (MapLoader::Mode == 1) MapLoader::CellNotEmpty = 0;
        return;
    }
    GribCreate(map);
}

void CellScript::GribCreate(const BoardGrid<int>& codes) {
    if (!cell) return;
    const Ref<Cell> prototype = cell->GetComponent<Cell>();
    const Ref<Sprite> look = cell->GetComponent<Sprite>();
    auto make = [&](int x, int y, int v, const std::string& sprite) {
        if (Sprite* s = look.get()) s->sprite = sprite;
        Ref<SceneObject> copy = Instantiate(cell, parent);
        copy->localPosition = {static_cast<float>(x), static_cast<float>(y), -0.2f};
        copy->localScale = {1.98f, 1.945f, 1};
        Ref<Cell> c = copy->GetComponent<Cell>();
        if (c) c->Type = v;
        Cells[x][y] = c;
    };
    if (MapLoader::Mode == 1) {
        MapLoader::CellNotEmpty = 0;
        const int rows = std::min(static_cast<int>(Size.y), kRows);
        const int columns = std::min(static_cast<int>(Size.x), kColumns);
        for (int y = 0; y < rows; ++y)
            for (int x = 0; x < columns; ++x) {
                const int v = codes[x][y];
                if (IsHole(v)) continue;
                make(x, y, v,
                     prototype ? prototype->cellsprite[HasOverlay(v) ? BaseLayers(v) : v] : "");
                MapLoader::CellNotEmpty += 1;
            }
        return;
    }
    for (int y = 0; y < kRows; ++y)
        for (int x = 0; x < kColumns; ++x)
            make(x, y, codes[x][y], prototype ? prototype->cellsprite[0] : "");
}

void CellScript::GribMove() {
    if (!parent) return;
    Vec3& p = parent->localPosition;
    if (p.x > kRestX) {
        p.x -= kSlideSpeed * Time::smoothFrameTime();
        return;
    }
    p.x = kRestX;
    movedone = true;
}

}  // namespace jc
