// The home panels share the play panels' look: a shade over the whole screen with a hit area as
// large, so a press anywhere while one is open finds the panel and never a menu button under
// it, the frame, a ribbon with the title, and round buttons. How to play shows one page at a
// time, each a picture set from the board's own pieces (cells, jewels, marks, the time bar)
// over four lines of words, with page dots and arrows along the bottom.
#include "scenes/HomePanels.h"

#include <array>
#include <string>
#include <utility>

#include "frontend/menu/HelpPanel.h"
#include "frontend/menu/PanelOpener.h"
#include "frontend/menu/RecordsPanel.h"
#include "platform/engine.h"
#include "scenes/MenuParts.h"
#include "scenes/WorldNames.h"

namespace jc {

namespace {

// Smaller z is nearer the viewer. The menu's buttons go down to about -0.3, so at -6 the panel and
// its hit area lie well in front of them.
constexpr Vec3 kPanelAt{0, 0.2f, -6};
constexpr Vec2 kFrame{6.6f, 7.7f};
// Panel parts are placed from the frame's centre, so its top edge is at 3.85 and its bottom edge
// at -kTop.
constexpr float kTop = kFrame.y / 2;
constexpr Vec2 kButton{0.95f, 0.95f};
// The frame is 50, the ribbon 51 and words 52, so a piece draws over any words it overlaps;
// captions need a place clear of the pieces.
constexpr int kPieces = 53;  // the drawing order of a page's picture, over the frame

// Builds what both panels share and returns the root, still active. Parts added later take
// positions relative to it, and the caller adds the panel component.
Ref<SceneObject> PanelRoot(const std::string& name, const std::string& title) {
    Ref<SceneObject> root = CreateObject(name);
    root->localPosition = kPanelAt;
    // Larger than any window shows, so a wide window is shaded and covered to its edges, the
    // art around the view included.
    root->AddComponent<BoxHitArea>().size = {40, 40};
    // At z 0.5 the shade lies behind the frame but, with the root at -6, still in front of the
    // menu, which shows dimly through its 0.7 alpha.
    Ref<SceneObject> shade = AddPicture("Shade", "fade", {0, 0, 0.5f}, {40, 40}, 49, root);
    shade->GetComponent<Sprite>()->tint = {0.02f, 0.01f, 0.06f, 0.7f};
    shade->GetComponent<Sprite>()->wholeScreen = true;
    AddPicture("Frame", "panel", {0, 0, 0}, kFrame, 50, root);
    AddPicture("Ribbon", "panel_title", {0, kTop - 0.15f, -0.1f}, {4.6f, 1.2f}, 51, root);
    Ref<Text> t = AddText("Title", title, {0, kTop - 0.05f, -0.2f}, 0.42f, 52, root);
    t->color = {1, 1, 1, 1};
    return root;
}

// A round button of the art button_<art> and button_<art>_pressed, added to the panel's list;
// `first` where the keys' focus starts.
Ref<SceneObject> PanelButton(HomePanel& panel, Ref<SceneObject> root, const char* name,
                             const char* art, Vec2 at, bool first = false) {
    const std::string picture = std::string("button_") + art;
    Ref<SceneObject> b = AddButton(name, picture, {at.x, at.y, -0.3f}, kButton, 54, root);
    MakeFocusable(b, Focusable::Ring::Round, first, 0.06f);
    // Button gets one entry here and ButtonSprite two, so button i has its resting picture at 2i
    // and its pressed one at 2i + 1. The order of the calls sets i: in How to play, close is 0,
    // prev 1 and next 2.
    panel.Button.push_back(b);
    panel.ButtonSprite.push_back(SpritePath(picture));
    panel.ButtonSprite.push_back(SpritePath(picture + "_pressed"));
    return b;
}

// Places words relative to `parent`, a page or the panel's root, at the drawing order of the
// title. `words` may be empty, for a text whose value is set later.
Ref<Text> Line(Ref<SceneObject> parent, const std::string& name, const std::string& words, Vec2 at,
               float height, Color color, TextAlign align = TextAlign::Center) {
    Ref<Text> t = AddText(name, words, {at.x, at.y, -0.2f}, height, 52, parent);
    t->color = color;
    t->align = align;
    return t;
}

// One piece of a page's picture; `turn` in degrees.
Ref<SceneObject> Piece(Ref<SceneObject> page, const std::string& sprite, Vec2 at, Vec2 size,
                       int above = 0, float turn = 0) {
    // `above` moves a piece nearer and later in the drawing order together, so the two agree: 2
    // gives z -0.22 and order 55. The sprite's name is also the object's, so repeated pieces on a
    // page share a name.
    Ref<SceneObject> p =
        AddPicture(sprite, sprite, {at.x, at.y, -0.2f - 0.01f * static_cast<float>(above)}, size,
                   kPieces + above, page);
    p->localRotation = turn;
    return p;
}
// For square pieces, which most of the board's are; `size` is both width and height.
Ref<SceneObject> Piece(Ref<SceneObject> page, const std::string& sprite, Vec2 at, float size,
                       int above = 0, float turn = 0) {
    return Piece(page, sprite, at, Vec2{size, size}, above, turn);
}

// The arrows keep their art's shapes (200 x 80 and 120 x 80). The swap's heads stand 0.6 of its
// width apart, here over two neighbours 0.8 apart.
constexpr Vec2 kSwapArrow{0.8f / 0.6f, 0.8f / 0.6f * 80 / 200};
// 0.7 wide, so 0.7 * 80 / 120 = 0.47 high.
constexpr Vec2 kArrow{0.7f, 0.7f * 80 / 120};

// A jewel with a mark over it, as the board shows a power-up or an overlay.
void MarkedJewel(Ref<SceneObject> page, const std::string& jewel, const std::string& mark, Vec2 at,
                 float size, float markSize, float turn = 0) {
    // The jewel takes layer 1 and its mark layer 2, which leaves layer 0 for a cell drawn under
    // both.
    Piece(page, jewel, at, size, 1);
    Piece(page, mark, at, markSize, 2, turn);
}

// All four lines must be given: one left out would be a null pointer, from which Line's
// std::string cannot be made.
struct PageText {
    const char* heading;
    std::array<const char*, 4> lines;
};

// A page: its heading, its picture (made by `draw`, around y = 1.2) and its four lines.
template <class Draw>
Ref<SceneObject> Page(Ref<SceneObject> root, const PageText& text, Draw draw) {
    // The heading, picture and lines are all children of this object, so a page can be shown or
    // hidden as one.
    Ref<SceneObject> page = CreateObject("Page", root);
    Line(page, "Heading", text.heading, {0, kTop - 1.05f}, 0.34f, kGold);
    draw(page);
    // The lines fall at -0.25, -0.75, -1.25 and -1.75, which keeps them above the arrows and dots
    // at -3.05; a picture has to stay above the first.
    float y = -0.25f;
    for (const char* words : text.lines) {
        Line(page, "Line", words, {0, y}, 0.27f, kCream);
        y -= 0.5f;
    }
    return page;
}

constexpr float kCell = 0.8f;  // the board's pieces at 0.8 of their size on the board

// The order of the vector is the order of the pages, and its size sets the number of dots, so a
// new page needs just another push_back here.
std::vector<Ref<SceneObject>> HelpPages(Ref<SceneObject> root) {
    std::vector<Ref<SceneObject>> pages;
    pages.push_back(
        Page(root,
             {"SWAP TO MATCH",
              {"Swap two neighbouring jewels to", "line up three or more of a colour.",
               "The run clears, the jewels above fall,", "and new ones can cascade into a combo."}},
             [](Ref<SceneObject> page) {
                 const char* jewels[5] = {"jewel2", "jewel2", "jewel4", "jewel2", "jewel1"};
                 for (int i = 0; i < 5; ++i) {
                     // Taking 2 from i centres the five cells, from -1.6 to 1.6.
                     const Vec2 at{kCell * static_cast<float>(i - 2), 0.95f};
                     Piece(page, "cell1", at, kCell);
                     Piece(page, jewels[i], at, 0.72f, 1);
                     // The marked pair is the jewel4 in the middle and the jewel2 to its right;
                     // swapping them puts three jewel2 in a row at the left, the match the words
                     // describe.
                     if (i == 2 || i == 3) Piece(page, "select", at, kCell, 2);
                 }
                 // Centred between the pair at 0 and 0.8, so the arrow's heads stand over the two
                 // jewels to be swapped.
                 Piece(page, "help_swap", {kCell / 2, 1.7f}, kSwapArrow, 3);
             }));
    pages.push_back(
        Page(root,
             {"RUNS OF FOUR AND FIVE",
              {"Four in a line leave a bomb.", "Five in a line, or two runs",
               "that cross, leave a colour bomb.", "Every 30th jewel cleared: a lightning."}},
             [](Ref<SceneObject> page) {
                 for (int row = 0; row < 2; ++row) {
                     // The upper row shows a run of four and the lower a run of five, both
                     // starting at -2.5; the longer ends at -0.5, clear of the arrow, which begins
                     // at 0.15.
                     const int n = 4 + row;
                     const float y = 1.75f - 1.0f * static_cast<float>(row);
                     const char* jewel = row == 0 ? "jewel1" : "jewel5";
                     for (int i = 0; i < n; ++i)
                         Piece(page, jewel, {-2.5f + 0.5f * static_cast<float>(i), y}, 0.55f);
                     Piece(page, "help_arrow", {0.5f, y}, kArrow);
                     // The bomb is drawn on the same jewel as its run, while five in a line give a
                     // different piece, jewel9, with no mark.
                     if (row == 0)
                         MarkedJewel(page, jewel, "mark_bomb", {1.7f, y}, 0.8f, 0.75f);
                     else
                         Piece(page, "jewel9", {1.7f, y}, 0.8f);
                 }
             }));
    pages.push_back(Page(
        root,
        {"POWER-UPS",
         {"A bomb clears the 3 x 3 around it.", "Swap a colour bomb with a jewel",
          "to clear every jewel of its colour.", "A lightning clears its row or column."}},
        [](Ref<SceneObject> page) {
            MarkedJewel(page, "jewel3", "mark_bomb", {-2.2f, 1.35f}, 0.85f, 0.8f);
            Piece(page, "jewel9", {-0.75f, 1.35f}, 0.85f);
            // The line marks lie across the row or down the column, as on the
            // board.
            MarkedJewel(page, "jewel0", "mark_rowlightning", {0.85f, 1.35f}, 0.85f, 0.85f, 110);
            // One mark picture serves for both lightnings; the turns, 110 and 20, are a quarter
            // turn apart.
            MarkedJewel(page, "jewel6", "mark_rowlightning", {2.05f, 1.35f}, 0.85f, 0.85f, 20);
            // The last caption serves two jewels, so it stands midway between them: (0.85 + 2.05)
            // / 2 = 1.45.
            const std::pair<float, const char*> captions[3] = {
                {-2.2f, "BOMB"}, {-0.75f, "COLOUR BOMB"}, {1.45f, "LIGHTNINGS"}};
            for (const auto& [x, words] : captions)
                Line(page, "Caption", words, {x, 0.6f}, 0.22f, kGold);
        }));
    pages.push_back(
        Page(root,
             {"LAYERS, LOCKS AND ICE",
              {"A match takes a layer off its cells:", "clear every layer to go on.",
               "A match beside a lock or ice breaks it;", "a locked or iced jewel cannot match."}},
             [](Ref<SceneObject> page) {
                 const char* cells[3] = {"cell3", "cell2", "cell1"};
                 for (int i = 0; i < 3; ++i) {
                     const Vec2 at{-2.3f + 0.9f * static_cast<float>(i), 1.3f};
                     Piece(page, cells[i], at, 0.85f);
                     // The cells run from cell3 down to cell1, so 3 - i captions them 3, 2, 1, the
                     // layers left.
                     Line(page, "Caption", std::to_string(3 - i), {at.x, 0.6f}, 0.22f, kGold);
                 }
                 // The cell goes under the jewel at layer 0; the jewel is a little smaller and the
                 // mark as large as the cell.
                 Piece(page, "cell1", {0.95f, 1.3f}, 0.85f);
                 MarkedJewel(page, "jewel4", "mark_lock", {0.95f, 1.3f}, 0.76f, 0.85f);
                 Piece(page, "cell1", {2.15f, 1.3f}, 0.85f);
                 MarkedJewel(page, "jewel2", "mark_ice", {2.15f, 1.3f}, 0.76f, 0.85f);
                 Line(page, "Caption", "LOCK", {0.95f, 0.6f}, 0.22f, kGold);
                 Line(page, "Caption", "ICE", {2.15f, 0.6f}, 0.22f, kGold);
             }));
    pages.push_back(Page(
        root,
        {"THE STAR AND THE CLOCK",
         {"Clear every cell and a star jewel", "comes at the top of a column:",
          "bring it down to the bottom to win.", "Clock jewels add time; beat the clock."}},
        [](Ref<SceneObject> page) {
            // The column's cells are centred at 2.05, 1.35 and 0.65; the star goes on the top one.
            for (int i = 0; i < 3; ++i)
                Piece(page, "cell1", {-2.0f, 2.05f - 0.7f * static_cast<float>(i)}, 0.7f);
            Piece(page, "jewel99", {-2.0f, 2.05f}, 0.64f, 1);
            // The arrow of the runs page turned a quarter, level with the middle cell, to show the
            // way down the column.
            Piece(page, "help_arrow", {-1.25f, 1.35f}, kArrow, 0, -90);
            AddPicture("Bar", "timebar_frame", {0.95f, 1.8f, -0.2f}, {3.2f, 0.3f}, kPieces, page);
            // The fill is placed by its centre: 0.45 with width 2.1 runs from -0.6 to 1.5,
            // starting 0.05 inside the frame's left end at -0.65 and leaving the right part empty,
            // as a clock partly run down.
            AddPicture("Fill", "timebar_fill", {0.45f, 1.8f, -0.21f}, {2.1f, 0.18f}, kPieces + 1,
                       page);
            MarkedJewel(page, "jewel5", "mark_clock", {0.95f, 0.95f}, 0.72f, 0.72f);
            Line(page, "Caption", "+22 s", {1.85f, 0.95f}, 0.3f, kGold);
        }));
    pages.push_back(
        Page(root,
             {"CLASSIC",
              {"No clock and no star: every 5000", "points fill the bar and the next",
               "level opens, the score kept. It ends", "when no move is left."}},
             [](Ref<SceneObject> page) {
                 // The seven plain jewels, jewel0 to jewel6, spread evenly from -2.1 to 2.1.
                 for (int i = 0; i < 7; ++i)
                     Piece(page, "jewel" + std::to_string(i),
                           {-2.1f + 0.7f * static_cast<float>(i), 1.75f}, 0.6f);
                 AddPicture("Bar", "timebar_frame", {0, 0.9f, -0.2f}, {4.4f, 0.34f}, kPieces, page);
                 // Again 0.05 inside the frame's left end: the fill runs from -2.15 to 0.75 in a
                 // frame from -2.2 to 2.2. Changing its width means moving its centre too.
                 AddPicture("Fill", "timebar_fill", {-0.7f, 0.9f, -0.21f}, {2.9f, 0.2f},
                            kPieces + 1, page);
                 Line(page, "Caption", "5000 POINTS", {0, 0.45f}, 0.22f, kGold);
             }));
    pages.push_back(
        Page(root,
             {"KEYS AND GAMEPAD",
              {"Arrows or WASD move the cursor;", "Space or Enter picks its jewel,",
               "then an arrow swaps it. P pauses.", "A gamepad's d-pad and A do the same."}},
             [](Ref<SceneObject> page) {
                 // The cursor on a picked jewel, and the swap an arrow makes of it.
                 const char* jewels[4] = {"jewel3", "jewel0", "jewel5", "jewel1"};
                 for (int i = 0; i < 4; ++i) {
                     // With four cells the middle falls between two, so 1.5 is taken: the centres
                     // are -1.2, -0.4, 0.4 and 1.2.
                     const Vec2 at{kCell * (static_cast<float>(i) - 1.5f), 0.95f};
                     Piece(page, "cell1", at, kCell);
                     Piece(page, jewels[i], at, 0.72f, 1);
                 }
                 Piece(page, "select", {-kCell / 2, 0.95f}, kCell, 2);
                 // Both marks sit on the second jewel, at -0.4; the cursor is 1.12 times the cell
                 // so that it reaches past the selection it is drawn over.
                 Piece(page, "cursor", {-kCell / 2, 0.95f}, kCell * 1.12f, 3);
                 Piece(page, "help_swap", {0, 1.7f}, kSwapArrow, 3);
             }));
    return pages;
}

// The panel component comes first because the buttons are added to its lists; the pages follow,
// because the dots are counted from them.
HelpPanel& AddHelpPanel() {
    Ref<SceneObject> root = PanelRoot("HelpPanel", "HOW TO PLAY");
    HelpPanel& help = root->AddComponent<HelpPanel>();
    PanelButton(help, root, "close", "close", {kFrame.x / 2 - 0.45f, kTop - 0.45f});
    const float bottom = -kTop + 0.8f;
    PanelButton(help, root, "prev", "prev", {-kFrame.x / 2 + 0.95f, bottom});
    // The keys' focus starts on next, so the pages can be leafed through without moving it first.
    PanelButton(help, root, "next", "next", {kFrame.x / 2 - 0.95f, bottom}, true);
    help.pages = HelpPages(root);
    const float n = static_cast<float>(help.pages.size());
    // Subtracting (n - 1) / 2 centres the row: seven dots run from -1.35 to 1.35. The arrows'
    // inner edges are at 1.875 either side, so eight dots still fit and a ninth would overlap
    // them.
    for (std::size_t i = 0; i < help.pages.size(); ++i)
        help.dots.push_back(
            AddPicture("Dot", "dot", {0.45f * (static_cast<float>(i) - (n - 1) / 2), bottom, -0.2f},
                       {0.3f, 0.3f}, 52, root));
    // Entry 0 is for the other pages' dots, entry 1 for the page shown.
    help.dotSprite = {SpritePath("dot"), SpritePath("dot_current")};
    return help;
}

// Lays out a table of three worlds by levels won and stars, with the best classic score below. The
// figures are made as empty texts and handed to the panel, so no record is read here.
RecordsPanel& AddRecordsPanel() {
    Ref<SceneObject> root = PanelRoot("RecordsPanel", "RECORDS");
    RecordsPanel& records = root->AddComponent<RecordsPanel>();
    PanelButton(records, root, "close", "close", {kFrame.x / 2 - 0.45f, kTop - 0.45f}, true);
    constexpr float kLevelsX = 0.75f, kStarsX = 2.35f;
    const float heads = kTop - 1.05f;
    Line(root, "Head", "LEVELS WON", {kLevelsX, heads}, 0.2f, kGold);
    AddPicture("Star", "star_gold", {kStarsX - 0.5f, heads + 0.02f, -0.2f}, {0.4f, 0.4f}, 52, root);
    Line(root, "Head", "STARS", {kStarsX + 0.12f, heads}, 0.2f, kGold);
    for (int w = 0; w < 3; ++w) {
        // The headings are at 2.8, so the rows fall at 1.8, 0.65 and -0.5, above the classic
        // caption at -1.9. A fourth row, at -1.65, would run into it.
        const float y = heads - 1.0f - 1.15f * static_cast<float>(w);
        AddPicture("World", "world" + std::to_string(w + 1), {-2.5f, y, -0.2f}, {1.05f, 1.05f}, 52,
                   root);
        Line(root, "Caption", "WORLD " + std::to_string(w + 1), {-1.85f, y + 0.2f}, 0.22f, kGold,
             TextAlign::Left);
        Line(root, "Name", kWorldNames[w], {-1.85f, y - 0.18f}, 0.28f, kCream, TextAlign::Left);
        const std::size_t k = static_cast<std::size_t>(w);
        // The panel keeps these by world, counted from 0, while the object names count from 1 as
        // the captions do.
        records.levels[k] =
            Line(root, "Levels" + std::to_string(w + 1), "", {kLevelsX, y}, 0.34f, kCream);
        records.stars[k] =
            Line(root, "Stars" + std::to_string(w + 1), "", {kStarsX, y}, 0.34f, kCream);
    }
    const float classic = -kTop + 1.5f;
    Line(root, "Caption", "BEST CLASSIC SCORE", {0, classic + 0.45f}, 0.26f, kGold);
    records.classicBest = Line(root, "ClassicBest", "", {0, classic - 0.15f}, 0.5f, kCream);
    return records;
}

}  // namespace

void AddHomePanels(Ref<SceneObject> help, Ref<SceneObject> more,
                   const std::vector<Ref<Component>>& held) {
    HelpPanel& helpPanel = AddHelpPanel();
    RecordsPanel& recordsPanel = AddRecordsPanel();
    // The openers go on the menu's own objects, outside the panels, since a panel starts inactive
    // and has to be opened from outside.
    PanelOpener& openHelp = help->AddComponent<PanelOpener>();
    openHelp.panel = Ref<HomePanel>(helpPanel);
    PanelOpener& openRecords = more->AddComponent<PanelOpener>();
    openRecords.panel = Ref<HomePanel>(recordsPanel);
    for (HomePanel* panel :
         {static_cast<HomePanel*>(&helpPanel), static_cast<HomePanel*>(&recordsPanel)}) {
        // Each panel takes its own copy of the list, then both openers, its own and the other's,
        // so neither opener is left out of the hold while a panel is open.
        panel->held = held;
        panel->held.push_back(Ref<Component>(openHelp));
        panel->held.push_back(Ref<Component>(openRecords));
        // Done last, once the panel is complete and its list filled, so the menu starts with
        // neither panel showing.
        panel->object().SetActive(false);
    }
}

}  // namespace jc
