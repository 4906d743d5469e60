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
        {{"scenario", "a.scenario", "b.scenario"}, Mode::Scenario},
        {{"scenario"}, Mode::Usage},
        {{"check"}, Mode::Check},
        {{"check", "assets/scenes/Valley.json"}, Mode::Check},
        {{"check", "a", "b"}, Mode::Usage},
        {{"--frames", "5"}, Mode::Usage},
        {{"play"}, Mode::Usage},
    };
    for (const Line& c : cases) {
        std::string text;
        for (auto& a : c.args) text += a + " ";
        SCOPED_TRACE(text);
        Invocation inv = parse_arguments(c.args);
        EXPECT_EQ(inv.mode, c.mode);
        if (c.mode == Mode::Usage) continue;
        EXPECT_EQ(inv.headless.frames, c.frames);
        EXPECT_EQ(inv.headless.scene, c.scene);
    }
    EXPECT_EQ(parse_arguments({"scenario", "a", "b"}).files, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(parse_arguments({"check", "x"}).check_path, "x");
}

TEST(CommandLine, UsageExitsWithTwo) {
    Registry registry;
    std::ostringstream out, err;
    EXPECT_EQ(run_invocation(parse_arguments({"bogus"}), registry, out, err), 2);
    EXPECT_EQ(err.str(), std::string(usage_line) + "\n");
    EXPECT_EQ(out.str(), "");
}

}  // namespace
}  // namespace saga
