/*
 * Drives a running game: it owns the objects and the physics world and advances them a frame at a
 * time. A new object is queued, woken by awaken_new() and started by run_starts(), which enters
 * its behaviours in the per-hook lists that the update loops walk. frame() runs physics in fixed
 * steps, then updates, animation, particles and destruction, and changes scene last. On removal
 * contacts end, components are disabled, objects are marked gone_, and drop_gone() clears the
 * pointers to them before releasing them. Hooks may create or remove objects midway, so many loops
 * go by index and recheck state.
 */
#include "platform/game.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <functional>
#include <unordered_set>

#include "platform/animation_data.h"
#include "platform/animator.h"
#include "platform/camera.h"
#include "platform/collider.h"
#include "platform/contact_event.h"
#include "platform/object_copy.h"
#include "platform/object_memory.h"
#include "platform/operations.h"
#include "platform/physics.h"
#include "platform/registry.h"
#include "platform/scene_file.h"
#include "platform/scene_source.h"

namespace saga {

namespace {
// Slack for rounding in summed frame times: a step or a destruction that falls a hair short of its
// time still happens in this frame, not the next.
constexpr double clock_epsilon = 1e-6;

std::string lower(std::string s) {
    // std::tolower is undefined for negative values, which a plain char can hold, hence the cast
    // to unsigned char first.
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}
}  // namespace

Game::Game(const Registry& registry, SaveStore& store, Log& log, Adverts& adverts, Browser& browser)
    : registry_(registry),
      store_(store),
      log_(log),
      adverts_(adverts),
      browser_(browser),
      physics_(std::make_unique<Physics>(*this)) {
    // The first name registered takes index 0, so "Default" is layer 0 before a scene can add its
    // own.
    layer("Default");
}

Game::~Game() {
    // The sounds fall silent with the game without a word to the output, which may be gone.
    sound_output_ = nullptr;
    // Free objects before the physics world they hold bodies in.
    objects_.clear();
    physics_.reset();
}

// ---------------------------------------------------------------- objects

Object* Game::create_object(const std::string& name, Object* parent) {
    auto o = std::allocate_shared<Object>(object_memory::Allocator<Object>{}, *this, name);
    Object* raw = o.get();
    // The number grows with each object made; hook lists, destruction and the choice of camera
    // sort by it.
    raw->order_ = ++objects_made_;
    objects_.push_back(std::move(o));
    if (parent) raw->set_parent(parent, false);
    // Nothing wakes yet: the caller can still add components and set fields before the next
    // awaken_new().
    unawakened_.push_back(raw);
    return raw;
}

// Queues the whole subtree, parents before children. An object may be queued twice, since
// awaken_new() skips components that are already enabled.
void Game::queue_activation(Object* o) {
    unawakened_.push_back(o);
    for (Object* c : o->children()) queue_activation(c);
}

void Game::awaken_new() {
    // Awake calls may create or activate more objects; take them in the same pass.
    for (std::size_t i = 0; i < unawakened_.size(); ++i) {
        Object* o = unawakened_[i];
        if (o->gone_ || !o->active()) continue;  // woken when it becomes active
        for (std::size_t k = 0; k < o->components_.size(); ++k) {
            Component* c = o->components_[k].get();
            if (c->enabled_) continue;  // an object queued twice
            auto* b = dynamic_cast<Behaviour*>(c);
            if (!b && !c->built_in_awoken_) {
                // Set before the call, as is awoken_ below: a spawn inside the hook runs a nested
                // awaken_new(), which must not wake this component again.
                c->built_in_awoken_ = true;
                guarded(*c, "created", [c] { c->awake(); });
            }
            if (b && !b->awoken_) {
                b->awoken_ = true;
                // Queued even when the class has no start hook, because run_starts() is also what
                // enters the behaviour in the hook lists.
                to_start_.push_back(b);
                if (b->class_info() && (b->class_info()->hooks & HookAwake)) guarded(*b, "created", [b] { b->awake(); });
            }
            // The hook may have switched its own object off; the components not reached yet then
            // wait until the object is queued again by an activation.
            if (o->gone_ || !o->active()) break;
            enable(*c);
            if (o->gone_ || !o->active()) break;
        }
    }
    unawakened_.clear();
}

void Game::enable(Component& c) {
    // Set before the hook runs, so that if the hook switches the object off, disable_components()
    // does not pass this component by.
    c.enabled_ = true;
    auto* b = dynamic_cast<Behaviour*>(&c);
    // Built-in components get the virtual call regardless; a behaviour gets it only when its class
    // info carries the hook bit, so an override without that bit is not called.
    if (!b) guarded(c, "enable", [&c] { c.on_enable(); });
    else if (b->class_info() && (b->class_info()->hooks & HookEnable)) guarded(*b, "enable", [b] { b->on_enable(); });
}

void Game::disable_components(Object& o) {
    // By index: a hook may add components; only those enabled are disabled.
    for (std::size_t k = 0; k < o.components_.size(); ++k) {
        Component* c = o.components_[k].get();
        if (!c->enabled_) continue;
        c->enabled_ = false;
        auto* b = dynamic_cast<Behaviour*>(c);
        if (!b) guarded(*c, "disable", [c] { c->on_disable(); });
        else if (b->class_info() && (b->class_info()->hooks & HookDisable)) guarded(*b, "disable", [b] { b->on_disable(); });
    }
}

void Game::deactivate_tree(Object* o) {
    // The object first, then its children; one a hook has activated again stays as it is.
    if (o->gone_ || o->active()) return;
    disable_components(*o);
    std::vector<Object*> children = o->children_;  // hooks may move children
    for (Object* c : children) deactivate_tree(c);
}

// Works in rounds: each takes the queued behaviours whose objects are active, sorts and starts
// them, then wakes what they created for the next round. Start order therefore holds within a
// round, not across rounds.
void Game::run_starts() {
    awaken_new();
    while (!to_start_.empty()) {
        std::vector<Behaviour*> batch;
        std::vector<Behaviour*> waiting;
        for (Behaviour* b : to_start_) {
            Object& o = b->object();
            if (o.gone_) continue;
            if (!o.active() || o.dying()) {
                // Behaviours of inactive objects stay queued for a later call; those of dying
                // objects are dropped and never start.
                if (!o.dying()) waiting.push_back(b);
                continue;
            }
            batch.push_back(b);
        }
        to_start_ = std::move(waiting);
        if (batch.empty()) break;
        // Lower start_order goes first and a class without info counts as 0. The sort is stable,
        // so with orders 0, -5, 0 the second starts first and the other two keep their queue
        // order.
        std::stable_sort(batch.begin(), batch.end(), [](Behaviour* a, Behaviour* b) {
            int oa = a->class_info() ? a->class_info()->start_order : 0;
            int ob = b->class_info() ? b->class_info()->start_order : 0;
            return oa < ob;
        });
        // Counts the behaviours left waiting. With 2 waiting, starts that bring in one more
        // behaviour make the queue 3 long and cause another round; if it is still 2, nothing new
        // was woken.
        std::size_t before = to_start_.size();
        for (Behaviour* b : batch) {
            // Checked again because an earlier start in the same batch may have doomed this object
            // after it was picked.
            if (b->object().gone_ || b->object().dying() || b->started_) continue;
            b->started_ = true;
            // The update loops walk only these lists, so no frame or physics update reaches a
            // behaviour before it is started.
            list_hooks(*b);
            if (b->class_info() && (b->class_info()->hooks & HookStart)) guarded(*b, "start", [b] { b->start(); });
        }
        awaken_new();
        if (to_start_.size() == before) break;  // only objects still waiting for activation
    }
}

void Game::list_hooks(Behaviour& b) {
    const ClassInfo* info = b.class_info();
    if (!info) return;
    Object& o = b.object();
    auto index = static_cast<std::uint32_t>(
        std::find_if(o.components_.begin(), o.components_.end(), [&](auto& c) { return c.get() == &b; }) -
        o.components_.begin());
    // The key is the object's creation number, then the component's position on it, which makes
    // the calling order the same from run to run however the starts were ordered.
    HookedBehaviour entry{o.order_, index, &b, &o};
    for (auto& [hook, list] : hooked_) {
        if (!(info->hooks & hook)) continue;
        // Mostly at the end: a behaviour starts after those of the objects made before it.
        auto at = std::upper_bound(list.begin(), list.end(), entry, [](const HookedBehaviour& x, const HookedBehaviour& y) {
            return x.order != y.order ? x.order < y.order : x.index < y.index;
        });
        list.insert(at, entry);
    }
}

// Calls fn on the started behaviours listed under one hook, in object order. The hook must be one
// that hooked_ has a list for, since the result of the search is dereferenced directly.
template <class Fn>
void Game::for_each_behaviour(unsigned hook, Fn&& fn) {
    auto& list = std::find_if(hooked_.begin(), hooked_.end(), [&](auto& h) { return h.first == hook; })->second;
    // By index: callbacks may spawn objects; their behaviours are listed once they start.
    for (std::size_t i = 0; i < list.size(); ++i) {
        // Objects and behaviours lie apart in memory; a level with thousands of them would wait
        // on each in turn without asking for them a few ahead.
        if (i + 8 < list.size()) {
            __builtin_prefetch(list[i + 8].object);
            __builtin_prefetch(list[i + 8].behaviour);
        }
        Object& o = *list[i].object;
        // The lists keep entries of inactive and dying objects; they are passed over here, and
        // drop_gone() takes them out once the object is gone.
        if (o.dying() || !o.active()) continue;
        fn(*list[i].behaviour);
    }
}

// A live scene object takes precedence over template data. The copy is not woken here, so that
// callers can place it first; with neither source the name is logged and null returned.
Object* Game::copy_template(const TemplateRef& t, Object* parent) {
    if (Object* from = t.scene_object.get()) return copy_object(*from, parent);
    if (!t.data || !source_) {
        log_.write("Spawn of a missing template '" + t.name + "' ignored");
        return nullptr;
    }
    return source_->instantiate(*this, *t.data, parent);
}

Object* Game::spawn(const TemplateRef& t, Vec3 position, Quat rotation, Object* parent) {
    Object* o = copy_template(t, parent);
    if (!o) return nullptr;
    // Placed before awaken_new(), so that awake and enable hooks already see the final position
    // and rotation. spawn_child() leaves the copy as the template placed it.
    o->set_position(position);
    o->set_rotation(rotation);
    awaken_new();
    return o;
}

Object* Game::spawn_child(const TemplateRef& t, Object* parent) {
    Object* o = copy_template(t, parent);
    if (o) awaken_new();
    return o;
}

TemplateRef Game::find_template(const std::string& name) {
    // Without a scene source the reference carries just the name, which copy_template() reports if
    // it is spawned.
    if (!source_) return {name, nullptr};
    return source_->find_template(name);
}

Quat Game::template_rotation(const TemplateRef& t) {
    return t.data && t.data->root.rotation ? Quat::from_euler(*t.data->root.rotation) : Quat{};
}

std::shared_ptr<const AnimationData> Game::animation_named(const std::string& name) {
    return source_ ? source_->find_animation(name) : nullptr;
}

// Only schedules: run_destruction() frees the object once the clock reaches destroy_at_, where a
// negative value means not doomed. The earliest request wins: at clock 10, a delay of 5 sets 15, a
// later delay of 2 brings it to 12, and one of 9 changes nothing. A negative delay counts as 0.
void Game::destroy(Object* o, float delay) {
    if (!o || o->gone_) return;
    double at = clock_ + std::max(0.0f, delay);
    // Tested before destroy_at_ is set below, so an object enters doomed_ once however often it is
    // destroyed.
    if (o->destroy_at_ < 0) doomed_.push_back(o);
    if (o->destroy_at_ < 0 || at < o->destroy_at_) o->destroy_at_ = at;
}

void Game::keep_alive(Object* o) {
    if (!o) return;
    // Only a whole tree survives a scene load: keep its root.
    while (o->parent_) o = o->parent_;
    o->keep_alive_ = true;
}

Object* Game::find_with_tag(const std::string& tag) const {
    // The list is in creation order, so of several matches the oldest is returned.
    for (auto& o : objects_)
        if (o->tag == tag && !o->dying() && o->active()) return o.get();
    return nullptr;
}

std::vector<Object*> Game::roots() const {
    std::vector<Object*> out;
    for (auto& o : objects_)
        if (!o->parent_ && !o->gone_ && !o->unloading_) out.push_back(o.get());
    return out;
}

// Splits off the first name and leaves the rest to find_child(): "A/B/C" looks for a root "A",
// then "B/C" beneath it. When several roots share the name, the next is tried if the rest is not
// found. Inactive objects are found too.
Object* Game::find_path(const std::string& path) const {
    std::size_t slash = path.find('/');
    std::string root = path.substr(0, slash);
    for (auto& o : objects_) {
        if (o->parent_ || o->gone_ || o->unloading_ || o->name != root) continue;
        if (slash == std::string::npos) return o.get();
        if (Object* found = o->find_child(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

void Game::add_animator(Animator* a) { animators_.emplace_back(a); }

void Game::add_camera(Camera* c) { cameras_.emplace_back(c); }

Camera* Game::find_camera() const {
    // The first in the objects' order; of two on one object, the first added.
    Camera* first = nullptr;
    for (const Ref<Camera>& ref : cameras_) {
        Camera* c = ref.get();
        if (!c) continue;
        const Object& o = c->object();
        if (o.gone_ || o.destroy_pending() || !o.active()) continue;
        if (!first || o.order_ < first->object().order_) first = c;
    }
    return first;
}

// ---------------------------------------------------------------- layers

int Game::layer(const std::string& name) {
    auto it = layers_.find(name);
    if (it != layers_.end()) return it->second;
    // A layer's index is a bit position in a 32-bit mask, so a 33rd name gets -1. Names already
    // known are still found, because the lookup comes first.
    if (layer_names_.size() >= 32) return -1;
    int index = static_cast<int>(layer_names_.size());
    layers_[name] = index;
    layer_names_.push_back(name);
    return index;
}

int Game::find_layer(const std::string& name) const {
    auto it = layers_.find(name);
    return it == layers_.end() ? -1 : it->second;
}

std::string Game::layer_name(int index) {
    return index >= 0 && index < static_cast<int>(layer_names_.size()) ? layer_names_[static_cast<std::size_t>(index)] : "";
}

// Replaces the whole table rather than adding to it. Layers must lie in 0 to 31, as they serve as
// array index and shift count.
void Game::set_ignored_collisions(const std::vector<std::pair<int, int>>& pairs) {
    ignored_collisions_.fill(0);
    for (auto [a, b] : pairs) {
        // Stored both ways, so layers_collide() gives the same answer for either order: the pair 2
        // and 5 sets bit 5 in row 2 and bit 2 in row 5.
        ignored_collisions_[static_cast<std::size_t>(a)] |= 1u << b;
        ignored_collisions_[static_cast<std::size_t>(b)] |= 1u << a;
    }
    physics_->collisions_changed();
}

bool Game::layers_collide(int a, int b) const {
    // A layer outside the table, such as the -1 of an unknown name, collides with everything.
    if (a < 0 || a >= 32 || b < 0 || b >= 32) return true;
    return !((ignored_collisions_[static_cast<std::size_t>(a)] >> b) & 1u);
}

// ---------------------------------------------------------------- the frame loop

void Game::frame(float dt) {
    // Bounded, so that no frame time makes the physics steps below endless.
    unscaled_dt_ = std::isfinite(dt) ? std::clamp(dt, 0.0f, max_frame_time) : 0.0f;
    // Physics, the clock, animation and particles run on this scaled time, so a time scale of 0
    // halts them while updates are still called.
    frame_dt_ = unscaled_dt_ * time_scale_;
    input_.begin_frame();
    run_starts();

    accumulator_ += frame_dt_;
    // Whole steps are taken and the remainder is carried over: if a step were 0.02, a frame of
    // 0.05 would run two and keep 0.01. The slack can leave the accumulator slightly below zero,
    // which the next frame makes up.
    while (accumulator_ + clock_epsilon >= physics_step) {
        accumulator_ -= physics_step;
        run_physics_step();
    }

    // Advanced after the physics, so the steps above still see the clock of the previous frame.
    clock_ += frame_dt_;
    // Physics hooks may have spawned objects; their behaviours start here, before their first
    // update.
    run_starts();
    run_updates();
    run_animation();
    run_particles();
    // Comes after the updates, so an object destroyed there without delay goes in the same frame.
    run_destruction();

    for (auto& load : async_loads_) {
        // From 0, four frames of 0.225 bring the progress to 0.9 and the fifth hands over the
        // scene name. A load at 0.9 waits while another scene is pending, and is dropped if that
        // one loads, because do_load() clears the list.
        if (load->progress < 0.9f) {
            load->progress = std::min(0.9f, load->progress + 0.225f);
        } else if (pending_scene_.empty()) {
            pending_scene_ = load->scene_name;
            load->progress = 1;
            load->done = true;
        }
    }
    std::erase_if(async_loads_, [](auto& l) { return l->done; });
    if (!pending_scene_.empty()) {
        // Taken out before loading, so that a load_scene() called by a hook during the load stays
        // pending for the next frame. The clear() is needed because a moved-from string may hold
        // anything.
        std::string name = std::move(pending_scene_);
        pending_scene_.clear();
        do_load(name);
    }
    ++frames_;
}

void Game::run_physics_step() {
    // Objects spawned by the previous step's hooks start before this one. Fixed updates then run
    // ahead of the world's step, and contact hooks after it, while the input is still in its
    // physics step.
    run_starts();
    in_physics_ = true;
    input_.begin_physics_step();
    for_each_behaviour(HookFixedUpdate, [this](Behaviour& b) { guarded(b, "physics step", [&b] { b.fixed_update(); }); });
    physics_->step(physics_step);
    physics_->take_events(step_events_);
    deliver(step_events_);
    input_.end_physics_step();
    in_physics_ = false;
    ++steps_;
}

void Game::deliver(const std::vector<ContactEvent>& events) {
    for (const ContactEvent& e : events) {
        // Each event is told twice with the sides swapped, so both objects hear of the other's
        // collider. Behaviours on the collider's own object are called, not those of a parent that
        // carries the body.
        for (int side = 0; side < 2; ++side) {
            Collider* self = side == 0 ? e.a->get() : e.b->get();
            Collider* other = side == 0 ? e.b->get() : e.a->get();
            if (!self || !other) continue;
            Object& o = self->object();
            bool exit = e.kind == ContactEvent::TriggerExit || e.kind == ContactEvent::CollisionExit;
            // Exit events also reach dying or inactive objects, since their removal is often what
            // ended the contact; the other kinds do not.
            if (o.gone_ || (!exit && (o.dying() || !o.active()))) continue;
            unsigned hook = 0;
            switch (e.kind) {
                case ContactEvent::TriggerEnter: hook = HookTriggerEnter; break;
                case ContactEvent::TriggerStay: hook = HookTriggerStay; break;
                case ContactEvent::TriggerExit: hook = HookTriggerExit; break;
                case ContactEvent::CollisionEnter: hook = HookCollisionEnter; break;
                case ContactEvent::CollisionExit: hook = HookCollisionExit; break;
            }
            for (std::size_t k = 0; k < o.components_.size(); ++k) {
                Component* c = o.components_[k].get();
                if (!c->class_info() || !(c->class_info()->hooks & hook)) continue;
                // The cast is unchecked, so contact hook bits may be set only in the info of
                // classes derived from Behaviour.
                auto* b = static_cast<Behaviour*>(c);
                // Being awake is enough: a contact can arrive before the behaviour's start hook
                // has run.
                if (!b->awoken_) continue;
                Collider& with = *other;
                guarded(*b, "contact", [&] {
                    switch (e.kind) {
                        case ContactEvent::TriggerEnter: b->on_trigger_enter(with); break;
                        case ContactEvent::TriggerStay: b->on_trigger_stay(with); break;
                        case ContactEvent::TriggerExit: b->on_trigger_exit(with); break;
                        case ContactEvent::CollisionEnter: b->on_collision_enter(with); break;
                        case ContactEvent::CollisionExit: b->on_collision_exit(with); break;
                    }
                });
                // A hook may have removed either collider, for instance by loading a scene at
                // once. Its reference then reads null, and neither the component list nor the
                // other collider may be touched again.
                if (!e.a->get() || !e.b->get()) break;
            }
        }
    }
}

void Game::run_updates() {
    for_each_behaviour(HookUpdate, [this](Behaviour& b) { guarded(b, "frame", [&b] { b.update(); }); });
}

void Game::run_animation() {
    // Animators of freed objects were dropped with them (drop_gone). By index: an animation event
    // may spawn an object with an animator of its own.
    for (std::size_t i = 0; i < animators_.size(); ++i) {
        Animator* a = animators_[i].get();
        if (a && a->object().active() && !a->object().dying()) a->advance(frame_dt_);
    }
}

void Game::run_particles() {
    ViewBox view;
    if (const Camera* cam = find_camera()) {
        view.centre = cam->object().position().xy();
        // Half extents: a view height of 10 with an aspect of 1.6 gives 8 by 5. With no camera the
        // default ViewBox is passed.
        view.half = {cam->view_height * view_aspect / 2, cam->view_height / 2};
    }
    particles_.update(frame_dt_, view, random_);
}

// Frees children first; each unlinks itself from its parent, which shrinks the list and ends the
// loop. The object is only marked here, and its memory stays until drop_gone().
void Game::free_object(Object* o) {
    ++tree_changes_;
    while (!o->children_.empty()) free_object(o->children_.back());
    if (o->parent_) {
        auto& siblings = o->parent_->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), o), siblings.end());
        o->parent_ = nullptr;
        o->refresh_active();
    }
    o->gone_ = true;
}

void Game::take_changed_objects(std::vector<Object*>& into) {
    into.clear();
    // Swapping hands the list over without copying and leaves the caller's emptied storage for the
    // next changes. Clearing listed_ below lets an object be listed again.
    into.swap(changed_objects_);
    for (Object* o : into) o->listed_ = false;
}

void Game::run_destruction() {
    std::vector<Object*> due;
    // Copied out first, because the removal edits doomed_ through drop_gone().
    for (Object* o : doomed_)
        if (!o->gone_ && o->destroy_at_ <= clock_ + clock_epsilon) due.push_back(o);
    if (due.empty()) return;
    std::sort(due.begin(), due.end(), [](Object* a, Object* b) { return a->order_ < b->order_; });  // as made
    remove_trees(due);
}

void Game::remove_trees(const std::vector<Object*>& roots) {
    // Children go with their parents: end every contact of the whole trees first, while every
    // collider still exists, then free them.
    std::unordered_set<Object*> seen;
    std::vector<Object*> trees;
    std::function<void(Object*)> collect = [&](Object* o) {
        // The roots may include an object and its own descendant, when both are due at once; each
        // is collected a single time.
        if (!seen.insert(o).second) return;
        trees.push_back(o);
        for (Object* c : o->children_) collect(c);
    };
    for (Object* o : roots) collect(o);
    for (Object* o : trees) physics_->object_removed(*o);
    // A list of its own instead of step_events_, which deliver() may still be walking when a
    // contact hook has loaded a scene.
    std::vector<ContactEvent> ending;
    physics_->take_events(ending);
    deliver(ending);
    // Disable hooks run after the exit contacts and before anything is marked gone_, so they still
    // find their tree whole.
    for (Object* o : trees)
        if (!o->gone_) disable_components(*o);
    // A root that lies under another root has already been freed with it, hence the check.
    for (Object* o : roots)
        if (!o->gone_) free_object(o);
    drop_gone();
}

void Game::drop_gone() {
    // Forget every pointer into the freed objects before they are released.
    std::erase_if(to_start_, [](Behaviour* b) { return b->object().gone_; });
    std::erase_if(doomed_, [](Object* o) { return o->gone_; });
    for (auto& [hook, list] : hooked_)
        std::erase_if(list, [](const HookedBehaviour& h) { return h.object->gone_; });
    std::erase_if(unawakened_, [](Object* o) { return o->gone_; });
    std::erase_if(changed_objects_, [](Object* o) { return o->gone_; });
    std::erase_if(objects_, [](const std::shared_ptr<Object>& o) { return o->gone_; });
    std::erase_if(animators_, [](const Ref<Animator>& a) { return !a; });
    std::erase_if(cameras_, [](const Ref<Camera>& c) { return !c; });
}

// ---------------------------------------------------------------- scenes

const std::vector<std::string>& Game::scene_list() const {
    // Static, so that a reference to an empty list can be returned when there is no scene source.
    static const std::vector<std::string> none;
    return source_ ? source_->scene_list() : none;
}

// Only notes the name, which frame() loads at its end; of several calls before then the last wins.
// load_scene_now() loads within the call.
void Game::load_scene(const std::string& name_or_path) { pending_scene_ = name_or_path; }

std::shared_ptr<AsyncLoad> Game::load_scene_async(int scene_number) {
    auto load = std::make_shared<AsyncLoad>();
    load->scene_number = scene_number;
    const auto& list = scene_list();
    if (scene_number < 0 || scene_number >= static_cast<int>(list.size())) {
        log_.write("No scene number ", static_cast<long long>(scene_number));
        // A bad number yields a load that is done but never queued, so the caller gets no null.
        load->done = true;
        return load;
    }
    load->scene_name = list[static_cast<std::size_t>(scene_number)];
    async_loads_.push_back(load);
    return load;
}

bool Game::load_scene_now(const std::string& name_or_path) { return do_load(name_or_path); }

bool Game::do_load(const std::string& name_or_path) {
    if (!source_) {
        log_.write("No scenes to load '" + name_or_path + "' from");
        return false;
    }
    // The old scene stops being found while the new one is created; it is freed only once the
    // new one has loaded, so a broken scene file loses nothing.
    std::vector<Object*> leaving;
    // Roots marked to be kept alive stay, with their children. Those already leaving are skipped,
    // so a load started within another does not take them twice.
    for (auto& o : objects_)
        if (!o->gone_ && !o->unloading_ && !o->parent_ && !o->keep_alive_) leaving.push_back(o.get());
    std::function<void(Object*, bool)> mark = [&](Object* o, bool v) {
        o->unloading_ = v;
        for (Object* c : o->children_) mark(c, v);
    };
    for (Object* o : leaving) mark(o, true);
    std::string previous = active_scene_;
    if (!source_->load(*this, name_or_path)) {
        // On failure the old objects can be found again and the scene name is put back, in case
        // the source had changed it.
        for (Object* o : leaving) mark(o, false);
        active_scene_ = previous;
        return false;
    }
    remove_trees(leaving);
    particles_.clear_particles();
    async_loads_.clear();
    pressed_.clear();
    // The source did not set a new name, so one is made from the path: "levels/cave.json" becomes
    // "cave.json", then "cave". A bare ".json" is left as it is.
    if (active_scene_ == previous) {
        std::string name = name_or_path;
        if (auto slash = name.find_last_of('/'); slash != std::string::npos) name = name.substr(slash + 1);
        if (name.size() > 5 && name.ends_with(".json")) name.resize(name.size() - 5);
        active_scene_ = name;
    }
    return true;
}

bool Game::open_url(const std::string& url) {
    std::string scheme = lower(url.substr(0, url.find(':')));
    // The first "://" must directly follow the scheme, with at least one character after it:
    // "https" needs more than 5 + 3 characters in all. Without a colon the whole text counts as
    // the scheme and is refused.
    bool safe = (scheme == "http" || scheme == "https") && url.find("://") == scheme.size() &&
                url.size() > scheme.size() + 3 &&
                std::none_of(url.begin(), url.end(), [](char c) { return std::iscntrl(static_cast<unsigned char>(c)) || c == ' '; });
    if (!safe) {
        log_.write("Refused to open the address '" + url + "': only http and https addresses are opened");
        return false;
    }
    return browser_.open(url);
}

// ---------------------------------------------------------------- pointer and operations

void Game::pointer_down(Object* o, int pointer) {
    if (!o || o->dying() || !o->active()) return;
    // Kept for each pointer, so pointer_up() can tell a click from a release elsewhere; as a
    // reference it reads null if the object goes in between.
    pressed_[pointer] = ObjectRef(o);
    for (std::size_t k = 0; k < o->components_.size(); ++k) {
        Component* c = o->components_[k].get();
        if (auto* handler = dynamic_cast<PointerHandler*>(c)) {
            handler->pointer_pressed();
        } else if (c->class_info() && (c->class_info()->hooks & HookPointerDown)) {
            auto* b = static_cast<Behaviour*>(c);
            if (b->started_) guarded(*b, "pointer", [b] { b->on_pointer_down(); });
        }
    }
}

// The release goes to the object that was pressed, not to the one under the pointer. Pressed on A
// and released over B, or over nothing, A gets the release without a click and B gets no call.
void Game::pointer_up(Object* o, int pointer) {
    auto it = pressed_.find(pointer);
    if (it == pressed_.end()) return;
    Object* pressed = it->second.get();
    pressed_.erase(it);
    if (!pressed) return;
    bool click = pressed == o;
    for (std::size_t k = 0; k < pressed->components_.size(); ++k) {
        Component* c = pressed->components_[k].get();
        if (auto* handler = dynamic_cast<PointerHandler*>(c)) {
            handler->pointer_released(click);
            continue;
        }
        const ClassInfo* info = c->class_info();
        if (!info || !(info->hooks & (HookPointerUp | HookPointerClick))) continue;
        auto* b = static_cast<Behaviour*>(c);
        if (!b->started_) continue;
        if (info->hooks & HookPointerUp) guarded(*b, "pointer", [b] { b->on_pointer_up(); });
        if (click && (info->hooks & HookPointerClick)) guarded(*b, "pointer", [b] { b->on_pointer_click(); });
    }
}

void Game::report_missing(Component& c, const char* hook, const MissingReference& e) {
    std::string field = "a reference";
    if (const ClassInfo* info = c.class_info())
        for (auto& f : info->fields)
            if (f.address && f.address(c) == e.ref) field = f.name;
    log_.write("Missing reference: " + c.class_name() + "." + field + " is not set on " + c.object().path() + " (" +
               hook + " skipped)");
}

// Drops everything at once, kept-alive objects included, without the exit contacts and disable
// hooks of remove_trees(). Layer names and the creation count carry on, so layer indices keep
// their meaning.
void Game::reset() {
    for (auto& o : objects_) o->gone_ = true;
    objects_.clear();
    unawakened_.clear();
    changed_objects_.clear();
    to_start_.clear();
    doomed_.clear();
    for (auto& [hook, list] : hooked_) list.clear();
    animators_.clear();
    cameras_.clear();
    particles_.clear();
    step_events_.clear();
    physics_->clear();
    ignored_collisions_.fill(0);
    input_.reset();
    frame_dt_ = unscaled_dt_ = 0;
    clock_ = accumulator_ = 0;
    time_scale_ = 1;
    frames_ = steps_ = 0;
    active_scene_.clear();
    pending_scene_.clear();
    async_loads_.clear();
    quit_requested_ = false;
    pressed_.clear();
}

}  // namespace saga
