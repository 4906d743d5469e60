#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/adverts.h"
#include "platform/browser.h"
#include "platform/game_values.h"
#include "platform/hooks.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/object.h"
#include "platform/particles.h"
#include "platform/random.h"
#include "platform/resolver.h"
#include "platform/store.h"

namespace saga {

class Physics;
class Registry;
struct AnimationData;
class Animator;
class Camera;
class SceneSource;
class SoundOutput;

// An asynchronous scene load: progress climbs to 0.9 over a few frames, then the scene is
// activated at the end of a frame and `done` becomes true.
struct AsyncLoad {
    int scene_number = -1;
    std::string scene_name;
    float progress = 0;
    bool done = false;
};

// Everything the engine owns around one running game: the scene objects, the frame loop, time,
// input, physics, randomness, scenes, the values shared game-wide, and the services (save store,
// adverts, browser, debug log, sound output). Nothing of a game lives outside it, so two games
// in one process never touch each other.
class Game : public Resolver {
public:
    static constexpr float physics_step = 0.02f;  // seconds of scaled time per physics step
    static constexpr float max_frame_time = 60;   // seconds: a longer frame counts as this long
    // Seconds: the window plays a longer frame (a stall) as this long, so no recording holds one.
    static constexpr float max_window_frame = 0.1f;

    Game(const Registry& registry, SaveStore& store, Log& log, Adverts& adverts, Browser& browser);
    ~Game() override;
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    const Registry& registry() const override { return registry_; }
    SaveStore& store() { return store_; }
    Log& log() { return log_; }
    Adverts& adverts() { return adverts_; }
    Input& input() { return input_; }
    Random& random() { return random_; }
    Particles& particles() { return particles_; }
    const Particles& particles() const { return particles_; }
    Physics& physics() { return *physics_; }
    void set_scene_source(SceneSource* source) { source_ = source; }
    SceneSource* scene_source() const { return source_; }

    // ---- values shared game-wide ----
    // T's class-wide values (`values<Health>().health`), or a set of values several classes
    // share (`values<SkillFlags>()`): one per game, from their defaults, kept across scene loads.
    template <class T>
    ValuesOfT<T>& values() {
        return values_.get<T>();
    }
    GameValues& class_values() { return values_; }

    // ---- sound ----
    // Where sound sources play: the desktop's device, a scenario's counter, or none (headless).
    // It must outlive the game's frames, not the game: nothing is sent to it as the game goes.
    void set_sound_output(SoundOutput* out) { sound_output_ = out; }
    SoundOutput* sound_output() const { return sound_output_; }
    unsigned new_voice() { return next_voice_++; }  // a sound source's own voice, by number

    // ---- time ----
    // The frame time (scaled); inside a physics step, the step length.
    float delta_time() const { return in_physics_ ? physics_step * (time_scale_ > 0 ? 1.0f : 0.0f) : frame_dt_; }
    float unscaled_delta_time() const { return unscaled_dt_; }
    double time() const { return clock_; }  // engine clock: scaled seconds since the game began
    float time_scale() const { return time_scale_; }
    void set_time_scale(float s) { time_scale_ = s < 0 ? 0 : s; }
    long long frame_count() const { return frames_; }
    long long physics_steps() const { return steps_; }

    // One frame of `dt` real seconds: physics steps from accumulated scaled time (each followed by
    // its trigger and collision callbacks), every-frame calls, animation, destruction, then a
    // pending scene load.
    void frame(float dt);

    // ---- objects ----
    Object* create_object(const std::string& name, Object* parent = nullptr);
    // Spawns a template at a world position and rotation, optionally as a child. A template that
    // is a scene object spawns a copy of it, active even when the object is not.
    Object* spawn(const TemplateRef& t, Vec3 position, Quat rotation = {}, Object* parent = nullptr);
    // Spawns a template as a child of `parent` at the template's own local transform.
    Object* spawn_child(const TemplateRef& t, Object* parent);
    TemplateRef find_template(const std::string& name);  // among the game's built-in resources
    // The rotation a template's root is written with; none for a scene object or a root without one.
    static Quat template_rotation(const TemplateRef& t);
    // Destroy at the end of the frame, or `delay` seconds of game time later. The earliest
    // request wins; a later request never postpones it. Children go with their parent.
    void destroy(Object* o, float delay = 0);
    void keep_alive(Object* o);
    Object* find_with_tag(const std::string& tag) const;  // active, not waiting for destruction
    // The component T of the first object that find_with_tag finds; null when there is none.
    template <class T>
    Ref<T> find_tagged(const std::string& tag) const {
        Object* o = find_with_tag(tag);
        return Ref<T>(o ? o->get<T>() : nullptr);
    }
    Object* find_path(const std::string& path) const;  // names from the scene root joined by "/"
    template <class T>
    T* find_component() const {
        for (auto& o : objects_)
            if (!o->gone_ && !o->destroy_pending() && o->active())
                if (auto* c = o->get<T>()) return c;
        return nullptr;
    }
    const std::vector<std::shared_ptr<Object>>& objects() const { return objects_; }
    std::vector<Object*> roots() const;

    // Gives every behaviour of the objects created since the last call its created call, in
    // creation order (a scene load creates all before any starts).
    void awaken_new();
    // Frees at once trees created since the last awaken_new, as if they had never been made (a
    // scene whose values do not all check out).
    void discard(const std::vector<Object*>& roots) { remove_trees(roots); }

    // ---- layers ----
    int layer(const std::string& name) override;  // the layer's bit, added on first use; -1 when full
    std::string layer_name(int layer) override;
    int find_layer(const std::string& name) const;
    // The scene's collision matrix: pairs of layers whose colliders never touch, solid or trigger.
    // Every scene load sets it anew (none ignored unless the scene says so).
    void set_ignored_collisions(const std::vector<std::pair<int, int>>& pairs);
    bool layers_collide(int a, int b) const;

    // ---- Resolver ----
    Object* object(const std::string& path) override { return find_path(path); }
    TemplateRef template_named(const std::string& name) override { return find_template(name); }
    std::shared_ptr<const AnimationData> animation_named(const std::string& name) override;

    // ---- scenes ----
    const std::vector<std::string>& scene_list() const;
    void load_scene(const std::string& name_or_path);  // at the end of the frame
    std::shared_ptr<AsyncLoad> load_scene_async(int scene_number);
    // Replaces the current scene now (kept-alive objects stay). Used at start-up and by the
    // scenario runner; the game itself loads at the end of a frame.
    bool load_scene_now(const std::string& name_or_path);
    const std::string& active_scene() const { return active_scene_; }
    void set_active_scene(const std::string& name) { active_scene_ = name; }  // by the scene loader
    void quit() { quit_requested_ = true; }
    bool quit_requested() const { return quit_requested_; }
    // Hands http and https addresses to the browser service; anything else is refused with one
    // log line.
    bool open_url(const std::string& url);

    // ---- pointer ----
    void pointer_down(Object* o) { pointer_down(o, 0); }
    void pointer_up(Object* o) { pointer_up(o, 0); }
    // `pointer` tells fingers apart: each holds its own press until its own release.
    void pointer_down(Object* o, int pointer);
    void pointer_up(Object* o, int pointer);

    // Runs `fn` as a callback of `c`: a null reference used inside it aborts it with one log line.
    template <class F>
    void guarded(Component& c, const char* hook, F&& fn) {
        try {
            fn();
        } catch (const MissingReference& e) {
            report_missing(c, hook, e);
        }
    }
    void report_missing(Component& c, const char* hook, const MissingReference& e);

    // Behaviours that listen for trigger stays added to objects so far: the physics world asks
    // which pairs need stays anew when it grows.
    std::uint64_t stay_listeners_added() const { return stay_listeners_added_; }
    // Objects given another parent so far: only then may a collider belong to another body.
    std::uint64_t reparentings() const { return reparentings_; }
    // Changes to the tree of objects so far (an object given a parent or another, or freed): a
    // path looked up before one still leads where it did.
    std::uint64_t tree_changes() const { return tree_changes_; }
    // The objects at or above a body or a collider whose transform, active flag, layer or parent
    // changed since the last call, into `into` (emptied first).
    void take_changed_objects(std::vector<Object*>& into);
    // Those changed since the physics world last took them, in the order they changed.
    const std::vector<Object*>& changed_objects() const { return changed_objects_; }

    // Animators register here when added to an object.
    void add_animator(Animator* a);
    void add_camera(Camera* c);
    // The camera find_component<Camera>() finds, from the cameras alone, not a walk over every
    // object.
    Camera* find_camera() const;

    // Fresh scene state in the same game: no objects, clock 0, scale 1. The values shared
    // game-wide stay, as across a scene load.
    void reset();

private:
    friend class Object;
    void run_starts();
    void run_physics_step();
    void run_updates();
    void run_animation();
    void run_particles();
    void run_destruction();
    void deliver(const std::vector<struct ContactEvent>& events);
    void list_hooks(Behaviour& b);  // a behaviour has started: into the lists of its hooks
    // Calls `fn` on every started behaviour whose class overrides `hook` (one with a list), in the
    // order of their objects and of their places on them, skipping objects that are dying or
    // inactive by then.
    template <class Fn>
    void for_each_behaviour(unsigned hook, Fn&& fn);
    void queue_activation(Object* o);
    // The activation hooks, paired: each deactivation follows an activation of the component.
    void enable(Component& c);
    void disable_components(Object& o);
    void deactivate_tree(Object* o);  // `o` and its children have just stopped being active
    void free_object(Object* o);
    void drop_gone();
    void remove_trees(const std::vector<Object*>& roots);
    bool do_load(const std::string& name_or_path);
    Object* copy_template(const TemplateRef& t, Object* parent);  // not yet woken

    const Registry& registry_;
    SaveStore& store_;
    Log& log_;
    Adverts& adverts_;
    Browser& browser_;
    Input input_;
    Random random_;
    GameValues values_;
    SoundOutput* sound_output_ = nullptr;
    unsigned next_voice_ = 0;
    Particles particles_;
    std::unique_ptr<Physics> physics_;
    std::vector<struct ContactEvent> step_events_;  // the last physics step's, kept for its room
    SceneSource* source_ = nullptr;

    std::vector<std::shared_ptr<Object>> objects_;
    std::vector<Object*> unawakened_;
    std::vector<Ref<Animator>> animators_;
    std::vector<Ref<Camera>> cameras_;
    std::vector<Behaviour*> to_start_;
    // The started behaviours whose classes override the every-step and every-frame hooks, in
    // the order of their objects and of their places on them.
    struct HookedBehaviour {
        std::uint64_t order;
        std::uint32_t index;
        Behaviour* behaviour;
        Object* object;  // the behaviour's, at hand: the loops check it before they call
    };
    std::array<std::pair<unsigned, std::vector<HookedBehaviour>>, 2> hooked_{
        {{HookFixedUpdate, {}}, {HookUpdate, {}}}};
    std::uint64_t objects_made_ = 0;
    std::vector<Object*> doomed_;  // asked to be destroyed, now or later
    std::uint64_t stay_listeners_added_ = 0;
    std::uint64_t reparentings_ = 0;
    std::uint64_t tree_changes_ = 0;
    std::vector<Object*> changed_objects_;
    std::map<std::string, int> layers_;
    std::vector<std::string> layer_names_;
    std::array<unsigned, 32> ignored_collisions_{};  // by layer: the bits of the layers it never touches

    float frame_dt_ = 0;
    float unscaled_dt_ = 0;
    double clock_ = 0;
    double accumulator_ = 0;
    float time_scale_ = 1;
    bool in_physics_ = false;
    long long frames_ = 0;
    long long steps_ = 0;

    std::string active_scene_;
    std::string pending_scene_;
    std::vector<std::shared_ptr<AsyncLoad>> async_loads_;
    bool quit_requested_ = false;
    std::map<int, ObjectRef> pressed_;  // by pointer
};

}  // namespace saga
