/*
 * Checks how command lines are turned into an Invocation and what a wrong one prints. The first
 * test feeds argument lists to parse_arguments, compares the chosen mode, then reads the parsed
 * values out of the options for each mode. The later tests pass a rejected command line on to
 * run_invocation, which must return 2 and write to the error stream, and compare the usage text
 * with a list of option names. No game is started here: the only invocations that are run are ones
 * in Usage mode.
 */
#include "app/cli.h"
#include "platform/registry.h"

#include <gtest/gtest.h>

#include <sstream>


namespace saga {
namespace {

using Mode = Invocation::Mode;

// One row of the table below: the arguments, the mode they must give, and the two headless options
// that the loop compares for accepted rows. A row that leaves out the last two expects the
// defaults.
struct Line {
    std::vector<std::string> args;
    Mode mode;
    // Matches the parser's own default, so a row without a frame count also checks that default.
    // If the default changes, this number has to change with it.
    int frames = 600;
    std::string scene;  // none: a new game from the main menu
};

TEST(CommandLine, Modes) {
    // Accepted and refused forms stand side by side, so that each limit shows from both sides:
    // "--frames 0" is a valid headless run, while "soak --frames 0" is refused. The large minutes
    // value comes to 9223372080 seconds, just over the 9223372036 whole seconds that fit in a
    // signed 64-bit count of nanoseconds.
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
        {{"rerecord", "a.json", "b.json"}, Mode::Rerecord},
        {{"rerecord"}, Mode::Usage},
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
        // A run that would play nothing, or for longer than the clock counts.
        {{"soak", "--rounds", "0"}, Mode::Usage},
        {{"soak", "--frames", "0"}, Mode::Usage},
        {{"soak", "--minutes", "0"}, Mode::Usage},
        {{"soak", "--minutes", "153722868"}, Mode::Usage},
        {{"soak", "--rounds", "2", "--minutes", "5"}, Mode::Usage},
        {{"--scene", "Cave", "--verbose"}, Mode::Desktop, 600, "Cave"},
        {{"--headless", "--verbose", "--frames", "5"}, Mode::Headless, 5},
        {{"--headless", "--new-game"}, Mode::Usage},
        {{"--headless", "--screenshot", "30", "shot.png"}, Mode::Usage},
        {{"--screenshot", "0", "shot.png"}, Mode::Usage},
        {{"--screenshot", "30"}, Mode::Usage},
        {{"--spawn", "x"}, Mode::Usage},
        {{"--replay", "run.json", "--verbose"}, Mode::Replay},
        {{"--replay", "run.json", "--fast"}, Mode::Usage},
        {{"--pixel", "shot.png", "3", "4"}, Mode::Pixel},
        {{"--pixel", "shot.png", "3"}, Mode::Usage},
        {{"--pixel", "shot.png", "-3", "4"}, Mode::Usage},
        {{"--pixel", "shot.png", "3", "4", "10", "20"}, Mode::Pixel},
        {{"--pixel", "shot.png", "3", "4", "0", "20"}, Mode::Usage},
        {{"--pixel", "shot.png", "3", "4", "10"}, Mode::Usage},
        {{"--without", "lights", "--screenshot", "30", "shot.png"}, Mode::Desktop},
        {{"--without", "sky"}, Mode::Usage},
        {{"--compare", "a.png", "b.png"}, Mode::Compare},
        {{"--compare", "a.png"}, Mode::Usage},
        {{"--headless", "--without", "lights"}, Mode::Usage},
        {{"map", "Valley", "valley.png"}, Mode::Map},
        {{"map", "Valley", "valley.png", "--scale", "4"}, Mode::Map},
        {{"map", "Valley"}, Mode::Usage},
        {{"map", "Valley", "valley.png", "--scale", "0"}, Mode::Usage},
    };
    for (const Line& c : cases) {
        std::string text;
        for (auto& a : c.args) text += a + " ";
        // Names the failing row by its arguments, since the checks below are the same lines for
        // every row.
        SCOPED_TRACE(text);
        Invocation inv = parse_arguments(c.args);
        EXPECT_EQ(inv.mode, c.mode);
        // For a refused line only the mode is promised, so whatever the other options hold is not
        // compared.
        if (c.mode == Mode::Usage) continue;
        // Compared for the other modes too. "soak --frames 30" and "--screenshot 30" must leave
        // this at 600, because their counts go into options of their own, and "--scene Cave" must
        // fill the headless scene even though the mode is Desktop.
        EXPECT_EQ(inv.headless.frames, c.frames);
        EXPECT_EQ(inv.headless.scene, c.scene);
    }
    // The table checks only the mode of these lines; from here on the values are checked. The
    // extra parentheses around the expected vector keep the macro from splitting it at the comma
    // inside the braces.
    EXPECT_EQ(parse_arguments({"scenario", "a", "b"}).files, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(parse_arguments({"check", "x"}).check_path, "x");
    EXPECT_EQ(parse_arguments({"--replay", "run.json"}).files, (std::vector<std::string>{"run.json"}));
    EXPECT_EQ(parse_arguments({"rerecord", "a", "b"}).files, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(parse_arguments({"--headless", "--record", "run.json"}).headless.record, "run.json");
    // There is no --headless here, yet the file name still lands in the headless options, just as
    // --scene does.
    EXPECT_EQ(parse_arguments({"--new-game", "--record", "run.json"}).headless.record, "run.json");
    SoakOptions soak = parse_arguments({"soak", "--rounds", "2", "--frames", "30", "--seed", "7"}).soak;
    EXPECT_EQ(soak.rounds, 2);
    EXPECT_EQ(soak.frames, 30);
    EXPECT_EQ(soak.seed, 7u);
    Invocation shot = parse_arguments({"--new-game", "--screenshot", "30", "shot.png"});
    EXPECT_TRUE(shot.desktop.new_game);
    EXPECT_EQ(shot.desktop.screenshot_frames, 30);
    EXPECT_EQ(shot.desktop.screenshot_file, "shot.png");
    EXPECT_TRUE(parse_arguments({"--headless", "--verbose"}).headless.verbose);
    EXPECT_FALSE(parse_arguments({"--headless"}).headless.verbose);
    Invocation pixel = parse_arguments({"--pixel", "shot.png", "3", "4"});
    EXPECT_EQ(pixel.pixel.file, "shot.png");
    EXPECT_EQ(pixel.pixel.x, 3);
    EXPECT_EQ(pixel.pixel.y, 4);
    // With no size given, the box is one pixel wide.
    EXPECT_EQ(pixel.pixel.w, 1);
    Invocation box = parse_arguments({"--pixel", "shot.png", "3", "4", "10", "20"});
    EXPECT_EQ(box.pixel.w, 10);
    EXPECT_EQ(box.pixel.h, 20);
    // The option may be repeated, and each use switches off one more thing instead of replacing
    // the one before.
    Invocation bare = parse_arguments({"--without", "particles", "--without", "lights"});
    EXPECT_FALSE(bare.desktop.particles);
    EXPECT_FALSE(bare.desktop.lights);
    // This line was parsed without --without, so it shows that both are on by default.
    EXPECT_TRUE(shot.desktop.lights && shot.desktop.particles);
    Invocation map = parse_arguments({"map", "Valley", "valley.png", "--scale", "4"});
    EXPECT_EQ(map.map.scene, "Valley");
    EXPECT_EQ(map.map.file, "valley.png");
    EXPECT_EQ(map.map.scale, 4);
    EXPECT_EQ(parse_arguments({"soak", "--minutes", "60"}).soak.minutes, 60);
    auto spawn = parse_arguments({"--headless", "--spawn", "-1650.5,-180"}).headless.spawn;
    // Stops the test here if no point was parsed, since the next line reads through the optional.
    ASSERT_TRUE(spawn);
    // Exact comparison is fine, because -1650.5 has an exact float value.
    EXPECT_EQ(*spawn, (Vec2{-1650.5f, -180}));
}

TEST(CommandLine, UsageExitsWithTwo) {
    // Left empty: printing the usage needs no registered class.
    Registry registry;
    std::ostringstream out, err;
    EXPECT_EQ(run_invocation(parse_arguments({"bogus"}), registry, out, err), 2);
    // The whole text is compared, so an unknown word gets the usage alone, with no line in front
    // of it that names an option.
    EXPECT_EQ(err.str(), std::string(usage_text) + "\n");
    EXPECT_EQ(out.str(), "");
}

// A bad value names the option at fault before the usage.
TEST(CommandLine, UsageSaysWhichOptionWasWrong) {
    Registry registry;
    std::ostringstream out, err;
    EXPECT_EQ(run_invocation(parse_arguments({"--spawn", "a,b"}), registry, out, err), 2);
    // Cuts out the first line only. It holds the option, the reason and the value as typed.
    EXPECT_EQ(err.str().substr(0, err.str().find('\n')), "saga: --spawn: not a point X,Y: a,b");
}

// The usage lists every option the parser takes.
TEST(CommandLine, UsageListsEveryOption) {
    // The names are written out by hand, so a new option is checked only once it is added here.
    for (const char* option : {"--scene", "--spawn", "--new-game", "--record", "--screenshot", "--verbose", "--headless",
                               "--frames", "--replay", "rerecord", "--pixel", "scenario", "check", "map", "--scale", "soak",
                               "--rounds", "--minutes", "--seed", "--without", "--compare"})
        EXPECT_NE(std::string(usage_text).find(option), std::string::npos) << option;
}

}  // namespace
}  // namespace saga
