/*
 * Judges sounds and mixing by their samples alone. Named sounds go from synthesise through one
 * shared check of length, peak and quiet ends, while the envelope, noise and wave tests build a
 * Tone by hand so that one property can be measured without other layers. The mixer tests start
 * voices under numeric ids on local sample vectors, pull buffers with mix and read voices() to see
 * which are still playing. A mixer keeps its place between mix calls, so the order of start, mix
 * and stop decides what each buffer holds.
 */
#include "app/desktop/synth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>

#include "app/desktop/sound.h"

namespace saga::desktop {
namespace {

// Takes the absolute value, so a deep negative swing counts as much as a positive one. An empty
// vector gives 0.
float peak(const std::vector<float>& s) {
    float p = 0;
    for (float v : s) p = std::max(p, std::fabs(v));
    return p;
}

// The sounds the shipped scenes and templates name, and the events every level has.
std::set<std::string> game_sounds() {
    std::set<std::string> names = {"step", "jump", "slash", "hit", "coin", "heart", "hurt", "death", "click"};
    // The first character may not be a quote, # or @, so "sound": "door" yields door while a value
    // opening with # or @ is passed over. The re delimiter is needed because the pattern itself
    // contains a bracket followed by a quote, which would end a plain raw string.
    std::regex field(R"re("sound"\s*:\s*"([^"#@][^"]*)")re");
    // A missing assets directory makes the iterator throw, so the test fails instead of checking
    // the built-in names alone.
    for (const auto& e : std::filesystem::recursive_directory_iterator(std::string(SAGA_SOURCE_DIR) + "/assets")) {
        if (e.path().extension() != ".json") continue;
        std::ifstream in(e.path());
        // The extra brackets round the first argument keep this from being parsed as a function
        // declaration.
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // The match iterators point into text and field, so both have to stay alive through the
        // loop. The default-built one marks the end, and the set drops names used more than once.
        for (std::sregex_iterator m(text.begin(), text.end(), field), none; m != none; ++m) names.insert((*m)[1]);
    }
    return names;
}

void expect_short_unclipped_and_silent_at_both_ends(const std::vector<float>& s) {
    EXPECT_GE(s.size(), static_cast<std::size_t>(0.01 * sample_rate));
    EXPECT_LE(s.size(), static_cast<std::size_t>(1.5 * sample_rate));
    EXPECT_LE(peak(s), tone_peak);
    EXPECT_GT(peak(s), 0.05f) << "audible";
    EXPECT_LT(std::fabs(s.front()), 0.01f) << "no click at the start";
    EXPECT_LT(std::fabs(s.back()), 0.01f) << "no click at the end";
}

TEST(Synth, EverySoundTheGamePlaysHasItsOwnRecipe) {
    std::set<std::string> names = game_sounds();
    // Nine names are built in, so passing 20 takes at least twelve more from the assets. A scan
    // that matched nothing would fail here.
    EXPECT_GT(names.size(), 20u);
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(has_recipe(name));
        expect_short_unclipped_and_silent_at_both_ends(synthesise(name));
    }
}

TEST(Synth, ANameWithoutARecipeStillSounds) {
    for (std::string name : {"door", "", "a very long sound name indeed"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(has_recipe(name));
        expect_short_unclipped_and_silent_at_both_ends(synthesise(name));
    }
}

TEST(Synth, TheNameAloneFixesTheSound) {
    // Both calls run in one process, so a random generator carrying its state from one call to the
    // next would make the samples differ.
    for (std::string name : {"jump", "hit", "door", "ambient_cave"}) EXPECT_EQ(synthesise(name), synthesise(name)) << name;
    EXPECT_NE(synthesise("jump"), synthesise("slash"));
    // The test above shows that door has no recipe, so sounds made without one must depend on the
    // name too.
    EXPECT_NE(synthesise("door"), synthesise("gate"));
}

TEST(Synth, TheEnvelopeRisesOverTheAttackThenFallsToSilence) {
    const float attack = 0.03f, seconds = 2;
    EXPECT_FLOAT_EQ(envelope(0, attack, seconds), 0);
    float before = 0;
    // Covers 1 to 30 ms, the whole attack, and leaves the value at its end in before for the
    // falling loop to start from.
    for (int ms = 1; ms <= 30; ++ms) {
        float t = static_cast<float>(ms) / 1000;
        EXPECT_GT(envelope(t, attack, seconds), before) << t;
        before = envelope(t, attack, seconds);
    }
    EXPECT_GT(before, 0.8f) << "near full loudness once risen";
    // Runs from 0.04 s to 2 s in steps of 10 ms. The first comparison is against the value at 30
    // ms, the top of the rise.
    for (int cs = 4; cs <= 200; ++cs) {
        float t = static_cast<float>(cs) / 100;
        EXPECT_LT(envelope(t, attack, seconds), before) << t;
        before = envelope(t, attack, seconds);
    }
    EXPECT_NEAR(envelope(seconds, attack, seconds), 0, 1e-6);
    // The same shape in the samples of a plain tone: loudest just after the attack, then quieter
    // window by window.
    std::vector<float> s = synthesise(Layers{Tone{440, 1, seconds, attack, 0, 0}});
    // At 440 Hz these 10 ms hold more than four periods, so each window contains full crests and
    // its peak follows the envelope, not the phase of the wave.
    const std::size_t window = sample_rate / 100;  // a third of the attack
    std::vector<float> loudness;
    for (std::size_t at = 0; at + window <= s.size(); at += window)
        loudness.push_back(peak(std::vector<float>(s.begin() + static_cast<long>(at), s.begin() + static_cast<long>(at + window))));
    // Windows 0 to 2 span the 30 ms of attack. The top lies on the border between windows 2 and 3,
    // so either may win, and the falling check begins only at window 4.
    auto loudest = std::max_element(loudness.begin(), loudness.end()) - loudness.begin();
    EXPECT_TRUE(loudest == 2 || loudest == 3) << loudest;
    for (std::size_t i = 1; i < 3; ++i) EXPECT_GT(loudness[i], loudness[i - 1]) << i;
    for (std::size_t i = 4; i < loudness.size(); ++i) EXPECT_LT(loudness[i], loudness[i - 1]) << i;
}

// How alike the samples are to themselves `lag` samples later, -1 .. 1.
float correlation(const std::vector<float>& s, std::size_t lag, std::size_t span) {
    double both = 0, first = 0, second = 0;
    for (std::size_t i = 0; i < span; ++i) {
        both += s[i] * s[i + lag];
        first += s[i] * s[i];
        second += s[i + lag] * s[i + lag];
    }
    return static_cast<float>(both / std::sqrt(first * second));
}

// The tone at the end is the control: 100 samples are one period of 441 Hz at 44100 samples a
// second, so the measure is shown to report a repeat when there is one.
TEST(Synth, NoiseNeverRepeatsItself) {
    for (float brightness : {1.0f, 0.05f}) {
        SCOPED_TRACE(brightness);
        std::vector<float> s = synthesise(Layers{Tone{0, 1, 1, 0.001f, 3, 1, 0, 1, brightness}});
        // Dulled noise is smooth over a few samples, so it is compared further apart and over more.
        bool dull = brightness < 1;
        std::size_t span = dull ? 32768 : 8192;
        // Bright noise is tried at lags 1, 2, 3 up to 64, then 161, 258 and so on. Dull noise
        // starts at 200 and moves by 97 throughout. The loop condition keeps the later stretch
        // inside the samples.
        for (std::size_t lag = dull ? 200 : 1; lag + span < s.size(); lag += lag < 64 ? 1 : 97)
            EXPECT_LT(std::fabs(correlation(s, lag, span)), dull ? 0.2f : 0.1f) << lag;
    }
    // A tone, by contrast, matches itself a period later.
    EXPECT_GT(correlation(synthesise(Layers{Tone{441, 1, 1, 0.001f, 0, 0}}), 100, 8192), 0.9f);
}

TEST(Synth, EveryLevelHasAQuietLoopThatJoinsWithoutAClick) {
    // The set compares whole sample vectors, so two levels with identical loops would collapse
    // into one entry and the final count would fall short.
    std::set<std::vector<float>> loops;
    for (std::string name :
         {"ambient_valley", "ambient_cave", "ambient_mirkwood", "ambient_elven_city", "ambient_jotun_hall", "ambient_deep"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(has_recipe(name));
        std::vector<float> s = synthesise(name);
        EXPECT_GE(s.size(), static_cast<std::size_t>(4 * sample_rate)) << "long enough not to be heard repeating";
        EXPECT_LE(peak(s), ambient_peak);
        EXPECT_GT(peak(s), ambient_peak / 2) << "audible";
        double steps = 0;
        for (std::size_t i = 1; i < s.size(); ++i) steps += std::fabs(s[i] - s[i - 1]);
        // The jump from the last sample back to the first is held against the average step between
        // neighbours. With an average of 0.002, a jump below 0.0081 passes.
        float usual = static_cast<float>(steps / static_cast<double>(s.size() - 1));
        EXPECT_LT(std::fabs(s.front() - s.back()), 4 * usual + 1e-4f) << "the end leads into the start";
        loops.insert(std::move(s));
    }
    EXPECT_EQ(loops.size(), 6u) << "each level sounds its own";
}

TEST(Synth, EveryWaveStaysWithinThePeak) {
    for (int wave = 0; wave < 4; ++wave) {
        SCOPED_TRACE(wave);
        Tone t{880, 1.5f, 0.2f, 0.001f, wave, wave == 3 ? 1.0f : 0.25f};
        EXPECT_LE(peak(synthesise(Layers{t})), tone_peak);
        EXPECT_LE(peak(synthesise(Layers{t, t, t})), tone_peak) << "layers together too";
    }
}

TEST(Mixer, ManyLoudVoicesNeverClipAndFinishedVoicesGo) {
    // The raw sum is 5 * 0.5 - 0.5 = 2 while the short voice lasts and 2.5 after it, so mix has to
    // limit the result to stay within 1.
    std::vector<float> loud(100, 0.5f);
    std::vector<float> shorter(10, -0.5f);
    Mixer m;
    for (unsigned i = 0; i < 5; ++i) m.start(i, &loud, 1, false);
    m.start(5, &shorter, 1, false);
    std::vector<float> out(64);
    m.mix(out.data(), 64, 1);
    for (float v : out) EXPECT_LE(std::fabs(v), 1.0f);
    EXPECT_EQ(m.voices(), 5u);  // the short one has played out
    // The first call used 64 of the 100 samples, so 36 are left and the end of this buffer has to
    // be filled with silence.
    m.mix(out.data(), 64, 0.1f);
    EXPECT_FLOAT_EQ(out[0], 0.25f);  // five voices at a tenth
    EXPECT_FLOAT_EQ(out[63], 0.0f);  // past their end
    EXPECT_EQ(m.voices(), 0u);
}

TEST(Mixer, ABurstOfSoundsCutsTheOldestShortOneAndNeverTheLoop) {
    std::vector<float> loop(4, 0.01f), blip(1000, 0.0f);
    Mixer m;
    m.start(100, &loop, 1, true);
    // With the loop that makes 41 starts for 32 voices, so nine blips must go. The loop is older
    // than any of them and still has to stay.
    for (unsigned i = 0; i < 40; ++i) m.start(i, &blip, 1, false);
    EXPECT_EQ(m.voices(), 32u);
    std::vector<float> out(2);
    m.mix(out.data(), 2, 1);
    EXPECT_FLOAT_EQ(out[0], 0.01f) << "the loop plays on";
}

TEST(Ambience, EachLevelHasItsLoopAndTheMenusNone) {
    for (std::string level : {"Valley", "VolvaCave", "VolvaCave2", "Mirkwood", "ElvenCity", "JotunHall", "DeepLevel"}) {
        SCOPED_TRACE(level);
        EXPECT_TRUE(ambience_for(level).starts_with("ambient_"));
        // synthesise also makes a sound for a name without a recipe, so a misspelt loop name would
        // be noticed only here.
        EXPECT_TRUE(has_recipe(ambience_for(level)));
    }
    EXPECT_EQ(ambience_for("MainMenu"), "");
    EXPECT_EQ(ambience_for("LevelScena"), "");
}

TEST(Mixer, AVoiceStartedAgainPlaysFromItsStartAndAStoppedOneIsSilent) {
    std::vector<float> ramp{0.1f, 0.2f, 0.3f, 0.4f};
    Mixer m;
    std::vector<float> out(2);
    m.start(7, &ramp, 1, false);
    m.mix(out.data(), 2, 1);
    // The first buffer took 0.1 and 0.2. Without a restart the next one would open with 0.3.
    m.start(7, &ramp, 1, false);
    EXPECT_EQ(m.voices(), 1u) << "one voice, restarted";
    m.mix(out.data(), 2, 1);
    EXPECT_FLOAT_EQ(out[0], 0.1f) << "from the start again";
    // Two samples are still unplayed here, so the silence below comes from stop and not from the
    // voice running out.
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
    // Seven samples over a loop of three make mix wrap more than once in a call, and the rounds
    // end at positions 1, 2 and 0 of the loop.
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
