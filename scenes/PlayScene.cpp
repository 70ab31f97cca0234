// "5. Play": the object "Screen" with the game state, the spawner and the drop timer; "top"
// with the outcome; the board root with its cell and jewel templates; the combo clock; the
// board input with its selection marker and the keys' cursor; the background, the score texts
// and the level banner.
// Portrait layout on the 7.2 x 12.8 view: the board's nine rows sit a little below the middle, with
// the texts above and room for a banner below.
#include "scenes/PlayScene.h"

#include <string>
#include <string_view>
#include <tuple>

#include "ads/Ads.h"
#include "clearing/Cell.h"
#include "clearing/EffectTimer.h"
#include "clearing/Jewel.h"
#include "content/JewelLooks.h"
#include "input/Touch.h"
#include "platform/engine.h"
#include "platform/presentation.h"
#include "play/CellScript.h"
#include "play/JewelSpawn.h"
#include "play/MapLoader.h"
#include "play/Menu.h"
#include "play/Process.h"
#include "play/StarMove.h"
#include "scenes/Backdrop.h"
#include "scenes/MenuParts.h"
#include "scenes/PersistentObjects.h"
#include "scenes/PlayEffects.h"
#include "scenes/PlayHeader.h"
#include "scenes/PlayPanels.h"
#include "scenes/PlayParts.h"

namespace jc {

namespace {

constexpr float kBoardScale = 0.957f;
constexpr float kBoardStartX = 4.6f;  // off the right edge; the slide-in ends at x = -2.87
constexpr float kBoardY = -4.23f;     // row 0; row 8 ends 7.66 units higher

// A mark whose Animator plays its breaking or shining animation once enabled.
Ref<SceneObject> MarkTemplate(const std::string& name, const std::string& sprite, Vec2 size,
                              std::string_view controller) {
    Ref<SceneObject> mark = Engine::current().CreateTemplate(name);
    AddSprite(mark, sprite, size, 2);
    Animator& a = mark->AddComponent<Animator>();
    a.controller = std::string(controller);
    a.SetEnabled(false);
    return mark;
}

Ref<SceneObject> CellTemplate() {
    Ref<SceneObject> cell = Engine::current().CreateTemplate("Cell");
    AddSprite(cell, "cell1", {0.505f, 0.514f});
    cell->AddComponent<AnimationPlayer>().clips = {"redtoblue", "bluetogray", "graytotranf"};
    Cell& c = cell->AddComponent<Cell>();
    c.cellsprite = {SpritePath("cell1"), SpritePath("cell1"), SpritePath("cell2"),
                    SpritePath("cell3")};
    // Under a cell scaled (1.98, 1.945) a size of about half a unit covers the cell.
    c.CellEffect[0] = MarkTemplate("Lock", "mark_lock", {0.505f, 0.514f}, controllers::kBreak);
    c.CellEffect[1] = MarkTemplate("Ice", "mark_ice", {1.26f, 1.26f},
                                   controllers::kBreak);  // scaled by 0.4 on use
    return cell;
}

Ref<SceneObject> JewelTemplate() {
    Ref<SceneObject> jewel = Engine::current().CreateTemplate("Jewel");
    jewel->AddComponent<BoxHitArea>().size = {1, 1};
    jewel->AddComponent<Jewel>();
    Ref<SceneObject> render = CreateObject("Render", jewel);
    AddSprite(render, "jewel0", {0.9f, 0.9f}, 1);
    render->AddComponent<Animator>().controller = "jewel";
    return jewel;
}

// The star mark: its first child carries the animation that the star placement starts.
Ref<SceneObject> StarTemplate() {
    Ref<SceneObject> star = Engine::current().CreateTemplate("StarWin");
    Ref<SceneObject> shine = CreateObject("Shine", star);
    // Wider than the jewel, so its rays reach past the star's points.
    AddSprite(shine, "mark_star", {1.5f, 1.5f}, 3);
    Animator& a = shine->AddComponent<Animator>();
    a.controller = std::string(controllers::kTwinkle);
    a.SetEnabled(false);
    return star;
}

// The flying star sets off from the level medallion and finds the star jewel wherever it is.
Ref<SceneObject> FlyingStarTemplate() {
    Ref<SceneObject> star = Engine::current().CreateTemplate("FlyingStar");
    star->localPosition = {0, 5.2f, -4.5f};
    AddSprite(star, "star_gold", {1.1f, 1.1f}, 40);
    star->AddComponent<StarMove>();
    return star;
}

// The no-move notice, over the middle of the board.
Ref<SceneObject> NoMoveTemplate() {
    Ref<SceneObject> notice = Engine::current().CreateTemplate("NoMove");
    notice->localPosition = {0, -0.4f, -4.5f};
    AddSprite(notice, "nomove", {5.4f, 1.6f}, 40);
    return notice;
}

Ref<SceneObject> BannerTemplates(Ref<SceneObject>& number) {
    Ref<SceneObject> label = Engine::current().CreateTemplate("LevelLabel");
    label->localPosition = {0, 0.7f, -3};
    AddSprite(label, "level_label", {3.2f, 1}, 20);
    label->AddComponent<Animator>().controller = std::string(controllers::kBanner);
    number = Engine::current().CreateTemplate("LevelNumber");
    number->localPosition = {0, -0.6f, -3};
    number->AddComponent<Animator>().controller = std::string(controllers::kBanner);
    for (const char* digit : {"Tens", "Units"}) {
        Ref<SceneObject> d = CreateObject(digit, number);
        d->localPosition = {digit[0] == 'T' ? -0.38f : 0.38f, 0, 0};
        AddSprite(d, "digit0", {0.7f, 1}, 20);
    }
    return label;
}

// The keys' cursor: a frame round a cell, just outside it so a selection inside stays in view,
// in front of the jewels, the selection marker and the effects; hidden until the keys show it.
Ref<SceneObject> CursorMark(Ref<SceneObject> board) {
    Ref<SceneObject> mark = CreateObject("Cursor", board);
    mark->localPosition = {3, 4, -1.4f};
    AddSprite(mark, "cursor", {1.3f, 1.3f}, 4);
    mark->SetActive(false);
    return mark;
}

}  // namespace

void BuildPlayScene() {
    AddPersistentObjects();
    // Each game asks for a fresh interstitial and brings the banner back below the board.
    CreateObject("Ads")->AddComponent<Ads>();

    Ref<SceneObject> background = CreateObject("BackGround");
    background->localPosition = {0, 0, 5};
    Sprite& bg = AddSprite(background, "bg1", {7.2f, 12.8f}, -100);
    // A window of another shape than the view's shows the background's art carried on around
    // it, not bars: the wide picture, just in front of the background and only then.
    Ref<SceneObject> backdrop = CreateObject("Backdrop");
    backdrop->localPosition = {0, 0, 4.9f};
    Sprite& wide = AddSprite(backdrop, "", {22.8f, 16.8f}, -99);
    wide.backdrop = true;
    Backdrop& follower = backdrop->AddComponent<Backdrop>();
    follower.of = Ref<Sprite>(bg);
    follower.Follow();

    // The header: a panel over the top of the screen, in front of the jewels, so that new
    // jewels come out from under it at the top of the board; the texts sit on it.
    Ref<SceneObject> header = CreateObject("Header");
    header->localPosition = {0, 5.16f, -2};
    AddSprite(header, "hud", {7.2f, 2.5f}, 5);
    for (const auto& [name, at, caption] :
         {std::tuple{"ScoreCaption", Vec3{-2.45f, 5.82f, -2.1f}, "SCORE"},
          std::tuple{"BestCaption", Vec3{2.45f, 5.82f, -2.1f}, "BEST"},
          std::tuple{"LevelCaption", Vec3{0, 5.82f, -2.1f}, "LEVEL"}}) {
        Ref<Text> t = AddTextLine(name, at, 0.26f, TextAlign::Center);
        t->text = caption;
        t->color = {1.0f, 0.86f, 0.45f, 1};
    }
    Ref<Text> score = AddTextLine("Score", {-2.45f, 5.2f, -2.1f}, 0.5f, TextAlign::Center);
    score->text = "0";
    Ref<Text> best = AddTextLine("BestScore", {2.45f, 5.2f, -2.1f}, 0.5f, TextAlign::Center);
    Ref<Text> level = AddTextLine("Level", {0, 5.16f, -2.1f}, 0.72f, TextAlign::Center);

    Ref<SceneObject> board = CreateObject("Board");
    board->localPosition = {kBoardStartX, kBoardY, 0};
    board->localScale = {kBoardScale, kBoardScale, 1};

    Ref<SceneObject> screen = CreateObject("Screen");
    MapLoader& loader = screen->AddComponent<MapLoader>();
    loader.BackGround = Ref<Sprite>(bg);
    loader.BackGroundSprite = {SpritePath("bg1"), SpritePath("bg2"), SpritePath("bg3")};
    loader.TextMenu = {score, best, level};
    loader.lv[0] = BannerTemplates(loader.lv[1]);
    for (std::size_t i = 0; i < 10; ++i)
        loader.numbersprite[i] = SpritePath("digit" + std::to_string(i));

    Ref<SceneObject> star = StarTemplate();
    JewelSpawn& spawn = screen->AddComponent<JewelSpawn>();
    for (std::size_t i = 0; i < spawn.JewelSprites.size(); ++i)
        spawn.JewelSprites[i] = SpritePath("jewel" + std::to_string(i));
    spawn.jewel = JewelTemplate();
    spawn.parent = board;
    spawn.clock = MarkTemplate("Clock", "mark_clock", {0.9f, 0.9f}, controllers::kPulse);
    spawn.star = star;

    Process& process = screen->AddComponent<Process>();
    process.star = star;
    process.stareff = FlyingStarTemplate();
    process.SetEnabled(false);  // the start routine turns it on with the first fill

    Ref<SceneObject> top = CreateObject("top");
    Menu& menu = top->AddComponent<Menu>();
    AddTimeBar(menu, MapLoader::Mode == PlayMode::kCampaign);

    CellScript& cells = board->AddComponent<CellScript>();
    cells.cell = CellTemplate();
    cells.parent = board;

    AddJewelEffects(spawn.jewel);
    CreateObject("EffectTimer")->AddComponent<EffectTimer>();
    Touch& touch = CreateObject("Touch")->AddComponent<Touch>();
    touch.vienxanh = SelectMarkerTemplate();
    touch.cursor.mark = CursorMark(board);
    touch.nomove = NoMoveTemplate();
    AddPlayingUI(touch);
    AddPanels(menu, touch);
    // The panels' buttons; without a panel the board's cursor has the keys.
    AddKeyFocus();
}

}  // namespace jc
