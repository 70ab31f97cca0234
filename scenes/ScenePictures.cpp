// Each screen's pictures at the sizes its builder draws them. From a menu a player is a tap or
// two from any other screen, so a menu looks ahead to every screen's opening pictures; the
// loading screen, which cannot be left, does the same. A game looks ahead only once a panel is
// open, since every way out of it goes through one: then to the screen "menu" leads to and to
// the game "restart" or "next" starts.
#include "scenes/ScenePictures.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <unordered_map>

#include "frontend/GlobalConsts.h"
#include "input/Touch.h"
#include "platform/engine.h"
#include "platform/presentation.h"
#include "play/MapLoader.h"
#include "play/Menu.h"
#include "progress/WorldData.h"
#include "scenes/MenuParts.h"

namespace jc {

namespace {

using Pictures = std::vector<PlannedPicture>;

constexpr Vec2 kView{7.2f, 12.8f};
constexpr Vec2 kWideArt{22.8f, 16.8f};
constexpr int kWorlds = 3;
constexpr int kLevelsAWorld = 99;
// The play screen's board root and a cell under it (PlayScene).
constexpr float kBoard = 0.957f;
constexpr Vec2 kCell{1.98f * kBoard, 1.945f * kBoard};
constexpr float kJewel = 0.9f * kBoard;
// The level screen's pages (LevelScene) and the panels' button row (PlayPanels).
constexpr float kPages = 1.5f;
constexpr float kPanelButton = 0.8f * 1.6f;

void Add(Pictures& to, const std::string& name, Vec2 size, bool backdrop = false) {
    to.push_back({SpritePath(name), size, backdrop});
}

void Append(Pictures& to, const Pictures& more) {
    to.insert(to.end(), more.begin(), more.end());
}

std::string Numbered(const char* stem, int n) {
    return stem + std::to_string(n);
}

// A screen's background, and the same art carried on around the view, which a window of
// another shape than the view's draws from its first frame.
void Background(Pictures& to, const std::string& sprite) {
    to.push_back({sprite, kView});
    to.push_back({sprite + "_wide", kWideArt, true});
}

// The fade square tints the overlays and the panels' shade: one colour, drawn at any size.
void Fade(Pictures& to) {
    Add(to, "fade", {1, 1});
}

Pictures LoadingOpening() {
    Pictures p;
    Background(p, SpritePath("bg1"));
    Add(p, "logo", {6.0f, 2.6f});
    Add(p, "loading_gem", {1.3f, 1.3f});
    Fade(p);
    return p;
}

Pictures HomeOpening() {
    Pictures p;
    Background(p, SpritePath("bg2"));
    Add(p, "logo", {5.8f, 2.51f});
    for (const char* b :
         {"button_arcade", "button_arcade_pressed", "button_classic", "button_classic_pressed"})
        Add(p, b, {4.2f, 1.4f});
    for (const char* b :
         {"button_sound_on", "button_sound_off", "button_help", "button_music_on",
          "button_music_off", "button_calm_off", "button_calm_on", "button_drawer", "button_more"})
        Add(p, b, {1.1f, 1.1f});
    // The drawer's bar shows only once the drawer opens, from its first tap: a strip of its
    // height, drawn stretched at any length, made here at its length open.
    Add(p, "drawer_bar", {0.24f * 20, 1.2f});
    for (const char* end : {"drawer_bg", "drawer_cap"})
        Add(p, end, {1.0f, 1.2f});
    Fade(p);
    return p;
}

Pictures WorldOpening() {
    Pictures p;
    Background(p, SpritePath("bg3"));
    Add(p, "title_worlds", {4.5f, 0.9f});
    for (int w = 1; w <= kWorlds; ++w)
        Add(p, Numbered("world", w), {2.9f, 2.9f});
    Add(p, "world_lock", {1.3f, 1.3f});
    Add(p, "counter_plate", {1.6f, 0.53f});
    for (const char* b : {"button_back", "button_back_pressed"})
        Add(p, b, {1.0f, 1.0f});
    for (const char* d : {"dot", "dot_current"})
        Add(p, d, {0.3f, 0.3f});
    return p;
}

Pictures LevelOpening() {
    Pictures p;
    Background(p, SpritePath("bg1"));
    Add(p, Numbered("title_world", WorldData::world + 1), {4.2f, 0.84f});
    for (const char* b : {"button_back", "button_back_pressed"})
        Add(p, b, {1.0f, 1.0f});
    for (const char* b : {"level_button", "level_button_locked"})
        Add(p, b, {0.9f * kPages, 0.9f * kPages});
    for (int s = 0; s <= 3; ++s)
        Add(p, Numbered("level_stars", s), {0.81f * kPages, 0.27f * kPages});
    for (const char* d : {"dot", "dot_current"})
        Add(p, d, {0.3f, 0.3f});
    return p;
}

// The backgrounds a game may show: its world's in the campaign, any of the three in classic.
std::vector<std::string> BackgroundsOf(int world) {
    std::vector<std::string> bgs;
    for (int w = 1; w <= kWorlds; ++w)
        if (world == 0 || w == world) bgs.push_back(SpritePath(Numbered("bg", w)));
    return bgs;
}

// What a game shows in its first seconds: its background, the header, the clock bar, the
// level banner, the board's cells and marks and the jewels that fall in.
enum class Campaign { kNo, kYes, kEither };
Pictures PlayOpening(const std::vector<std::string>& backgrounds, Campaign campaign) {
    Pictures p;
    for (const std::string& bg : backgrounds)
        Background(p, bg);
    Add(p, "level_label", {3.2f, 1.0f});
    for (int d = 0; d <= 9; ++d)
        Add(p, Numbered("digit", d), {0.7f, 1.0f});
    Add(p, "hud", {7.2f, 2.5f});
    // The bar across the header in classic, and beside the clock's plate in the campaign.
    if (campaign != Campaign::kNo) {
        Add(p, "timebar_frame_short", {5.5f, 0.36f});
        Add(p, "timebar_fill", {5.1f, 0.22f});
        Add(p, "timebar_clock", {1.1f, 0.5f});
    }
    if (campaign != Campaign::kYes) {
        Add(p, "timebar_frame", {6.4f, 0.36f});
        Add(p, "timebar_fill", {6.0f, 0.22f});
    }
    Add(p, "timebar_cap", {0.22f, 0.22f});
    for (const char* b : {"pause", "pause_pressed"})
        Add(p, b, {0.72f, 0.72f});
    for (int c = 1; c <= 3; ++c)
        Add(p, Numbered("cell", c), {0.505f * kCell.x, 0.514f * kCell.y});
    Add(p, "mark_lock", {0.505f * kCell.x, 0.514f * kCell.y});
    Add(p, "mark_ice", {1.26f * 0.4f * kCell.x, 1.26f * 0.4f * kCell.y});
    Add(p, "select", {0.505f * kCell.x, 0.514f * kCell.y});
    for (int j = 0; j <= 6; ++j)
        Add(p, Numbered("jewel", j), {kJewel, kJewel});
    for (const char* j : {"jewel9", "jewel99", "mark_clock"})
        Add(p, j, {kJewel, kJewel});
    return p;
}

// What a game shows once it is under way: the marks of the power-ups, the effects, the
// floating scores, the no-move notice and the panels.
Pictures PlayLater() {
    Pictures p;
    Add(p, "fx_sparkle", {1.0f, 1.0f});
    for (int k = 0; k <= 12; ++k)
        Add(p, Numbered("points", k), {1.1f, 0.5f});
    Add(p, "mark_bomb", {0.42f * 2 * kBoard, 0.42f * 2 * kBoard});
    Add(p, "mark_rowlightning", {kJewel, kJewel});
    Add(p, "mark_star", {1.5f * kBoard, 1.5f * kBoard});
    Add(p, "fx_boom", {2.9f, 2.9f});
    Add(p, "fx_rowflash", {7.2f, 0.9f});
    Add(p, "fx_colflash", {0.9f, 10.0f});
    Add(p, "fx_strike", {0.8f, 3.8f});
    Add(p, "nomove", {5.4f, 1.6f});
    Add(p, "star_gold", {1.1f, 1.1f});
    Add(p, "star_slot", {1.1f, 1.1f});
    Fade(p);
    Add(p, "panel", {6.0f, 7.0f});
    Add(p, "panel_title", {4.6f, 1.2f});
    for (const char* b : {"menu", "resume", "restart", "next"}) {
        const std::string art = std::string("button_") + b;
        Add(p, art, {kPanelButton, kPanelButton});
        Add(p, art + "_pressed", {kPanelButton, kPanelButton});
    }
    for (const char* j : {"jewel1", "jewel4", "jewel2"})
        Add(p, j, {1.0f, 1.0f});
    return p;
}

// The world of the level under way, 1..3, as its background is picked; 0 in classic.
int PlayedWorld() {
    if (MapLoader::Mode != PlayMode::kCampaign) return 0;
    const std::string name = MapLoader::MapPlayer ? MapLoader::MapPlayer->Name : std::string();
    const int world = name.empty() ? 1 : name.front() - '0';
    return world >= 1 && world <= kWorlds ? world : 1;
}

// From any menu: every screen's opening, a game with any of the backgrounds among them.
Pictures MenusAhead() {
    Pictures p = HomeOpening();
    Append(p, WorldOpening());
    Append(p, LevelOpening());
    Append(p, PlayOpening(BackgroundsOf(0), Campaign::kEither));
    return p;
}

// From an open panel: where "menu" leads and the game "restart" or "next" starts.
Pictures PanelAhead() {
    const int world = PlayedWorld();
    if (world == 0) {
        Pictures p = HomeOpening();
        Append(p, PlayOpening(BackgroundsOf(0), Campaign::kNo));
        return p;
    }
    Pictures p = LevelOpening();
    Append(p, PlayOpening(BackgroundsOf(world), Campaign::kYes));
    const int level = MapLoader::MapPlayer ? MapLoader::MapPlayer->Level : 0;
    if (level % kLevelsAWorld == 0 && world < kWorlds)
        Append(p, PlayOpening(BackgroundsOf(world + 1), Campaign::kYes));
    return p;
}

// The sizes planned for each sprite so far.
class SizesBySprite {
  public:
    explicit SizesBySprite(const Pictures& list) {
        for (const PlannedPicture& p : list)
            sizes_[p.sprite].push_back(p.size);
    }
    // Whether `size` is one of the sprite's, or near enough to be drawn from it (a background
    // the screen fitter widened by a hair); if not, it is one from now on.
    bool Add(const std::string& sprite, Vec2 size) {
        std::vector<Vec2>& sizes = sizes_[sprite];
        for (const Vec2 s : sizes)
            if (std::fabs(s.x - size.x) <= 0.02f * s.x && std::fabs(s.y - size.y) <= 0.02f * s.y)
                return false;
        sizes.push_back(size);
        return true;
    }

  private:
    std::unordered_map<std::string, std::vector<Vec2>> sizes_;
};

// Every picture the scene on screen holds that `known` leaves out, shown or not (a panel waits
// hidden until it opens), at the size its parents give it at rest; pictures larger than the
// view each way are left out: they are shades of one colour, drawn as a fill from any size.
Pictures HeldPictures(const Pictures& known) {
    Pictures held;
    SizesBySprite planned(known);
    Engine::current().ForEachObject([&](SceneObject& o) {
        for (int i = 0; i < o.componentCount(); ++i) {
            const auto* s = dynamic_cast<const Sprite*>(&o.componentAt(i));
            if (!s || s->sprite.empty() || s->backdrop) continue;
            Vec2 size{std::fabs(s->size.x), std::fabs(s->size.y)};
            for (const SceneObject* p = &o; p; p = p->parent().get()) {
                size.x *= std::fabs(p->localScale.x);
                size.y *= std::fabs(p->localScale.y);
            }
            if (size.x > kView.x * 1.1f && size.y > kView.y * 1.1f) continue;
            if (planned.Add(s->sprite, size)) held.push_back({s->sprite, size});
        }
    });
    return held;
}

}  // namespace

std::vector<PlannedPicture> ScenePicturePlan::Opening(std::string_view scene, bool built) const {
    if (scene == GlobalConsts::SCENE_LOADING) return LoadingOpening();
    if (scene == GlobalConsts::SCENE_HOME) return HomeOpening();
    if (scene == GlobalConsts::SCENE_WORD_SELECT) return WorldOpening();
    if (scene == GlobalConsts::SCENE_MAP_SELECT) return LevelOpening();
    if (scene != GlobalConsts::SCENE_PLAY) return {};
    const int world = PlayedWorld();
    if (world != 0) return PlayOpening(BackgroundsOf(world), Campaign::kYes);
    // A classic game picks one of the three backgrounds as it starts: the one it shows.
    std::vector<std::string> picked;
    if (built) {
        const Ref<SceneObject> bg = Find("BackGround");
        if (const Ref<Sprite> shown = bg ? bg->GetComponent<Sprite>() : Ref<Sprite>())
            picked.push_back(shown->sprite);
    }
    return PlayOpening(picked, Campaign::kNo);
}

std::vector<PlannedPicture> ScenePicturePlan::Later(std::string_view scene) const {
    Pictures later = scene == GlobalConsts::SCENE_PLAY ? PlayLater() : Pictures{};
    // What the builders made hidden (the home menu's panels, the game's), from the scene itself.
    Pictures known = Opening(scene, true);
    Append(known, later);
    Append(later, HeldPictures(known));
    return later;
}

std::vector<PlannedPicture> ScenePicturePlan::Ahead(std::string_view scene) const {
    if (scene != GlobalConsts::SCENE_PLAY) return MenusAhead();
    return Menu::IsWin || Menu::IsLose || Touch::isPause ? PanelAhead() : Pictures{};
}

}  // namespace jc
