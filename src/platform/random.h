#pragma once

#include <cstdint>
#include <random>

namespace saga {

// The game's one seedable random source. Looks (particles) draw from a second stream seeded with
// the same seed, so that a screen full of sparks never shifts what the game itself draws.
class Random {
public:
    void seed(std::uint32_t s) {
        engine_.seed(s);
        looks_.seed(s ^ 0x9e3779b9u);
    }
    // Integer in [lo, hi): the upper end is excluded. Returns lo when the range is empty.
    int range_int(int lo, int hi);
    // Float in [lo, hi]: the upper end is included.
    float range_float(float lo, float hi);
    // As range_float, from the looks' stream.
    float look_float(float lo, float hi);

private:
    std::mt19937 engine_{0};
    std::mt19937 looks_{0x9e3779b9u};
};

}  // namespace saga
