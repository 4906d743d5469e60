/*
 * Builds one JSON snapshot of the running game: plain values are read from the game and its store,
 * and positions go through the lambdas page and place, which share one scale and the letterbox's
 * corner as origin. The hero, the menu choices, the buttons and the pad therefore all land in the
 * same page coordinates; only the hero's own x and y stay in world units.
 */
#include "app/web/page_state.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "app/desktop/controls_menu.h"
#include "common/save_keys.h"
#include "common/tags.h"
#include "platform/button.h"
#include "platform/canvas.h"
#include "platform/canvas_space.h"
#include "platform/game.h"
#include "platform/object.h"
#include "platform/picking.h"
#include "platform/sprite.h"
#include "platform/store.h"

namespace saga::web {

using nlohmann::json;
using namespace desktop;

namespace {

int byte(float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }
json rgb(const Color& c) { return json::array({byte(c.r), byte(c.g), byte(c.b)}); }

}  // namespace

std::string page_state(Game& game, const CameraView& camera, const OnScreenControls& controls, const Letterbox& box) {
    // One scale, taken from the width, serves both axes, so the letterbox must keep the virtual
    // screen's proportions.
    float scale = static_cast<float>(box.w) / virtual_width;
    // Virtual pixels (origin bottom left, y up) to the page's.
    auto page = [&](Vec2 v) { return json{{"x", box.x + v.x * scale}, {"y", box.y + (virtual_height - v.y) * scale}}; };

    json state;
    state["scene"] = game.active_scene();
    state["loading"] = loading(game);
    state["menu"] = in_menu(game);
    state["gold"] = game.store().get_int(save_keys::PlayerGold);
    state["screen"] = {{"x", box.x}, {"y", box.y}, {"scale", scale}};
    state["background"] = rgb(camera.background);
    // Null first, so that the key is there even when no hero is found; the pad below does the
    // same.
    state["hero"] = nullptr;
    if (Object* hero = game.find_with_tag(tags::Player)) {
        Vec2 at = hero->position().xy();
        json h{{"x", at.x}, {"y", at.y}};
        if (Sprite* sprite = hero->get_in_children<Sprite>()) {
            // page expects y up, so the y-down result is turned over here and page turns it back:
            // a drawn.y of 100 ends at box.y + 100 * scale.
            Vec2 drawn = camera.view.to_screen(sprite->object().position().xy());  // y down
            h["page"] = page({drawn.x, virtual_height - drawn.y});
            h["colour"] = rgb(sprite->look.color);
        }
        state["hero"] = h;
    }
    auto place = [&](const Object& o, Vec2 centre, Vec2 size) {
        json p = page(centre);
        p["name"] = o.name;
        p["width"] = size.x * scale;
        p["height"] = size.y * scale;
        return p;
    };
    json choices = json::array();
    for (const MenuChoice& c : menu_choices(game, camera.view)) choices.push_back(place(*c.object, c.centre, c.size));
    state["choices"] = choices;
    // The screen's buttons that a press at their centre reaches, the action buttons of a level
    // among them.
    json buttons = json::array();
    for (auto& o : game.objects()) {
        if (o->dying() || !o->active()) continue;
        const Button* b = o->get<Button>();
        const Canvas* canvas = canvas_of(*o);
        if (!b || !b->interactable || !canvas || canvas->world || !canvas->enabled) continue;
        // This box hides the letterbox parameter inside the loop only; page and place captured the
        // outer one and still convert with it.
        WidgetBox box = widget_box(*canvas, *o, b->size);
        if (pick_on_screen(game, box.centre) == o.get()) buttons.push_back(place(*o, box.centre, box.size));
    }
    state["buttons"] = buttons;
    state["pad"] = nullptr;
    if (controls.pad_shown()) {
        json pad = page(controls.pad_centre());
        pad["radius"] = controls.pad_radius() * scale;
        state["pad"] = pad;
    }
    return state.dump();
}

}  // namespace saga::web
