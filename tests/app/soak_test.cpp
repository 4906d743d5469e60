/*
 * Plays run_soak over the shipped assets with the whole game registered, and checks its status and
 * summary text. Each run goes through the fixture's soak helper, which returns the two together,
 * so that summaries can be parsed and compared between seeds.
 */
#include "app/soak.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>

#include "app/register_all.h"
#include "platform/registry.h"

namespace saga {
namespace {

const std::string shipped = std::string(SAGA_SOURCE_DIR) + "/assets";

struct Soak : ::testing::Test {
    Soak() { register_all(registry); }
    std::pair<int, std::string> soak(SoakOptions options, const std::string& assets = shipped) {
        std::ostringstream out;
        int status = run_soak(options, registry, assets, out);
        return {status, out.str()};
    }
    // The summary up to its memory figures, which differ from run to run.
    static std::string played(const std::string& line) { return line.substr(0, line.find(';')); }
    // Filled once and shared by the runs of a test, so the repeat with seed 5 also shows that the
    // first run left nothing here that changes the game.
    Registry registry;
};

TEST_F(Soak, TheSameSeedPlaysTheSameGame) {
    auto [status, first] = soak({2, 0, 40, 5});
    EXPECT_EQ(status, 0) << first;
    // Two passes of 40 frames over every listed scene.
    int frames = 0, scenes = 0;
    ASSERT_EQ(std::sscanf(first.c_str(), "soak: %d frames over %d scenes, seed 5, state ", &frames, &scenes), 2) << first;
    EXPECT_GE(scenes, 9);
    EXPECT_EQ(frames, 2 * 40 * scenes);
    EXPECT_NE(first.find("after the first pass"), std::string::npos) << first;
    EXPECT_EQ(played(soak({2, 0, 40, 5}).second), played(first));
    EXPECT_NE(played(soak({2, 0, 40, 6}).second), played(first)) << "another seed, another game";
}

TEST_F(Soak, AFolderWithoutScenesFails) {
    auto [status, line] = soak({1, 0, 10, 0}, shipped + "/nowhere");
    EXPECT_EQ(status, 1);
    // Searching backwards from position 0 can match only at the very start, so this tests the
    // prefix.
    EXPECT_EQ(line.rfind("soak: ", 0), 0u) << line;
    EXPECT_EQ(std::count(line.begin(), line.end(), '\n'), 1) << line;
}

}  // namespace
}  // namespace saga
