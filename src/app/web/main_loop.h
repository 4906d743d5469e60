#pragma once

#include <functional>
#include <string>

namespace saga::web {

// Hands the game's frames to the browser: `frame` runs once for each frame the page draws (the
// browser's animation frames, none while the tab is hidden) until it returns false. Returns at
// once; main returns to the page, which keeps what `frame` holds alive. `state` answers the
// page's test hook (window.saga.state()) with the game's state as JSON.
void run_main_loop(std::function<bool()> frame, std::function<std::string()> state);

}  // namespace saga::web
