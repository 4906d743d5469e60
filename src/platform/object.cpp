/*
 * Keeps a tree of scene objects whose stored transforms are local; world values are worked out
 * through the parents on request, and world setters first turn their value into a local one. A
 * setter that really changes something calls changed(), which may list the object for the physics
 * world. Being active in the tree is cached instead, so set_active and set_parent refresh it
 * before they tell the game of a switch.
 */
#include "platform/object.h"

#include <algorithm>

#include "platform/class_info.h"
#include "platform/game.h"

namespace saga {

Game& Component::game() const { return object_->game(); }

const std::string& Component::class_name() const {
    static const std::string unknown = "component";
    return class_info() ? class_info()->name : unknown;
}

Object::Object(Game& game, std::string name_) : game_(&game), name(std::move(name_)) {}

Object::~Object() = default;

void Object::changed() {
    // Only the physics world reads the list, and only where a body or a collider is at or below.
    if (listed_ || !physics_below_) return;
    // Keeps a second change from adding a second entry for the same object.
    listed_ = true;
    game_->changed_objects_.push_back(this);
}

void Object::set_layer(int layer) {
    if (layer == layer_) return;
    layer_ = layer;
    changed();
}

void Object::set_active(bool active) {
    if (active_ == active) return;
    // The state in the tree is compared, not the object's own flag: switching on a child of an
    // inactive parent changes active_ but queues no activation.
    bool was = this->active();
    active_ = active;
    refresh_active();
    changed();
    if (!was && this->active()) game_->queue_activation(this);
    else if (was && !this->active()) game_->deactivate_tree(this);
}

// The small margin absorbs rounding in the clock: a request for 2.0 is due at 1.9999995. Check
// destroy_at_ >= 0 first, as dying() does, because the -1 of an object with no request would also
// count as due.
bool Object::destruction_due() const { return destroy_at_ <= game_->time() + 1e-6; }

Vec3 Object::local_for(Vec3 world) const { return parent_ ? parent_->inverse_transform_point(world) : world; }

// Solves world = parent * mirrored(local) for the local rotation: the parent's inverse comes off
// first, then the mirror, which undoes itself when applied again.
Quat Object::local_for(Quat world) const {
    return parent_ ? seen_from_parent(parent_->rotation().inverse() * world) : world;
}

namespace {
// The rotation S q S for a scale S of signs only: its axis turns with the mirror, and against it
// when the mirror turns space inside out (an odd number of negative axes). Its own inverse.
Quat mirrored(Quat q, Vec3 scale) {
    float sx = scale.x < 0 ? -1.0f : 1.0f, sy = scale.y < 0 ? -1.0f : 1.0f, sz = scale.z < 0 ? -1.0f : 1.0f;
    // With scale {-1, 1, 1} det is -1, so x keeps its sign while y and z flip: a turn of 30
    // degrees about z becomes one of -30.
    float det = sx * sy * sz;
    return {q.w, det * sx * q.x, det * sy * q.y, det * sz * q.z};
}
}  // namespace

Quat Object::seen_from_parent(Quat local) const {
    return parent_ ? mirrored(local, parent_->lossy_scale()) : local;
}

Quat Object::rotation() const { return parent_ ? parent_->rotation() * seen_from_parent(local_rotation_) : local_rotation_; }

void Object::set_position(Vec3 world) { set_local_position(local_for(world)); }

void Object::follow_body(Vec3 world) { local_position_ = local_for(world); }

void Object::follow_body(Quat world) { local_rotation_ = local_for(world); }

void Object::set_local_position(Vec3 p) {
    // Setting an equal value again does not list the object for the physics world.
    if (p == local_position_) return;
    local_position_ = p;
    changed();
}

void Object::set_rotation(Quat world) { set_local_rotation(local_for(world)); }

void Object::set_local_rotation(Quat q) {
    if (q == local_rotation_) return;
    local_rotation_ = q;
    changed();
}

void Object::rotate(Vec3 degrees) { set_local_rotation(local_rotation_ * Quat::from_euler(degrees)); }

void Object::set_local_scale(Vec3 s) {
    if (s == local_scale_) return;
    local_scale_ = s;
    changed();
}

Object::WorldTransform Object::world_transform() const {
    if (!parent_) return {local_position_, local_rotation_, local_scale_};
    WorldTransform p = parent_->world_transform();
    Vec3 s = p.scale;
    Vec3 l = local_position_;
    // The parent's scale applies first, then its rotation, then its position. Under a parent at
    // {10, 0}, scaled by 2 and turned 90 degrees about z, a local {1, 0} becomes {2, 0}, then {0,
    // 2}, and ends at {10, 2}.
    return {p.position + p.rotation.rotate({l.x * s.x, l.y * s.y, l.z * s.z}), p.rotation * mirrored(local_rotation_, s),
            {s.x * local_scale_.x, s.y * local_scale_.y, s.z * local_scale_.z}};
}

Vec3 Object::transform_point(Vec3 local) const {
    WorldTransform w = world_transform();
    Vec3 s = w.scale;
    return w.position + w.rotation.rotate({local.x * s.x, local.y * s.y, local.z * s.z});
}

// Undoes transform_point in reverse order: position, rotation, scale. An axis scaled to 0 has no
// inverse and gives 0, which keeps infinities out of the local positions made from it.
Vec3 Object::inverse_transform_point(Vec3 world) const {
    WorldTransform w = world_transform();
    Vec3 s = w.scale;
    Vec3 v = w.rotation.inverse().rotate(world - w.position);
    auto div = [](float a, float b) { return b == 0 ? 0.0f : a / b; };
    return {div(v.x, s.x), div(v.y, s.y), div(v.z, s.z)};
}

void Object::mark_physics() {
    has_physics_ = true;
    // The climb can stop at the first marked object because everything above a marked one is
    // marked too; set_parent keeps that true when a subtree moves.
    for (Object* o = this; o && !o->physics_below_; o = o->parent_) o->physics_below_ = true;
}

void Object::refresh_active() {
    bool now = active_ && (!parent_ || parent_->active_in_tree_);
    // A child's state depends on its parent only through active_in_tree_, so when this is
    // unchanged the subtree below needs no visit.
    if (now == active_in_tree_) return;
    active_in_tree_ = now;
    for (Object* c : children_) c->refresh_active();
}

void Object::set_parent(Object* parent, bool keep_world) {
    if (parent == parent_) return;
    for (Object* p = parent; p; p = p->parent_)
        if (p == this) return;  // never a parent of one's own ancestor
    // World values must be read before parent_ changes, since they are worked out through the old
    // parent.
    Vec3 world = position();
    Quat world_rot = rotation();
    Vec3 world_scale = lossy_scale();
    bool was_active = active();
    if (parent_) {
        auto& siblings = parent_->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    }
    parent_ = parent;
    refresh_active();
    ++game_->reparentings_;
    ++game_->tree_changes_;
    // Every object above one with physics below knows it.
    if (physics_below_)
        for (Object* p = parent_; p && !p->physics_below_; p = p->parent_) p->physics_below_ = true;
    changed();
    if (parent_) parent_->children_.push_back(this);
    if (keep_world) {
        set_position(world);
        set_rotation(world_rot);
        // Per axis, as lossy_scale composes it; a parent scaled to 0 on an axis leaves it as it was.
        Vec3 p = parent_ ? parent_->lossy_scale() : Vec3{1, 1, 1};
        auto div = [](float w, float by, float was) { return by == 0 ? was : w / by; };
        // A world scale of 2 under a parent scaled by 4 gives a local scale of 0.5.
        set_local_scale({div(world_scale.x, p.x, local_scale_.x), div(world_scale.y, p.y, local_scale_.y),
                         div(world_scale.z, p.z, local_scale_.z)});
    }
    // was_active dates from before the move, so going from one active parent to another neither
    // queues an activation nor deactivates the tree.
    if (!was_active && active()) game_->queue_activation(this);
    else if (was_active && !active()) game_->deactivate_tree(this);
}

// Walks the path one part at a time and gives null once a part matches no child or ".." climbs
// above the root. Among children with the same name, the first that is not gone wins. From x,
// "../b" gives its sibling b, and an empty path gives x itself.
Object* Object::find_child(const std::string& path) const {
    const Object* at = this;
    std::size_t begin = 0;
    while (at && begin <= path.size()) {
        std::size_t end = path.find('/', begin);
        std::string part = path.substr(begin, end == std::string::npos ? std::string::npos : end - begin);
        if (part.empty() || part == ".") {
            // "a//b" and "./b" stay where they are.
        } else if (part == "..") {
            at = at->parent_;
        } else {
            const Object* next = nullptr;
            for (Object* c : at->children_)
                if (c->name == part && !c->gone_) {
                    next = c;
                    break;
                }
            at = next;
        }
        if (end == std::string::npos) break;
        begin = end + 1;
    }
    return const_cast<Object*>(at);
}

// An object "sword" under "hand" under "hero" gives "hero/hand/sword".
std::string Object::path() const { return parent_ ? parent_->path() + "/" + name : name; }

Component* Object::add(std::unique_ptr<Component> c) {
    // Set before on_added, so that the hook can already reach its object and game.
    c->object_ = this;
    components_.push_back(std::move(c));
    Component* added = components_.back().get();
    if (const ClassInfo* info = added->class_info()) {
        hooks_ |= info->hooks;
        if (info->hooks & HookTriggerStay) ++game_->stay_listeners_added_;
    }
    added->on_added();
    return added;
}

// Matches by registered class, so a component with no class info is passed over.
Component* Object::get_by_class(const ClassInfo& info) const {
    for (auto& c : components_)
        if (c->class_info() && c->class_info()->is_a(info)) return c.get();
    return nullptr;
}

}  // namespace saga
