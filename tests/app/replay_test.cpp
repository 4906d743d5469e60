/*
 * Records short runs of a real game to JSON files, plays them back with run_replay and judges the
 * result by exit code and output: 0 for the same final state, 1 for another state, 2 for a file
 * that is refused. A recording goes through start_recorded_run, a Recorder that is called once a
 * frame, and write. The file holds the input of each frame, the final state, and fingerprints of
 * the classes and asset files that the run met; tests edit these, or the assets, between recording
 * and replaying. Replays works on the shipped assets, FileReplays on a small folder of its own.
 */
#include "app/replay.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "app/game_setup.h"
#include "app/register_all.h"
#include "platform/adverts.h"
#include "platform/codec.h"
#include "platform/game.h"
#include "platform/registry.h"

namespace saga {
namespace {

namespace fs = std::filesystem;

const std::string assets = SAGA_SOURCE_DIR "/assets";

// Each frame's input, given the frame's number and the recorder (for pointer presses).
using Script = std::function<void(int frame, Game& game, Recorder& recorder)>;

// The registry is shared by recording and replaying, while each recording builds its own game and
// store, so no state passes from one recorded run to the next.
struct Replays : ::testing::Test {
    Replays() { register_all(registry); }

    // Records `frames` frames of a run started as `start`, with `script`'s input, into `name`.
    std::string record(const std::string& name, const ReplayStart& start, int frames, const Script& script) {
        Log log;
        FakeAdverts adverts;
        FakeBrowser browser;
        GameSetup setup(registry, open_memory_store(log), log, adverts, browser, assets);
        // The run is started before the Recorder is made, and both get the same start, so that the
        // file describes the run that was really played.
        auto why = start_recorded_run(setup.game, start, setup.scenes);
        EXPECT_FALSE(why) << *why;
        Recorder recorder(setup.game, start, setup.scenes);
        for (int i = 0; i < frames; ++i) {
            // The input is set before the frame that uses it, so what the script does at i is
            // found in the file under frames[i].
            script(i, setup.game, recorder);
            recorder.frame(1 / 60.f);
        }
        std::string path = (folder / name).string(), error;
        EXPECT_TRUE(recorder.write(path, error)) << error;
        return path;
    }

    int replay(const std::string& path) {
        // The streams are emptied first, so a test that replays several times sees only the latest
        // output.
        out.str("");
        err.str("");
        return run_replay(path, false, registry, assets, out, err);
    }

    json read(const std::string& path) {
        std::ifstream in(path);
        return json::parse(in);
    }
    void rewrite(const std::string& path, const json& j) { std::ofstream(path) << j.dump(); }

    // Made as the members are initialized, so it already exists when a derived fixture builds
    // paths inside it.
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
    // The axis keeps its value until it is set again, so the run lasts from frame 10 to frame 80
    // with just two calls.
    if (frame == 10) in.set_axis("Horizontal", 1);
    if (frame == 40) in.key_down("space");
    if (frame == 42) in.key_up("space");
    if (frame == 80) in.set_axis("Horizontal", 0);
}

// A new game by hand: a click on the main menu's New Game button at frame 2.
void click_new_game(int frame, Game& game, Recorder& recorder) {
    if (frame != 2) return;
    Object* button = game.find_path("NewGame");
    // A failure here leaves only this function; the recording goes on without the click.
    ASSERT_NE(button, nullptr);
    // Press and release both fall within one frame, and go through the recorder because the file
    // must name the object by its path.
    recorder.pointer_down(button, 0);
    recorder.pointer_up(button, 0);
}

// Not a new game: the run starts in the Valley scene, with no spawn point given.
const ReplayStart valley{false, "Valley", std::nullopt};

TEST_F(Replays, ARecordedRunPlaysBackToTheSameState) {
    std::string path = record("run.json", valley, 120, run_and_jump);
    EXPECT_EQ(replay(path), 0) << err.str();
    EXPECT_EQ(out.str(), "state: " + read(path).at("state").get<std::string>() + "\n");
    EXPECT_EQ(err.str(), "");
}

TEST_F(Replays, PointerPressesAreReplayedOnTheObjectAtTheirPath) {
    std::string path = record("click.json", {false, "MainMenu", std::nullopt}, 30, click_new_game);
    // Entry 2, because the script clicks at frame 2.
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
    // A reference into j, so changing it below changes the document that is written back.
    json& first = j.at("frames").at(10).at("input").at(0);
    // Makes sure this entry is the start of the run to the right before it is turned round.
    ASSERT_EQ(first, json::array({"axis", "Horizontal", 1}));
    first[2] = -1;
    rewrite(path, j);
    // The file is still a valid replay, so it is played to its end, and only the final state gives
    // the difference away. That is 1, not the 2 of a refusal.
    EXPECT_EQ(replay(path), 1);
    EXPECT_NE(err.str().find(path), std::string::npos) << err.str();
    EXPECT_EQ(lines(err.str()), 1) << err.str();
}

TEST_F(Replays, AReplayOfAnotherFormatOrWithAChangedClassIsRefused) {
    // One way to spoil a good recording, and the words that the refusal must contain.
    struct Case {
        const char* what;
        std::function<void(json&)> edit;
        const char* said;
    };
    const Case cases[] = {
        {"format", [](json& j) { j["format"] = 1; }, "another replay format"},
        {"no format", [](json& j) { j.erase("format"); }, "another replay format"},
        {"changed class", [](json& j) { j["classes"]["RigidBody"] = "0000000000000000"; }, "class RigidBody differs"},
        {"unknown class", [](json& j) { j["classes"]["Gone"] = "0000000000000000"; }, "no class Gone"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Recorded anew each time, because the case before has overwritten the file with its edit.
        std::string path = record("run.json", valley, 5, [](int, Game&, Recorder&) {});
        json j = read(path);
        // The changed class case must alter an entry that is there, not add a new one.
        ASSERT_TRUE(j.at("classes").contains("RigidBody"));
        c.edit(j);
        rewrite(path, j);
        EXPECT_EQ(replay(path), 2);
        EXPECT_NE(err.str().find(c.said), std::string::npos) << err.str();
        EXPECT_EQ(lines(err.str()), 1) << err.str();
        EXPECT_EQ(out.str(), "");
    }
}

// A class no shipped scene uses.
struct CatchPointers : Component {
    SAGA_CLASS(CatchPointers, Component)
    float reach = 0;
    static void bind(ClassBuilder<CatchPointers>& c) { c.field("reach", &CatchPointers::reach); }
};

TEST_F(Replays, AClassTheRunNeverMetMayChange) {
    std::string path = record("run.json", valley, 5, [](int, Game&, Recorder&) {});
    json j = read(path);
    ASSERT_FALSE(j.at("classes").contains("CatchPointers"));
    // Added after the recording, so the registry now holds a class that the file does not list.
    // Only the listed classes may decide whether the replay is accepted.
    registry.add<CatchPointers>();
    EXPECT_EQ(replay(path), 0) << err.str();
}

TEST_F(Replays, AFileThatIsNotAReplayIsRefusedInOneLine) {
    std::string recorded = record("run.json", valley, 2, [](int, Game&, Recorder&) {});
    // A recorded run with its frames replaced, so that the fault is met past the header.
    auto with_frames = [&](const std::string& frames) {
        // Put together as text, because a parsed document could not hold the same key twice. The
        // closing brace is cut off and the frames are added last: {"a":1} becomes {"a":1,
        // "frames": [...]}.
        json j = read(recorded);
        j.erase("frames");
        std::string text = j.dump();
        return text.substr(0, text.size() - 1) + ", \"frames\": " + frames + "}";
    };
    // Ten thousand entries of 60 seconds each. The very first one must be refused, so the message
    // speaks of frame 0.
    std::string minute_frames = "[";
    for (int i = 0; i < 10000; ++i) minute_frames += i ? ",{\"dt\": 60}" : "{\"dt\": 60}";
    minute_frames += "]";
    // The kind is for the trace only; the problem is the part of the message that tells one
    // refusal from another.
    struct Case {
        const char* kind;
        std::string text;  // empty: a FIFO, which nothing ever writes
        const char* problem;
    } cases[] = {
        {"a header without its fields", R"({"build": 3})", ""},
        {"frames nested 100,000 lists deep", with_frames(std::string(100000, '[') + std::string(100000, ']')),
         "nested deeper than 16 levels"},
        {"ten thousand frames of a minute", with_frames(minute_frames), "frame 0 lasts 60 s"},
        {"a frame of no time at all but a negative one", with_frames(R"([{"dt": -1}])"), "frame 0 lasts -1 s"},
        {"a key written twice", with_frames(R"([{"dt": 0.02, "dt": 0.02}])"), "the key is written twice"},
        {"a FIFO", "", "no such file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        std::string path = (folder / "broken.json").string();
        // The cases share one path. mkfifo fails if anything is there already, and opening a
        // leftover FIFO to write would wait for a reader.
        fs::remove(path);
        // Opening a FIFO to read waits for a writer, and none ever comes, so a replay that simply
        // opened the path would hang here instead of failing.
        if (c.text.empty()) ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
        else std::ofstream(path) << c.text;
        EXPECT_EQ(replay(path), 2);
        std::string line = err.str();
        // Searching backwards from position 0 can match only at the start, so this asks whether
        // the line begins with the path.
        EXPECT_EQ(line.rfind(path + ": not a replay", 0), 0u) << line;
        EXPECT_NE(line.find(c.problem), std::string::npos) << line;
        // The first line break is also the last character, so there is exactly one line.
        EXPECT_EQ(line.find('\n'), line.size() - 1);
        // The nested case holds 200,000 brackets, so the message must not repeat the input.
        EXPECT_LT(line.size(), 1000u);
    }
}

// A run in a tiny asset folder of its own: scene One, which copies the template Crate, and
// scene Two and the template Barrel, which the run never reads.
struct FileReplays : Replays {
    FileReplays() {
        fs::create_directories(assets_here / "scenes");
        fs::create_directories(assets_here / "templates");
        write("scenes/index.json", R"(["One", "Two"])");
        write("scenes/One.json", R"({"objects": [{"name": "Box", "template": "Crate", "position": [1, 0]}]})");
        write("scenes/Two.json", R"({"objects": [{"name": "Far"}]})");
        write("templates/Crate.json", R"({"name": "Crate", "components": [{"class": "BoxCollider"}]})");
        write("templates/Barrel.json", R"({"name": "Barrel"})");
    }
    void write(const std::string& file, const std::string& text) { std::ofstream(assets_here / file) << text; }

    // `look_for`: a template the run asks for by name, as a spawner does.
    std::string record_here(const std::string& look_for = "") {
        Log log;
        FakeAdverts adverts;
        FakeBrowser browser;
        GameSetup setup(registry, open_memory_store(log), log, adverts, browser, assets_here.string());
        ReplayStart one{false, "One", std::nullopt};
        auto why = start_recorded_run(setup.game, one, setup.scenes);
        EXPECT_FALSE(why) << *why;
        Recorder recorder(setup.game, one, setup.scenes);
        // Asked for after the Recorder exists and before the first frame. The result is dropped,
        // since only the lookup matters: it puts the template among the files the run depends on.
        if (!look_for.empty()) setup.scenes.find_template(look_for);
        for (int i = 0; i < 3; ++i) recorder.frame(1 / 60.f);
        std::string path = (folder / "here.json").string(), error;
        EXPECT_TRUE(recorder.write(path, error)) << error;
        return path;
    }
    // The same as replay, but on the small folder, whose files the recording took its fingerprints
    // from.
    int replay_here(const std::string& path) {
        out.str("");
        err.str("");
        return run_replay(path, false, registry, assets_here.string(), out, err);
    }

    // Lies inside the base's folder, which is set up before this member and is removed with
    // everything in it by the base's destructor.
    fs::path assets_here = folder / "assets";
};

TEST_F(FileReplays, OnlyAChangeToAFileTheRunReadRefusesIt) {
    // One changed file, its new text, and whether the run read that file and must therefore be
    // refused.
    struct Case {
        const char* file;
        const char* text;
        bool refused;
    };
    const Case cases[] = {
        {"scenes/Two.json", R"({"objects": [{"name": "Farther"}]})", false},
        {"templates/Barrel.json", R"({"name": "Keg"})", false},
        {"templates/Unheard.json", R"({"name": "Unheard"})", false},
        {"scenes/One.json", R"({"objects": [{"name": "Box", "template": "Crate", "position": [2, 0]}]})", true},
        {"templates/Crate.json", R"({"name": "Crate", "components": [{"class": "CircleCollider"}]})", true},
        {"scenes/index.json", R"(["Two", "One"])", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        std::string path = record_here();
        // Accepted before the edit, so a refusal afterwards can come only from the changed file.
        ASSERT_EQ(replay_here(path), 0) << err.str();
        // Keeps the old text to put back. The Unheard template does not exist yet, so its read
        // gives an empty string, and the file is removed at the end instead of being rewritten.
        std::ifstream before_in(assets_here / c.file);
        std::string before((std::istreambuf_iterator<char>(before_in)), {});
        write(c.file, c.text);
        EXPECT_EQ(replay_here(path), c.refused ? 2 : 0) << err.str();
        if (c.refused) {
            EXPECT_NE(err.str().find(c.file), std::string::npos) << err.str();
            EXPECT_EQ(lines(err.str()), 1) << err.str();
        }
        if (before.empty())
            fs::remove(assets_here / c.file);
        else
            write(c.file, before);
    }
}

TEST_F(FileReplays, AFileTheRunLookedForInVainRefusesItOnceItIsThere) {
    // A spawner that finds no template spawns nothing: the absence is what the run saw.
    std::string path = record_here("Later");
    // The absence is recorded as an entry of its own. Without it, nothing in the file would show
    // that a template added later matters to this run.
    EXPECT_EQ(read(path).at("files").at("templates/Later.json"), "missing");
    EXPECT_EQ(replay_here(path), 0) << err.str();
    write("templates/Later.json", R"({"name": "Later"})");
    EXPECT_EQ(replay_here(path), 2);
    EXPECT_NE(err.str().find("templates/Later.json"), std::string::npos) << err.str();
}

TEST_F(Replays, RecordingAgainKeepsTheInputAndTakesTheFingerprintsOfNow) {
    std::string path = record("click.json", {false, "MainMenu", std::nullopt}, 30, click_new_game);
    // Kept as the measure: neither the assets nor the classes really change in this test, so
    // recording again has to arrive at the same values.
    json made = read(path);
    // As a file recorded before a scene it read and a class it met changed.
    json stale = made;
    stale["state"] = "0000000000000000";
    stale["classes"]["Button"] = "0000000000000000";
    stale["files"]["scenes/MainMenu.json"] = "0000000000000000";
    rewrite(path, stale);
    // Shows that the spoiled file really is refused, so the success at the end is the work of
    // record_again.
    ASSERT_EQ(replay(path), 2);

    std::ostringstream said, failed;
    EXPECT_EQ(record_again({path}, registry, assets, said, failed), 0) << failed.str();
    EXPECT_NE(said.str().find(path), std::string::npos);
    EXPECT_EQ(failed.str(), "");
    json again = read(path);
    EXPECT_EQ(again.at("frames"), made.at("frames"));
    EXPECT_EQ(again.at("classes"), made.at("classes"));
    EXPECT_EQ(again.at("files"), made.at("files"));
    EXPECT_EQ(again.at("state"), made.at("state"));
    EXPECT_EQ(replay(path), 0) << err.str();

    std::string broken = (folder / "broken.json").string();
    // Valid JSON, but a list where a replay is an object.
    std::ofstream(broken) << "[]";
    // The broken file comes first, so the good one is reached only if the work goes on after a
    // failure. The result is still 2.
    EXPECT_EQ(record_again({broken, path}, registry, assets, said, failed), 2);
    // The stream was empty after the first call, so this one line comes from the broken file.
    EXPECT_EQ(lines(failed.str()), 1) << failed.str();
    EXPECT_EQ(replay(path), 0) << "the good one still written";
}

}  // namespace
}  // namespace saga
