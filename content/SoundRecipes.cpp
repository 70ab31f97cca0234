// Recipes for the cues and the music. Each cue is a few voices with their own envelope; the
// music is a four-chord loop of a soft pad, a bell arpeggio with an echo, a bass and a shaker.
// A sine table keeps the start-up cost of the 20-second loop to a few milliseconds.
#include "content/SoundRecipes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace jc {

namespace {

constexpr double kTau = 6.283185307179586;
constexpr int kTableBits = 12;
constexpr int kTableSize = 1 << kTableBits;

const std::array<float, kTableSize>& SineTable() {
    static const std::array<float, kTableSize> table = [] {
        std::array<float, kTableSize> t{};
        for (int i = 0; i < kTableSize; ++i)
            t[static_cast<std::size_t>(i)] = static_cast<float>(std::sin(kTau * i / kTableSize));
        return t;
    }();
    return table;
}

// Phase in turns (any real number) to a sine value.
inline float Sine(double turns) {
    const double frac = turns - std::floor(turns);
    return SineTable()[static_cast<std::size_t>(frac * kTableSize) & (kTableSize - 1)];
}

float Midi(double note) {
    return static_cast<float>(440.0 * std::pow(2.0, (note - 69.0) / 12.0));
}

// A small deterministic noise source, so every start makes the same sounds.
class Noise {
  public:
    float Next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return static_cast<float>(state_ & 0xffffff) / 8388608.0f - 1.0f;
    }

  private:
    std::uint32_t state_ = 0x9e3779b9u;
};

class Track {
  public:
    Track(int rate, double seconds, bool wrap)
        : rate_(rate), wrap_(wrap), samples_(static_cast<std::size_t>(seconds * rate), 0.0f) {}

    int rate() const { return rate_; }
    std::size_t size() const { return samples_.size(); }

    void Add(double seconds, float value) { AddAt(static_cast<long>(seconds * rate_), value); }

    void AddAt(long i, float value) {
        const long n = static_cast<long>(samples_.size());
        if (wrap_ && (i < 0 || i >= n)) i = ((i % n) + n) % n;
        if (i >= 0 && i < n) samples_[static_cast<std::size_t>(i)] += value;
    }

    // A tone from `start` for `length` seconds: frequency may glide from f0 to f1; `shape`
    // gives the amplitude at t in [0, 1] of the length; `harmonics` adds overtones.
    template <class Shape>
    void Tone(double start, double length, float f0, float f1, float gain, Shape shape,
              std::initializer_list<float> harmonics = {1.0f}) {
        const long n = static_cast<long>(length * rate_);
        double phase = 0;
        float env = 0;
        for (long i = 0; i < n; ++i) {
            const double t = static_cast<double>(i) / n;
            // The envelope moves slowly; sampling it every 16 samples is inaudible and cheap.
            if ((i & 15) == 0) env = gain * shape(static_cast<float>(t));
            phase += (f0 + (f1 - f0) * t) / rate_;
            float v = 0;
            int k = 1;
            for (float h : harmonics)
                v += h * Sine(phase * k++);
            Add(start + static_cast<double>(i) / rate_, env * v);
        }
    }

    // A bell: frequency modulation with an inharmonic ratio and a decaying index.
    void Bell(double start, double length, float f, float gain, float ratio = 3.5f,
              float index = 2.0f) {
        const long n = static_cast<long>(length * rate_);
        const float fall = std::exp(-6.0f / (static_cast<float>(length) * rate_));
        float env = 1;
        double carrier = 0, modulator = 0;
        const double step = f / static_cast<double>(rate_);
        const long first = static_cast<long>(start * rate_);
        for (long i = 0; i < n; ++i, env *= fall) {
            const float attack = std::min(1.0f, static_cast<float>(i) * 400.0f / rate_);
            carrier += step;
            modulator += step * ratio;
            const double mod = index * env * Sine(modulator);
            AddAt(first + i, gain * attack * env * Sine(carrier + mod / kTau));
        }
    }

    template <class Shape>
    void NoiseBurst(double start, double length, float gain, float smoothing, Shape shape) {
        // smoothing in (0, 1]: 1 is white noise, smaller is darker.
        const long n = static_cast<long>(length * rate_);
        float low = 0, env = 0;
        for (long i = 0; i < n; ++i) {
            low += smoothing * (noise_.Next() - low);
            if ((i & 15) == 0) env = gain * shape(static_cast<float>(i) / n);
            Add(start + static_cast<double>(i) / rate_, env * low);
        }
    }

    // A feedback echo over the whole track (wrapping when the track loops).
    void Echo(double delay, float feedback, int repeats) {
        const std::vector<float> dry = samples_;
        const long n = static_cast<long>(samples_.size());
        const long d = static_cast<long>(delay * rate_);
        float g = feedback;
        for (int r = 1; r <= repeats; ++r, g *= feedback)
            for (long i = 0; i < n; ++i) {
                long j = i + d * r;
                if (wrap_)
                    j %= n;
                else if (j >= n)
                    break;
                samples_[static_cast<std::size_t>(j)] += g * dry[static_cast<std::size_t>(i)];
            }
    }

    std::vector<float> Finish(float peak) {
        float m = 0;
        for (float s : samples_)
            m = std::max(m, std::fabs(s));
        if (m > 0)
            for (float& s : samples_)
                s = s / m * peak;
        if (!wrap_) {
            // A few milliseconds of fade keep the end from clicking.
            const std::size_t fade = std::min<std::size_t>(samples_.size(), rate_ / 200);
            for (std::size_t i = 0; i < fade; ++i)
                samples_[samples_.size() - 1 - i] *= static_cast<float>(i) / fade;
        }
        return std::move(samples_);
    }

    Noise& noise() { return noise_; }

  private:
    int rate_;
    bool wrap_;
    std::vector<float> samples_;
    Noise noise_;
};

auto Decay(float speed) {
    return [speed](float t) { return std::exp(-speed * t) * std::min(1.0f, t * 200.0f); };
}
auto Swell() {
    return [](float t) { return std::sin(3.14159265f * t); };
}

std::vector<float> JewelClear(int rate) {
    // Crystal chime: two bright partials rising a little, with a sparkle on top.
    Track k(rate, 0.4, false);
    k.Bell(0.0, 0.35, Midi(88), 0.5f, 2.0f, 1.2f);
    k.Bell(0.03, 0.32, Midi(95), 0.35f, 3.0f, 0.8f);
    k.Tone(0.0, 0.12, Midi(100), Midi(103), 0.12f, Decay(8));
    return k.Finish(0.8f);
}

std::vector<float> Boom(int rate) {
    // A thump that drops in pitch under a rumble of dark noise.
    Track k(rate, 0.8, false);
    k.Tone(0.0, 0.55, 140.0f, 38.0f, 0.9f, Decay(5), {1.0f, 0.3f});
    k.NoiseBurst(0.0, 0.75, 1.6f, 0.08f, Decay(4.5f));
    k.NoiseBurst(0.0, 0.06, 0.5f, 0.6f, Decay(10));
    return k.Finish(0.9f);
}

std::vector<float> Blizzard(int rate) {
    // A lightning strike: a falling zap over crackling noise.
    Track k(rate, 0.55, false);
    k.Tone(0.0, 0.35, 2400.0f, 180.0f, 0.35f, Decay(6), {1.0f, 0.5f, 0.3f});
    Noise& n = k.noise();
    const long len = static_cast<long>(0.5 * rate);
    float gate = 0;
    for (long i = 0; i < len; ++i) {
        if (i % (rate / 90) == 0) gate = n.Next() > 0.1f ? 1.0f : 0.15f;
        const float env = std::exp(-5.0f * static_cast<float>(i) / len);
        k.Add(static_cast<double>(i) / rate, 0.7f * gate * env * n.Next());
    }
    k.Tone(0.0, 0.45, 70.0f, 45.0f, 0.5f, Decay(5));
    return k.Finish(0.85f);
}

std::vector<float> Electric(int rate) {
    // A buzzing line of current: a bright, wobbling tone sweeping across.
    Track k(rate, 0.5, false);
    const long n = static_cast<long>(0.45 * rate);
    double phase = 0;
    for (long i = 0; i < n; ++i) {
        const float t = static_cast<float>(i) / n;
        const double f = 220 + 900 * t + 40 * Sine(i * 31.0 / rate);
        phase += f / rate;
        const float saw = static_cast<float>(2 * (phase - std::floor(phase)) - 1);
        const float env = std::min(1.0f, t * 40) * (1 - t);
        k.Add(static_cast<double>(i) / rate, 0.35f * env * (saw * 0.6f + Sine(phase * 2) * 0.4f));
    }
    k.NoiseBurst(0.0, 0.45, 0.25f, 0.9f, Swell());
    return k.Finish(0.7f);
}

std::vector<float> UnSwap(int rate) {
    // A soft "nope": two falling notes.
    Track k(rate, 0.3, false);
    k.Tone(0.0, 0.12, Midi(67), Midi(65), 0.5f, Decay(6), {1.0f, 0.25f, 0.1f});
    k.Tone(0.11, 0.17, Midi(62), Midi(59), 0.5f, Decay(7), {1.0f, 0.25f, 0.1f});
    return k.Finish(0.6f);
}

std::vector<float> IceBreak(int rate) {
    // Glass-like shards: a splash of bright noise and scattered high tinkles.
    Track k(rate, 0.55, false);
    k.NoiseBurst(0.0, 0.25, 0.8f, 0.7f, Decay(12));
    const float notes[] = {96, 101, 99, 104, 98};
    for (int i = 0; i < 5; ++i)
        k.Bell(0.02 + 0.05 * i, 0.3, Midi(notes[i]), 0.3f - 0.04f * i, 1.41f, 1.5f);
    return k.Finish(0.75f);
}

std::vector<float> LockBreak(int rate) {
    // A metal clank: inharmonic partials that ring briefly, and a latch click.
    Track k(rate, 0.5, false);
    k.NoiseBurst(0.0, 0.02, 0.9f, 0.9f, Decay(20));
    const float parts[] = {520.0f, 1312.0f, 1987.0f, 2893.0f};
    for (int i = 0; i < 4; ++i)
        k.Tone(0.005, 0.45, parts[i], parts[i] * 0.99f, 0.4f / (i + 1), Decay(7.0f + i * 2));
    k.Tone(0.09, 0.2, 880.0f, 870.0f, 0.2f, Decay(10));
    return k.Finish(0.7f);
}

std::vector<float> Click(int rate) {
    Track k(rate, 0.06, false);
    k.Tone(0.0, 0.05, 1800.0f, 1200.0f, 0.6f, Decay(14), {1.0f, 0.3f});
    k.NoiseBurst(0.0, 0.01, 0.3f, 0.9f, Decay(20));
    return k.Finish(0.5f);
}

std::vector<float> Pass(int rate) {
    // A bright rising fanfare that lands on a shimmering chord.
    Track k(rate, 1.6, false);
    const float run[] = {72, 76, 79, 84};
    for (int i = 0; i < 4; ++i)
        k.Bell(0.11 * i, 0.5, Midi(run[i]), 0.5f, 2.0f, 1.5f);
    for (float n : {84.0f, 88.0f, 91.0f, 96.0f})
        k.Tone(0.44, 1.1, Midi(n), Midi(n), 0.18f, Decay(3), {1.0f, 0.35f, 0.15f});
    k.Echo(0.12, 0.3f, 3);
    return k.Finish(0.85f);
}

std::vector<float> Fail(int rate) {
    // Three slow falling notes, the last one sagging.
    Track k(rate, 1.5, false);
    const float run[] = {67, 63, 60};
    for (int i = 0; i < 3; ++i) {
        const float f = Midi(run[i]);
        const float end = i == 2 ? f * 0.94f : f;
        k.Tone(0.28 * i, i == 2 ? 0.9 : 0.32, f, end, 0.45f, Decay(i == 2 ? 3.0f : 5.0f),
               {1.0f, 0.5f, 0.25f, 0.1f});
    }
    return k.Finish(0.75f);
}

std::vector<float> MusicAt(int rate) {
    // Four chords twice, 96 beats a minute: C, A minor, F, G; the second pass lifts the
    // arpeggio an octave for its last two bars.
    constexpr double kBeat = 60.0 / 96.0;
    constexpr int kBars = 8;
    Track k(rate, kBars * 4 * kBeat, true);
    const std::array<std::array<int, 4>, 4> chords = {{
        {48, 60, 64, 67},  // C
        {45, 57, 60, 64},  // A minor
        {41, 57, 60, 65},  // F
        {43, 59, 62, 67},  // G
    }};
    auto pad = [](float t) { return std::min(1.0f, t * 6.0f) * std::min(1.0f, (1 - t) * 4.0f); };
    for (int bar = 0; bar < kBars; ++bar) {
        const auto& c = chords[static_cast<std::size_t>(bar % 4)];
        const double at = bar * 4 * kBeat;
        // Pad: the three upper notes, the middle one a little sharp for a slow beating.
        for (int v = 1; v < 4; ++v) {
            const float f = Midi(c[static_cast<std::size_t>(v)]) * (v == 2 ? 1.003f : 1.0f);
            k.Tone(at, 4.4 * kBeat, f, f, 0.08f, pad, {1.0f, 0.2f});
        }
        // Bass on beats one and three.
        for (int h = 0; h < 2; ++h)
            k.Tone(at + h * 2 * kBeat, 1.9 * kBeat, Midi(c[0]), Midi(c[0]), 0.22f, Decay(3),
                   {1.0f, 0.35f, 0.12f});
        // Bell arpeggio in eighths: up and down the chord.
        static constexpr std::array<int, 8> pattern = {1, 2, 3, 2, 1, 2, 3, 1};
        const int lift = bar >= 6 ? 12 : 0;
        for (int e = 0; e < 8; ++e) {
            const int note = c[static_cast<std::size_t>(pattern[static_cast<std::size_t>(e)])] +
                             12 + lift + (e == 7 ? 12 : 0);
            k.Bell(at + e * 0.5 * kBeat, 0.9 * kBeat, Midi(note), e % 2 == 0 ? 0.13f : 0.09f, 1.0f,
                   1.4f);
        }
        // A soft shaker on the off-beats.
        for (int e = 0; e < 8; ++e)
            k.NoiseBurst(at + (e + 0.5) * 0.5 * kBeat, 0.06, e % 2 ? 0.05f : 0.03f, 0.85f,
                         Decay(9));
    }
    k.Echo(0.75 * kBeat, 0.28f, 2);
    return k.Finish(0.6f);
}

std::vector<float> Music(int rate) {
    // Made at half the rate and doubled: nothing in it needs the top octave, and it halves the
    // start-up work of the longest clip.
    if (rate < SoundRecipes::kHalvedFrom) return MusicAt(rate);
    const std::vector<float> half = MusicAt(rate / 2);
    std::vector<float> out(half.size() * 2);
    for (std::size_t i = 0; i < half.size(); ++i) {
        const float next = half[(i + 1) % half.size()];  // the loop wraps
        out[2 * i] = half[i];
        out[2 * i + 1] = 0.5f * (half[i] + next);
    }
    return out;
}

}  // namespace

std::vector<float> SoundRecipes::Samples(std::string_view name, int rate) const {
    if (rate < 8000) return {};
    struct Recipe {
        std::string_view name;
        std::vector<float> (*make)(int);
    };
    static constexpr std::array<Recipe, 11> kRecipes = {{
        {"Sound/jewelclr", JewelClear},
        {"Sound/boom", Boom},
        {"Sound/bliz", Blizzard},
        {"Sound/elec", Electric},
        {"Sound/unSwap", UnSwap},
        {"Sound/icecash", IceBreak},
        {"Sound/lockcash", LockBreak},
        {"Sound/click", Click},
        {"Sound/pass", Pass},
        {"Sound/fail", Fail},
        {kMusic, Music},
    }};
    for (const Recipe& r : kRecipes)
        if (r.name == name) return r.make(rate);
    return {};
}

}  // namespace jc
