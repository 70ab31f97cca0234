// The baker's queue and its workers. The one rule that keeps it simple: a job's raster is
// written once, by whoever runs the job, before the job is marked done under the lock, and
// leaves the baker whole when it is taken; so no one reads a raster while another writes it.
#include "platform/sdl/sprite_baker.h"

#include <SDL_image.h>

#include <malloc.h>
#ifdef __linux__
#include <sys/resource.h>
#include <unistd.h>
#endif
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <system_error>
#include <utility>

#include "platform/assets.h"
#include "platform/sanitized.h"

namespace jc {

namespace {

bool IsOpaque(SDL_Surface* s) {
    // A surface with no alpha mask cannot hold transparency, so no pixel has to be read.
    if (!s->format->Amask) return true;
    // A surface that cannot be locked is reported as not opaque: it is then blended, which draws
    // any picture correctly, where copying would not.
    if (SDL_LockSurface(s) != 0) return false;
    bool opaque = true;
    const Uint32 mask = s->format->Amask;
    for (int y = 0; y < s->h && opaque; ++y) {
        const auto* row = static_cast<const Uint8*>(s->pixels) + y * s->pitch;
        for (int x = 0; x < s->w; ++x) {
            Uint32 p = 0;
            std::memcpy(&p, row + x * 4, 4);
            // All alpha bits must be set. With ARGB8888 the mask is 0xFF000000, so a single pixel
            // of alpha 254 is enough to make the picture not opaque.
            if ((p & mask) != mask) {
                opaque = false;
                break;
            }
        }
    }
    SDL_UnlockSurface(s);
    return opaque;
}

// Whether every pixel is the same (a plain picture, such as the fade's square); its colour.
bool IsPlain(SDL_Surface* s, SDL_Color& colour) {
    // The loop reads four bytes a pixel and takes the first pixel as its reference, so other
    // depths and empty surfaces are turned away here.
    if (s->format->BytesPerPixel != 4 || s->w == 0 || s->h == 0) return false;
    if (SDL_LockSurface(s) != 0) return false;
    Uint32 first = 0;
    std::memcpy(&first, s->pixels, 4);
    bool plain = true;
    for (int y = 0; y < s->h && plain; ++y) {
        const auto* row = static_cast<const Uint8*>(s->pixels) + y * s->pitch;
        for (int x = 0; x < s->w; ++x) {
            Uint32 p = 0;
            std::memcpy(&p, row + x * 4, 4);
            // The whole pixel is compared, alpha included: an evenly half-transparent picture is
            // plain too, and its alpha comes back in `colour`.
            if (p != first) {
                plain = false;
                break;
            }
        }
    }
    SDL_UnlockSurface(s);
    // `colour` is written only for a plain picture; otherwise the caller's value stays as it was.
    if (plain) SDL_GetRGBA(first, s->format, &colour.r, &colour.g, &colour.b, &colour.a);
    return plain;
}

// The surface in the window's pixel format (ARGB8888), converted when it is not.
void ToWindowFormat(SDL_Surface*& surface) {
    if (!surface || surface->format->format == SDL_PIXELFORMAT_ARGB8888) return;
    if (SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0)) {
        SDL_FreeSurface(surface);
        surface = converted;
    }
}

// Whether every row is one colour, as a strip made for stretching along x is.
bool IsPlainAlongX(SDL_Surface* s) {
    if (s->format->BytesPerPixel != 4 || s->w < 2) return false;
    if (SDL_LockSurface(s) != 0) return false;
    bool plain = true;
    for (int y = 0; y < s->h && plain; ++y) {
        const auto* row = static_cast<const Uint8*>(s->pixels) + y * s->pitch;
        plain = std::memcmp(row, row + 4, static_cast<std::size_t>(s->w - 1) * 4) == 0;
    }
    SDL_UnlockSurface(s);
    return plain;
}

// The width and height attributes of an SVG file's root element, in its own pixels; 0 when
// they cannot be read.
bool ReadBox(const std::filesystem::path& file, float& width, float& height) {
    std::ifstream in(file, std::ios::binary);
    char head[512] = {};
    // Only the first 511 bytes are read, so the root tag and its two attributes must lie within
    // them. A shorter file ends the read early, and gcount gives the length that was really read.
    in.read(head, sizeof head - 1);
    const std::string text(head, static_cast<std::size_t>(in.gcount()));
    const std::size_t svg = text.find("<svg");
    if (svg == std::string::npos) return false;
    const auto attribute = [&](const char* name) {
        // The leading space keeps a search for width from matching the end of a longer name such
        // as stroke-width.
        const std::string key = std::string(" ") + name + "=\"";
        const std::size_t at = text.find(key, svg);
        return at == std::string::npos ? 0.0f
                                       : std::strtof(text.c_str() + at + key.size(), nullptr);
    };
    // strtof stops at the first character that is not part of a number, so "120px" gives 120. A
    // missing attribute gives 0 and makes the result false.
    width = attribute("width");
    height = attribute("height");
    return width > 0 && height > 0;
}

// The SVG text with its root element's box replaced: the same picture cut to the rows
// [top, top + rows) of a raster `height` rows tall.
std::string Band(const std::string& svg, float width, float height, float viewX, float viewY,
                 float viewW, float viewH, int top, int rows, int rasterHeight) {
    const std::size_t open = svg.find("<svg");
    const std::size_t close = svg.find('>', open);
    // The tag is cut just before its '>', so the new box can be appended to it; the '>' comes back
    // with the rest of the text in the return.
    std::string tag = svg.substr(open, close - open);
    // The old attributes have to go first, because an XML element may not carry the same attribute
    // twice.
    for (const char* name : {" width=\"", " height=\"", " viewBox=\""}) {
        const std::size_t at = tag.find(name);
        if (at == std::string::npos) continue;
        const std::size_t end = tag.find('"', at + std::strlen(name));
        tag.erase(at, end + 1 - at);
    }
    // Raster rows become viewBox units. With viewH 200 and a raster 400 rows tall, the band at top
    // 100 with 100 rows starts 50 units below viewY and is 50 units high. The width stays whole
    // and the height attribute shrinks by the same share, so the band keeps the scale of the full
    // picture.
    const float y = viewY + viewH * static_cast<float>(top) / static_cast<float>(rasterHeight);
    const float h = viewH * static_cast<float>(rows) / static_cast<float>(rasterHeight);
    char box[200];
    std::snprintf(box, sizeof box, " width=\"%g\" height=\"%g\" viewBox=\"%g %g %g %g\"", width,
                  height * static_cast<float>(rows) / static_cast<float>(rasterHeight), viewX, y,
                  viewW, h);
    return svg.substr(0, open) + tag + box + svg.substr(close);
}

// A large picture rasterised in horizontal bands, each on a thread of its own: the background
// is the one picture a first frame waits for, and a band of it takes a fraction of the time.
SDL_Surface* RasteriseInBands(const std::filesystem::path& file, int width, int height) {
    std::ifstream in(file, std::ios::binary);
    const std::string svg((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    float w = 0, h = 0;
    if (!ReadBox(file, w, h)) return nullptr;
    // Without a viewBox the picture's units are its own pixels, so the box starts at 0, 0 and has
    // the root's width and height.
    float vx = 0, vy = 0, vw = w, vh = h;
    if (const std::size_t at = svg.find(" viewBox=\""); at != std::string::npos)
        std::sscanf(svg.c_str() + at + 10, "%f %f %f %f", &vx, &vy, &vw, &vh);
    constexpr int kBands = 4;
    std::vector<SDL_Surface*> bands(kBands, nullptr);
    const auto make = [&](int k) {
        // Both edges come from the same division, so bands meet without a gap or overlap even when
        // the height does not divide by four: 10 rows are cut at 0, 2, 5, 7 and 10.
        const int top = height * k / kBands, rows = height * (k + 1) / kBands - top;
        const std::string text = Band(svg, w, h, vx, vy, vw, vh, top, rows, height);
        // SDL reads straight from `text` without copying it, so the string has to outlive the
        // load.
        if (SDL_RWops* rw = SDL_RWFromConstMem(text.data(), static_cast<int>(text.size()))) {
            // Each thread writes its own slot of a vector that is already at full size, so no lock
            // is needed.
            bands[static_cast<std::size_t>(k)] = IMG_LoadSizedSVG_RW(rw, width, rows);
            SDL_RWclose(rw);
        }
    };
    std::vector<std::thread> helpers;
    for (int k = 1; k < kBands; ++k)
        helpers.emplace_back(make, k);
    // The first band is made on the calling thread, so four bands cost three extra threads. All
    // are joined before anything is read, as `make` refers to this function's locals.
    make(0);
    for (std::thread& t : helpers)
        t.join();
    SDL_Surface* out = nullptr;
    // One missing band fails the whole picture; the bands that were made are still freed below.
    if (std::all_of(bands.begin(), bands.end(), [](SDL_Surface* b) { return b != nullptr; })) {
        out = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, bands[0]->format->format);
        for (int k = 0; out && k < kBands; ++k) {
            SDL_Surface* b = bands[static_cast<std::size_t>(k)];
            // Bands are copied, alpha and all. Blending them onto the empty surface would multiply
            // their colours by their alpha and darken soft edges.
            SDL_SetSurfaceBlendMode(b, SDL_BLENDMODE_NONE);
            SDL_Rect at{0, height * k / kBands, b->w, b->h};
            SDL_BlitSurface(b, nullptr, out, &at);
        }
    }
    for (SDL_Surface* b : bands)
        if (b) SDL_FreeSurface(b);
    return out;
}

}  // namespace

SpriteBaker::Raster::Raster(Raster&& other) noexcept
    : surface(std::exchange(other.surface, nullptr)),
      packed(std::move(other.packed)),
      width(other.width),
      height(other.height),
      opaque(other.opaque),
      plain(other.plain),
      alongX(other.alongX),
      colour(other.colour),
      error(std::move(other.error)) {}

SpriteBaker::Raster& SpriteBaker::Raster::operator=(Raster&& other) noexcept {
    if (this == &other) return *this;
    if (surface) SDL_FreeSurface(surface);
    surface = std::exchange(other.surface, nullptr);
    packed = std::move(other.packed);
    width = other.width;
    height = other.height;
    opaque = other.opaque;
    plain = other.plain;
    alongX = other.alongX;
    colour = other.colour;
    error = std::move(other.error);
    return *this;
}

SpriteBaker::Raster::~Raster() {
    if (surface) SDL_FreeSurface(surface);
}

void SpriteBaker::Raster::Pack() {
    if (!surface) return;
    PackedPixels p = jc::Pack(surface);
    const std::size_t bytes = static_cast<std::size_t>(surface->w) *
                              static_cast<std::size_t>(surface->h) * sizeof(std::uint32_t);
    if (!p.words.empty() && p.bytes() * 4 <= bytes * 3) {
        packed = std::move(p);
        SDL_FreeSurface(std::exchange(surface, nullptr));
        return;
    }
    ToWindowFormat(surface);
}

SDL_Surface* SpriteBaker::Raster::Unpacked() const {
    if (packed.words.empty()) return nullptr;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, packed.width, packed.height, 32,
                                                    SDL_PIXELFORMAT_ARGB8888);
    if (s && !Unpack(packed, s)) SDL_FreeSurface(std::exchange(s, nullptr));
    return s;
}

bool SpriteBaker::Enlarge(const Raster& raster, SDL_Surface* out) {
    if (!raster.made() || !out || out->w != raster.width || out->h != raster.height) return false;
    if (!raster.small() && !raster.surface) return Unpack(raster.packed, out);
    SDL_Surface* unpacked = raster.surface ? nullptr : raster.Unpacked();
    SDL_Surface* from = raster.surface ? raster.surface : unpacked;
    if (!from) return false;
    SDL_SetSurfaceBlendMode(from, SDL_BLENDMODE_NONE);
    const bool ok = raster.small() ? SDL_SoftStretchLinear(from, nullptr, out, nullptr) == 0
                                   : SDL_BlitSurface(from, nullptr, out, nullptr) == 0;
    if (unpacked) SDL_FreeSurface(unpacked);
    return ok;
}

SpriteBaker::SpriteBaker(std::filesystem::path assets, int workers) : assets_(std::move(assets)) {
    for (int i = 0; i < std::max(1, workers); ++i)
        workers_.emplace_back([this] { Work(); });
}

SpriteBaker::~SpriteBaker() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    for (std::thread& t : workers_)
        t.join();
}

std::string SpriteBaker::KeyOf(std::string_view name, int width, int height) {
    std::string key(name);
    key += '@';
    key += std::to_string(width);
    key += 'x';
    key += std::to_string(height);
    return key;
}

void SpriteBaker::Request(std::string_view name, int width, int height, bool urgent, bool soon) {
    {
        std::lock_guard lock(mutex_);
        auto [it, added] = jobs_.try_emplace(KeyOf(name, width, height));
        if (!added) {
            Job* job = it->second.get();
            job->dropped = false;
            // Asked for again, now urgently: it moves to the front if no one has started it.
            job->soon = job->soon || urgent || soon;
            job->urgent = job->urgent || urgent;
            if (urgent && job->state == Job::State::Queued) {
                std::erase(queue_, job);
                queue_.push_front(job);
            }
            return;
        }
        it->second = std::make_unique<Job>();
        Job* job = it->second.get();
        job->soon = urgent || soon;
        job->urgent = urgent;
        job->name = std::string(name);
        job->width = width;
        job->height = height;
        byName_.emplace(job->name, job);
        if (urgent)
            queue_.push_front(job);
        else
            queue_.push_back(job);
        ++stats_.pending;
    }
    wake_.notify_one();
}

void SpriteBaker::Forget(Job& job) {
    const auto [first, last] = byName_.equal_range(job.name);
    for (auto it = first; it != last; ++it)
        if (it->second == &job) {
            byName_.erase(it);
            break;
        }
    if (job.state == Job::State::Queued) {
        std::erase(queue_, &job);
        --stats_.pending;
    }
    jobs_.erase(KeyOf(job.name, job.width, job.height));
}

SpriteBaker::Raster SpriteBaker::Hand(Job& job) {
    Raster raster = std::move(job.raster);
    Forget(job);
    return raster;
}

void SpriteBaker::Keep(const std::unordered_set<std::string>& wanted) {
    std::lock_guard lock(mutex_);
    std::vector<Job*> unwanted;
    for (auto& [key, job] : jobs_)
        if (!job->urgent && !wanted.count(key)) unwanted.push_back(job.get());
    for (Job* job : unwanted) {
        if (job->state == Job::State::Running)
            job->dropped = true;
        else
            Forget(*job);
    }
}

std::optional<SpriteBaker::Raster> SpriteBaker::Take(std::string_view name, int width, int height) {
    return std::move(TakeAll({{std::string(name), width, height}}).front());
}

std::vector<std::optional<SpriteBaker::Raster>> SpriteBaker::TakeAll(
    const std::vector<Want>& wants) {
    std::unique_lock lock(mutex_);
    std::vector<Job*> jobs;
    bool waiting = false;
    for (const Want& w : wants) {
        const auto it = jobs_.find(KeyOf(w.name, w.width, w.height));
        Job* job = it == jobs_.end() ? nullptr : it->second.get();
        if (job && std::find(jobs.begin(), jobs.end(), job) != jobs.end()) job = nullptr;
        jobs.push_back(job);
        if (!job) continue;
        job->dropped = false;
        if (job->state == Job::State::Done)
            ++stats_.takenReady;
        else
            waiting = true;
    }
    if (waiting) {
        const auto start = std::chrono::steady_clock::now();
        for (;;) {
            Job* unstarted = nullptr;
            bool all = true;
            for (Job* job : jobs) {
                if (!job || job->state == Job::State::Done) continue;
                all = false;
                // The largest first: the frame waits for the longest job, so it starts soonest.
                if (job->state == Job::State::Queued &&
                    (!unstarted || static_cast<long>(job->width) * job->height >
                                       static_cast<long>(unstarted->width) * unstarted->height))
                    unstarted = job;
            }
            if (all) break;
            if (!unstarted) {
                done_.wait(lock);
                continue;
            }
            // No worker has it: make it here rather than wait behind the queue.
            std::erase(queue_, unstarted);
            unstarted->state = Job::State::Running;
            lock.unlock();
            Raster raster =
                MakeSmall(assets_, unstarted->name, unstarted->width, unstarted->height, true);
            lock.lock();
            Finish(*unstarted, std::move(raster));
        }
        ++stats_.waited;
        stats_.waitedMs +=
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count();
    }
    std::vector<std::optional<Raster>> out;
    for (Job* job : jobs)
        out.push_back(job ? std::optional<Raster>(Hand(*job)) : std::nullopt);
    return out;
}

std::optional<SpriteBaker::Raster> SpriteBaker::TakeIfMade(std::string_view name, int width,
                                                           int height) {
    std::lock_guard lock(mutex_);
    const auto it = jobs_.find(KeyOf(name, width, height));
    if (it == jobs_.end() || it->second->state != Job::State::Done) return std::nullopt;
    ++stats_.takenReady;
    return Hand(*it->second);
}

std::vector<SpriteBaker::Raster> SpriteBaker::TakeMadeOf(std::string_view name) {
    std::lock_guard lock(mutex_);
    std::vector<Job*> made;
    const auto [first, last] = byName_.equal_range(name);
    for (auto it = first; it != last; ++it)
        if (it->second->state == Job::State::Done) made.push_back(it->second);
    std::vector<Raster> out;
    for (Job* job : made)
        out.push_back(Hand(*job));
    return out;
}

bool SpriteBaker::Close(std::string_view name, int width, int height, int slack, int& madeWidth,
                        int& madeHeight) {
    std::lock_guard lock(mutex_);
    const Job* best = nullptr;
    const auto [first, last] = byName_.equal_range(name);
    for (auto it = first; it != last; ++it) {
        const Job& job = *it->second;
        const int dw = std::abs(job.width - width), dh = std::abs(job.height - height);
        // The slack holds for each side, and the smaller sum of both differences wins. For 100 x
        // 80 with slack 2, 101 x 78 is accepted (sum 3) but 100 x 79 beats it (sum 1). Only sizes
        // are compared, so a job still queued or one whose art failed can be the answer.
        if (dw > slack || dh > slack) continue;
        if (!best || dw + dh < std::abs(best->width - width) + std::abs(best->height - height))
            best = &job;
    }
    if (!best) return false;
    madeWidth = best->width;
    madeHeight = best->height;
    return true;
}

bool SpriteBaker::Has(std::string_view name, int width, int height) const {
    std::lock_guard lock(mutex_);
    return jobs_.count(KeyOf(name, width, height)) != 0;
}

SpriteBaker::Stats SpriteBaker::stats() const {
    std::lock_guard lock(mutex_);
    return stats_;
}

void SpriteBaker::WaitIdle() {
    std::unique_lock lock(mutex_);
    // Pending covers queued and running jobs alike, so an empty queue is not enough. Requests made
    // during the wait prolong it.
    done_.wait(lock, [this] { return stats_.pending == 0; });
}

bool SpriteBaker::Big(const Job& job) {
    return !job.urgent && static_cast<long>(job.width) * job.height > kLargeArt;
}

std::deque<SpriteBaker::Job*>::iterator SpriteBaker::Next() {
    // One big picture made ahead at a time: the rasteriser's working memory for a background
    // is a few megabytes, and three at once would be the window's largest moment.
    return std::find_if(queue_.begin(), queue_.end(),
                        [this](const Job* job) { return !Big(*job) || bigRunning_ == 0; });
}

void SpriteBaker::Work() {
#ifdef __linux__
    // Pictures made ahead give way to the frame: on a machine of two cores the workers and the
    // main thread share them, and a scene change should not wait for a screen not yet open.
    // A frame that waits for a picture leaves the cores to the workers anyway.
    setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), kWorkerNice);
#endif
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || Next() != queue_.end(); });
        if (stopping_) return;
        const auto next = Next();
        Job& job = **next;
        queue_.erase(next);
        job.state = Job::State::Running;
        const bool big = Big(job);
        if (big) ++bigRunning_;
        lock.unlock();
        // Made ahead of its screen, it waits packed; a frame that waits for it takes it now.
        const bool ahead = !job.urgent;
        Raster raster = MakeSmall(assets_, job.name, job.width, job.height, job.soon, ahead);
        if (ahead) raster.Pack();
        lock.lock();
        if (big) {
            --bigRunning_;
            wake_.notify_all();
        }
        Finish(job, std::move(raster));
        if (stats_.pending == 0 && !kAddressSanitized) {
            // The last job: the rasteriser's working memory, freed in each worker's own heap,
            // goes back to the system rather than staying with a process that has its pictures.
            // Under AddressSanitizer the heap is the sanitizer's, and trimming glibc's unused
            // arenas races a worker's thread leaving them.
            lock.unlock();
            malloc_trim(0);
            lock.lock();
        }
    }
}

void SpriteBaker::Finish(Job& job, Raster raster) {
    job.raster = std::move(raster);
    job.state = Job::State::Done;
    ++stats_.made;
    --stats_.pending;
    if (job.dropped) Forget(job);
    done_.notify_all();
}

SpriteBaker::Raster SpriteBaker::Make(const std::filesystem::path& assets, std::string_view name,
                                      int width, int height, bool soon) {
    Raster raster = MakeSmall(assets, name, width, height, soon);
    if (!raster.small()) return raster;
    SDL_Surface* full =
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (full && Enlarge(raster, full)) {
        SDL_FreeSurface(raster.surface);
        raster.surface = full;
    } else if (full) {
        SDL_FreeSurface(full);
    }
    return raster;
}

SpriteBaker::Raster SpriteBaker::MakeSmall(const std::filesystem::path& assets,
                                           std::string_view name, int width, int height, bool soon,
                                           bool toPack) {
    Raster out;
    out.width = width;
    out.height = height;
    if (!TextAssets::IsSafeName(name)) {
        out.error = "sprite '" + std::string(name) + "' is not a path in the assets folder";
        return out;
    }
    const std::filesystem::path svg = assets / (std::string(name) + ".svg");
    const std::filesystem::path png = assets / (std::string(name) + ".png");
    std::error_code ec;
    SDL_Surface* surface = nullptr;
    if (std::filesystem::is_regular_file(svg, ec)) {
        const bool large = static_cast<long>(width) * height > kLargeArt;
        const int rw = large ? (width + 1) / 2 : width, rh = large ? (height + 1) / 2 : height;
        float boxW = 0, boxH = 0;
        // Bands pay for big pictures only, and keep the picture only when it is scaled alike
        // both ways.
        if (soon && static_cast<long>(rw) * rh >= kBandedArt && ReadBox(svg, boxW, boxH) &&
            std::fabs(static_cast<float>(rw) - static_cast<float>(rh) * boxW / boxH) <= 0.5f) {
            surface = RasteriseInBands(svg, rw, rh);
        } else if (SDL_RWops* file = SDL_RWFromFile(svg.c_str(), "rb")) {
            surface = IMG_LoadSizedSVG_RW(file, rw, rh);
            SDL_RWclose(file);
        }
    } else if (std::filesystem::is_regular_file(png, ec)) {
        surface = IMG_Load(png.c_str());
    }
    if (!surface) {
        out.error = "sprite '" + std::string(name) + "' could not be loaded from " +
                    assets.string() + ": " + SDL_GetError();
        return out;
    }
    // The window's own format, so that making the texture is a copy, not a conversion; a
    // picture that will wait packed is turned as it is packed, so it never exists twice.
    if (!toPack) ToWindowFormat(surface);
    out.opaque = IsOpaque(surface);
    out.plain = IsPlain(surface, out.colour);
    out.alongX = !out.plain && IsPlainAlongX(surface);
    out.surface = surface;
    return out;
}

}  // namespace jc
