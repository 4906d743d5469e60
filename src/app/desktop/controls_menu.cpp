/*
 * Works out which buttons can be chosen without a pointer, moves a highlight among them, and finds
 * the one thing near the hero to interact with. menu_choices collects what a press would reach and
 * sorts it, and next_choice steps through that list by direction. MenuFocus keeps the highlighted
 * object in focus_ between calls, but the list is built anew each time, so a button that has gone
 * or been covered drops out by itself. Outside a menu, as in_menu judges it, move and choose
 * return false and shown returns nullptr.
 */
#include "app/desktop/controls_menu.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "app/desktop/scene_query.h"
#include "common/tags.h"
#include "platform/button.h"
#include "platform/canvas.h"
#include "platform/canvas_space.h"
#include "platform/collider.h"
#include "platform/game.h"
#include "platform/image.h"
#include "platform/picking.h"
#include "platform/sprite.h"
#include "progress/loader.h"

namespace saga::desktop {

namespace {

bool answers_pointer(const Object& o) {
    for (auto& c : o.components())
        if (dynamic_cast<const Button*>(c.get()) ||
            (c->class_info() && (c->class_info()->hooks & HookPointerDown)))
            return true;
    return false;
}

bool has_collider(const Object& o) {
    for (auto& c : o.components())
        if (dynamic_cast<const Collider*>(c.get())) return true;
    return false;
}

// Looks down the tree for an image that is at least half opaque, is no button and covers at least
// panel_share of the virtual screen. A child with a Canvas of its own is not entered, as it is a
// canvas in its own right with its own order.
bool draws_panel(const Object& o) {
    if (!o.active() || o.dying()) return false;
    if (auto* img = o.get<Image>(); img && !o.get<Button>() && img->color.a >= 0.5f &&
                                    img->size.x * img->size.y >= panel_share * virtual_width * virtual_height)
        return true;
    for (const Object* c : o.children())
        if (!c->get<Canvas>() && draws_panel(*c)) return true;
    return false;
}

// The topmost screen canvas among the choices' that draws a panel, or nullptr.
const Canvas* panel_canvas(const std::vector<MenuChoice>& choices) {
    const Canvas* top = nullptr;
    for (const MenuChoice& c : choices)
        if (c.canvas && (!top || c.canvas->order > top->order) && draws_panel(c.canvas->object())) top = c.canvas;
    return top;
}

// What a press at `v` would reach, as the desktop's pointer handling picks it.
Object* reached(Game& game, const View& view, Vec2 v) {
    if (Object* o = pick_on_screen(game, v)) return o;
    return pick(game, view.to_world(v));
}

}  // namespace

namespace {

// Every button a press at its centre would reach.
std::vector<MenuChoice> reachable_choices(Game& game, const View& view) {
    std::vector<MenuChoice> out;
    for (auto& o : game.objects()) {
        if (o->dying() || !o->active() || !answers_pointer(*o)) continue;
        MenuChoice c{o.get(), {}, {}, nullptr};
        if (Canvas* canvas = canvas_of(*o)) {
            auto* b = o->get<Button>();
            if (canvas->world || !canvas->enabled || !b || !b->interactable) continue;
            WidgetBox box = widget_box(*canvas, *o, b->size);
            c.centre = box.centre;
            c.size = box.size;
            c.canvas = canvas;
        } else {
            if (!has_collider(*o)) continue;
            // An object without a Button can still be a choice through its pointer hook; only a
            // Button that is not interactable rules it out.
            if (auto* b = o->get<Button>(); b && !b->interactable) continue;
            Vec2 s = view.to_screen(o->position().xy());
            // to_screen counts y from the top and choices count it from the bottom, so 100 from
            // the top becomes virtual_height - 100.
            c.centre = {s.x, virtual_height - s.y};
            Vec2 world_size = o->get<Sprite>() ? o->get<Sprite>()->look.size : Vec2{1, 1};
            Vec3 scale = o->lossy_scale();
            c.size = {std::fabs(world_size.x * scale.x) * view.pixels_per_unit(),
                      std::fabs(world_size.y * scale.y) * view.pixels_per_unit()};
        }
        if (c.centre.x < 0 || c.centre.y < 0 || c.centre.x > virtual_width || c.centre.y > virtual_height) continue;
        // Whatever lies on top wins the press, so a button with its centre covered is left out,
        // even if its edges show.
        if (reached(game, view, c.centre) != o.get()) continue;
        out.push_back(c);
    }
    return out;
}

}  // namespace

// A panel among the choices keeps just its own canvas's buttons. Without one, a scene with a hero
// keeps the buttons on canvases of the topmost order and drops world objects, leaving nothing if
// no choice has a canvas. With neither panel nor hero the whole list stays.
std::vector<MenuChoice> menu_choices(Game& game, const View& view) {
    std::vector<MenuChoice> out = reachable_choices(game, view);
    if (const Canvas* panel = panel_canvas(out)) {
        std::erase_if(out, [&](const MenuChoice& c) { return c.canvas != panel; });
    } else if (game.find_with_tag(tags::Player)) {
        const Canvas* top = nullptr;
        for (const MenuChoice& c : out)
            if (c.canvas && (!top || c.canvas->order > top->order)) top = c.canvas;
        std::erase_if(out, [&](const MenuChoice& c) { return !top || !c.canvas || c.canvas->order != top->order; });
    }
    // By whole pixels, so buttons a fraction apart still share a row.
    std::stable_sort(out.begin(), out.end(), [](const MenuChoice& a, const MenuChoice& b) {
        // Centres at 300.2 and 299.8 both round to 300 and are ordered by x. Rounding, unlike a
        // tolerance, keeps the ordering consistent, which the sort requires.
        long ay = std::lround(a.centre.y), by = std::lround(b.centre.y);
        if (ay != by) return ay > by;
        return a.centre.x < b.centre.x;
    });
    return out;
}

// dx and dy give the direction, dy = 1 being up. Returns `from` when nothing lies that way, so the
// highlight stays put rather than wrapping round.
std::size_t next_choice(const std::vector<MenuChoice>& choices, std::size_t from, int dx, int dy) {
    if (from >= choices.size()) return from;
    Vec2 dir{static_cast<float>(dx), static_cast<float>(dy)};
    Vec2 here = choices[from].centre;
    std::size_t best = from;
    bool best_in_line = false;
    float best_cost = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i < choices.size(); ++i) {
        Vec2 d = choices[i].centre - here;
        float ahead = d.x * dir.x + d.y * dir.y;
        if (i == from || ahead <= 1) continue;
        // Off to the side counts only beyond the two buttons' overlap, so a wide button under a
        // narrow one is straight below it.
        float half_widths = std::fabs(dir.y) * (choices[i].size.x + choices[from].size.x) / 2 +
                            std::fabs(dir.x) * (choices[i].size.y + choices[from].size.y) / 2;
        // Pressing down from a button 100 wide to one 300 wide, 80 to the right and 90 below:
        // ahead is 90, the sideways distance 80, less half widths of 200, so aside is 0 and the
        // button is in line at cost 90. With centres 250 apart sideways, aside would be 50 and the
        // cost 190.
        float aside = std::max(0.0f, std::fabs(d.x * dir.y - d.y * dir.x) - half_widths);
        // A button in line (in the same row, for left and right) goes before any off it, however
        // near: Right on a row's "-" goes to its "+", not to the wide button under it.
        bool in_line = aside == 0;
        float cost = ahead + 2 * aside;
        if ((in_line && !best_in_line) || (in_line == best_in_line && cost < best_cost))
            best_cost = cost, best = i, best_in_line = in_line;
    }
    return best;
}

bool MenuFocus::move(Game& game, const View& view, int dx, int dy) {
    if (!in_menu(game)) return false;
    auto choices = menu_choices(game, view);
    // choices.size() stands for a highlight that is not in the list; the first button is then
    // taken without a step.
    std::size_t at = choices.size();
    for (std::size_t i = 0; i < choices.size(); ++i)
        if (choices[i].object == focus_.get()) at = i;
    if (at < choices.size()) focus_ = ObjectRef(choices[next_choice(choices, at, dx, dy)].object);
    else if (!choices.empty()) focus_ = ObjectRef(choices[0].object);
    return true;
}

bool MenuFocus::choose(Game& game, const View& view, Object*& chosen) {
    chosen = nullptr;
    if (!in_menu(game)) return false;
    if (const MenuChoice* c = shown(game, view)) chosen = c->object;
    return true;
}

const MenuChoice* MenuFocus::shown(Game& game, const View& view) {
    if (!in_menu(game)) return nullptr;
    auto choices = menu_choices(game, view);
    if (choices.empty()) return nullptr;
    for (const MenuChoice& c : choices)
        if (c.object == focus_.get()) {
            // Copied into a member because `choices` dies with this call; the returned pointer
            // shows this button until a later shown() or choose() overwrites it.
            shown_ = c;
            return &shown_;
        }
    // A menu or panel just up, or the highlighted button gone: the first button.
    auto first = std::find_if(choices.begin(), choices.end(), [](const MenuChoice& c) {
        auto* b = c.object->get<Button>();
        return b && b->first_choice;
    });
    shown_ = first == choices.end() ? choices[0] : *first;
    focus_ = ObjectRef(shown_.object);
    return &shown_;
}

// Asks the canvases and not the choices, so a panel with no button to press counts too.
bool panel_up(const Game& game) {
    for (const Canvas* canvas : screen_canvases(game))
        if (draws_panel(canvas->object())) return true;
    return false;
}

bool in_menu(const Game& game) {
    return game.time_scale() <= 0 || game.find_with_tag(tags::Player) == nullptr || panel_up(game);
}

// "UI/Open" asks for an object named Open whose direct parent is UI; a path without a slash takes
// any parent. The first match in the game's object order is returned.
Object* shown_button(const Game& game, const std::string& path) {
    auto slash = path.find('/');
    std::string parent = slash == std::string::npos ? "" : path.substr(0, slash);
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    for (auto& o : game.objects()) {
        if (o->name != name || o->dying() || !o->active()) continue;
        if (!parent.empty() && (!o->parent() || o->parent()->name != parent)) continue;
        auto* b = o->get<Button>();
        Canvas* canvas = canvas_of(*o);
        if (b && b->interactable && canvas && canvas->enabled && canvas->object().active()) return o.get();
    }
    return nullptr;
}

// A shown offer button wins over anything near, ClimbIcon before UI/Open. Otherwise it is the
// nearest pointer target on the screen, with best_distance starting at interact_reach: the strict
// comparison leaves out one exactly that far away, and a tie keeps the earlier object.
Object* interaction(Game& game, const View& view) {
    for (const char* offer : {"ClimbIcon", "UI/Open"})
        if (Object* o = shown_button(game, offer)) return o;
    Object* hero = game.find_with_tag(tags::Player);
    if (!hero) return nullptr;
    Vec2 at = hero->position().xy();
    Object* best = nullptr;
    float best_distance = interact_reach;
    for (auto& o : game.objects()) {
        if (o->dying() || !o->active() || o.get() == hero || !answers_pointer(*o)) continue;
        Vec2 place;
        if (Canvas* canvas = canvas_of(*o)) {
            auto* b = o->get<Button>();
            if (!canvas->world || !canvas->enabled || !b || !b->interactable) continue;
            place = widget_box(*canvas, *o, b->size).centre;
        } else {
            if (!has_collider(*o)) continue;
            place = o->position().xy();
        }
        Vec2 s = view.to_screen(place);
        if (s.x < 0 || s.y < 0 || s.x > virtual_width || s.y > virtual_height) continue;
        float distance = (place - at).length();
        if (distance < best_distance) best_distance = distance, best = o.get();
    }
    return best;
}

// Goes by the list's order, so with the result of menu_choices the back button in the highest row,
// then the leftmost, wins.
Object* back_choice(const std::vector<MenuChoice>& choices) {
    for (const MenuChoice& c : choices)
        if (const Button* b = c.object->get<Button>(); b && b->back) return c.object;
    return nullptr;
}

bool loading(const Game& game) { return game.find_component<Loader>() != nullptr; }

}  // namespace saga::desktop
