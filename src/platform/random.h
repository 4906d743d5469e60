#pragma once

#include <cstdint>
#include <random>

namespace saga {

// The game's one seedable random source.
class Random {
public:
    void seed(std::uint32_t s) { engine_.seed(s); }
    // Integer in [lo, hi): the upper end is excluded. Returns lo when the range is empty.
    int range_int(int lo, int hi);
    // Float in [lo, hi]: the upper end is included.
    float range_float(float lo, float hi);

private:
    std::mt19937 engine_{0};
};

}  // namespace saga
