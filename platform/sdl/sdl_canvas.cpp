// Drawing a frame: the list becomes whole-pixel operations first, so "nothing changed" is an
// exact comparison, and the changed regions are what the software path repaints.
#include "platform/sdl/sdl_canvas.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/assets.h"
#include "platform/log.h"

namespace jc {

namespace {

constexpr SDL_Color kLetterbox{10, 8, 22, 255};
constexpr std::uint64_t kTextKeepDraws = 240;
constexpr long kLargeArt = 400000;  // pixels

// Art is rasterised at the size it rests at, so a sprite at rest is copied pixel for pixel
// (and a partly repainted region matches its surroundings exactly); only an animated sprite
// is scaled on the way to the screen.
int RasterSize(float pixels) {
    return std::max(1, static_cast<int>(std::lround(pixels)));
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

}  // namespace

bool Canvas::Op::SamePixels(const Op& o) const {
    return texture == o.texture && dst.x == o.dst.x && dst.y == o.dst.y && dst.w == o.dst.w &&
           dst.h == o.dst.h && angleTenths == o.angleTenths && flip == o.flip &&
           additive == o.additive && color.r == o.color.r && color.g == o.color.g &&
           color.b == o.color.b && color.a == o.color.a && key == o.key && z == o.z &&
           order == o.order;
}

Canvas::Canvas(SDL_Renderer* renderer, std::filesystem::path assets, std::string font,
               bool keepsPicture)
    : renderer_(renderer),
      assets_(std::move(assets)),
      font_(std::move(font)),
      keepsPicture_(keepsPicture) {}

Canvas::~Canvas() {
    for (auto& [k, t] : sprites_)
        if (t.texture) SDL_DestroyTexture(t.texture);
    for (auto& [k, t] : texts_)
        if (t.texture) SDL_DestroyTexture(t.texture);
    for (auto& [k, f] : fonts_)
        if (f) TTF_CloseFont(f);
}

void Canvas::Invalidate() {
    for (auto& [k, t] : sprites_)
        if (t.texture) SDL_DestroyTexture(t.texture);
    sprites_.clear();
    for (auto& [k, t] : texts_)
        if (t.texture) SDL_DestroyTexture(t.texture);
    texts_.clear();
    for (auto& [k, f] : fonts_)
        if (f) TTF_CloseFont(f);
    fonts_.clear();
    last_.clear();
    full_ = true;
}

// Whether every pixel of the art is fully opaque (a background): such art is copied.
bool IsOpaque(SDL_Surface* s) {
    if (!s->format->Amask) return true;
    if (SDL_LockSurface(s) != 0) return false;
    bool opaque = true;
    for (int y = 0; y < s->h && opaque; ++y) {
        const auto* row = static_cast<const Uint8*>(s->pixels) + y * s->pitch;
        for (int x = 0; x < s->w; ++x) {
            Uint32 p = 0;
            std::memcpy(&p, row + x * 4, 4);
            if ((p & s->format->Amask) != s->format->Amask) {
                opaque = false;
                break;
            }
        }
    }
    SDL_UnlockSurface(s);
    return opaque;
}

const Canvas::CachedTexture* Canvas::SpriteTexture(std::string_view name, int width, int height) {
    key_.assign(name);
    key_ += '@';
    key_ += std::to_string(width);
    key_ += 'x';
    key_ += std::to_string(height);
    auto it = sprites_.find(key_);
    if (it != sprites_.end()) return it->second.texture ? &it->second : nullptr;

    CachedTexture& entry = sprites_[key_];  // a failure is remembered too: one log, no retries
    if (!TextAssets::IsSafeName(name)) {
        Log::Once(LogCode::ArtMissing, name,
                  "sprite '" + std::string(name) + "' is not a path in the assets folder");
        return nullptr;
    }
    SDL_Surface* surface = nullptr;
    const std::filesystem::path svg = assets_ / (std::string(name) + ".svg");
    const std::filesystem::path png = assets_ / (std::string(name) + ".png");
    std::error_code ec;
    if (std::filesystem::is_regular_file(svg, ec)) {
        // Screen-sized art (the backgrounds) is soft gradients and glows; rasterised at half
        // the density and enlarged it looks the same and costs a quarter of the start-up time.
        const bool large = static_cast<long>(width) * height > kLargeArt;
        if (SDL_RWops* rw = SDL_RWFromFile(svg.c_str(), "rb")) {
            surface = IMG_LoadSizedSVG_RW(rw, large ? (width + 1) / 2 : width,
                                          large ? (height + 1) / 2 : height);
            SDL_RWclose(rw);
        }
        if (surface && large) {
            SDL_Surface* full =
                SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, surface->format->format);
            SDL_SetSurfaceBlendMode(surface, SDL_BLENDMODE_NONE);
            if (full && SDL_SoftStretchLinear(surface, nullptr, full, nullptr) == 0) {
                SDL_FreeSurface(surface);
                surface = full;
            } else if (full) {
                SDL_FreeSurface(full);
            }
        }
    } else if (std::filesystem::is_regular_file(png, ec)) {
        surface = IMG_Load(png.c_str());
    }
    if (!surface) {
        Log::Once(LogCode::ArtMissing, name,
                  "sprite '" + std::string(name) + "' could not be loaded from " +
                      assets_.string() + ": " + SDL_GetError());
        return nullptr;
    }
    entry.texture = SDL_CreateTextureFromSurface(renderer_, surface);
    entry.width = surface->w;
    entry.height = surface->h;
    entry.opaque = surface->format->BytesPerPixel == 4 && IsOpaque(surface);
    SDL_FreeSurface(surface);
    if (!entry.texture) return nullptr;
    SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
    // Art at rest is copied at its own size; only animations scale it. The software renderer
    // scales a blended picture smoothly only through a temporary copy each time, which costs
    // more than a board at rest may, so it scales plainly.
    SDL_SetTextureScaleMode(entry.texture,
                            keepsPicture_ ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    return &entry;
}

TTF_Font* Canvas::Font(int pixels) {
    auto it = fonts_.find(pixels);
    if (it != fonts_.end()) return it->second;
    const std::filesystem::path file = assets_ / font_;
    TTF_Font* font = TTF_OpenFont(file.c_str(), pixels);
    if (!font)
        Log::Once(LogCode::ArtMissing, font_,
                  std::string("font ") + file.string() + " could not be opened: " + TTF_GetError());
    fonts_[pixels] = font;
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
}

void Canvas::MakeOps(const std::vector<DrawItem>& items, const Camera& camera) {
    ops_.clear();
    const float ppu = 1.0f / camera.UnitsPerPixel();
    const Vec2 c = camera.WorldToScreen(camera.center);
    const int vw = static_cast<int>(std::lround(camera.viewWidth * ppu));
    const int vh = static_cast<int>(std::lround(camera.viewHeight * ppu));
    view_ = {static_cast<int>(std::lround(c.x - vw / 2.0f)),
             static_cast<int>(std::lround(c.y - vh / 2.0f)), vw, vh};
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
        op.backdrop = item.backdrop;
        if (op.backdrop && !bars) continue;
        if (item.kind == DrawItem::Kind::Overlay) {
            op.dst = view_;
            if (!item.name.empty()) {
                const CachedTexture* t =
                    SpriteTexture(item.name, RasterSize(static_cast<float>(vw)),
                                  RasterSize(static_cast<float>(vh)));
                if (!t) continue;
                op.texture = t->texture;
            }
            op.bounds = view_;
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
        op.dst = {static_cast<int>(std::lround(p.x - w / 2)),
                  static_cast<int>(std::lround(p.y - h / 2)),
                  std::max(1, static_cast<int>(std::lround(w))),
                  std::max(1, static_cast<int>(std::lround(h)))};
        // Screen y points down, so a counter-clockwise world turn is clockwise on screen.
        int tenths = static_cast<int>(std::lround(-item.rotation * 10.0f)) % 3600;
        if (tenths > 1800) tenths -= 3600;
        if (tenths <= -1800) tenths += 3600;
        op.angleTenths = tenths;
        op.flip = static_cast<std::uint8_t>((item.size.x < 0 ? SDL_FLIP_HORIZONTAL : 0) |
                                            (item.size.y < 0 ? SDL_FLIP_VERTICAL : 0));
        op.bounds = Bounds(op.dst, op.angleTenths);
        if (!Overlaps(op.bounds, op.backdrop ? screen_ : view_)) continue;
        ops_.push_back(op);
    }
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
        return (op.backdrop || !bar) && op.opaque && op.color.a == 255 && !op.additive &&
               op.angleTenths == 0 && op.dst.x <= clip->x && op.dst.y <= clip->y &&
               op.dst.x + op.dst.w >= clip->x + clip->w && op.dst.y + op.dst.h >= clip->y + clip->h;
    });
    if (!covered) SDL_RenderFillRect(renderer_, clip);
    for (const Op& op : ops_) {
        if ((bar && !op.backdrop) || !Overlaps(op.bounds, *clip)) continue;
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
    MakeOps(items, camera);
    if (drawNumber_ % 60 == 0) FreeUnusedText();

    const bool same = !full_ && ops_.size() == last_.size() &&
                      std::equal(ops_.begin(), ops_.end(), last_.begin(),
                                 [](const Op& a, const Op& b) { return a.SamePixels(b); });
    moved_ = false;
    if (same) return false;
    // The backdrop changes only with the background or the screen's shape: then the bars are
    // painted again with everything else.
    bool backdropChanged = false;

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
            backdropChanged = backdropChanged || op.backdrop;
            continue;
        }
        matched_[it->second] = true;
        const Op& old = last_[it->second];
        if (!op.SamePixels(old)) {
            dirty_.push_back(op.bounds);
            dirty_.push_back(old.bounds);
            moved_ = moved_ || !op.ambient || !old.ambient;
            backdropChanged = backdropChanged || op.backdrop;
        }
    }
    for (std::size_t i = 0; i < last_.size(); ++i)
        if (!matched_[i]) {
            dirty_.push_back(last_[i].bounds);
            moved_ = moved_ || !last_[i].ambient;
            backdropChanged = backdropChanged || last_[i].backdrop;
        }

    if (!full_ && !backdropChanged && keepsPicture_) {
        // Merge overlapping regions; many small ones become their union.
        for (bool merged = true; merged;) {
            merged = false;
            for (std::size_t i = 0; i < dirty_.size() && !merged; ++i)
                for (std::size_t j = i + 1; j < dirty_.size() && !merged; ++j)
                    if (Overlaps(dirty_[i], dirty_[j])) {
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
        if (std::any_of(ops_.begin(), ops_.end(), [](const Op& op) { return op.backdrop; }))
            for (const SDL_Rect& bar : Bars())
                Paint(&bar, true);
        Paint(&view_);
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
    full_ = false;
    std::swap(ops_, last_);
    return true;
}

}  // namespace jc
