#include "app/desktop/synth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "app/desktop/sound.h"

namespace saga::desktop {
namespace {

float peak(const std::vector<float>& s) {
    float p = 0;
    for (float v : s) p = std::max(p, std::fabs(v));
    return p;
}

TEST(Synth, EverySoundIsShortUnclippedAndSilentAtBothEnds) {
    for (std::string name : {"jump", "sword", "coin", "hit", "death", "door", "", "a very long sound name indeed"}) {
        SCOPED_TRACE(name);
        Tone t = tone_for(name);
        std::vector<float> s = synthesise(t);
        EXPECT_EQ(s.size(), static_cast<std::size_t>(t.seconds * sample_rate));
        EXPECT_GE(s.size(), static_cast<std::size_t>(0.08 * sample_rate) - 1);
        EXPECT_LE(s.size(), static_cast<std::size_t>(0.45 * sample_rate) + 1);
        EXPECT_LE(peak(s), tone_peak);
        EXPECT_GT(peak(s), 0.05f) << "audible";
        EXPECT_LT(std::fabs(s.front()), 0.01f) << "no click at the start";
        EXPECT_LT(std::fabs(s.back()), 0.01f) << "no click at the end";
    }
}

TEST(Synth, TheNameAloneFixesTheSound) {
    EXPECT_EQ(synthesise("jump"), synthesise("jump"));
    EXPECT_NE(synthesise("jump"), synthesise("sword"));
}

TEST(Synth, EveryWaveStaysWithinThePeak) {
    for (int wave = 0; wave < 4; ++wave) {
        SCOPED_TRACE(wave);
        Tone t{880, 1.5f, 0.2f, 0.001f, wave, wave == 3 ? 1.0f : 0.25f};
        EXPECT_LE(peak(synthesise(t)), tone_peak);
    }
}

TEST(Mixer, ManyLoudVoicesNeverClipAndFinishedVoicesGo) {
    std::vector<float> loud(100, 0.5f);
    std::vector<float> shorter(10, -0.5f);
    Mixer m;
    for (unsigned i = 0; i < 5; ++i) m.start(i, &loud, 1, false);
    m.start(5, &shorter, 1, false);
    std::vector<float> out(64);
    m.mix(out.data(), 64, 1);
    for (float v : out) EXPECT_LE(std::fabs(v), 1.0f);
    EXPECT_EQ(m.voices(), 5u);  // the short one has played out
    m.mix(out.data(), 64, 0.1f);
    EXPECT_FLOAT_EQ(out[0], 0.25f);  // five voices at a tenth
    EXPECT_FLOAT_EQ(out[63], 0.0f);  // past their end
    EXPECT_EQ(m.voices(), 0u);
}

TEST(Mixer, AVoiceStartedAgainPlaysFromItsStartAndAStoppedOneIsSilent) {
    std::vector<float> ramp{0.1f, 0.2f, 0.3f, 0.4f};
    Mixer m;
    std::vector<float> out(2);
    m.start(7, &ramp, 1, false);
    m.mix(out.data(), 2, 1);
    m.start(7, &ramp, 1, false);
    EXPECT_EQ(m.voices(), 1u) << "one voice, restarted";
    m.mix(out.data(), 2, 1);
    EXPECT_FLOAT_EQ(out[0], 0.1f) << "from the start again";
    m.stop(7);
    m.stop(8);  // never started: nothing to stop
    EXPECT_EQ(m.voices(), 0u);
    m.mix(out.data(), 2, 1);
    EXPECT_FLOAT_EQ(out[0], 0.0f);
}

TEST(Mixer, ALoopedVoiceGoesBackToItsStartUntilStopped) {
    std::vector<float> ramp{0.1f, 0.2f, 0.3f};
    Mixer m;
    m.start(1, &ramp, 1, true);
    std::vector<float> out(7);
    for (int round = 0; round < 3; ++round) {
        m.mix(out.data(), 7, 1);
        EXPECT_EQ(m.voices(), 1u);
    }
    // 21 samples played: the last buffer began 21 - 7 = 14 in, 2 into a pass.
    EXPECT_FLOAT_EQ(out[0], 0.3f);
    EXPECT_FLOAT_EQ(out[1], 0.1f);
    EXPECT_FLOAT_EQ(out[6], 0.3f);
    m.stop(1);
    EXPECT_EQ(m.voices(), 0u);
}

}  // namespace
}  // namespace saga::desktop
