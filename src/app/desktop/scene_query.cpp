/*
 * Answers per-frame questions about the scene: where to look from, which screen canvases to draw,
 * and what widget lies under a point. The hit test reuses the drawing list and walks it backwards,
 * so the canvas drawn last is asked first.
 */
#include "app/desktop/scene_query.h"

#include <algorithm>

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
        // Only the centre changes here; height and background keep their defaults.
        cv.view.centre = hero->position().xy();
    }
    return cv;
}

std::vector<Canvas*> canvases(const Game& game) {
    std::vector<Canvas*> out;
    for (auto& o : game.objects())
        if (!o->dying() && o->active())
            if (auto* c = o->get<Canvas>(); c && c->enabled && !c->world) out.push_back(c);
    // Stable, so canvases of equal order keep the order of the game's object list.
    std::stable_sort(out.begin(), out.end(), [](Canvas* a, Canvas* b) { return a->order < b->order; });
    return out;
}

Object* ui_hit(const Game& game, Vec2 point) {
    auto list = canvases(game);
    for (auto it = list.rbegin(); it != list.rend(); ++it)
        if (Object* found = widget_at(**it, point)) return found;
    return nullptr;
}

}  // namespace saga::desktop
