#pragma once

#include <cstdint>
#include <memory>
#include <new>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/math.h"
#include "platform/object_memory.h"

namespace saga {

class Game;
class Object;
class Component;
class Collider;
struct ClassInfo;
template <class T>
class ClassBuilder;

// Declares a registered class: its scene-file name and the class it extends. The class binds its
// fields and operations in `static void bind(ClassBuilder<Name>&)` beside itself, when it has any;
// `Registry::add<Name>()` registers the base first.
#define SAGA_CLASS(Name, BaseClass)                 \
public:                                             \
    using Self = Name;                              \
    using Base = BaseClass;                         \
    static constexpr const char* class_name = #Name; \
                                                    \
private:

// Thrown by Ref when a null reference is used; the engine catches it at the callback boundary,
// writes one log line naming the class, the field and the object, and goes on with the game.
struct MissingReference {
    const void* ref;  // address of the Ref that was null
};

// Anything described by the reflection registry: components and animation state behaviours.
class Reflected {
public:
    virtual ~Reflected() = default;
    const ClassInfo* class_info() const { return class_info_; }

private:
    friend struct ClassInfo;
    friend class Registry;
    template <class T>
    friend class ClassBuilder;
    // One of its registered fields was written from outside its class's code (a scene file, a
    // copy, an animation event).
    virtual void on_field_written() {}
    const ClassInfo* class_info_ = nullptr;
};

// A reference to a scene object or to one of its components. It never dangles: once the object
// is destroyed the reference reads as null. Using a null reference with -> throws
// MissingReference, which aborts the current callback only.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}  // NOLINT
    Ref(T* target);         // NOLINT: defined below, once Object is complete

    T* get() const { return owner_.expired() ? nullptr : ptr_; }
    T* operator->() const {
        T* p = get();
        if (!p) throw MissingReference{this};
        return p;
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return get() != nullptr; }
    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }

private:
    std::weak_ptr<Object> owner_;
    T* ptr_ = nullptr;
};

using ObjectRef = Ref<Object>;

// A template: one object tree, as loaded from a template file or a scene's own templates, or an
// object of the scene (usually an inactive one) whose copies are spawned.
struct TemplateData;
struct TemplateRef {
    std::string name;  // the template's name, or the scene object's path
    std::shared_ptr<const TemplateData> data;
    ObjectRef scene_object = nullptr;
    explicit operator bool() const { return data != nullptr || scene_object; }
};

// A set of physics layers, by bit (the game's layer table maps names to bits).
struct LayerMask {
    unsigned bits = 0;
    bool contains(int layer) const { return layer >= 0 && (bits >> layer) & 1u; }
};

// The base of every component, built in or gameplay. A component starts a cache line: the
// engine's loops read a few fields of thousands of them at every step.
class alignas(64) Component : public Reflected {
public:
    Object& object() const { return *object_; }
    Game& game() const;
    const std::string& class_name() const;

    // The hooks of every component, built in or gameplay. Created: once, when its object first
    // becomes active in the scene.
    virtual void awake() {}
    // Each time the object becomes active in the scene (right after awake the first time), and
    // each time it stops being active: its own flag or a parent's cleared, destroyed, or leaving
    // with its scene. The two always alternate, on_enable first.
    virtual void on_enable() {}
    virtual void on_disable() {}

    // Components live beside their objects (object_memory.h).
    static void* operator new(std::size_t size, std::align_val_t) { return object_memory::allocate(size); }
    static void operator delete(void* p, std::size_t size, std::align_val_t) { object_memory::release(p, size); }

private:
    friend class Object;
    friend class Game;
    friend class Physics;
    // Called once the component is on its object: a built-in that lives in a subsystem (physics,
    // animation) registers itself there.
    virtual void on_added() {}
    Object* object_ = nullptr;
    bool built_in_awoken_ = false;
    bool enabled_ = false;  // its activation hook has run, its deactivation hook not yet
    // What the physics world took it for when it was added: its walks down the tree tell a body
    // and a collider from the other components by this, without a cast.
    enum class PhysicsRole : std::uint8_t { None, Body, Collider };
    PhysicsRole physics_role_ = PhysicsRole::None;
};

// A built-in component that answers the pointer itself (gameplay code uses Behaviour's hooks):
// a press on its object, and the release, a click when over the object it was pressed on.
class PointerHandler {
public:
    virtual ~PointerHandler() = default;
    virtual void pointer_pressed() = 0;
    virtual void pointer_released(bool click) = 0;
};

// The hooks the engine calls on gameplay components, beside Component's awake, on_enable and
// on_disable. Only the hooks a class overrides are called.
class Behaviour : public Component {
public:
    virtual void start() {}         // once, before its first frame or physics step
    virtual void update() {}        // every frame
    virtual void fixed_update() {}  // every physics step
    virtual void on_trigger_enter(Collider&) {}
    virtual void on_trigger_stay(Collider&) {}
    virtual void on_trigger_exit(Collider&) {}
    virtual void on_collision_enter(Collider&) {}
    virtual void on_collision_exit(Collider&) {}
    virtual void on_pointer_down() {}
    virtual void on_pointer_up() {}
    virtual void on_pointer_click() {}  // released over the object it was pressed on

private:
    friend class Game;
    bool awoken_ = false;
    bool started_ = false;
};

// A scene object: name, tag, layer, active flag, transform, components and children.
class alignas(64) Object : public std::enable_shared_from_this<Object> {
public:
    Object(Game& game, std::string name);
    ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    Game& game() const { return *game_; }
    int layer() const { return layer_; }  // physics layer, by bit (Game::layer)
    void set_layer(int layer);

private:
    // What the engine's loops read of every object at every step comes first: the object starts
    // a cache line, and these fit in it.
    int layer_ = 0;
    bool active_ = true;
    bool active_in_tree_ = true;  // it and every parent active: what active() answers
    bool keep_alive_ = false;
    bool gone_ = false;
    bool unloading_ = false;
    Object* parent_ = nullptr;
    double destroy_at_ = -1;    // engine clock time of the earliest destruction request
    Vec3 local_position_;
    Quat local_rotation_;
    Vec3 local_scale_{1, 1, 1};
    Game* game_;
    bool listed_ = false;       // among the game's changed objects
    bool has_physics_ = false;  // a rigid body or a collider has been added to it
    // It or an object below it has had one: the physics' walks down a moved tree skip the
    // subtrees where this is false. Never cleared, so it may only be true for nothing.
    bool physics_below_ = false;
    void mark_physics();
    // After its active flag or its parent changed: its and its children's active_in_tree_ anew.
    void refresh_active();

public:
    std::string name;
    std::string tag;

    // Active flag of its own; the object is active in the scene only if all its parents are too.
    bool active_self() const { return active_; }
    bool active() const { return active_in_tree_; }
    void set_active(bool active);

    // Transform. Positions in world units, rotations in degrees.
    struct WorldTransform {
        Vec3 position;
        Quat rotation;
        Vec3 scale;  // lossy
    };
    // All three in one walk up the parents, where asking for each alone walks them again per level.
    WorldTransform world_transform() const;
    Vec3 position() const { return parent_ ? parent_->transform_point(local_position_) : local_position_; }  // world
    void set_position(Vec3 world);
    Vec3 local_position() const { return local_position_; }
    void set_local_position(Vec3 p);
    Quat rotation() const;  // world
    void set_rotation(Quat world);
    Quat local_rotation() const { return local_rotation_; }
    void set_local_rotation(Quat q);
    void rotate(Vec3 degrees);  // relative to the current orientation, about the object's own axes
    Vec3 local_scale() const { return local_scale_; }
    void set_local_scale(Vec3 s);
    Vec3 lossy_scale() const {
        if (!parent_) return local_scale_;
        Vec3 p = parent_->lossy_scale();
        return {p.x * local_scale_.x, p.y * local_scale_.y, p.z * local_scale_.z};
    }
    Vec3 right() const { return rotation().rotate({1, 0, 0}); }
    Vec3 transform_point(Vec3 local) const;
    Vec3 inverse_transform_point(Vec3 world) const;

    Object* parent() const { return parent_; }
    // Keeps the world position, rotation and scale when `keep_world` is set.
    void set_parent(Object* parent, bool keep_world = true);
    const std::vector<Object*>& children() const { return children_; }
    Object* find_child(const std::string& path) const;  // names joined by "/"
    std::string path() const;                           // from the scene root

    // Components, in their order on the object.
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    template <class T>
    T* get() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    T* get_in_children() const;
    Component* add(std::unique_ptr<Component> c);
    template <class T>
    T* add() {
        return static_cast<T*>(add(std::make_unique<T>()));
    }
    Component* get_by_class(const ClassInfo& info) const;  // first of that class or derived

    // Destruction has been asked for (now or after a delay).
    bool destroy_pending() const { return destroy_at_ >= 0; }
    // Waiting for its end-of-frame destruction, or leaving with its scene: the engine no longer
    // finds, starts or updates it.
    bool dying() const { return unloading_ || gone_ || (destroy_at_ >= 0 && destruction_due()); }
    bool kept_alive() const { return keep_alive_; }
    // The hooks its components' classes override, all together: what the engine has to tell it.
    unsigned hooks() const { return hooks_; }
private:
    friend class Game;
    friend class Physics;
    // Its transform, active flag, layer or parent changed: the game lists it for the physics world
    // when a body or a collider is at or below it.
    void changed();
    bool destruction_due() const;
    // Where its rigid body went, written back by the physics world: the body is already there, so
    // the object is not listed as changed.
    void follow_body(Vec3 world_position);
    void follow_body(Quat world_rotation);
    // The local position or rotation that puts it at this one in the world, under its parent.
    Vec3 local_for(Vec3 world) const;
    Quat local_for(Quat world) const;
    // A local rotation as the world sees it under the parent: a parent mirrored by a negative
    // scale mirrors its children's turns too (a sword raised forward stays forward facing left).
    Quat seen_from_parent(Quat local) const;
    unsigned hooks_ = 0;
    std::uint64_t order_ = 0;  // its place among the game's objects, which keep their creation order
    std::vector<Object*> children_;
    std::vector<std::unique_ptr<Component>> components_;
};

template <class T>
T* Object::get_in_children() const {
    if (auto* t = get<T>()) return t;
    for (Object* c : children_)
        if (auto* t = c->get_in_children<T>()) return t;
    return nullptr;
}

template <class T>
Ref<T>::Ref(T* target) {
    if (!target) return;
    if constexpr (std::is_same_v<T, Object>) {
        owner_ = target->weak_from_this();
    } else {
        owner_ = target->object().weak_from_this();
    }
    ptr_ = target;
}

}  // namespace saga
