// Turns a draw list into pixels with an SDL renderer. Sprites are SVG files rasterised at the
// size they are drawn at on this screen (so they stay sharp at any pixel density), text goes
// through SDL_ttf, and a frame equal in whole pixels to the last one drawn is not drawn again.
// With the software renderer the window keeps its last picture, so only the changed regions
// are redrawn.
//
// The canvas holds a picture's texture while a screen within reach draws it and lets it go
// when none does; large art (a background) keeps its small raster instead, from which its
// texture is made again in a millisecond when its screen comes back.
#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <tuple>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/camera.h"
#include "platform/draw_list.h"
#include "platform/sdl/sprite_baker.h"

namespace jc {

class Canvas {
  public:
    // `font`: the text's font file under `assets`. Sprites come from `baker`, which must
    // outlive the canvas. `startNear`: a picture first needed at a size not made yet may show
    // from the nearest size made for a few frames, until its own is (a window); else every
    // picture waits for its own size (screenshots and tests, whose pixels must not depend on
    // the workers' timing).
    Canvas(SDL_Renderer* renderer, std::filesystem::path assets, std::string font,
           bool keepsPicture, SpriteBaker& baker, bool startNear);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    // Draws the frame unless it equals the last one drawn; true when it drew.
    bool Draw(const std::vector<DrawItem>& items, const Camera& camera);
    // The pictures (SpriteBaker::KeyOf) the scene on screen draws, and those of the screens
    // within reach: textures of neither go once they are not drawn for a moment, and large art
    // of the second keeps only its small raster. `newScene`: a scene has just been built, so
    // what it does not draw goes now, before its own pictures are made.
    void Plan(std::unordered_set<std::string> now, std::unordered_set<std::string> ahead,
              bool newScene);
    // Whether the picture of that key is held: shown, kept small, or known to be plain.
    bool Holds(const std::string& key) const;
    // The screen changed size or lost its picture: rasterise again and draw everything.
    void Invalidate();
    // After a Draw that repainted only some regions of the screen: those regions; empty after
    // a whole one.
    const std::vector<SDL_Rect>& repainted() const { return repainted_; }
    // Whether the last Draw showed motion beyond the ambient loops (or drew everything).
    bool moved() const { return moved_; }

    // Pictures the frames needed: made in time by the baker, waited for, or shown from a
    // nearer size until their own was made.
    struct SpriteStats {
        int ready = 0;
        int waited = 0;
        int startedNear = 0;
    };
    const SpriteStats& spriteStats() const { return spriteStats_; }

  private:
    struct Op {
        SDL_Texture* texture = nullptr;  // none: a solid fill
        SDL_Rect dst{};
        int angleTenths = 0;
        std::uint8_t flip = 0;
        bool additive = false;
        bool opaque = false;  // the art has no transparent pixel: copied, not blended
        bool ambient = false;
        bool inBars = false;  // painted in the bars beside the view too
        SDL_Color color{};
        std::uint64_t key = 0;
        float z = 0;
        int order = 0;
        SDL_Rect bounds{};  // what the op may touch
        bool SamePixels(const Op& o) const;
    };
    struct CachedTexture {
        SDL_Texture* texture = nullptr;  // none: a plain picture, or large art kept small
        int width = 0, height = 0;
        bool opaque = false;
        bool plain = false;   // one colour throughout: drawn as a fill
        bool alongX = false;  // each row one colour: drawn stretched at any width
        SDL_Color colour{};
        bool pending = false;  // asked of the baker for this frame, not made yet
        bool failed = false;   // the art could not be read (logged once)
        std::uint64_t lastUsed = 0;
        // Large art's small raster, or a picture's packed one while it is not drawn: what its
        // texture is made from again.
        SpriteBaker::Raster small;
    };
    struct Waiting {  // a sprite the frame needs from the baker, by its cache key
        std::string key, name;
        int width = 0, height = 0;
    };

    void MakeOps(const std::vector<DrawItem>& items, const Camera& camera);
    void AddOps(const std::vector<DrawItem>& items);
    const CachedTexture* SpriteTexture(std::string_view name, int width, int height);
    // The texture of a raster, into `entry` (large art keeps the raster too); false (logged)
    // when the art could not be read.
    bool Adopt(CachedTexture& entry, std::string_view name, SpriteBaker::Raster raster);
    // The texture of large art from the raster it keeps.
    bool Remake(CachedTexture& entry);
    SDL_Texture* TextureOf(const SpriteBaker::Raster& raster);
    // Of the pictures of `name` with a texture, the one nearest that size; else null.
    CachedTexture* NearestShown(std::string_view name, int width, int height);
    // Another picture of `name` already known to be plain; else null.
    const CachedTexture* PlainOne(std::string_view name) const;
    // A picture of `name` of that height made for stretching along x; else null.
    CachedTexture* StripOf(std::string_view name, int height);
    // A texture not drawn now read back and packed into the entry's raster, its texture let
    // go of (the software renderer's textures can be read); false where it cannot be, or
    // packing would not pay.
    bool PackAway(CachedTexture& entry);
    // Lets go of the textures and rasters no screen within reach draws, of those not drawn in
    // the last `idleDraws` draws, and (`pack`) packs those it draws.
    void Sweep(std::uint64_t idleDraws, bool pack);
    void Release(SDL_Texture*& texture);
    // A picture an ambient loop scales (the hint's pulse), scaled once for each size it
    // takes: the software renderer scales and blends in one slow pass, while a copy made at
    // the size is blended at the speed of a picture at rest. Null where it cannot be made.
    SDL_Texture* Scaled(SDL_Texture* from, int width, int height);
    // Drops the scaled copies, of every picture: one of them is going.
    void DropScaled();
    void DestroyRetired();
    // Sprites shown from a nearer size whose own size is made now take its place.
    void RefineStartedNear();
    const CachedTexture* TextTexture(std::string_view text, int pixels);
    TTF_Font* Font(int pixels);
    // Paints what lies in `clip`: inside the view every op, in a bar those painted there too.
    void Paint(const SDL_Rect* clip, bool bar = false);
    // The parts of the screen outside the view, none to four of them.
    std::vector<SDL_Rect> Bars() const;
    void FreeUnusedText();

    SDL_Renderer* renderer_;
    std::filesystem::path assets_;
    std::string font_;
    bool keepsPicture_;
    bool full_ = true;
    bool moved_ = false;
    std::uint64_t drawNumber_ = 0;
    SDL_Rect view_{};
    SDL_Rect screen_{};
    std::vector<Op> ops_, last_;
    std::vector<SDL_Rect> dirty_, repainted_;
    std::unordered_map<std::uint64_t, std::size_t> lastByKey_;
    std::vector<bool> matched_;
    std::unordered_map<std::string, CachedTexture> sprites_;
    // By sprite name, the key of its picture made for stretching along x.
    std::map<std::string, std::string, std::less<>> strips_;
    std::unordered_map<std::string, CachedTexture> texts_;
    struct OpenFont {
        TTF_Font* font = nullptr;
        std::uint64_t lastUsed = 0;
    };
    // By pixel size. Each keeps the glyphs it has drawn, so one a screen no longer writes in
    // is closed with the texts it made.
    std::unordered_map<int, OpenFont> fonts_;
    std::string key_;
    SpriteBaker& baker_;
    bool startNear_;
    std::vector<Waiting> waiting_;
    std::vector<Waiting> near_;          // shown from a nearer size, their own to follow
    std::vector<SDL_Texture*> retired_;  // replaced this frame, freed once it is drawn
    SDL_Texture* spare_ = nullptr;       // see Plan: for this frame's pictures, then freed
    struct ScaledCopy {
        SDL_Texture* texture = nullptr;
        std::uint64_t lastUsed = 0;
    };
    std::map<std::tuple<SDL_Texture*, int, int>, ScaledCopy> scaled_;
    SpriteStats spriteStats_;
    std::unordered_set<std::string> now_, ahead_;  // see Plan
    bool planned_ = false;  // Plan was called: pictures of no screen within reach go
    bool sweepNow_ = false;
    bool packSoon_ = false;  // the new scene's second frame packs what its first left
};

}  // namespace jc
