#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>

namespace saga {

class Registry;

struct SoakOptions {
    int rounds = 3;          // passes over every scene of the scene list
    int minutes = 0;         // when not 0: passes go on until that long has gone by, in place of `rounds`
    static constexpr int most_minutes = 7 * 24 * 60;  // a week: longer is a mistake, not a soak
    int frames = 600;        // frames in each scene on each pass
    std::uint32_t seed = 0;  // the same seed plays the same input
};

// The memory the process may gain after its first pass over the scenes (allocator caches, buffers
// at their largest) before the run counts as growing.
inline constexpr long long soak_memory_bound = 64LL << 20;

// Plays every shipped scene in turn, headless on an in-memory store, with random input: keys
// pressed and released, the keyboard and on-screen axes moved, clicks on the shown objects that
// take the pointer and taps at points around the hero. A quit starts the scene again; a way into
// another scene is followed until the next scene's turn.
// After the first pass the process's resident memory is measured at the end of each pass; a gain
// beyond `soak_memory_bound` fails the run. Prints one summary line, with the state hash at the end
// (the same for the same seed and passes); returns 0, or 1 when a scene does not load or the
// memory grew.
int run_soak(const SoakOptions& options, const Registry& registry, const std::string& assets, std::ostream& out);

}  // namespace saga
