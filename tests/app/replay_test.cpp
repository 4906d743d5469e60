#include "app/replay.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "app/game_setup.h"
#include "app/register_all.h"
#include "platform/adverts.h"
#include "platform/game.h"
#include "platform/register.h"

namespace saga {
namespace {

namespace fs = std::filesystem;

const std::string assets = SAGA_SOURCE_DIR "/assets";

// Each frame's input, given the frame's number and the recorder (for pointer presses).
using Script = std::function<void(int frame, Game& game, Recorder& recorder)>;

struct Replays : ::testing::Test {
    Replays() { register_all(registry); }

    // Records `frames` frames of a run started as `start`, with `script`'s input, into `name`.
    std::string record(const std::string& name, const ReplayStart& start, int frames, const Script& script) {
        Log log;
        FakeAdverts adverts;
        FakeBrowser browser;
        GameSetup setup(registry, open_memory_store(log), log, adverts, browser, assets);
        auto why = start_recorded_run(setup.game, start, setup.scenes);
        EXPECT_FALSE(why) << *why;
        Recorder recorder(setup.game, start, assets_hash(assets));
        for (int i = 0; i < frames; ++i) {
            script(i, setup.game, recorder);
            recorder.frame(1 / 60.f);
        }
        std::string path = (folder / name).string(), error;
        EXPECT_TRUE(recorder.write(path, error)) << error;
        return path;
    }

    int replay(const std::string& path) {
        out.str("");
        err.str("");
        return run_replay(path, false, registry, assets, out, err);
    }

    json read(const std::string& path) {
        std::ifstream in(path);
        return json::parse(in);
    }
    void rewrite(const std::string& path, const json& j) { std::ofstream(path) << j.dump(); }

    fs::path folder = [] {
        fs::path p = fs::temp_directory_path() / ("saga_replay_" + std::to_string(::getpid()));
        fs::create_directories(p);
        return p;
    }();
    ~Replays() override { fs::remove_all(folder); }

    Registry registry;
    std::ostringstream out, err;
};

long lines(const std::string& text) { return std::count(text.begin(), text.end(), '\n'); }

// Runs right from frame 10, jumps at frame 40 and lets go at frame 80.
void run_and_jump(int frame, Game& game, Recorder&) {
    Input& in = game.input();
    if (frame == 10) in.set_axis("Horizontal", 1);
    if (frame == 40) in.key_down("space");
    if (frame == 42) in.key_up("space");
    if (frame == 80) in.set_axis("Horizontal", 0);
}

const ReplayStart valley{false, "Valley", std::nullopt};

TEST_F(Replays, ARecordedRunPlaysBackToTheSameState) {
    std::string path = record("run.json", valley, 120, run_and_jump);
    EXPECT_EQ(replay(path), 0) << err.str();
    EXPECT_EQ(out.str(), "state: " + read(path).at("state").get<std::string>() + "\n");
    EXPECT_EQ(err.str(), "");
}

TEST_F(Replays, PointerPressesAreReplayedOnTheObjectAtTheirPath) {
    // A new game by hand: the main menu, a click on its New Game button, then the valley.
    Script click = [](int frame, Game& game, Recorder& recorder) {
        if (frame != 2) return;
        Object* button = game.find_path("NewGame");
        ASSERT_NE(button, nullptr);
        recorder.pointer_down(button, 0);
        recorder.pointer_up(button, 0);
    };
    std::string path = record("click.json", {false, "MainMenu", std::nullopt}, 30, click);
    json input = read(path).at("frames").at(2).at("input");
    EXPECT_EQ(input.at(0), json::array({"pointer_down", "NewGame", 0}));
    EXPECT_EQ(replay(path), 0) << err.str();

    // Without the click the run stays in the menu: another state.
    std::string still = record("still.json", {false, "MainMenu", std::nullopt}, 30, [](int, Game&, Recorder&) {});
    EXPECT_NE(read(still).at("state"), read(path).at("state"));
}

TEST_F(Replays, ChangedInputEndsInAnotherState) {
    std::string path = record("run.json", valley, 120, run_and_jump);
    std::string idle = record("idle.json", valley, 120, [](int, Game&, Recorder&) {});
    EXPECT_NE(read(path).at("state"), read(idle).at("state"));

    // The recorded run with its first axis change turned the other way no longer matches.
    json j = read(path);
    json& first = j.at("frames").at(10).at("input").at(0);
    ASSERT_EQ(first, json::array({"axis", "Horizontal", 1}));
    first[2] = -1;
    rewrite(path, j);
    EXPECT_EQ(replay(path), 1);
    EXPECT_NE(err.str().find(path), std::string::npos) << err.str();
    EXPECT_EQ(lines(err.str()), 1) << err.str();
}

TEST_F(Replays, AReplayOfAnotherBuildOrOtherSceneFilesIsRefused) {
    struct Case {
        const char* field;
        const char* said;
    };
    const Case cases[] = {{"build", "another build"}, {"assets", "other scene files"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        std::string path = record("run.json", valley, 5, [](int, Game&, Recorder&) {});
        json j = read(path);
        j[c.field] = "0000000000000000";
        rewrite(path, j);
        EXPECT_EQ(replay(path), 2);
        EXPECT_NE(err.str().find(c.said), std::string::npos) << err.str();
        EXPECT_EQ(lines(err.str()), 1) << err.str();
        EXPECT_EQ(out.str(), "");
    }
}

TEST_F(Replays, AFileThatIsNotAReplayIsRefusedInOneLine) {
    std::string path = (folder / "broken.json").string();
    std::ofstream(path) << R"({"build": 3})";
    EXPECT_EQ(replay(path), 2);
    EXPECT_EQ(err.str().rfind(path + ": not a replay", 0), 0u) << err.str();
}

TEST_F(Replays, TheBuildIdentityFollowsTheClasses) {
    Registry fewer;
    register_platform(fewer);
    EXPECT_NE(build_identity(fewer), build_identity(registry));
    Registry same;
    register_all(same);
    EXPECT_EQ(build_identity(same), build_identity(registry));
}

TEST_F(Replays, TheAssetHashFollowsPathsAndContents) {
    fs::path a = folder / "assets";
    fs::create_directories(a / "scenes");
    std::ofstream(a / "scenes/One.json") << "{}";
    std::ofstream(a / "list.json") << "[]";
    std::string before = assets_hash(a.string());
    EXPECT_EQ(assets_hash(a.string()), before);
    std::ofstream(a / "scenes/One.json") << "{ }";
    std::string edited = assets_hash(a.string());
    EXPECT_NE(edited, before);
    fs::rename(a / "scenes/One.json", a / "scenes/Two.json");
    EXPECT_NE(assets_hash(a.string()), edited);
}

}  // namespace
}  // namespace saga
