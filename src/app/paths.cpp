#include "app/paths.h"

#include <cstdlib>
#include <filesystem>

#include "platform/log.h"

namespace saga {

namespace fs = std::filesystem;

std::string assets_folder() {
    std::error_code ec;
    // Installed: PREFIX/bin/saga finds PREFIX/share/saga/assets.
    fs::path installed = fs::read_symlink("/proc/self/exe", ec).parent_path().parent_path() / "share/saga/assets";
    // A failed link read leaves its error in `ec`, so a path built from an empty link is not
    // tried.
    if (!ec && fs::is_directory(installed, ec)) return installed.string();
    if (fs::is_directory("assets", ec)) return "assets";
    return (fs::path(SAGA_SOURCE_DIR) / "assets").string();
}

std::string user_folder(const char* variable, const char* fallback) {
    // Only an absolute value counts: a relative one would move with the current folder.
    const char* v = std::getenv(variable);
    if (v && fs::path(v).is_absolute()) return (fs::path(v) / "saga").string();
    const char* home = std::getenv("HOME");
    return (fs::path(home && *home ? home : ".") / fallback / "saga").string();
}

std::string save_file_path() {
    // Only an absolute XDG_DATA_HOME counts; a relative one would move with the current folder.
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && fs::path(xdg).is_absolute()) return (fs::path(xdg) / "saga" / "save.db").string();
    const char* home = std::getenv("HOME");
    if (home && *home) return (fs::path(home) / ".local" / "share" / "saga" / "save.db").string();
    return "";
}

void log_to_file(Log& log) {
    std::string state = user_folder("XDG_STATE_HOME", ".local/state");
    std::error_code ec;
    fs::create_directories(state, ec);
    log.set_file(state + "/saga.log");
}

}  // namespace saga
