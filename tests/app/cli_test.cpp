/*
 * Tests how command line words become an Invocation, and what a faulty line leads to. A table runs
 * many argument lists through parse_arguments and compares the mode, frame count and scene. Single
 * checks after it cover the fields the table has no column for, and the last test runs a faulty
 * line through run_invocation.
 */
#include "app/cli.h"

#include <gtest/gtest.h>

#include <sstream>

#include "platform/registry.h"

namespace saga {
namespace {

using Mode = Invocation::Mode;

struct Line {
    std::vector<std::string> args;
    Mode mode;
    // The count expected where no --frames is given for a headless run.
    int frames = 600;
    std::string scene;  // none: a new game from the main menu
};

TEST(CommandLine, Modes) {
    const Line cases[] = {
        {{}, Mode::Desktop},
        {{"--scene", "Cave"}, Mode::Desktop, 600, "Cave"},
        {{"--screenshot", "30", "shot.png"}, Mode::Desktop},
        {{"--new-game", "--screenshot", "30", "shot.png"}, Mode::Desktop},
        {{"--headless"}, Mode::Headless},
        {{"--headless", "--frames", "5"}, Mode::Headless, 5},
        {{"--headless", "--scene", "MainMenu", "--frames", "0"}, Mode::Headless, 0, "MainMenu"},
        {{"--headless", "--frames"}, Mode::Usage},
        {{"--headless", "--frames", "-1"}, Mode::Usage},
        {{"--headless", "--frames", "5x"}, Mode::Usage},
        {{"--headless", "--speed", "2"}, Mode::Usage},
        {{"--headless", "--scene", "Valley", "--spawn", "-1650,-180"}, Mode::Headless, 600, "Valley"},
        {{"--headless", "--scene", "Valley", "--spawn", "-1650"}, Mode::Usage},
        {{"--headless", "--scene", "Valley", "--spawn", "a,b"}, Mode::Usage},
        {{"--headless", "--scene", "Valley", "--record", "run.json"}, Mode::Headless, 600, "Valley"},
        {{"--headless", "--record"}, Mode::Usage},
        {{"--record", "run.json"}, Mode::Desktop},
        {{"--replay", "run.json"}, Mode::Replay},
        {{"--replay"}, Mode::Usage},
        {{"--replay", "a.json", "b.json"}, Mode::Usage},
        {{"scenario", "a.scenario", "b.scenario"}, Mode::Scenario},
        {{"scenario"}, Mode::Usage},
        {{"check"}, Mode::Check},
        {{"check", "assets/scenes/Valley.json"}, Mode::Check},
        {{"check", "a", "b"}, Mode::Usage},
        {{"--frames", "5"}, Mode::Usage},
        {{"play"}, Mode::Usage},
        {{"soak"}, Mode::Soak},
        {{"soak", "--rounds", "2", "--frames", "30", "--seed", "7"}, Mode::Soak},
        {{"soak", "--rounds"}, Mode::Usage},
        {{"soak", "--frames", "-3"}, Mode::Usage},
        {{"soak", "--seed", "x"}, Mode::Usage},
        {{"soak", "--minutes", "60"}, Mode::Soak},
        {{"soak", "--hours", "1"}, Mode::Usage},
    };
    for (const Line& c : cases) {
        std::string text;
        for (auto& a : c.args) text += a + " ";
        // Adds the arguments to a failure message, since the cases share the same EXPECT lines.
        SCOPED_TRACE(text);
        Invocation inv = parse_arguments(c.args);
        EXPECT_EQ(inv.mode, c.mode);
        // For a rejected line only the mode matters, so its other fields are not compared.
        if (c.mode == Mode::Usage) continue;
        // Compared for the other modes too: "soak --frames 30" must leave this at 600, because its
        // 30 belongs in soak.frames.
        EXPECT_EQ(inv.headless.frames, c.frames);
        EXPECT_EQ(inv.headless.scene, c.scene);
    }
    EXPECT_EQ(parse_arguments({"scenario", "a", "b"}).files, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(parse_arguments({"check", "x"}).check_path, "x");
    EXPECT_EQ(parse_arguments({"--replay", "run.json"}).files, (std::vector<std::string>{"run.json"}));
    EXPECT_EQ(parse_arguments({"--headless", "--record", "run.json"}).headless.record, "run.json");
    EXPECT_EQ(parse_arguments({"--new-game", "--record", "run.json"}).headless.record, "run.json");
    SoakOptions soak = parse_arguments({"soak", "--rounds", "2", "--frames", "30", "--seed", "7"}).soak;
    EXPECT_EQ(soak.rounds, 2);
    EXPECT_EQ(soak.frames, 30);
    EXPECT_EQ(soak.seed, 7u);
    EXPECT_EQ(parse_arguments({"soak", "--minutes", "60"}).soak.minutes, 60);
    // The value starts with a dash and must still be read as a pair of numbers, not as an option.
    auto spawn = parse_arguments({"--headless", "--spawn", "-1650.5,-180"}).headless.spawn;
    // The result is dereferenced next, so an empty one has to stop the test here.
    ASSERT_TRUE(spawn);
    // Both numbers have an exact float form, so comparing with == is sound.
    EXPECT_EQ(*spawn, (Vec2{-1650.5f, -180}));
}

TEST(CommandLine, UsageExitsWithTwo) {
    Registry registry;
    std::ostringstream out, err;
    // The status is 2, while a check that finds faults gives 1, so a script can tell the two
    // apart.
    EXPECT_EQ(run_invocation(parse_arguments({"bogus"}), registry, out, err), 2);
    EXPECT_EQ(err.str(), std::string(usage_line) + "\n");
    // The usage line goes to the error stream alone, which keeps normal output empty.
    EXPECT_EQ(out.str(), "");
}

}  // namespace
}  // namespace saga
