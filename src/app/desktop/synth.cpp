#include "app/desktop/synth.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>

namespace saga::desktop {

namespace {

constexpr float two_pi = 2 * std::numbers::pi_v<float>;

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

// White noise through a one-pole low-pass, scaled back to about the loudness it had: `brightness`
// 1 leaves a hiss, lower values dull it towards a thud or the wind.
class Hiss {
public:
    Hiss(std::uint32_t seed, float brightness)
        : draw_{seed | 1u}, pass_(std::clamp(brightness, 0.005f, 1.0f)), gain_(std::sqrt((2 - pass_) / pass_)) {}
    float next() {
        held_ += pass_ * (draw_.range(-1, 1) - held_);
        return std::clamp(held_ * gain_, -1.0f, 1.0f);
    }

private:
    Draw draw_;
    float pass_;
    float gain_;
    float held_ = 0;
};

// Each of the game's sounds as the event it stands for: hits and thuds are dull noise over a
// falling low tone, swings and dashes a slow-rising hiss, pickups bright tones a step apart,
// voices square waves that sag. Fields: frequency, slide, seconds, attack, wave (0 sine,
// 1 triangle, 2 square, 3 noise), noise share, delay, volume, brightness.
const std::map<std::string, Layers>& recipes() {
    static const std::map<std::string, Layers> table = {
        // The hero.
        {"step", {{90, 0.7f, 0.07f, 0.002f, 3, 1, 0, 0.5f, 0.06f}, {120, 0.6f, 0.05f, 0.002f, 0, 0, 0, 0.4f}}},
        {"jump", {{220, 1.9f, 0.17f, 0.006f, 1, 0.05f}, {0, 1, 0.06f, 0.002f, 3, 1, 0, 0.3f, 0.3f}}},
        {"slash", {{0, 1, 0.22f, 0.07f, 3, 1, 0, 1, 0.35f}, {600, 0.5f, 0.2f, 0.07f, 0, 0, 0, 0.15f}}},
        {"swing", {{0, 1, 0.22f, 0.07f, 3, 1, 0, 1, 0.35f}, {600, 0.5f, 0.2f, 0.07f, 0, 0, 0, 0.15f}}},
        {"dash", {{0, 1, 0.28f, 0.09f, 3, 1, 0, 1, 0.22f}, {300, 1.6f, 0.25f, 0.09f, 1, 0, 0, 0.15f}}},
        {"ha", {{180, 0.8f, 0.14f, 0.01f, 2, 0.15f}, {0, 1, 0.1f, 0.005f, 3, 1, 0, 0.2f, 0.25f}}},
        {"he", {{200, 0.85f, 0.13f, 0.01f, 2, 0.15f}, {0, 1, 0.1f, 0.005f, 3, 1, 0, 0.2f, 0.25f}}},
        {"hu", {{150, 0.75f, 0.16f, 0.01f, 2, 0.15f}, {0, 1, 0.1f, 0.005f, 3, 1, 0, 0.2f, 0.25f}}},
        {"hurt", {{330, 0.55f, 0.2f, 0.003f, 2, 0.1f}, {0, 1, 0.12f, 0.002f, 3, 1, 0, 0.5f, 0.4f}}},
        {"death", {{294, 0.35f, 0.9f, 0.01f, 1, 0.05f}, {0, 1, 0.7f, 0.01f, 3, 1, 0.1f, 0.4f, 0.04f}}},
        // Pickups and the menus.
        {"coin", {{988, 1, 0.07f, 0.002f, 2, 0, 0, 0.5f}, {1319, 1, 0.3f, 0.002f, 2, 0, 0.07f, 0.5f}}},
        {"heart",
         {{523, 1, 0.25f, 0.004f, 0, 0}, {659, 1, 0.25f, 0.004f, 0, 0, 0.08f}, {784, 1, 0.35f, 0.004f, 0, 0, 0.16f}}},
        {"heal",
         {{392, 1, 0.3f, 0.01f, 1, 0}, {523, 1, 0.3f, 0.01f, 1, 0, 0.1f}, {659, 1, 0.45f, 0.01f, 1, 0, 0.2f}}},
        {"click", {{1500, 0.8f, 0.03f, 0.001f, 0, 0}, {0, 1, 0.012f, 0.0005f, 3, 1, 0, 0.4f, 0.8f}}},
        {"chest", {{196, 1.15f, 0.3f, 0.02f, 1, 0.2f, 0, 0.6f}, {784, 1, 0.3f, 0.003f, 0, 0, 0.22f, 0.5f},
                   {1175, 1, 0.35f, 0.003f, 0, 0, 0.3f, 0.4f}}},
        // Blows and things that break.
        {"hit", {{0, 1, 0.12f, 0.001f, 3, 1, 0, 0.8f, 0.45f}, {140, 0.5f, 0.12f, 0.001f, 0, 0, 0, 0.6f}}},
        {"thud", {{0, 1, 0.25f, 0.002f, 3, 1, 0, 0.7f, 0.05f}, {70, 0.6f, 0.25f, 0.002f, 0, 0, 0, 0.7f}}},
        {"crunch", {{0, 1, 0.16f, 0.002f, 3, 1, 0, 0.8f, 0.7f}, {0, 1, 0.14f, 0.002f, 3, 1, 0.06f, 0.6f, 0.3f}}},
        {"crack", {{0, 1, 0.07f, 0.0005f, 3, 1, 0, 1, 0.9f}, {0, 1, 0.2f, 0.002f, 3, 1, 0.02f, 0.5f, 0.15f}}},
        {"squish", {{0, 1, 0.15f, 0.005f, 3, 1, 0, 0.6f, 0.25f}, {300, 0.4f, 0.15f, 0.005f, 0, 0, 0, 0.5f}}},
        {"squash", {{0, 1, 0.3f, 0.002f, 3, 1, 0, 0.7f, 0.04f}, {60, 0.5f, 0.3f, 0.002f, 0, 0, 0, 0.7f},
                    {0, 1, 0.12f, 0.002f, 3, 1, 0.03f, 0.4f, 0.3f}}},
        {"boom", {{0, 1, 0.9f, 0.003f, 3, 1, 0, 1, 0.03f}, {50, 0.4f, 0.9f, 0.003f, 0, 0, 0, 0.8f}}},
        {"rumble", {{0, 1, 1.2f, 0.25f, 3, 1, 0, 1, 0.015f}, {45, 0.9f, 1.2f, 0.25f, 0, 0, 0, 0.6f}}},
        // Beasts and the Jotun.
        {"roar", {{110, 0.8f, 0.9f, 0.1f, 2, 0.3f, 0, 0.7f}, {0, 1, 0.9f, 0.1f, 3, 1, 0, 0.6f, 0.2f}}},
        {"growl", {{80, 0.9f, 0.6f, 0.05f, 2, 0.3f, 0, 0.7f}, {0, 1, 0.6f, 0.05f, 3, 1, 0, 0.5f, 0.1f}}},
        {"jotun_pain", {{147, 0.7f, 0.6f, 0.03f, 2, 0.2f, 0, 0.8f}, {0, 1, 0.4f, 0.02f, 3, 1, 0, 0.4f, 0.2f}}},
        {"jotun_groan", {{73, 0.8f, 1.2f, 0.2f, 1, 0.1f, 0, 0.8f}, {0, 1, 1.1f, 0.2f, 3, 1, 0, 0.5f, 0.03f}}},
        {"jotun_blow", {{0, 1, 0.5f, 0.002f, 3, 1, 0, 1, 0.04f}, {55, 0.5f, 0.5f, 0.002f, 0, 0, 0, 0.8f}}},
        {"ice_crack", {{0, 1, 0.05f, 0.0005f, 3, 1, 0, 1, 1}, {2200, 0.5f, 0.15f, 0.001f, 0, 0, 0, 0.3f},
                       {0, 1, 0.25f, 0.002f, 3, 1, 0.04f, 0.6f, 0.5f}}},
        {"frost", {{0, 1, 0.7f, 0.2f, 3, 1, 0, 0.8f, 0.8f}, {1760, 1.2f, 0.7f, 0.2f, 0, 0, 0, 0.2f}}},
        {"elven_intro", {{440, 1, 1.2f, 0.05f, 0, 0, 0, 0.5f}, {554, 1, 1.1f, 0.05f, 0, 0, 0.15f, 0.5f},
                         {659, 1, 1.0f, 0.05f, 0, 0, 0.3f, 0.5f}, {880, 1, 0.9f, 0.05f, 1, 0, 0.45f, 0.4f}}},
    };
    return table;
}

// A tone drawn from a name the game has no recipe for, so it still sounds and stays apart.
Tone drawn_tone(const std::string& name) {
    Draw d{fnv1a(name) | 1u};
    Tone t{};
    // Semitone steps from A2 up three octaves keep different names musically apart.
    t.frequency = 110.0f * std::pow(2.0f, static_cast<float>(d.next() % 36) / 12.0f);
    t.slide = d.range(0.5f, 1.6f);
    t.seconds = d.range(0.08f, 0.45f);
    t.attack = d.range(0.002f, 0.02f);
    t.wave = static_cast<int>(d.next() % 4);
    t.noise = t.wave == 3 ? 1.0f : d.range(0.0f, 0.25f);
    return t;
}

// The layers of a sound by its name: the game's own sounds have theirs, any other name gets one
// tone of its own drawn from the name.
Layers layers_for(const std::string& name) {
    auto it = recipes().find(name);
    return it != recipes().end() ? it->second : Layers{drawn_tone(name)};
}

// Adds one layer into `out` (long enough for it), unscaled.
void add_layer(const Tone& tone, std::uint32_t seed, std::vector<float>& out) {
    int start = static_cast<int>(tone.delay * sample_rate);
    int n = std::max(1, static_cast<int>(tone.seconds * sample_rate));
    Hiss noise(seed, tone.brightness);
    double phase = 0;
    float attack = std::max(tone.attack, 1.0f / sample_rate);
    for (int i = 0; i < n; ++i) {
        float progress = static_cast<float>(i) / static_cast<float>(n);
        phase += tone.frequency * std::pow(tone.slide, progress) / sample_rate;
        phase -= std::floor(phase);
        float p = static_cast<float>(phase);
        float wave = 0;
        switch (tone.wave) {
            case 0: wave = std::sin(two_pi * p); break;
            case 1: wave = 4 * std::fabs(p - 0.5f) - 1; break;
            case 2: wave = p < 0.5f ? 0.6f : -0.6f; break;  // squares sound louder: kept quieter
            default: break;
        }
        float s = wave * (1 - tone.noise) + noise.next() * tone.noise;
        out[static_cast<std::size_t>(start + i)] += s * envelope(static_cast<float>(i) / sample_rate, attack, tone.seconds) * tone.volume;
    }
}

// Scales `samples` so that their peak is at most `peak`.
void limit(std::vector<float>& samples, float peak) {
    float most = 0;
    for (float v : samples) most = std::max(most, std::fabs(v));
    float scale = most > 1 ? peak / most : peak;
    for (float& v : samples) v *= scale;
}

struct Ambience {
    float wind;            // the low-pass of the wind's noise
    float wind_volume;
    int gusts;             // swells of the wind over one pass of the loop
    std::vector<float> drone;  // low tones held under it, Hz
    float drone_volume;
    int drips;             // water falling in a cave
    int chirps;            // birds
};

const std::map<std::string, Ambience>& ambiences() {
    static const std::map<std::string, Ambience> table = {
        {"ambient_valley", {0.04f, 1, 2, {}, 0, 0, 4}},
        {"ambient_cave", {0.015f, 0.5f, 1, {55, 82.5f}, 0.5f, 5, 0}},
        {"ambient_mirkwood", {0.025f, 0.8f, 3, {73.4f}, 0.25f, 0, 2}},
        {"ambient_elven_city", {0.05f, 0.5f, 2, {220, 330}, 0.2f, 0, 3}},
        {"ambient_jotun_hall", {0.08f, 1, 3, {41.2f}, 0.45f, 0, 0}},
        {"ambient_deep", {0.01f, 0.5f, 1, {36.7f, 55}, 0.55f, 3, 0}},
    };
    return table;
}

}  // namespace

float envelope(float t, float attack, float seconds) {
    float progress = std::clamp(t / seconds, 0.0f, 1.0f);
    float rise = std::min(1.0f, t / std::max(attack, 1e-6f));
    float fall = (std::exp(-4 * progress) - std::exp(-4.0f)) / (1 - std::exp(-4.0f));
    return std::max(0.0f, rise * fall);
}

bool has_recipe(const std::string& name) { return recipes().count(name) || ambiences().count(name); }

std::vector<float> synthesise(const Layers& layers) {
    float seconds = 0;
    for (const Tone& t : layers) seconds = std::max(seconds, t.delay + t.seconds);
    std::vector<float> out(static_cast<std::size_t>(std::max(1, static_cast<int>(seconds * sample_rate) + 1)));
    for (std::size_t i = 0; i < layers.size(); ++i)
        add_layer(layers[i], static_cast<std::uint32_t>(layers[i].frequency * 1000) + static_cast<std::uint32_t>(i) * 7919u, out);
    limit(out, tone_peak);
    return out;
}

std::vector<float> synthesise(const std::string& name) {
    if (name.starts_with("ambient_")) return ambient(name);
    return synthesise(layers_for(name));
}

std::vector<float> ambient(const std::string& name) {
    auto it = ambiences().find(name);
    const Ambience& a = it != ambiences().end() ? it->second : ambiences().at("ambient_valley");
    constexpr int length = 8 * sample_rate;
    constexpr int fade = sample_rate / 2;
    // The wind runs on past the loop's end; that extra half second fades into its start, so the
    // last sample leads into the first. The gusts and the drones repeat exactly once per pass.
    std::vector<float> wide(length + fade);
    Hiss wind(fnv1a(name), a.wind);
    for (int i = 0; i < length + fade; ++i) {
        float pass = static_cast<float>(i) / length;
        float s = wind.next() * a.wind_volume * (0.6f + 0.4f * std::sin(two_pi * a.gusts * pass));
        for (float f : a.drone) {
            float cycles = std::round(f * 8);  // whole cycles in the loop's 8 seconds
            s += a.drone_volume * std::sin(two_pi * cycles * pass) / static_cast<float>(a.drone.size());
        }
        wide[static_cast<std::size_t>(i)] = s;
    }
    std::vector<float> out(wide.begin(), wide.begin() + length);
    for (int i = 0; i < fade; ++i) {
        float w = static_cast<float>(i) / fade;
        out[static_cast<std::size_t>(i)] = wide[static_cast<std::size_t>(i)] * w + wide[static_cast<std::size_t>(length + i)] * (1 - w);
    }
    // Drips and chirps fall inside the loop, never across its ends.
    Draw when{fnv1a(name + "/events") | 1u};
    auto place = [&](const Layers& layers, float volume) {
        std::vector<float> s = synthesise(layers);
        auto at = static_cast<std::size_t>(when.range(0.5f, 7.0f) * sample_rate);
        for (std::size_t i = 0; i < s.size() && at + i < out.size(); ++i) out[at + i] += s[i] / tone_peak * volume;
    };
    for (int i = 0; i < a.drips; ++i) place({{when.range(900, 1500), 0.55f, 0.09f, 0.001f, 0, 0}}, 0.5f);
    for (int i = 0; i < a.chirps; ++i)
        place({{when.range(2200, 3200), 1.4f, 0.08f, 0.005f, 0, 0}, {when.range(2400, 3400), 1.3f, 0.07f, 0.005f, 0, 0, 0.12f}},
              0.35f);
    limit(out, ambient_peak);
    return out;
}

}  // namespace saga::desktop
