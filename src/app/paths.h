#pragma once

#include <string>

namespace saga {

class Log;

// The asset folder: PREFIX/share/saga/assets for an installed PREFIX/bin/saga, else assets/ in
// the current directory when there is one, else the source tree's.
std::string assets_folder();

// A folder of this game's own under the user's XDG folder `variable` (as $variable/saga), else
// under $HOME/`fallback`, else under `fallback` in the current folder.
std::string user_folder(const char* variable, const char* fallback);

// The save store file: $XDG_DATA_HOME/saga/save.db, else ~/.local/share/saga/save.db. Empty when
// neither variable names a folder (the game then keeps its saves in memory).
std::string save_file_path();

// Writes `log` to the file saga.log in the user's state folder (XDG_STATE_HOME), made when missing.
void log_to_file(Log& log);

}  // namespace saga
