#include "app/desktop/scene_query.h"

#include "common/tags.h"
#include "platform/game.h"
#include "platform/ui.h"

namespace saga::desktop {

CameraView camera_view(const Game& game) {
    CameraView cv;
    if (auto* cam = game.find_component<Camera>()) {
        cv.view.centre = cam->object().position().xy();
        cv.view.view_height = cam->view_height;
        cv.background = cam->background;
    } else if (Object* hero = game.find_with_tag(tags::Player)) {
        cv.view.centre = hero->position().xy();
    }
    return cv;
}

}  // namespace saga::desktop
