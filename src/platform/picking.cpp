/*
 * Finds the object a pointer press goes to, in the world or on the screen. World picking collects
 * candidates from two sources, the widgets of world canvases and the colliders near the point, and
 * ranks them on one scale so that they can cover each other. Screen picking needs no ranks: it
 * asks the sorted screen canvases from front to back and stops at the first widget found.
 */
#include "platform/picking.h"

#include <algorithm>
#include <tuple>

#include "platform/canvas.h"
#include "platform/canvas_space.h"
#include "platform/class_info.h"
#include "platform/collider.h"
#include "platform/game.h"
#include "platform/physics.h"
#include "platform/sorting_layers.h"
#include "platform/sprite.h"

namespace saga {

bool handles_pointer(const Object& o) {
    constexpr unsigned pointer_hooks = HookPointerDown | HookPointerUp | HookPointerClick;
    for (auto& c : o.components())
        if (dynamic_cast<const PointerHandler*>(c.get()) || (c->class_info() && (c->class_info()->hooks & pointer_hooks)))
            return true;
    return false;
}

Object* pick(Game& game, Vec2 world) {
    const auto& objects = game.objects();
    Object* best = nullptr;
    std::tuple<int, int, std::size_t> best_rank;
    // Tuples compare from left to right, so the layer decides before the order: {1, 0, 5} beats
    // {0, 9, 9}. An equal rank keeps the candidate offered first.
    auto offer = [&](Object* o, int layer, int order, std::size_t seq) {
        auto rank = std::tuple{layer, order, seq};
        if (best && rank <= best_rank) return;
        best = o;
        best_rank = rank;
    };
    for (std::size_t i = 0; i < objects.size(); ++i) {
        Object& o = *objects[i];
        if (o.dying() || !o.active()) continue;
        if (auto* canvas = o.get<Canvas>(); canvas && canvas->enabled && canvas->world)
            if (Object* widget = widget_at(*canvas, world)) offer(widget, sorting_layer_index(canvas->sorting_layer), canvas->order, i);
    }
    for (Collider* c : game.physics().overlap_circle_all(world, 0.02f, LayerMask{~0u})) {
        if (!c) continue;
        Object& o = c->object();
        if (o.dying() || !o.active() || canvas_of(o) || (c->is_trigger() && !handles_pointer(o))) continue;
        // The index in the game's object list, the same measure the canvas loop passes as `i`, so
        // a sprite and a canvas with equal layer and order still compare.
        std::size_t seq = 0;
        while (seq < objects.size() && objects[seq].get() != &o) ++seq;
        const Sprite* sprite = o.get<Sprite>();
        offer(&o, sorting_layer_index(sprite ? sprite->sorting_layer : ""), sprite ? sprite->order : 0, seq);
    }
    return best;
}

std::vector<Canvas*> screen_canvases(const Game& game) {
    std::vector<Canvas*> out;
    for (auto& o : game.objects())
        if (!o->dying() && o->active())
            if (auto* c = o->get<Canvas>(); c && c->enabled && !c->world) out.push_back(c);
    // Stable, so canvases of equal order stay in the game's object order: the later one counts as
    // in front, and the reverse walk in pick_on_screen asks it first.
    std::stable_sort(out.begin(), out.end(), [](Canvas* a, Canvas* b) { return a->order < b->order; });
    return out;
}

Object* pick_on_screen(const Game& game, Vec2 point) {
    auto list = screen_canvases(game);
    for (auto it = list.rbegin(); it != list.rend(); ++it)
        if (Object* found = widget_at(**it, point)) return found;
    return nullptr;
}

}  // namespace saga
