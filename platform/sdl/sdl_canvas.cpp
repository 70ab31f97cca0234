// Drawing a frame: the list becomes whole-pixel operations first, so "nothing changed" is an
// exact comparison, and the changed regions are what the software path repaints.
#include "platform/sdl/sdl_canvas.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "platform/assets.h"
#include "platform/log.h"

namespace jc {

namespace {

constexpr SDL_Color kLetterbox{10, 8, 22, 255};
constexpr std::uint64_t kTextKeepDraws = 240;

// How far, in pixels each way, screen-sized art may be from the size it is drawn at and still
// be the same picture: it is made at half the density, so a pixel or two is below its grain.
int LargeArtSlack(int width, int height) {
    return 2 + std::max(width, height) / 200;
}

SDL_Color Modulate(SDL_Color a, SDL_Color b) {
    const auto mul = [](std::uint8_t p, std::uint8_t q) {
        return static_cast<std::uint8_t>((p * q + 127) / 255);
    };
    return {mul(a.r, b.r), mul(a.g, b.g), mul(a.b, b.b), mul(a.a, b.a)};
}

std::uint8_t Byte(float v) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

SDL_Rect Bounds(const SDL_Rect& r, int angleTenths) {
    // The box a turned rectangle may touch, with a pixel for filtering.
    if (angleTenths == 0) return {r.x - 1, r.y - 1, r.w + 2, r.h + 2};
    const double a = angleTenths * 3.14159265358979 / 1800.0;
    const double w = std::fabs(r.w * std::cos(a)) + std::fabs(r.h * std::sin(a));
    const double h = std::fabs(r.w * std::sin(a)) + std::fabs(r.h * std::cos(a));
    const double cx = r.x + r.w / 2.0, cy = r.y + r.h / 2.0;
    return {static_cast<int>(std::floor(cx - w / 2)) - 1,
            static_cast<int>(std::floor(cy - h / 2)) - 1, static_cast<int>(std::ceil(w)) + 3,
            static_cast<int>(std::ceil(h)) + 3};
}

bool Overlaps(const SDL_Rect& a, const SDL_Rect& b) {
    return SDL_HasIntersection(&a, &b) == SDL_TRUE;
}

// Two regions painted as one: they overlap, or their union is at most an eighth larger
// than the two together.
bool WorthMerging(const SDL_Rect& a, const SDL_Rect& b) {
    if (Overlaps(a, b)) return true;
    SDL_Rect u;
    SDL_UnionRect(&a, &b, &u);
    const long long apart = static_cast<long long>(a.w) * a.h + static_cast<long long>(b.w) * b.h;
    return static_cast<long long>(u.w) * u.h * 8 <= apart * 9;
}

}  // namespace

bool Canvas::Op::SamePixels(const Op& o) const {
    return texture == o.texture && dst.x == o.dst.x && dst.y == o.dst.y && dst.w == o.dst.w &&
           dst.h == o.dst.h && angleTenths == o.angleTenths && flip == o.flip &&
           additive == o.additive && color.r == o.color.r && color.g == o.color.g &&
           color.b == o.color.b && color.a == o.color.a && key == o.key && z == o.z &&
           order == o.order;
}

Canvas::Canvas(SDL_Renderer* renderer, std::filesystem::path assets, std::string font,
               bool keepsPicture, SpriteBaker& baker, bool startNear)
    : renderer_(renderer),
      assets_(std::move(assets)),
      font_(std::move(font)),
      keepsPicture_(keepsPicture),
      baker_(baker),
      startNear_(startNear) {}

Canvas::~Canvas() {
    for (auto& [k, t] : sprites_)
        Release(t.texture);
    for (auto& [k, t] : texts_)
        Release(t.texture);
    for (auto& [k, f] : fonts_)
        if (f.font) TTF_CloseFont(f.font);
    DestroyRetired();
    Release(spare_);
}

void Canvas::Release(SDL_Texture*& texture) {
    if (!texture) return;
    DropScaled();
    SDL_DestroyTexture(texture);
    texture = nullptr;
}

void Canvas::DestroyRetired() {
    if (retired_.empty()) return;
    DropScaled();
    for (SDL_Texture* t : retired_)
        SDL_DestroyTexture(t);
    retired_.clear();
}

void Canvas::DropScaled() {
    for (auto& [key, copy] : scaled_)
        SDL_DestroyTexture(copy.texture);
    scaled_.clear();
}

SDL_Texture* Canvas::Scaled(SDL_Texture* from, int width, int height) {
    const auto key = std::make_tuple(from, width, height);
    if (const auto it = scaled_.find(key); it != scaled_.end()) {
        it->second.lastUsed = drawNumber_;
        return it->second.texture;
    }
    SDL_Texture* to = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                        SDL_TEXTUREACCESS_TARGET, width, height);
    if (!to) return nullptr;
    Uint8 r = 255, g = 255, b = 255, a = 255;
    SDL_GetTextureColorMod(from, &r, &g, &b);
    SDL_GetTextureAlphaMod(from, &a);
    SDL_SetTextureColorMod(from, 255, 255, 255);
    SDL_SetTextureAlphaMod(from, 255);
    SDL_SetTextureBlendMode(from, SDL_BLENDMODE_NONE);
    SDL_SetRenderTarget(renderer_, to);
    const bool ok = SDL_RenderCopy(renderer_, from, nullptr, nullptr) == 0;
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_SetTextureBlendMode(from, SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(from, r, g, b);
    SDL_SetTextureAlphaMod(from, a);
    if (!ok) {
        SDL_DestroyTexture(to);
        return nullptr;
    }
    SDL_SetTextureBlendMode(to, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(to, SDL_ScaleModeNearest);
    scaled_[key] = {to, drawNumber_};
    return to;
}

void Canvas::Invalidate() {
    for (auto& [k, t] : sprites_)
        Release(t.texture);
    sprites_.clear();
    strips_.clear();
    for (auto& [k, t] : texts_)
        Release(t.texture);
    texts_.clear();
    for (auto& [k, f] : fonts_)
        if (f.font) TTF_CloseFont(f.font);
    fonts_.clear();
    DestroyRetired();
    Release(spare_);
    last_.clear();
    waiting_.clear();
    near_.clear();
    full_ = true;
}

SDL_Texture* Canvas::TextureOf(const SpriteBaker::Raster& raster) {
    if (!keepsPicture_ && raster.surface && !raster.small())
        return SDL_CreateTextureFromSurface(renderer_, raster.surface);
    // Copied, unpacked or enlarged straight into the texture where the renderer lets its
    // pixels be written and read again (the software one: see PackAway), so that the full
    // picture exists once; else through a surface.
    int sw = 0, sh = 0;
    SDL_Texture* texture = nullptr;
    if (spare_ && SDL_QueryTexture(spare_, nullptr, nullptr, &sw, &sh) == 0 && sw == raster.width &&
        sh == raster.height)
        texture = std::exchange(spare_, nullptr);
    else
        texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                    SDL_TEXTUREACCESS_STREAMING, raster.width, raster.height);
    void* pixels = nullptr;
    int pitch = 0;
    if (texture && keepsPicture_ && SDL_LockTexture(texture, nullptr, &pixels, &pitch) == 0) {
        SDL_Surface* into = SDL_CreateRGBSurfaceWithFormatFrom(pixels, raster.width, raster.height,
                                                               32, pitch, SDL_PIXELFORMAT_ARGB8888);
        const bool ok = SpriteBaker::Enlarge(raster, into);
        if (into) SDL_FreeSurface(into);
        SDL_UnlockTexture(texture);
        if (ok) return texture;
    }
    if (texture) SDL_DestroyTexture(texture);
    SDL_Surface* full = SDL_CreateRGBSurfaceWithFormat(0, raster.width, raster.height, 32,
                                                       SDL_PIXELFORMAT_ARGB8888);
    texture = full && SpriteBaker::Enlarge(raster, full)
                  ? SDL_CreateTextureFromSurface(renderer_, full)
                  : nullptr;
    if (full) SDL_FreeSurface(full);
    return texture;
}

bool Canvas::Adopt(CachedTexture& entry, std::string_view name, SpriteBaker::Raster raster) {
    entry.pending = false;
    if (!raster.made()) {
        Log::Once(LogCode::ArtMissing, name, raster.error);
        entry.failed = true;
        return false;
    }
    entry.width = raster.width;
    entry.height = raster.height;
    entry.opaque = raster.opaque;
    entry.plain = raster.plain;
    entry.alongX = raster.alongX;
    entry.colour = raster.colour;
    if (entry.alongX)
        strips_.insert_or_assign(std::string(name),
                                 SpriteBaker::KeyOf(name, raster.width, raster.height));
    if (entry.texture) retired_.push_back(std::exchange(entry.texture, nullptr));
    // A plain picture is drawn as a fill: it needs no pixels at all.
    if (entry.plain) return true;
    if (raster.small())
        entry.small = std::move(raster);
    else
        entry.texture = TextureOf(raster);
    return Remake(entry);
}

bool Canvas::Remake(CachedTexture& entry) {
    if (!entry.texture && entry.small.made()) entry.texture = TextureOf(entry.small);
    if (!entry.texture) return false;
    SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
    // Art at rest is copied at its own size; only animations scale it. The software renderer
    // scales a blended picture smoothly only through a temporary copy each time, which costs
    // more than a board at rest may, so it scales plainly.
    SDL_SetTextureScaleMode(entry.texture,
                            keepsPicture_ ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    return true;
}

Canvas::CachedTexture* Canvas::NearestShown(std::string_view name, int width, int height) {
    CachedTexture* best = nullptr;
    long bestDistance = 0;
    for (auto& [key, entry] : sprites_) {
        if (!entry.texture || key.size() <= name.size() || key[name.size()] != '@' ||
            key.compare(0, name.size(), name) != 0)
            continue;
        const long d = std::labs(entry.width - width) + std::labs(entry.height - height);
        if (!best || d < bestDistance) {
            best = &entry;
            bestDistance = d;
        }
    }
    return best;
}

const Canvas::CachedTexture* Canvas::PlainOne(std::string_view name) const {
    for (const auto& [key, entry] : sprites_)
        if (entry.plain && key.size() > name.size() && key[name.size()] == '@' &&
            key.compare(0, name.size(), name) == 0)
            return &entry;
    return nullptr;
}

Canvas::CachedTexture* Canvas::StripOf(std::string_view name, int height) {
    const auto at = strips_.find(name);
    if (at == strips_.end()) return nullptr;
    const auto it = sprites_.find(at->second);
    if (it == sprites_.end() || !it->second.texture) {
        strips_.erase(at);
        return nullptr;
    }
    return it->second.height == height ? &it->second : nullptr;
}

bool Canvas::Holds(const std::string& key) const {
    const auto it = sprites_.find(key);
    return it != sprites_.end() &&
           (it->second.texture || it->second.small.made() || it->second.plain || it->second.failed);
}

void Canvas::Plan(std::unordered_set<std::string> now, std::unordered_set<std::string> ahead,
                  bool newScene) {
    now_ = std::move(now);
    ahead_ = std::move(ahead);
    planned_ = true;
    // Textures the scene on screen does not draw go before its own are made, so that two
    // screens' pictures are never held at once: at a new scene all of the last one's, else
    // large art's (a background the game has just swapped). What the last frame drew may go
    // with them, so the next one is painted whole.
    for (auto it = sprites_.begin(); it != sprites_.end();) {
        CachedTexture& entry = it->second;
        const bool inNow = now_.count(it->first) != 0;
        const bool inAhead = ahead_.count(it->first) != 0;
        if (inNow || entry.pending) {
            ++it;
            continue;
        }
        if (entry.texture && (entry.small.made() || (newScene && !inAhead))) {
            // The first large picture let go of is drawn over by the next one of its size (the
            // new screen's background), in place: no new memory for the system to clear.
            if (entry.small.made() && keepsPicture_ && !spare_)
                spare_ = std::exchange(entry.texture, nullptr);
            else
                retired_.push_back(std::exchange(entry.texture, nullptr));
            full_ = true;
        }
        // The rest of what no screen within reach draws goes once it is idle (Sweep).
        if (newScene && !inAhead)
            it = sprites_.erase(it);
        else
            ++it;
    }
    DestroyRetired();
    // What a screen within reach draws waits packed, from the frame after the new scene's
    // first: packing on the main thread is not for the frame that shows a screen first.
    if (newScene) {
        sweepNow_ = true;
        packSoon_ = true;
    }
}

bool Canvas::PackAway(CachedTexture& entry) {
    if (!keepsPicture_ || !entry.texture || entry.small.made()) return false;
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(entry.texture, nullptr, &pixels, &pitch) != 0) return false;
    SDL_Surface* view = SDL_CreateRGBSurfaceWithFormatFrom(pixels, entry.width, entry.height, 32,
                                                           pitch, SDL_PIXELFORMAT_ARGB8888);
    SpriteBaker::Raster packed;
    packed.width = entry.width;
    packed.height = entry.height;
    if (view) packed.packed = Pack(view);
    if (view) SDL_FreeSurface(view);
    SDL_UnlockTexture(entry.texture);
    const std::size_t bytes = static_cast<std::size_t>(entry.width) *
                              static_cast<std::size_t>(entry.height) * sizeof(std::uint32_t);
    if (packed.packed.words.empty() || packed.packed.bytes() * 4 > bytes * 3) return false;
    entry.small = std::move(packed);
    retired_.push_back(std::exchange(entry.texture, nullptr));
    return true;
}

void Canvas::Sweep(std::uint64_t idleDraws, bool pack) {
    for (auto it = sprites_.begin(); it != sprites_.end();) {
        CachedTexture& entry = it->second;
        if (entry.pending || drawNumber_ - entry.lastUsed <= idleDraws) {
            ++it;
            continue;
        }
        const bool planned = now_.count(it->first) != 0 || ahead_.count(it->first) != 0;
        // A picture not drawn keeps only its small or packed raster while a screen within
        // reach draws it.
        if (entry.texture && entry.small.made())
            retired_.push_back(std::exchange(entry.texture, nullptr));
        else if (planned && pack)
            PackAway(entry);
        if (planned)
            ++it;
        else {
            if (entry.texture) retired_.push_back(std::exchange(entry.texture, nullptr));
            it = sprites_.erase(it);
        }
    }
}

const Canvas::CachedTexture* Canvas::SpriteTexture(std::string_view name, int width, int height) {
    key_.assign(name);
    key_ += '@';
    key_ += std::to_string(width);
    key_ += 'x';
    key_ += std::to_string(height);
    auto it = sprites_.find(key_);
    if (it != sprites_.end()) {
        CachedTexture& entry = it->second;
        entry.lastUsed = drawNumber_;
        if (entry.failed) return nullptr;
        if (entry.plain) return &entry;
        if (!entry.texture && entry.small.made()) Remake(entry);
        if (entry.texture) return &entry;
        // Shown from a nearer size until its own is made.
        if (!entry.pending) {
            CachedTexture* near = NearestShown(name, width, height);
            if (near) near->lastUsed = drawNumber_;
            return near;
        }
        return nullptr;
    }

    // Screen-sized art is made at half its density anyway, so a size a pixel or two off
    // the one made for the screen is the same picture: a background widened by the screen
    // fitter is drawn from the one made for the screen.
    int w = width, h = height;
    if (static_cast<long>(width) * height > SpriteBaker::kLargeArt) {
        for (auto& [key, entry] : sprites_) {
            if ((!entry.texture && !entry.small.made()) || key.size() <= name.size() ||
                key[name.size()] != '@' || key.compare(0, name.size(), name) != 0)
                continue;
            const int slack = LargeArtSlack(width, height);
            if (std::abs(entry.width - width) <= slack && std::abs(entry.height - height) <= slack)
                return SpriteTexture(name, entry.width, entry.height);
        }
        if (!baker_.Close(name, width, height, LargeArtSlack(width, height), w, h))
            w = width, h = height;
        if (w != width || h != height) return SpriteTexture(name, w, h);
    }
    // A strip made for stretching (a bar that grows and shrinks) is one picture at any width.
    if (CachedTexture* strip = StripOf(name, h)) {
        strip->lastUsed = drawNumber_;
        return strip;
    }
    if (std::optional<SpriteBaker::Raster> made = baker_.TakeIfMade(name, w, h)) {
        ++spriteStats_.ready;
        CachedTexture& entry = sprites_[key_];
        entry.lastUsed = drawNumber_;
        return Adopt(entry, name, std::move(*made)) ? &entry : nullptr;
    }
    // What was made of it at other sizes is shown from now on: a strip, a plain colour, which
    // looks the same at any size, or a nearer size to start from.
    for (SpriteBaker::Raster& other : baker_.TakeMadeOf(name)) {
        CachedTexture& at = sprites_[SpriteBaker::KeyOf(name, other.width, other.height)];
        at.lastUsed = drawNumber_;
        Adopt(at, name, std::move(other));
    }
    if (CachedTexture* strip = StripOf(name, h)) {
        strip->lastUsed = drawNumber_;
        return strip;
    }
    CachedTexture& entry = sprites_[key_];
    entry.lastUsed = drawNumber_;
    if (const CachedTexture* plain = PlainOne(name)) {
        entry.plain = true;
        entry.colour = plain->colour;
        entry.width = w;
        entry.height = h;
        return &entry;
    }
    baker_.Request(name, w, h, true);
    CachedTexture* near = startNear_ ? NearestShown(name, w, h) : nullptr;
    if (near) {
        // The nearest size shows for the few frames until this one is made.
        near->lastUsed = drawNumber_;
        near_.push_back({key_, std::string(name), w, h});
        ++spriteStats_.startedNear;
        return near;
    }
    entry.pending = true;
    waiting_.push_back({key_, std::string(name), w, h});
    return nullptr;
}

void Canvas::RefineStartedNear() {
    std::erase_if(near_, [this](const Waiting& n) {
        std::optional<SpriteBaker::Raster> made = baker_.TakeIfMade(n.name, n.width, n.height);
        if (!made) return !baker_.Has(n.name, n.width, n.height);
        const auto it = sprites_.find(n.key);
        if (it != sprites_.end()) Adopt(it->second, n.name, std::move(*made));
        return true;
    });
}

TTF_Font* Canvas::Font(int pixels) {
    auto it = fonts_.find(pixels);
    if (it != fonts_.end()) {
        it->second.lastUsed = drawNumber_;
        return it->second.font;
    }
    const std::filesystem::path file = assets_ / font_;
    TTF_Font* font = TTF_OpenFont(file.c_str(), pixels);
    if (!font)
        Log::Once(LogCode::ArtMissing, font_,
                  std::string("font ") + file.string() + " could not be opened: " + TTF_GetError());
    fonts_[pixels] = {font, drawNumber_};
    return font;
}

const Canvas::CachedTexture* Canvas::TextTexture(std::string_view text, int pixels) {
    key_.assign(text);
    key_ += '\x1f';
    key_ += std::to_string(pixels);
    auto it = texts_.find(key_);
    if (it != texts_.end()) {
        it->second.lastUsed = drawNumber_;
        return it->second.texture ? &it->second : nullptr;
    }
    CachedTexture& entry = texts_[key_];
    entry.lastUsed = drawNumber_;
    TTF_Font* font = Font(pixels);
    if (!font) return nullptr;
    const std::string copy(text);
    SDL_Surface* s = TTF_RenderUTF8_Blended_Wrapped(font, copy.c_str(), {255, 255, 255, 255}, 0);
    if (!s) return nullptr;
    entry.texture = SDL_CreateTextureFromSurface(renderer_, s);
    entry.width = s->w;
    entry.height = s->h;
    SDL_FreeSurface(s);
    if (!entry.texture) return nullptr;
    SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
    return &entry;
}

void Canvas::FreeUnusedText() {
    // Scores and clocks change all the time; their old pictures go after a few seconds.
    for (auto it = texts_.begin(); it != texts_.end();) {
        if (drawNumber_ - it->second.lastUsed > kTextKeepDraws) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it = texts_.erase(it);
        } else {
            ++it;
        }
    }
    std::erase_if(fonts_, [this](auto& size) {
        if (drawNumber_ - size.second.lastUsed <= kTextKeepDraws) return false;
        if (size.second.font) TTF_CloseFont(size.second.font);
        return true;
    });
}

void Canvas::MakeOps(const std::vector<DrawItem>& items, const Camera& camera) {
    ops_.clear();
    const float ppu = 1.0f / camera.UnitsPerPixel();
    const PixelBox view = camera.ViewBox();
    view_ = {view.x, view.y, view.w, view.h};
    screen_ = {0, 0, camera.screenWidth, camera.screenHeight};
    // A screen of the view's own shape has no bars: a backdrop is not even rasterised then.
    const bool bars = !Bars().empty();

    for (const DrawItem& item : items) {
        Op op;
        op.color = {Byte(item.color.r), Byte(item.color.g), Byte(item.color.b), Byte(item.color.a)};
        if (op.color.a == 0) continue;
        op.key = item.serial << 8 | static_cast<std::uint64_t>(item.part) << 1;
        op.z = item.z;
        op.order = item.order;
        op.additive = item.additive;
        op.ambient = item.ambient;
        if (item.backdrop && !bars) continue;
        // The art carried on around the view goes into the bars, and so do the shades that dim
        // the whole window over it: a panel's, the fade's.
        op.inBars = item.backdrop || item.wholeScreen || item.kind == DrawItem::Kind::Overlay;
        if (item.kind == DrawItem::Kind::Overlay) {
            op.dst = screen_;
            if (!item.name.empty()) {
                const CachedTexture* t =
                    SpriteTexture(item.name, RasterSize(static_cast<float>(screen_.w)),
                                  RasterSize(static_cast<float>(screen_.h)));
                if (!t) continue;
                op.texture = t->plain ? nullptr : t->texture;
                if (t->plain) op.color = Modulate(op.color, t->colour);
            }
            op.bounds = screen_;
            ops_.push_back(op);
            continue;
        }
        const Vec2 p = camera.WorldToScreen(item.center);
        if (item.kind == DrawItem::Kind::Text) {
            const int px = static_cast<int>(std::lround(item.textHeight * ppu));
            if (px < 4) continue;
            const CachedTexture* t = TextTexture(item.name, px);
            if (!t) continue;
            op.texture = t->texture;
            op.dst.w = t->width;
            op.dst.h = t->height;
            const float x = item.align == TextAlign::Left    ? p.x
                            : item.align == TextAlign::Right ? p.x - t->width
                                                             : p.x - t->width / 2.0f;
            op.dst.x = static_cast<int>(std::lround(x));
            op.dst.y = static_cast<int>(std::lround(p.y - t->height / 2.0f));
            // A soft drop shadow keeps light text readable on any background.
            Op shadow = op;
            shadow.key |= 1;
            shadow.color = {0, 0, 0, static_cast<std::uint8_t>(op.color.a * 0.45f)};
            const int drop = std::max(1, px / 14);
            shadow.dst.x += drop / 2;
            shadow.dst.y += drop;
            shadow.bounds = Bounds(shadow.dst, 0);
            ops_.push_back(shadow);
            op.bounds = Bounds(op.dst, 0);
            ops_.push_back(op);
            continue;
        }
        const float w = std::fabs(item.size.x) * ppu, h = std::fabs(item.size.y) * ppu;
        if (w < 0.5f || h < 0.5f) continue;
        const CachedTexture* t = SpriteTexture(item.name, RasterSize(item.baseSize.x * ppu),
                                               RasterSize(item.baseSize.y * ppu));
        if (!t) continue;
        op.texture = t->texture;
        op.opaque = t->opaque;
        const PixelBox box = SpriteBox(p, w, h);
        op.dst = {box.x, box.y, box.w, box.h};
        if (t->width != op.dst.w && t->width * t->height > SpriteBaker::kLargeArt &&
            std::abs(t->width - op.dst.w) <= LargeArtSlack(op.dst.w, op.dst.h) &&
            std::abs(t->height - op.dst.h) <= LargeArtSlack(op.dst.w, op.dst.h)) {
            // Screen-sized art made a pixel or two off this size (see SpriteTexture) is copied
            // at its own size about the same centre: the same picture, at a copy's cost.
            op.dst = {static_cast<int>(std::lround(p.x - t->width / 2.0f)),
                      static_cast<int>(std::lround(p.y - t->height / 2.0f)), t->width, t->height};
        }
        // Screen y points down, so a counter-clockwise world turn is clockwise on screen.
        int tenths = static_cast<int>(std::lround(-item.rotation * 10.0f)) % 3600;
        if (tenths > 1800) tenths -= 3600;
        if (tenths <= -1800) tenths += 3600;
        op.angleTenths = tenths;
        op.flip = static_cast<std::uint8_t>((item.size.x < 0 ? SDL_FLIP_HORIZONTAL : 0) |
                                            (item.size.y < 0 ? SDL_FLIP_VERTICAL : 0));
        if (t->plain) {
            // A fill: one colour turned or mirrored is the same colour (its box unturned).
            op.texture = nullptr;
            op.color = Modulate(op.color, t->colour);
        } else if (item.ambient && keepsPicture_ && op.angleTenths == 0 && op.flip == 0 &&
                   (op.dst.w != t->width || op.dst.h != t->height)) {
            if (SDL_Texture* scaled = Scaled(t->texture, op.dst.w, op.dst.h)) op.texture = scaled;
        }
        op.bounds = Bounds(op.dst, op.angleTenths);
        if (!Overlaps(op.bounds, op.inBars ? screen_ : view_)) continue;
        ops_.push_back(op);
    }
    if (waiting_.empty()) return;
    // What this frame needs and nobody made yet: the workers and this thread make it together,
    // and the frame is laid out again with every picture in place.
    std::vector<SpriteBaker::Want> wants;
    for (const Waiting& w : waiting_)
        wants.push_back({w.name, w.width, w.height});
    std::vector<std::optional<SpriteBaker::Raster>> made = baker_.TakeAll(wants);
    for (std::size_t i = 0; i < waiting_.size(); ++i) {
        ++spriteStats_.waited;
        const auto it = sprites_.find(waiting_[i].key);
        if (it == sprites_.end()) continue;
        if (made[i])
            Adopt(it->second, waiting_[i].name, std::move(*made[i]));
        else
            it->second.pending = false, it->second.failed = true;
    }
    waiting_.clear();
    MakeOps(items, camera);
}

std::vector<SDL_Rect> Canvas::Bars() const {
    std::vector<SDL_Rect> bars;
    const int right = view_.x + view_.w, bottom = view_.y + view_.h;
    if (view_.y > 0) bars.push_back({0, 0, screen_.w, view_.y});
    if (bottom < screen_.h) bars.push_back({0, bottom, screen_.w, screen_.h - bottom});
    const int top = std::max(view_.y, 0), height = std::min(bottom, screen_.h) - top;
    if (height > 0 && view_.x > 0) bars.push_back({0, top, view_.x, height});
    if (height > 0 && right < screen_.w) bars.push_back({right, top, screen_.w - right, height});
    return bars;
}

void Canvas::Paint(const SDL_Rect* clip, bool bar) {
    SDL_RenderSetClipRect(renderer_, clip);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    if (bar)
        SDL_SetRenderDrawColor(renderer_, kLetterbox.r, kLetterbox.g, kLetterbox.b, kLetterbox.a);
    else
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    // An opaque picture that covers the region (a background) makes clearing it first waste.
    const bool covered = std::any_of(ops_.begin(), ops_.end(), [clip, bar](const Op& op) {
        return (op.inBars || !bar) && op.opaque && op.color.a == 255 && !op.additive &&
               op.angleTenths == 0 && op.dst.x <= clip->x && op.dst.y <= clip->y &&
               op.dst.x + op.dst.w >= clip->x + clip->w && op.dst.y + op.dst.h >= clip->y + clip->h;
    });
    if (!covered) SDL_RenderFillRect(renderer_, clip);
    for (const Op& op : ops_) {
        if ((bar && !op.inBars) || !Overlaps(op.bounds, *clip)) continue;
        if (!op.texture) {
            SDL_SetRenderDrawBlendMode(renderer_,
                                       op.additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
            SDL_SetRenderDrawColor(renderer_, op.color.r, op.color.g, op.color.b, op.color.a);
            SDL_RenderFillRect(renderer_, &op.dst);
            continue;
        }
        SDL_SetTextureColorMod(op.texture, op.color.r, op.color.g, op.color.b);
        SDL_SetTextureAlphaMod(op.texture, op.color.a);
        const bool copy = op.opaque && op.color.a == 255 && !op.additive;
        if (op.additive) SDL_SetTextureBlendMode(op.texture, SDL_BLENDMODE_ADD);
        if (copy) SDL_SetTextureBlendMode(op.texture, SDL_BLENDMODE_NONE);
        if (op.angleTenths == 0 && op.flip == 0) {
            SDL_RenderCopy(renderer_, op.texture, nullptr, &op.dst);
        } else {
            SDL_RenderCopyEx(renderer_, op.texture, nullptr, &op.dst, op.angleTenths / 10.0,
                             nullptr, static_cast<SDL_RendererFlip>(op.flip));
        }
        if (op.additive || copy) SDL_SetTextureBlendMode(op.texture, SDL_BLENDMODE_BLEND);
    }
}

bool Canvas::Draw(const std::vector<DrawItem>& items, const Camera& camera) {
    ++drawNumber_;
    if (!near_.empty()) RefineStartedNear();
    MakeOps(items, camera);
    if (drawNumber_ % 60 == 0) {
        FreeUnusedText();
        std::erase_if(scaled_, [this](auto& entry) {
            if (drawNumber_ - entry.second.lastUsed <= kTextKeepDraws) return false;
            SDL_DestroyTexture(entry.second.texture);
            return true;
        });
    }
    // What the scene just built does not draw goes at once; else a picture of no screen
    // within reach (a button pressed, a bar at one length) goes a second after its last use.
    if (sweepNow_ || packSoon_ || (planned_ && drawNumber_ % 60 == 0))
        Sweep(sweepNow_ || packSoon_ ? 0 : 60, !sweepNow_);
    packSoon_ = packSoon_ && sweepNow_;
    sweepNow_ = false;

    const bool same = !full_ && ops_.size() == last_.size() &&
                      std::equal(ops_.begin(), ops_.end(), last_.begin(),
                                 [](const Op& a, const Op& b) { return a.SamePixels(b); });
    moved_ = false;
    Release(spare_);  // no picture of this frame took it
    if (same) return false;
    // What the bars show changes only with the background, the screen's shape, a shade or the
    // fade: then the bars are painted again with everything else.
    bool barsChanged = false;

    // The regions of whatever appeared, went or changed, old place and new.
    dirty_.clear();
    repainted_.clear();
    lastByKey_.clear();
    for (std::size_t i = 0; i < last_.size(); ++i)
        lastByKey_.emplace(last_[i].key, i);
    matched_.assign(last_.size(), false);
    for (const Op& op : ops_) {
        auto it = lastByKey_.find(op.key);
        if (it == lastByKey_.end()) {
            dirty_.push_back(op.bounds);
            moved_ = moved_ || !op.ambient;
            barsChanged = barsChanged || op.inBars;
            continue;
        }
        matched_[it->second] = true;
        const Op& old = last_[it->second];
        if (!op.SamePixels(old)) {
            dirty_.push_back(op.bounds);
            dirty_.push_back(old.bounds);
            moved_ = moved_ || !op.ambient || !old.ambient;
            barsChanged = barsChanged || op.inBars;
        }
    }
    for (std::size_t i = 0; i < last_.size(); ++i)
        if (!matched_[i]) {
            dirty_.push_back(last_[i].bounds);
            moved_ = moved_ || !last_[i].ambient;
            barsChanged = barsChanged || last_[i].inBars;
        }

    if (!full_ && !barsChanged && keepsPicture_) {
        // Merge regions that overlap or that their union covers with little to spare (two
        // neighbouring cells): each region is one more pass over the draw list and one more
        // picture sent to the display; many small ones become their union.
        for (bool merged = true; merged;) {
            merged = false;
            for (std::size_t i = 0; i < dirty_.size() && !merged; ++i)
                for (std::size_t j = i + 1; j < dirty_.size() && !merged; ++j)
                    if (WorthMerging(dirty_[i], dirty_[j])) {
                        SDL_UnionRect(&dirty_[i], &dirty_[j], &dirty_[i]);
                        dirty_.erase(dirty_.begin() + static_cast<long>(j));
                        merged = true;
                    }
        }
        if (dirty_.size() > 12) {
            SDL_Rect all = dirty_[0];
            for (const SDL_Rect& r : dirty_)
                SDL_UnionRect(&all, &r, &all);
            dirty_.assign(1, all);
        }
        for (SDL_Rect& r : dirty_) {
            SDL_Rect in;
            if (SDL_IntersectRect(&r, &view_, &in) == SDL_TRUE) {
                Paint(&in);
                repainted_.push_back(in);
            }
        }
    } else {
        moved_ = true;
        SDL_RenderSetClipRect(renderer_, nullptr);
        SDL_SetRenderDrawColor(renderer_, kLetterbox.r, kLetterbox.g, kLetterbox.b, kLetterbox.a);
        SDL_RenderClear(renderer_);
        if (std::any_of(ops_.begin(), ops_.end(), [](const Op& op) { return op.inBars; }))
            for (const SDL_Rect& bar : Bars())
                Paint(&bar, true);
        Paint(&view_);
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
    full_ = false;
    std::swap(ops_, last_);
    // No op of this frame or of the last one drawn uses a replaced texture any more.
    DestroyRetired();
    return true;
}

}  // namespace jc
