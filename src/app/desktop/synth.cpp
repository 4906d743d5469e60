#include "app/desktop/synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace saga::desktop {

namespace {

std::uint32_t fnv1a(const std::string& s) {
    std::uint32_t h = 2166136261u;
    for (unsigned char c : s) {
        h ^= c;
        h *= 16777619u;
    }
    return h;
}

// A small generator seeded from the name, so the tone and its noise are fixed by the name alone.
struct Draw {
    std::uint32_t state;
    std::uint32_t next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return state;
    }
    float unit() { return static_cast<float>(next() >> 8) / 16777216.0f; }  // 0 .. 1
    float range(float lo, float hi) { return lo + (hi - lo) * unit(); }
};

}  // namespace

Tone tone_for(const std::string& name) {
    Draw d{fnv1a(name) | 1u};
    Tone t;
    // Semitone steps from A2 up three octaves keep different names musically apart.
    t.frequency = 110.0f * std::pow(2.0f, static_cast<float>(d.next() % 36) / 12.0f);
    t.slide = d.range(0.5f, 1.6f);
    t.seconds = d.range(0.08f, 0.45f);
    t.attack = d.range(0.002f, 0.02f);
    t.wave = static_cast<int>(d.next() % 4);
    t.noise = t.wave == 3 ? 1.0f : d.range(0.0f, 0.25f);
    return t;
}

std::vector<float> synthesise(const Tone& tone) {
    int n = std::max(1, static_cast<int>(tone.seconds * sample_rate));
    std::vector<float> out(static_cast<std::size_t>(n));
    Draw noise{static_cast<std::uint32_t>(tone.frequency * 1000) | 1u};
    double phase = 0;
    float attack = std::max(tone.attack, 1.0f / sample_rate);
    for (int i = 0; i < n; ++i) {
        float t = static_cast<float>(i) / sample_rate;
        float progress = static_cast<float>(i) / static_cast<float>(n);
        float f = tone.frequency * std::pow(tone.slide, progress);
        phase += f / sample_rate;
        phase -= std::floor(phase);
        float p = static_cast<float>(phase);
        float wave = 0;
        switch (tone.wave) {
            case 0: wave = std::sin(2 * std::numbers::pi_v<float> * p); break;
            case 1: wave = 4 * std::fabs(p - 0.5f) - 1; break;
            case 2: wave = p < 0.5f ? 0.6f : -0.6f; break;  // squares sound louder: kept quieter
            default: break;
        }
        float hiss = noise.range(-1, 1);
        float s = wave * (1 - tone.noise) + hiss * tone.noise;
        // A quick rise, then an exponential fall that reaches silence at the last sample.
        float rise = std::min(1.0f, t / attack);
        float fall = (std::exp(-4 * progress) - std::exp(-4.0f)) / (1 - std::exp(-4.0f));
        out[static_cast<std::size_t>(i)] = std::clamp(s * rise * fall, -1.0f, 1.0f) * tone_peak;
    }
    return out;
}

std::vector<float> synthesise(const std::string& name) { return synthesise(tone_for(name)); }

}  // namespace saga::desktop
