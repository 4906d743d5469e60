/*
 * Works out, afresh on each call, where the view looks and how dark it is there.
 */
#include "app/desktop/scene_query.h"

#include <cmath>

#include "common/tags.h"
#include "platform/camera.h"
#include "platform/dark_area.h"
#include "platform/game.h"

namespace saga::desktop {

CameraView camera_view(const Game& game) {
    CameraView cv;
    if (auto* cam = game.find_component<Camera>()) {
        cv.view.centre = cam->object().position().xy();
        cv.view.view_height = cam->view_height;
        cv.background = cam->background;
    } else if (Object* hero = game.find_with_tag(tags::Player)) {
        // The view height and background keep their defaults here.
        cv.view.centre = hero->position().xy();
    }
    for (auto& o : game.objects()) {
        const DarkArea* dark = o->active() && !o->dying() ? o->get<DarkArea>() : nullptr;
        if (!dark) continue;
        // Tests half the size each way from the area's position, edges included: 10 wide at x 20
        // covers 15 to 25.
        Vec2 d = cv.view.centre - o->position().xy();
        if (std::fabs(d.x) <= dark->size.x / 2 && std::fabs(d.y) <= dark->size.y / 2) {
            cv.ambient = dark->ambient;
            break;
        }
    }
    return cv;
}

}  // namespace saga::desktop
