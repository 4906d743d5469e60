#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace saga::desktop {

inline constexpr int sample_rate = 44100;

// The game ships no sound files: each sound name gets its own short tone, the same every run.
struct Tone {
    float frequency;  // Hz at the start
    float slide;      // frequency at the end, as a multiple of the start
    float seconds;    // whole length
    float attack;     // seconds to full loudness
    int wave;         // 0 sine, 1 triangle, 2 square, 3 noise
    float noise;      // share of noise mixed into the wave, 0 .. 1
};
inline constexpr float tone_peak = 0.5f;  // leaves headroom for several sounds at once

Tone tone_for(const std::string& name);
// Mono samples at `sample_rate`, within -tone_peak .. tone_peak, silent at both ends.
std::vector<float> synthesise(const Tone& tone);
std::vector<float> synthesise(const std::string& name);

}  // namespace saga::desktop
