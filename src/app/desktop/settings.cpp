/*
 * Moves the player's settings between one flat JSON file and memory. Loading starts from the
 * defaults, overwrites the fields it finds, and throws the whole result away on a fault. Saving
 * writes a complete temporary file and renames it over the old one. SettingsSaver loads once when
 * built, then holds the current settings itself and does not read the file again.
 */
#include "app/desktop/settings.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "app/paths.h"
#include "platform/codec.h"
#include "platform/json_reader.h"
#include "platform/log.h"

namespace saga::desktop {

namespace fs = std::filesystem;
using json = nlohmann::json;

std::string settings_path() { return (fs::path(user_folder("XDG_CONFIG_HOME", ".config")) / "settings.json").string(); }

namespace {

// Reads the fields present; a field of the wrong type makes the whole file damaged.
std::string read_fields(const json& j, Settings& s) {
    if (!j.is_object()) return "not a JSON object";
    // A missing key leaves `out` at its default and counts as no error, so a file with only some
    // of the fields still loads.
    auto number = [&](const char* key, float& out) -> std::string {
        if (!j.contains(key)) return "";
        if (!j[key].is_number()) return std::string("\"") + key + "\" is not a number";
        out = j[key].get<float>();
        return "";
    };
    auto flag = [&](const char* key, bool& out) -> std::string {
        if (!j.contains(key)) return "";
        if (!j[key].is_boolean()) return std::string("\"") + key + "\" is not true or false";
        out = j[key].get<bool>();
        return "";
    };
    // The list is built before the loop begins, so all the fields are read even when the first is
    // wrong. The first error in list order is returned, and `s` may then be partly filled, so the
    // caller must drop it.
    for (const std::string& err :
         {number("volume", s.volume), flag("mute", s.mute), flag("fullscreen", s.fullscreen),
          flag("pause_on_focus_loss", s.pause_on_focus_loss), number("control_size", s.control_size),
          flag("camera_shake", s.camera_shake), flag("touch_controls_always", s.touch_controls_always)})
        if (!err.empty()) return err;
    return "";
}

}  // namespace

Settings load_settings(const std::string& path, Log& log) {
    std::error_code ec;
    // Passing `ec` keeps a failed lookup from throwing; it then counts as a missing file.
    if (!fs::exists(path, ec)) return {};
    // A FIFO or a device would hold the start for ever.
    if (!fs::is_regular_file(path, ec)) {
        log.write("Settings file " + path + " is not a regular file; using the default settings");
        return {};
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) return {};
    std::stringstream text;
    text << in.rdbuf();
    Settings s;
    std::string err;
    try {
        // Settings are one flat object: anything nested deeper is damage.
        err = read_fields(read_json_text(text.str(), 4), s);
    } catch (const JsonFault& f) {
        err = "not valid JSON: " + (f.where.empty() ? "" : f.where + ": ") + f.what;
    }
    if (!err.empty()) {
        log.write("Settings file " + path + " is damaged (" + err + "); using the default settings");
        return {};
    }
    return in_range(s);
}

bool save_settings(const std::string& path, const Settings& s, Log& log) {
    // Two decimals: the file is for people to read too.
    auto tidy = [](float v) { return std::round(static_cast<double>(v) * 100) / 100; };
    // Rounding happens in double because JSON numbers are stored so: 0.7f widens to about
    // 0.69999999, rounds to 70 and is written as 0.7.
    json j{{"volume", tidy(s.volume)},
           {"mute", s.mute},
           {"fullscreen", s.fullscreen},
           {"pause_on_focus_loss", s.pause_on_focus_loss},
           {"control_size", tidy(s.control_size)},
           {"camera_shake", s.camera_shake},
           {"touch_controls_always", s.touch_controls_always}};
    std::string text = j.dump(2) + "\n";
    fs::path target(path);
    fs::path folder = target.parent_path();
    std::error_code ec;
    // An error here is not checked, since opening the temporary file in a folder that is not there
    // fails and is logged below.
    if (!folder.empty()) fs::create_directories(folder, ec);
    fs::path temp = target;
    // The process id keeps two running copies from writing the same temporary file. Staying in the
    // target's folder keeps the rename within one file system.
    temp += ".tmp-" + std::to_string(::getpid());
    auto fail = [&](const char* what) {
        log.write(std::string("Settings not saved to ") + path + ": " + what + " (" + std::strerror(errno) + ")");
        return false;
    };
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return fail("cannot create the temporary file");
    const char* p = text.data();
    std::size_t left = text.size();
    // One write may take fewer bytes than asked for, so the loop goes on from where it stopped,
    // and simply tries again after a signal.
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            ::close(fd);
            ::unlink(temp.c_str());
            return fail("write failed");
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    // The data must reach the disk before the rename, or a crash could leave the new name on an
    // incomplete file.
    if (::fsync(fd) != 0) {
        ::close(fd);
        ::unlink(temp.c_str());
        return fail("fsync failed");
    }
    ::close(fd);
    if (std::rename(temp.c_str(), target.c_str()) != 0) {
        ::unlink(temp.c_str());
        return fail("rename failed");
    }
    // The rename itself is durable only once the folder is synced.
    int dir = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // The new file is already in place, so failing to open or sync the folder does not count as a
    // failed save.
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

// Members are initialised in the order the class declares them, so `settings_` must stay last:
// loading it uses `path_` and `log_`. `apply` is not called for the loaded settings.
SettingsSaver::SettingsSaver(std::string path, Log& log, Apply apply)
    : path_(std::move(path)), log_(log), apply_(std::move(apply)), settings_(load_settings(path_, log_)) {}

// The old settings are copied first because `apply` compares them with the new ones. If saving
// fails, the new settings still hold for this run.
void SettingsSaver::keep(const PlayerSettings& settings) {
    Settings before = settings_;
    settings_ = settings;
    save_settings(path_, settings_, log_);
    if (apply_) apply_(before, settings_);
}

}  // namespace saga::desktop
