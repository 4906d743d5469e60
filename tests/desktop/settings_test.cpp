/*
 * Checks that the player's settings survive the trip to disk and back, and that a missing, damaged
 * or odd file never stops the load: it yields usable values, with a log line where the file itself
 * is at fault. The fixture gives the tests a scratch path and a log, and they save, load or write
 * raw text there. The last test goes the whole way, from the settings screen's operations through
 * a saver to the file, then into a second saver and back onto the screen's labels.
 */
#include "app/desktop/settings.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/register_all.h"
#include "platform/log.h"
#include "platform/operations.h"
#include "platform/text.h"
#include "progress/settings_menu.h"
#include "support/game_fixture.h"

namespace saga::desktop {
namespace {

namespace fs = std::filesystem;

// The process id in the folder's name keeps test processes running side by side apart. The folder
// is not made here, so a test starts with no file until it writes or saves one.
struct SettingsFile : ::testing::Test {
    fs::path dir = fs::temp_directory_path() / ("saga-settings-" + std::to_string(::getpid()));
    std::string path = (dir / "saga" / "settings.json").string();
    Log log;
    ~SettingsFile() override { fs::remove_all(dir); }
    void write(const std::string& text) {
        fs::create_directories(fs::path(path).parent_path());
        std::ofstream(path) << text;
    }
    std::string read(const fs::path& p) {
        std::stringstream s;
        s << std::ifstream(p).rdbuf();
        return s.str();
    }
};

TEST_F(SettingsFile, MissingFileGivesTheDefaultsQuietly) {
    EXPECT_EQ(load_settings(path, log), Settings{});
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(SettingsFile, SavedSettingsReadBackAndNoTemporaryFileIsLeft) {
    // Every value differs from its default, so a field lost in saving or loading would show.
    Settings s{0.3f, true, true, false, 1.5f, false};
    ASSERT_TRUE(save_settings(path, s, log));  // creates the folder too
    EXPECT_EQ(load_settings(path, log), s);
    EXPECT_TRUE(log.lines().empty());
    int files = 0;
    for (auto& e : fs::directory_iterator(fs::path(path).parent_path())) files += e.is_regular_file();
    EXPECT_EQ(files, 1);
}

TEST_F(SettingsFile, SavingReplacesTheFileAndNeverWritesIntoTheOldOne) {
    ASSERT_TRUE(save_settings(path, Settings{}, log));
    std::string before = read(path);
    // A second name for the old file: a save that wrote into it in place would change this too.
    fs::path old = dir / "old.json";
    // A hard link shares the file's contents, not its name: putting a new file at the path leaves
    // the old contents readable here.
    fs::create_hard_link(path, old);
    ASSERT_TRUE(save_settings(path, Settings{0.1f, true, false, true, 2, true}, log));
    EXPECT_EQ(read(old), before);
    EXPECT_NE(read(path), before);
    EXPECT_NEAR(load_settings(path, log).volume, 0.1f, 1e-6);
}

TEST_F(SettingsFile, DamagedFileFallsBackToTheDefaultsWithOneLine) {
    // Cut short, not JSON, a list at the root, wrong types, empty, a repeated key and a nested
    // list: one bad field is enough to drop the whole file, so the valid 0.5 is not kept either.
    for (std::string text : {"{\"volume\": 0.5,", "not json at all", "[1, 2]", "{\"mute\": \"yes\"}",
                             "{\"volume\": true}", "", "{\"volume\": 0.5, \"volume\": 0.7}",
                             "{\"volume\": [[[[[[0.5]]]]]]}"}) {
        SCOPED_TRACE(text);
        write(text);
        // A new log for each text, so the count of one line below belongs to that text alone.
        Log fresh;
        EXPECT_EQ(load_settings(path, fresh), Settings{});
        ASSERT_EQ(fresh.lines().size(), 1u);
        EXPECT_NE(fresh.lines()[0].find(path), std::string::npos) << "says which file";
        EXPECT_NE(fresh.lines()[0].find("damaged"), std::string::npos);
    }
}

TEST_F(SettingsFile, AFileThatIsNotARegularFileIsNotWaitedForAndTheDefaultsHold) {
    fs::create_directories(fs::path(path).parent_path());
    // Opening a pipe for reading normally blocks until a writer appears, so a load that simply
    // opened the path would hang here.
    ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
    Log fresh;
    EXPECT_EQ(load_settings(path, fresh), Settings{});
    ASSERT_EQ(fresh.lines().size(), 1u);
    EXPECT_NE(fresh.lines()[0].find("not a regular file"), std::string::npos) << fresh.lines()[0];
}

TEST_F(SettingsFile, ValuesOutOfRangeAreBroughtIntoRangeAndMissingOnesKeepTheirDefaults) {
    write(R"({"volume": 7, "control_size": 0.01, "mute": true})");
    Settings s = load_settings(path, log);
    // 7 comes down to 1 and 0.01 up to 0.5. Unlike a wrong type, a number out of range costs
    // neither the other fields nor a log line.
    EXPECT_EQ(s.volume, 1.0f);
    EXPECT_EQ(s.control_size, 0.5f);
    EXPECT_TRUE(s.mute);
    EXPECT_TRUE(s.camera_shake);
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(SettingsFile, TheFileLivesInTheUsersConfigurationFolder) {
    // The environment belongs to the whole process, so both variables are noted here and put back
    // at the end for the tests that follow.
    std::string old_config = std::getenv("XDG_CONFIG_HOME") ? std::getenv("XDG_CONFIG_HOME") : "";
    std::string old_home = std::getenv("HOME") ? std::getenv("HOME") : "";
    ::setenv("XDG_CONFIG_HOME", "/tmp/cfg", 1);
    EXPECT_EQ(settings_path(), "/tmp/cfg/saga/settings.json");
    ::unsetenv("XDG_CONFIG_HOME");
    ::setenv("HOME", "/home/player", 1);
    EXPECT_EQ(settings_path(), "/home/player/.config/saga/settings.json");
    // A relative folder would move with the current folder: it is not used.
    ::setenv("XDG_CONFIG_HOME", "cfg", 1);
    EXPECT_EQ(settings_path(), "/home/player/.config/saga/settings.json");
    if (old_config.empty()) ::unsetenv("XDG_CONFIG_HOME");
    else ::setenv("XDG_CONFIG_HOME", old_config.c_str(), 1);
    ::setenv("HOME", old_home.c_str(), 1);
}

// The settings screen's buttons in one run; the next run of the game reads the file afresh and
// its screen shows what the player chose.
TEST_F(SettingsFile, ChangesOnTheSettingsScreenAreSavedAndSurviveARestart) {
    GameFixture run(register_all);
    Object* screen = run.game->create_object("Settings");
    auto* menu = run.add<SettingsMenu>(screen);
    std::vector<Settings> applied;
    {
        // The saver starts from the defaults, as no file exists yet, and the callback notes the
        // settings after each change.
        SettingsSaver saver(path, log, [&](const Settings&, const Settings& now) { applied.push_back(now); });
        set_settings_keeper(*run.game, &saver, saver.settings());
        for (const char* op : {"VolumeDown", "VolumeDown", "ToggleSound", "ToggleFullscreen", "ControlsLarger",
                               "ToggleCameraShake", "TogglePauseInBackground"})
            ASSERT_TRUE(invoke(*run.game, screen, "SettingsMenu", op, nullptr)) << op;
        // One call for each of the seven operations, the two volume steps included.
        EXPECT_EQ(applied.size(), 7u);
    }
    // The saver went out of scope with the block, so the game must let go of its pointer before a
    // frame or operation could use it.
    set_settings_keeper(*run.game, nullptr);

    Settings chosen{0.6f, true, true, false, 1.1f, false};
    // Volume and size are reached by steps and pass through text, so they are compared within
    // 0.001 and the flags exactly.
    auto near = [](const Settings& a, const Settings& b) {
        return std::fabs(a.volume - b.volume) < 0.001f && a.mute == b.mute && a.fullscreen == b.fullscreen &&
               a.pause_on_focus_loss == b.pause_on_focus_loss && std::fabs(a.control_size - b.control_size) < 0.001f &&
               a.camera_shake == b.camera_shake;
    };
    EXPECT_TRUE(near(applied.back(), chosen));

    // Reads the file the first saver left; this run has no callback.
    SettingsSaver next_run(path, log, nullptr);
    EXPECT_TRUE(near(next_run.settings(), chosen));
    set_settings_keeper(*run.game, &next_run, next_run.settings());
    Object* panel = run.game->create_object("Panel", screen);
    // The labels are bound by hand, as no scene is loaded; the frame then fills them in, a size of
    // 1.1 as "110%".
    menu->Panel = ObjectRef(panel);
    Object* size_label = run.game->create_object("ControlSize", panel);
    menu->ControlSize = Ref<Text>(run.add<Text>(size_label));
    Object* sound_label = run.game->create_object("Sound", panel);
    menu->Sound = Ref<Text>(run.add<Text>(sound_label));
    run.game->frame(1 / 60.f);
    EXPECT_EQ(menu->ControlSize->text, "110%");
    EXPECT_EQ(menu->Sound->text, "Off");
}

}  // namespace
}  // namespace saga::desktop
