// The panels sit in front of everything, centred a little below the middle of the view, over
// the board. Each is a shade over the whole screen with a hit area as large, so that a press
// anywhere while a panel is open finds the panel, never a jewel or the pause button under it;
// the frame, its title ribbon, its lines and a row of round buttons sit on the shade. The
// button row is scaled up, so that the classic pause panel's two buttons, 1.2 row units apart,
// stand clear of each other.
#include "scenes/PlayPanels.h"

#include <string>
#include <utility>
#include <vector>

#include "input/Touch.h"
#include "platform/engine.h"
#include "play/LoseUI.h"
#include "play/Menu.h"
#include "play/PauseUI.h"
#include "play/WinUI.h"
#include "scenes/MenuParts.h"
#include "scenes/PlayParts.h"

namespace jc {

namespace {

constexpr Vec3 kPanelAt{0, -0.3f, -6};
constexpr float kRowScale = 1.6f;
constexpr float kButtonSize = 0.8f;  // in row units: 1.28 on screen
constexpr float kButtonStep = 1.1f;  // between neighbouring buttons, in row units

// The panel's root with its shade, frame and title; inactive.
Ref<SceneObject> PanelRoot(const std::string& name, const std::string& title, float titleHeight) {
    Ref<SceneObject> root = CreateObject(name);
    root->localPosition = kPanelAt;
    // Larger than any window shows, so a wide window is shaded and covered to its edges, the
    // art around the view included.
    root->AddComponent<BoxHitArea>().size = {40, 40};
    Ref<SceneObject> shade = AddPicture("Shade", "fade", {0, 0, 0.5f}, {40, 40}, 49, root);
    shade->GetComponent<Sprite>()->tint = {0.02f, 0.01f, 0.06f, 0.6f};
    shade->GetComponent<Sprite>()->wholeScreen = true;
    AddPicture("Frame", "panel", {0, 0, 0}, {6, 7}, 50, root);
    AddPicture("Ribbon", "panel_title", {0, 3.3f, -0.1f}, {4.6f, 1.2f}, 51, root);
    Ref<Text> t = AddText("Title", title, {0, 3.4f, -0.2f}, titleHeight, 52, root);
    t->color = {1, 1, 1, 1};
    return root;
}

struct ButtonSpec {
    const char* name;  // the object's name, which the panel's code acts on
    const char* art;   // button_<art>, button_<art>_pressed
    const char* label;
    float x;             // in row units
    bool first = false;  // the keys' focus starts here
};

// The row of buttons at height `y` of the panel; fills `panel`'s Button and ButtonSprite in
// the order given.
void ButtonRow(Ref<SceneObject> root, PanelButtons& panel, float y,
               const std::vector<ButtonSpec>& buttons) {
    Ref<SceneObject> row = CreateObject("Buttons", root);
    row->localPosition = {0, y, -0.3f};
    row->localScale = {kRowScale, kRowScale, 1};
    for (const ButtonSpec& b : buttons) {
        std::string art = "button_";
        art += b.art;
        std::string pressed = art;
        pressed += "_pressed";
        Ref<SceneObject> button =
            AddButton(b.name, art, {b.x, 0, 0}, {kButtonSize, kButtonSize}, 53, row);
        AddText("Label", b.label, {0, -0.53f, 0}, 0.2f, 54, button);
        MakeFocusable(button, Focusable::Ring::Round, b.first, 0.06f);
        panel.Button.push_back(button);
        panel.ButtonSprite.push_back(SpritePath(art));
        panel.ButtonSprite.push_back(SpritePath(pressed));
    }
}

// A caption on the left and a value, the object `name`, on the right, on one line at height y.
Ref<Text> ScoreLine(Ref<SceneObject> root, const char* name, const char* caption, float y) {
    Ref<Text> c = AddTextLine("Caption", {-2.3f, y, -0.2f}, 0.34f, TextAlign::Left, root);
    c->text = caption;
    c->color = kGold;
    c->order = 52;
    Ref<Text> v = AddTextLine(name, {2.3f, y, -0.2f}, 0.42f, TextAlign::Right, root);
    v->text = "";  // filled when the panel opens, so no false 0 shows in its first frame
    v->color = kCream;
    v->order = 52;
    return v;
}

void AddPausePanel(Touch& touch) {
    Ref<SceneObject> root = PanelRoot("PausePanel", "PAUSED", 0.46f);
    PauseUI& ui = root->AddComponent<PauseUI>();
    ui.pauseUI = root;
    ui.br = root->Child(1);  // the frame
    float x = -1.3f;
    for (const char* jewel : {"jewel1", "jewel4", "jewel2"}) {
        AddPicture("Jewel", jewel, {x, 1.3f, -0.2f}, {1, 1}, 52, root);
        x += 1.3f;
    }
    Ref<Text> line = AddText("Line", "Take a breath", {0, 0, -0.2f}, 0.4f, 52, root);
    line->color = kGold;
    ButtonRow(root, ui, -1.95f,
              {{"menu", "menu", "Menu", -kButtonStep},
               {"resume", "resume", "Resume", 0, true},
               {"restart", "restart", "Restart", kButtonStep}});
    touch.PauseUI = root;
    root->SetActive(false);
}

void AddLosePanel(Menu& menu, Touch& touch) {
    Ref<SceneObject> root = PanelRoot("LosePanel", "GAME OVER", 0.46f);
    LoseUI& ui = root->AddComponent<LoseUI>();
    ui.text = {ScoreLine(root, "FinalScore", "SCORE", 1.2f),
               ScoreLine(root, "BestLine", "BEST", 0.2f)};
    ui.reason = AddText("Reason", "", {0, 2.25f, -0.2f}, 0.42f, 52, root);
    ui.reason->color = kGold;
    ButtonRow(root, ui, -1.95f,
              {{"menu", "menu", "Menu", -0.6f}, {"restart", "restart", "Restart", 0.6f, true}});
    menu.LoseUI = root;
    touch.LoseUI = root;
    root->SetActive(false);
}

void AddWinPanel(Menu& menu) {
    Ref<SceneObject> root = PanelRoot("WinPanel", "LEVEL COMPLETE", 0.36f);
    WinUI& ui = root->AddComponent<WinUI>();
    Ref<SceneObject> stars = CreateObject("Stars", root);
    stars->localPosition = {0, 1.75f, -0.2f};
    ui.StarParent = stars;
    const Vec3 places[3] = {{-1.45f, -0.1f, 0}, {0, 0.25f, 0}, {1.45f, -0.1f, 0}};
    for (std::size_t i = 0; i < 3; ++i)
        ui.star[i] = AddPicture("Place", "star_slot", places[i], {1.1f, 1.1f}, 52, stars);
    Ref<SceneObject> gold = Engine::current().CreateTemplate("GoldStar");
    AddSprite(gold, "star_gold", {1.1f, 1.1f}, 53);
    ui.goldStar = gold;
    ui.text = {ScoreLine(root, "FinalScore", "SCORE", 0.45f),
               ScoreLine(root, "BestLine", "BEST", -0.2f),
               ScoreLine(root, "TimeBonus", "TIME BONUS", -0.85f)};
    ButtonRow(root, ui, -2.2f,
              {{"menu", "menu", "Menu", -kButtonStep},
               {"restart", "restart", "Restart", 0},
               {"next", "next", "Next", kButtonStep, true}});
    menu.WinUI = root;
    root->SetActive(false);
}

}  // namespace

void AddPanels(Menu& menu, Touch& touch) {
    AddPausePanel(touch);
    AddLosePanel(menu, touch);
    AddWinPanel(menu);
}

}  // namespace jc
