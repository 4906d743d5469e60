#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace saga::desktop {

inline constexpr int sample_rate = 44100;

// The game ships no sound files: each sound is built from a few layers, the same every run.
struct Tone {
    float frequency;  // Hz at the start
    float slide;      // frequency at the end, as a multiple of the start
    float seconds;    // whole length
    float attack;     // seconds to full loudness
    int wave;         // 0 sine, 1 triangle, 2 square, 3 noise
    float noise;      // share of noise mixed into the wave, 0 .. 1
    float delay = 0;       // seconds of silence before the layer, within a sound of several
    float volume = 1;      // the layer's share of the sound
    float brightness = 1;  // noise through a low-pass: 1 a hiss, near 0 a dull rumble or thud
};
using Layers = std::vector<Tone>;
inline constexpr float tone_peak = 0.5f;     // leaves headroom for several sounds at once
inline constexpr float ambient_peak = 0.12f;  // a level's loop stays under what happens in it

// Whether the name is one of the game's own sounds or level loops; any other name still sounds, as
// a tone of its own drawn from the name.
bool has_recipe(const std::string& name);
// The loudness of a layer at `t` seconds: a quick rise over `attack`, then a fall that reaches
// silence at `seconds`.
float envelope(float t, float attack, float seconds);
// Mono samples at `sample_rate`, within -tone_peak .. tone_peak, silent at both ends.
std::vector<float> synthesise(const Layers& layers);
// A sound by name; an "ambient_" name is a level's loop (see `ambient`).
std::vector<float> synthesise(const std::string& name);
// Each level's quiet loop (wind, a drone, drips or birds), within -ambient_peak .. ambient_peak,
// whose end joins its start without a click. Names: "ambient_valley", "ambient_cave",
// "ambient_mirkwood", "ambient_elven_city", "ambient_jotun_hall", "ambient_deep"; any other
// ambient name is the valley's wind.
std::vector<float> ambient(const std::string& name);

}  // namespace saga::desktop
