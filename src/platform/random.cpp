#include "platform/random.h"

namespace saga {

// Hand-rolled mappings so a seed gives the same draws with every standard library.
int Random::range_int(int lo, int hi) {
    if (hi <= lo) return lo;
    auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(hi) - lo);
    return static_cast<int>(lo + static_cast<std::int64_t>(engine_() % span));
}

namespace {
float unit_range(std::mt19937& engine, float lo, float hi) {
    double unit = static_cast<double>(engine()) / static_cast<double>(std::mt19937::max());
    return static_cast<float>(lo + (hi - lo) * unit);
}
}  // namespace

float Random::range_float(float lo, float hi) { return unit_range(engine_, lo, hi); }

float Random::look_float(float lo, float hi) { return unit_range(looks_, lo, hi); }

}  // namespace saga
