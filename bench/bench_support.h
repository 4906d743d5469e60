#pragma once

// What the benchmarks share besides the tests' game fixture: a stopwatch, the median of runs
// taken in turn, and a contact counter for the bare Box2D worlds.

#include <box2d/box2d.h>

#include <algorithm>
#include <ctime>
#include <vector>

namespace saga {

// Seconds of processor time so far on `clock`: CLOCK_THREAD_CPUTIME_ID for this thread's,
// CLOCK_PROCESS_CPUTIME_ID for all the process's threads together.
inline double cpu_seconds(clockid_t clock) {
    timespec t{};
    clock_gettime(clock, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Seconds of this thread's processor time `f` takes: the machine may be shared, and time spent
// waiting for it is no cost of the code measured.
template <class F>
double timed(F&& f) {
    double t0 = cpu_seconds(CLOCK_THREAD_CPUTIME_ID);
    f();
    return cpu_seconds(CLOCK_THREAD_CPUTIME_ID) - t0;
}

// The middle of `v`: a run or two slowed by the machine's other work leave it where it was.
inline double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Box2D's contacts now touching, as a listener that only counts (the engine's side delivers its
// contacts to behaviours).
struct ContactCounter : b2ContactListener {
    long long touching = 0;
    void BeginContact(b2Contact*) override { ++touching; }
    void EndContact(b2Contact*) override { --touching; }
};

}  // namespace saga
