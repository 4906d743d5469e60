#pragma once

#include <string>

#include "app/desktop/controls.h"
#include "app/desktop/scene_query.h"
#include "app/desktop/view.h"

namespace saga {
class Game;
}

namespace saga::web {

// What the page's test hook reads, as JSON: the scene, whether a menu or the loading screen is
// up, the hero's place in the world and on the page, the saved gold, and where on the page (CSS
// pixels, origin top left) the menu's choices, the screen's buttons and the on-screen pad are,
// for a test to touch them. `box` is the virtual screen's place in the window, whose pixels are the page's.
std::string page_state(Game& game, const desktop::CameraView& camera, const desktop::OnScreenControls& controls,
                       const desktop::Letterbox& box);

}  // namespace saga::web
