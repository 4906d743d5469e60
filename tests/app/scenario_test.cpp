/*
 * Runs small scenario texts through run_scenarios and checks its exit code: 0 when the expects
 * hold, 1 when one fails, 2 when an error stops the run. Results and totals go to the out stream
 * and errors to the err stream, so the tests also check which stream received text. The fixture
 * writes scenes and scenarios to a scratch folder and registers a Probe component, which scenario
 * lines call to reach parts of the game they have no command for. A recorded run is also played
 * back through run_replay, and the last test checks compare_values directly, without a scenario.
 */
#include "app/scenario.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/replay.h"
#include "platform/animator.h"
#include "platform/codec.h"
#include "platform/game.h"
#include "platform/register.h"
#include "platform/registry.h"

namespace saga {
namespace {

namespace fs = std::filesystem;

// The zero gravity scale is also read back: it is the actual value that the failing `gravity_scale
// > 0` expect must report. The position has no depth here, yet it prints as (1, 2, 0).
const char* const tiny_scene = R"({"name": "tiny", "objects": [
  {"name": "Box", "position": [1, 2], "components": [{"class": "RigidBody", "gravity_scale": 0}]}]})";

// A machine whose bool and trigger share the name "Dead".
const char* const lamp_scene = R"({"name": "lamp",
  "animations": {"Lamp": {"parameters": [{"name": "Dead", "type": "bool"}, {"name": "Dead", "type": "trigger"}],
                          "states": [{"name": "On"}]}},
  "objects": [{"name": "Lamp", "components": [{"class": "Animator", "controller": "Lamp"}, {"class": "Probe"}]},
              {"name": "Bare", "components": [{"class": "Animator"}]}]})";

// What a scenario cannot reach otherwise: a class-wide value, keeping an object alive, showing an
// advert and an animator trigger.
class Probe : public Behaviour {
    SAGA_CLASS(Probe, Behaviour)
public:
    // Scenario lines find these members by the quoted names: `Lamp:Probe.shown` reads the field,
    // `Probe::count` the class-wide value and `call Lamp:Probe.Keep` runs the operation. A changed
    // name still compiles and breaks only the scenario texts.
    static void bind(ClassBuilder<Probe>& c) {
        c.field("shown", &Probe::shown)
            .value("count", &Values::count)
            .op("Keep", &Probe::Keep)
            .op("Show", &Probe::Show)
            .op("Kill", &Probe::Kill);
    }
    // The starting 0 matters: the restart test sets count to 7 and expects to read 0 afterwards.
    struct Values {
        int count = 0;
    };
    // Outcome of the latest Show as a word. It changes only when Show finds no advert ready or
    // when the advert reports its result.
    std::string shown;
    // The restart test calls this first and then expects the object to be gone, so a restart must
    // remove even objects that were asked to be kept.
    void Keep() { game().keep_alive(&object()); }
    // Needs an Animator on the same object, as Lamp has, because the pointer is used directly. It
    // sets the trigger only; the bool of the same name must stay false.
    void Kill() { object().get<Animator>()->set_trigger("Dead"); }
    // Initializes the adverts at each call and then asks whether one is ready. When none is, it
    // returns before show, which is why the advert count stays at 3 in the not-ready part of the
    // advert test.
    void Show() {
        Adverts& adverts = game().adverts();
        adverts.initialize("test", true);
        if (!adverts.ready()) {
            shown = "not ready";
            return;
        }
        // The callback writes through `this`, so the Probe has to live until the result arrives.
        // The scenarios read `shown` on the line right after the call, with no step between, so
        // the result must arrive before the next line runs.
        adverts.show("", [this](AdvertResult r) {
            shown = r == AdvertResult::Finished ? "finished" : r == AdvertResult::Skipped ? "skipped" : "failed";
        });
    }
};

// Scenario files in a folder of their own, beside a one-object scene.
class ScenarioRun : public ::testing::Test {
protected:
    // Each test gets its own registry, so nothing registered or stored there carries over from one
    // test to the next.
    void SetUp() override {
        registry_.reset(new Registry);
        register_platform(*registry_);
        registry_->add<Probe>();
        // The process id and the test name keep tests that run at the same time, in one process or
        // several, from writing into each other's folder.
        dir_ = fs::temp_directory_path() / ("saga_scenario_" + std::to_string(::getpid()) + "_" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir_);
        // Scenario lines name these files bare, as in `scene tiny.json`, so they must lie in the
        // same folder as the scenario file.
        write("tiny.json", tiny_scene);
        write("lamp.json", lamp_scene);
    }
    void TearDown() override { fs::remove_all(dir_); }

    // The temporary stream is destroyed at the end of its statement, so the text is flushed and
    // the file closed before the path is returned. A name may include a subfolder, but that folder
    // must already exist. Writing the same name again replaces the old text.
    std::string write(const std::string& name, const std::string& text) {
        std::ofstream(dir_ / name) << text;
        return (dir_ / name).string();
    }
    // Clears both streams first, so a test sees only the output of its latest run. The assets
    // folder is taken relative to dir_, and no test creates the default `no-assets`, so by default
    // a run has no scene list to draw on.
    int run(const std::vector<std::string>& files, const std::string& assets = "no-assets") {
        out_.str("");
        err_.str("");
        return run_scenarios(files, *registry_, (dir_ / assets).string(), out_, err_);
    }
    // The text always goes to case.scenario, the name that tests rebuild when they check the place
    // an error or a failure reports.
    int run_text(const std::string& text) { return run({write("case.scenario", text)}); }

    std::unique_ptr<Registry> registry_;
    fs::path dir_;
    // Only run() clears these. A test that calls run_scenarios itself has to empty them before it
    // checks their text.
    std::ostringstream out_, err_;
};

// One scenario text that must be refused. `line` counts from 1 within the text, and `message` is a
// fragment that the error has to contain, not the whole error.
struct BadLine {
    const char* text;
    int line;
    const char* message;
};

TEST_F(ScenarioRun, BadLinesStopTheRunWithFileAndLine) {
    // Common file systems limit a file name to 255 bytes, so looking up 300 can fail with an error
    // other than not found. It must still be reported as an unknown scene. The string has to
    // outlive the table, which keeps only its c_str().
    const std::string long_scene = "scene " + std::string(300, 'N');
    const BadLine cases[] = {
        {long_scene.c_str(), 1, "unknown scene NNN"},
        {"frame 1e30", 1, "bad frame time 1e30"},
        {"frame nan", 1, "bad frame time nan"},
        {"store int K \"\xff\"", 1, "bad int"},
        {"expect played \"horn\" == \"\xfe\"", 1, "bad count"},
        {"wobble 3", 1, "unknown command wobble"},
        {"step 1\nexpect timescale =< 1", 2, "bad comparison =<"},
        {"move Box (1, )", 1, "bad vector (1, )"},
        {"move Box (1, 2, 3, 4)", 1, "bad vector"},
        {"move Box 1", 1, "bad vector 1"},
        {"# nothing\n\nstep", 3, "missing argument: step N"},
        {"step 1 2", 1, "unexpected 2"},
        {"step -1", 1, "bad frame count -1"},
        {"frame fast", 1, "bad frame time fast"},
        {"scene Nowhere", 1, "unknown scene Nowhere"},
        {"scene tiny.json\nmove Nobody (1, 2)", 2, "no object Nobody"},
        {"expect Box:RigidBody.mass == 1", 1, "no object Box"},
        {"scene tiny.json\nexpect Box:Sprite.order == 1", 2, "Box has no Sprite"},
        {"expect active Nobody", 1, "no object Nobody"},
        {"expect position Box < (1, 2)", 1, "only numbers compare with < <= > >="},
        {"expect store string K >= \"a\"", 1, "only numbers compare with < <= > >="},
        {"expect store string K ~= \"a\"", 1, "only numbers and vectors compare with ~="},
        {"expect store int K == \"a\"", 1, "with a value of that type"},
        {"expect log \"never == 1", 1, "unclosed quote"},
        {"expect log never == 1", 1, "bad log text never"},
        {"expect played horn == 1", 1, "bad sound name horn"},
        {"expect played \"horn\" == some", 1, "bad value some"},
        {"expect played \"horn\" =< 1", 1, "bad comparison =<"},
        {"expect played \"horn\" == 1 2", 1, "unexpected 2"},
        {"expect played \"horn\"", 1, "missing argument"},
        {"expect played \"horn\" == \"one\"", 1, "bad count \"one\""},
        {"expect count Box == many", 1, "bad value many"},
        {"expect scene < tiny", 1, "scenes compare only with == and !="},
        {"expect frobnicate", 1, "missing argument"},
        {"set Box:RigidBody.nothing 1", 1, "RigidBody has no field nothing"},
        {"set Nope::x 1", 1, "unknown class Nope"},
        {"set Box:RigidBody 1", 1, "expected PATH:Class.field or Class::value"},
        {"call Box:RigidBody.Jump", 1, "RigidBody has no operation Jump"},
        {"call Box:SoundSource.Play 1", 1, "SoundSource.Play takes no argument"},
        {"store int K 1.5", 1, "bad int 1.5"},
        {"store string K plain", 1, "bad value plain"},
        {"store bytes K 1", 1, "bad store type bytes"},
        {"store clear now", 1, "unexpected now"},
        {"key press space", 1, "bad key action press"},
        {"tap", 1, "missing argument: tap [screen] (x, y)"},
        {"tap 3", 1, "bad vector 3"},
        {"tap Lever", 1, "bad value Lever"},
        {"tap (1, )", 1, "bad vector (1, )"},
        {"tap (1, 2, 3)", 1, "bad point (1, 2, 3): expected (x, y)"},
        {"tap (1, 2) (3, 4)", 1, "bad tap (1, 2): expected screen"},
        {"tap screen (1, 2, 3)", 1, "bad point (1, 2, 3): expected (x, y)"},
        {"tap screen (1, 2) 3", 1, "unexpected 3"},
        {"log flush", 1, "unexpected flush: log clear"},
        {"key tap P", 1, "unknown key P"},
        {"key down right", 1, "unknown key right"},
        {"restart now", 1, "unexpected now: restart"},
        {"advert later", 1, "bad advert action later"},
        {"advert", 1, "missing argument: advert"},
        {"expect quit now", 1, "unexpected now: expect quit"},
        {"expect adverts == some", 1, "bad value some"},
        {"expect adverts ~ 1", 1, "bad comparison ~"},
        {"expect url https://example.org == 1", 1, "bad address https://example.org"},
        {"expect url \"https://example.org\" == 1 2", 1, "unexpected 2"},
        {"expect velocity Box == (1, 2, 3)", 1, "bad vector (1, 2, 3): expected (x, y)"},
        {"expect velocity Box < (1, 2)", 1, "only numbers compare with < <= > >="},
        {"expect scale Box == 1", 1, "bad vector 1"},
        {"expect scale Box", 1, "missing argument: expect scale"},
        {"expect rotation Box == (1, 2)", 1, "bad angle (1, 2)"},
        {"expect rotation Box == \"up\"", 1, "bad angle"},
        {"expect color Box == (1, 1, 1)", 1, "bad colour (1, 1, 1)"},
        {"expect color Box == (1, 1, x, 1)", 1, "bad colour"},
        {"expect color Box >= (1, 1, 1, 1)", 1, "colours compare only with == != ~="},
        {"expect anim Lamp Dead", 1, "missing argument: expect anim"},
        {"expect anim Lamp float Dead == 1", 1, "bad parameter type float"},
        {"expect anim Lamp bool Dead == 1", 1, "expected true or false"},
        {"expect anim Lamp int Lives == true", 1, "an int parameter holds a whole number"},
        {"expect anim Lamp Lives == 1.5", 1, "expected true, false or a whole number"},
        {"expect anim Lamp bool Dead == true extra", 1, "unexpected extra"},
        {"expect state Lamp < On", 1, "states compare only with == and !="},
        {"expect state Lamp", 1, "missing argument: expect state"},
        // Caught when the line runs: what the objects hold.
        {"scene tiny.json\nexpect velocity Nobody == (0, 0)", 2, "no object Nobody"},
        {"scene lamp.json\nexpect velocity Lamp == (0, 0)", 2, "Lamp has no RigidBody"},
        {"scene tiny.json\nexpect color Box == (1, 1, 1, 1)", 2, "Box has no Sprite"},
        {"scene tiny.json\nexpect state Box == On", 2, "Box has no Animator"},
        {"scene lamp.json\nexpect anim Lamp Dead == true", 2, "more than one parameter Dead: name its type"},
        {"scene lamp.json\nexpect anim Lamp Lives == 1", 2, "no parameter Lives"},
        {"scene lamp.json\nexpect anim Lamp int Dead == 1", 2, "no such parameter Dead"},
        {"scene lamp.json\nexpect anim Bare Dead == true", 2, "Animator has no controller"},
        {"restart", 1, "restart: the scene MainMenu did not load"},
        // Caught when the line runs: the value read is a number.
        {"scene tiny.json\nexpect Box:RigidBody.mass == \"heavy\"", 2, "cannot compare"},
        {"scene tiny.json\nset Box:RigidBody.mass \"heavy\"", 2, "RigidBody.mass: expected"},
    };
    for (const BadLine& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(run_text(c.text), 2);
        std::string err = err_.str();
        std::string where = (dir_ / "case.scenario").string() + ":" + std::to_string(c.line) + ": ";
        // Searching backwards from position 0 can match only at the very start, so the error must
        // begin with the file and line, not merely contain them.
        EXPECT_EQ(err.rfind(where, 0), 0u) << err;
        EXPECT_NE(err.find(c.message), std::string::npos) << err;
        // Exactly one newline means that the first error ends the run and that its message stays
        // on a single line.
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
        // A stopped run prints no totals, not even when earlier lines have already run.
        EXPECT_EQ(out_.str(), "");
    }
}

TEST_F(ScenarioRun, ABadLineStopsTheRunBeforeAnythingRuns) {
    EXPECT_EQ(run_text("scene tiny.json\nprint Box\nstep 1 # a comment\nstep x"), 2);
    EXPECT_EQ(out_.str(), "");
}

TEST_F(ScenarioRun, FailedExpectsNameTheLineAndTheActualValueAndTheRunGoesOn) {
    std::string file = write("case.scenario",
                             "scene tiny.json\n"
                             "expect position Box == (1, 3)\n"
                             "# the run goes on\n"
                             "expect position Box == (1, 2)\n"
                             "expect Box:RigidBody.gravity_scale > 0\n"
                             "expect gone Nobody\n");
    EXPECT_EQ(run({file}), 1);
    EXPECT_EQ(out_.str(), file + ":2: expect position Box == (1, 3) failed: actual (1, 2, 0)\n" + file +
                              ":5: expect Box:RigidBody.gravity_scale > 0 failed: actual 0\n"
                              "2 passed, 2 failed\n");
    EXPECT_EQ(err_.str(), "");
}

TEST_F(ScenarioRun, EveryFileStartsFromAFreshGameAndTheCountsAddUp) {
    std::string first = write("first.scenario",
                              "scene tiny.json\n"
                              "store int Gold 5\n"
                              "log clear\n"
                              "expect store int Gold == 5\n");
    // Each expect here would fail if the box, the scene or the 5 gold of the first file were still
    // there. An int that was never stored reads as 0. With one expect in the first file and three
    // here, the total is 4.
    std::string second = write("second.scenario",
                               "expect store int Gold == 0\n"
                               "expect gone Box\n"
                               "expect scene == \"\"\n");
    EXPECT_EQ(run({first, second}), 0);
    EXPECT_EQ(out_.str(), "4 passed, 0 failed\n");
}

TEST_F(ScenarioRun, SetWritesAndPrintReadsThroughTheRegistry) {
    // The body type is written and read back as a word, not a number. The closing expect is needed
    // as well as the prints, since a file without any expect is an error.
    EXPECT_EQ(run_text("scene tiny.json\n"
                       "set Box:RigidBody.mass 3\n"
                       "set Box:RigidBody.body_type \"kinematic\"\n"
                       "print Box:RigidBody.mass\n"
                       "print Box\n"
                       "expect Box:RigidBody.body_type == \"kinematic\"\n"),
              0);
    // Prints appear in the order of their lines, ahead of the totals, and are not counted as
    // passed.
    EXPECT_EQ(out_.str(),
              "Box:RigidBody.mass = 3\n"
              "Box: active, position (1, 2, 0), components RigidBody\n"
              "1 passed, 0 failed\n");
}

TEST_F(ScenarioRun, AnimatorTriggersReadAsSetUntilUsed) {
    // Both parameters are called Dead, so each expect must name the type; without it the line is
    // refused as ambiguous. The lamp's machine has a single state and no transition that could use
    // up the trigger, so it still reads true after Kill. The last line shows that the bool was
    // left alone.
    EXPECT_EQ(run_text("scene lamp.json\n"
                       "expect anim Lamp trigger Dead == false\n"
                       "call Lamp:Probe.Kill\n"
                       "expect anim Lamp trigger Dead == true\n"
                       "expect anim Lamp bool Dead == false\n"),
              0);
    EXPECT_EQ(out_.str(), "3 passed, 0 failed\n");
}

TEST_F(ScenarioRun, AdvertDrivesTheStandIn) {
    // The first Show finishes without any advert line, so finishing is the default outcome.
    // Skipped and failed adverts count as shown, which gives 3, while the not-ready attempt adds
    // nothing. Before the last Show, `advert ready` alone would not be enough for this result: the
    // outcome was last set to fail, so `advert finish` sets it back.
    EXPECT_EQ(run_text("scene lamp.json\n"
                       "expect adverts == 0\n"
                       "call Lamp:Probe.Show\n"
                       "expect Lamp:Probe.shown == \"finished\"\n"
                       "advert skip\n"
                       "call Lamp:Probe.Show\n"
                       "expect Lamp:Probe.shown == \"skipped\"\n"
                       "advert fail\n"
                       "call Lamp:Probe.Show\n"
                       "expect Lamp:Probe.shown == \"failed\"\n"
                       "expect adverts == 3\n"
                       "advert not-ready\n"
                       "call Lamp:Probe.Show\n"
                       "expect Lamp:Probe.shown == \"not ready\"\n"
                       "expect adverts == 3\n"
                       "advert ready\n"
                       "advert finish\n"
                       "call Lamp:Probe.Show\n"
                       "expect Lamp:Probe.shown == \"finished\"\n"
                       "expect adverts > 3\n"),
              0)
        << out_.str() << err_.str();
}

TEST_F(ScenarioRun, RestartKeepsOnlyTheStoreAndStartsAtTheMainMenu) {
    // A restart loads MainMenu through the scene list in the assets folder. Without this list and
    // scene it ends in the `did not load` error of the bad-line table.
    fs::create_directories(dir_ / "assets/scenes");
    write("assets/scenes/index.json", R"(["MainMenu"])");
    write("assets/scenes/MainMenu.json", R"({"objects": [{"name": "Title"}]})");
    // Three things are set up that might outlast a restart: an object asked to be kept, a
    // class-wide value of 7 and 5 gold in the store. Only the gold may remain.
    std::string file = write("case.scenario",
                             "scene lamp.json\n"
                             "call Lamp:Probe.Keep\n"
                             "set Probe::count 7\n"
                             "store int Gold 5\n"
                             "restart\n"
                             "expect scene == MainMenu\n"
                             "expect exists Title\n"
                             "expect gone Lamp\n"
                             "expect Probe::count == 0\n"
                             "expect store int Gold == 5\n");
    EXPECT_EQ(run({file}, "assets"), 0) << out_.str() << err_.str();
    EXPECT_EQ(out_.str(), "5 passed, 0 failed\n");
}

TEST_F(ScenarioRun, PlayedCountsTheStartsOfASoundSinceTheFileBeganOrTheLogWasCleared) {
    write("horn.json", R"({"name": "horn", "objects": [
      {"name": "Horn", "components": [{"class": "SoundSource", "sound": "horn"}]}]})");
    EXPECT_EQ(run_text("scene horn.json\n"
                       "call Horn:SoundSource.Play\n"
                       "step 1\n"
                       "call Horn:SoundSource.Play\n"
                       "expect played \"horn\" == 2\n"
                       "expect played \"horn\" == 1\n"
                       "expect played \"other\" == 0\n"
                       "log clear\n"
                       "expect played \"horn\" == 0\n"),
              1);
    std::string file = (dir_ / "case.scenario").string();
    EXPECT_EQ(out_.str(), file + ":6: expect played \"horn\" == 1 failed: actual 2\n3 passed, 1 failed\n");
}

TEST_F(ScenarioRun, AnUnreadableFileStopsTheRun) {
    EXPECT_EQ(run({(dir_ / "missing.scenario").string()}), 2);
    EXPECT_NE(err_.str().find("missing.scenario: cannot read the file"), std::string::npos);
    // Paths that exist or resolve in awkward ways: a folder, a device that reads as empty, and a
    // name too long for common file systems. /dev/null must be refused as unreadable, not accepted
    // as a file that checks nothing.
    for (std::string what : {dir_.string(), std::string("/dev/null"), (dir_ / std::string(300, 'N')).string()}) {
        err_.str("");
        EXPECT_EQ(run({what}), 2) << what;
        // The whole text is compared, so the error carries no line number: no line was ever read.
        EXPECT_EQ(err_.str(), what + ": cannot read the file\n");
    }
}

TEST_F(ScenarioRun, BytesThatAreNotUtf8ArePrintedAndQuotedAsText) {
    // The bytes 0xff and 0xfe never occur in UTF-8. Both would print as the same replacement
    // character, yet the expect must fail, so the comparison has to use the bytes as stored and
    // not the printed form.
    EXPECT_EQ(run_text("scene lamp.json\nset Lamp:Probe.shown \"\xff\"\nprint Lamp:Probe.shown\n"
                       "expect Lamp:Probe.shown == \"\xfe\"\n"),
              1);
    std::string replaced = "\xEF\xBF\xBD";  // what stands for a byte that is not UTF-8
    EXPECT_NE(out_.str().find("Lamp:Probe.shown = \"" + replaced + "\"\n"), std::string::npos) << out_.str();
    EXPECT_NE(out_.str().find("failed: actual \"" + replaced + "\""), std::string::npos) << out_.str();
    EXPECT_EQ(err_.str(), "");
}

TEST_F(ScenarioRun, AFrameLimitStopsTheRunAtTheLineThatPassesIt) {
    std::string file = write("case.scenario", "step 2\nkey tap space\nstep 1\nexpect timescale == 1\n");
    // Clears only the error stream, because the output of these runs is not checked and may pile
    // up.
    auto run_limited = [&](long long limit) {
        err_.str("");
        return run_scenarios({file}, *registry_, (dir_ / "no-assets").string(), out_, err_, limit);
    };
    EXPECT_EQ(run_limited(4), 0) << err_.str();
    EXPECT_EQ(run_limited(3), 2);
    EXPECT_EQ(err_.str().rfind(file + ":3: frame limit", 0), 0u) << err_.str();
    EXPECT_EQ(run_limited(2), 2);
    EXPECT_EQ(err_.str().rfind(file + ":2: frame limit", 0), 0u) << err_.str();
}

TEST_F(ScenarioRun, ARecordedRunPlaysBackToItsStateAndHoldsToOneSceneWithoutRestart) {
    // The scene from the scene list of a folder of assets of its own, as a replay names it.
    fs::create_directories(dir_ / "assets" / "scenes");
    std::ofstream(dir_ / "assets" / "scenes" / "index.json") << R"(["tiny"])";
    std::ofstream(dir_ / "assets" / "scenes" / "tiny.json") << tiny_scene;
    const std::string replay = (dir_ / "run.json").string();
    const std::string file = write("rec.scenario", "scene tiny\nstep 3\nclick Box\nstep 2\nexpect exists Box\n");
    out_.str("");
    err_.str("");
    // The last argument names the file to record to, so the frame limit before it has to be given
    // as well. This is an ASSERT because the playback below needs the recording.
    ASSERT_EQ(run_scenarios({file}, *registry_, (dir_ / "assets").string(), out_, err_, no_frame_limit, replay), 0)
        << err_.str();
    std::ostringstream out, err;
    // Playback gets the same registry and assets folder as the recording, so that the scene name
    // `tiny` leads to the same scene again.
    EXPECT_EQ(run_replay(replay, false, *registry_, (dir_ / "assets").string(), out, err), 0) << err.str();

    // Each text ends with an expect, so none of them can be refused merely for checking nothing.
    const struct {
        const char* text;
        const char* message;
    } refused[] = {
        {"step 1\nscene tiny\nexpect exists Box\n", "a recorded run begins with its scene line"},
        {"scene tiny\nrestart\nexpect exists Box\n", "a recorded run cannot restart"},
        {"scene tiny\nscene tiny\nexpect exists Box\n", "a recorded run loads its scene once"},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.text);
        out_.str("");
        err_.str("");
        EXPECT_EQ(run_scenarios({write("bad.scenario", c.text)}, *registry_, (dir_ / "assets").string(), out_, err_,
                                no_frame_limit, replay),
                  2);
        EXPECT_NE(err_.str().find(c.message), std::string::npos) << err_.str();
    }
    // A recording covers one scenario file, so two files are refused even when they are the same
    // one and it records well alone.
    EXPECT_EQ(run_scenarios({file, file}, *registry_, (dir_ / "assets").string(), out_, err_, no_frame_limit, replay), 2);
}

TEST_F(ScenarioRun, AFileThatChecksNothingIsAnError) {
    // The lines are valid, but without an expect the run could never fail, so it counts as an
    // error and not as a pass with zero checks.
    EXPECT_EQ(run_text("frame 0.02\nstep 3\n"), 2);
    EXPECT_NE(err_.str().find("case.scenario: checks nothing"), std::string::npos) << err_.str();
    EXPECT_EQ(out_.str(), "");
}

// One comparison, read as `actual op expected`. With `error` set, compare_values must refuse the
// pair, and `holds` is then not checked; its false in those rows is only filler.
struct Case {
    json actual;
    const char* op;
    json expected;
    bool holds;
    bool error = false;
};

TEST(ScenarioCompare, Rules) {
    const json v12 = json::array({1, 2}), v123 = json::array({1, 2, 3});
    // 0.1f widened to double is about 0.1000000015, so a plain double comparison with 0.1 would
    // fail. 16777217 is 2^24 + 1, the first whole number a 32-bit float cannot hold; compared as
    // floats the two integers would come out equal. For `~=`, a difference of 0.00005 passes and
    // 0.001 does not. Depth may be left out of the expected vector but not of the actual one, and
    // a bool never compares with a number.
    const Case cases[] = {
        {1, "==", 1, true},
        {0.1f, "==", 0.1, true},  // a 32-bit field against the literal
        {16777217, "==", 16777216, false},  // integers compare exactly
        {3, "==", 3.0, true},
        {3, "!=", 3, false},
        {2, "<", 3, true},
        {3, "<", 3, false},
        {3, "<=", 3, true},
        {3, ">", 3, false},
        {3.5, ">=", 3, true},
        {1.00005, "~=", 1, true},
        {1.001, "~=", 1, false},
        {"a", "==", "a", true},
        {"a", "!=", "b", true},
        {"a", "<", "b", false, true},
        {"a", "~=", "a", false, true},
        {true, "==", true, true},
        {true, "!=", false, true},
        {true, "==", 1, false, true},
        {"1", "==", 1, false, true},
        {v123, "==", v12, true},  // depth only when given
        {json::array({1, 2, 5}), "==", v12, true},
        {json::array({1, 2, 5}), "==", v123, false},
        {json::array({1, 2, 5}), "!=", v123, true},
        {v12, "==", v123, false, true},
        {json::array({1.00001, 2, 3}), "~=", v123, true},
        {json::array({1.01, 2, 3}), "~=", v123, false},
        {v12, "<", v12, false, true},
        {json::array({1, 2, 3, 4}), "==", v12, false, true},  // a colour is no vector
        {nullptr, "==", nullptr, true},
        {nullptr, "!=", "@Box", true},
        {"@Box", "==", nullptr, false},
        {nullptr, "<", 1, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.actual.dump() + " " + c.op + " " + c.expected.dump());
        auto op = parse_compare_op(c.op);
        // Has to be an ASSERT, since the next line dereferences the optional.
        ASSERT_TRUE(op.has_value());
        Comparison r = compare_values(c.actual, *op, c.expected);
        EXPECT_EQ(!r.error.empty(), c.error) << r.error;
        if (!c.error) {
            EXPECT_EQ(r.holds, c.holds);
        }
    }
    // An unknown operator gives an empty result, which lets the caller word its own error, such as
    // `bad comparison =<`.
    EXPECT_FALSE(parse_compare_op("=<").has_value());
    EXPECT_FALSE(parse_compare_op("=").has_value());
}

}  // namespace
}  // namespace saga
