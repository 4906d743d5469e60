/*
 * Gives off, moves and retires particles for the scene's emitters. An emitter only counts what it
 * owes, in pending_ and carry_; the pool's update turns that into particles, each holding a copy
 * of the emitter's settings at its birth, so later changes touch only new ones. Emitter and
 * particles are tied by an index into the slot table, whose count of living particles enforces
 * max_particles and tells when the slot can be used again.
 */
#include "platform/particles.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/class_builder.h"
#include "platform/game.h"
#include "platform/sorting_layers.h"

namespace saga {

namespace {
Color mix(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// Continuous emitters this far beyond the view (world units) still give off, so that what drifts
// in from just outside is already there.
constexpr float view_margin = 4;
// The share of a particle's life over which it fades in.
constexpr float fade_in = 0.12f;
}  // namespace

// Alpha is scaled on top of the blend: at t 0.06 it is half the blended value, and from 0.12 on
// the whole of it.
Color Particle::color() const {
    Color c = mix(color0, color1, t());
    c.a *= std::min(1.0f, t() / fade_in);
    return c;
}

void ParticleEmitter::on_added() { game().particles().add(this); }

// The burst waits in pending_ until the next update, which drops it if the emitter is then
// inactive or out of view.
void ParticleEmitter::on_enable() { pending_ += burst; }

void ParticleEmitter::bind(ClassBuilder<ParticleEmitter>& c) {
    c.field("emitting", &ParticleEmitter::emitting, "gives off `rate` particles a second while on")
        .field("rate", &ParticleEmitter::rate, "particles a second while emitting")
        .field("burst", &ParticleEmitter::burst, "particles at once each time the object becomes active")
        .field("max_particles", &ParticleEmitter::max_particles, "alive from this emitter at once")
        .field("lifetime", &ParticleEmitter::lifetime, "seconds a particle lives")
        .field("lifetime_spread", &ParticleEmitter::lifetime_spread, "each lifetime varies by up to this share of it")
        .field("area", &ParticleEmitter::area, "the box about the object that particles start in, world units")
        .field("direction", &ParticleEmitter::direction, "degrees from the object's right, turning with it (90: up)")
        .field("spread", &ParticleEmitter::spread, "degrees either side of the direction")
        .field("speed", &ParticleEmitter::speed, "world units per second at birth")
        .field("speed_spread", &ParticleEmitter::speed_spread, "each speed varies by up to this share of it")
        .field("gravity", &ParticleEmitter::gravity, "world units per second squared")
        .field("drag", &ParticleEmitter::drag, "the share of speed lost per second")
        .field("start_color", &ParticleEmitter::start_color, "colour at birth")
        .field("end_color", &ParticleEmitter::end_color, "colour at the end of its life (faded towards from birth)")
        .field("start_size", &ParticleEmitter::start_size, "world units across at birth")
        .field("end_size", &ParticleEmitter::end_size, "world units across at the end of its life")
        .field("stretch", &ParticleEmitter::stretch, "seconds of movement a particle is drawn long along its flight (sparks)")
        .field("shape", &ParticleEmitter::shape, "\"soft\": a blurred dot; \"chip\": a hard-edged fleck")
        .field("blend", &ParticleEmitter::blend, "\"alpha\": painted over what lies under it; \"add\": added as light")
        .field("space", &ParticleEmitter::space, "\"world\": left where born; \"local\": carried with the object; \"view\": born about the camera's view (weather), then left in the world")
        .field("sorting_layer", &ParticleEmitter::sorting_layer, "drawn after the sprites of this sorting layer")
        .field("prewarm", &ParticleEmitter::prewarm, "seconds the emitter has already run when it first shows (weather already falling)");
    c.op("Emit", &ParticleEmitter::emit);
}

// Spawn stops at this capacity, so the vector never grows past what is reserved here and never
// reallocates.
Particles::Particles() { alive_.reserve(capacity); }

// Takes a freed slot before adding one. Slots are never moved, since the particles and e->slot_
// hold their indices.
void Particles::add(ParticleEmitter* e) {
    int index;
    if (!free_slots_.empty()) {
        index = free_slots_.back();
        free_slots_.pop_back();
        slots_[static_cast<std::size_t>(index)] = {Ref<ParticleEmitter>(e), 0};
    } else {
        index = static_cast<int>(slots_.size());
        slots_.push_back({Ref<ParticleEmitter>(e), 0});
    }
    e->slot_ = index;
}

void Particles::clear() {
    alive_.clear();
    slots_.clear();
    free_slots_.clear();
}

void Particles::clear_particles() {
    alive_.clear();
    // A negative count marks a slot already in free_slots_. Setting it to 0 would make update list
    // it a second time, and two emitters could then share it.
    for (Slot& s : slots_)
        if (s.alive > 0) s.alive = 0;
}

void Particles::spawn(ParticleEmitter& e, Slot& slot, Vec2 origin, Random& random, float age) {
    if (alive_.size() >= capacity || slot.alive >= e.max_particles) return;
    const Object& o = e.object();
    // The direction turns and mirrors with the object: measured through its transform.
    float spread = e.spread * random.look_float(-1, 1);
    float a = (e.direction + spread) * std::numbers::pi_v<float> / 180;
    // Transforms a point one unit along the angle and takes the object's position away, which
    // leaves the direction with the object's turn and mirroring in it.
    Vec2 dir = o.transform_point({std::cos(a), std::sin(a), 0}).xy() - o.position().xy();
    float len = dir.length();
    // Normalised, so the object's scale does not change the speed. A scale that flattens the
    // direction to nothing gives straight up.
    dir = len > 1e-6f ? dir * (1 / len) : Vec2{0, 1};
    Particle p;
    Vec2 offset{e.area.x * random.look_float(-0.5f, 0.5f), e.area.y * random.look_float(-0.5f, 0.5f)};
    p.local = e.space == ParticleSpace::Local;
    p.pos = p.local ? offset : origin + offset;
    p.at = origin + offset;
    p.velocity = dir * (e.speed * (1 + e.speed_spread * random.look_float(-1, 1)));
    p.gravity = e.gravity;
    p.drag = e.drag;
    // With lifetime 1 and spread 0.3 this lies between 0.7 and 1.3. The floor keeps the life above
    // zero whatever the settings.
    p.life = std::max(0.01f, e.lifetime * (1 + e.lifetime_spread * random.look_float(-1, 1)));
    p.size0 = e.start_size;
    p.size1 = e.end_size;
    p.stretch = e.stretch;
    p.color0 = e.start_color;
    p.color1 = e.end_color;
    p.slot = static_cast<std::uint32_t>(e.slot_);
    p.layer = static_cast<std::uint8_t>(sorting_layer_index(e.sorting_layer));
    p.shape = e.shape;
    p.blend = e.blend;
    if (age > 0) {
        // A particle that would have died by now is not born, and takes no place in the pool or
        // the count.
        if (age >= p.life) return;
        // Where it would be by now, without the drag.
        p.age = age;
        // Start plus velocity times age plus half gravity times age squared. Rising at 1 under
        // gravity -2, after one second it is back at its start and falling at 1.
        p.pos = p.pos + p.velocity * age + p.gravity * (0.5f * age * age);
        p.velocity = p.velocity + p.gravity * age;
        // For a local particle pos - offset is the distance travelled, added to its world position
        // at birth.
        p.at = p.local ? p.at + (p.pos - offset) : p.pos;
    }
    alive_.push_back(p);
    ++slot.alive;
}

// Existing particles are moved before new ones are given off, so a newborn is shown where it was
// born and first moves at the next update.
void Particles::update(float dt, const ViewBox& view, Random& random) {
    // Age and move; the dead are replaced by the last, so the pool stays packed.
    for (std::size_t i = 0; i < alive_.size();) {
        Particle& p = alive_[i];
        Slot& slot = slots_[p.slot];
        // A local particle whose emitter is gone has nothing to follow and dies at once; the
        // others live out their time.
        Object* anchor = p.local && slot.emitter ? &slot.emitter->object() : nullptr;
        p.age += dt;
        if (p.age >= p.life || (p.local && !anchor)) {
            // Counted off before p is overwritten. The index then stays put, because the particle
            // moved into this place has not been updated yet.
            --slot.alive;
            p = alive_.back();
            alive_.pop_back();
            continue;
        }
        p.velocity = p.velocity + p.gravity * dt;
        // With no drag the factor is exactly 1: the division is spared, the numbers are the same.
        if (p.drag != 0) p.velocity = p.velocity * (1 / (1 + p.drag * dt));
        p.pos = p.pos + p.velocity * dt;
        // Only the object's position is added: turning the object does not swing local particles
        // already born.
        p.at = anchor ? anchor->position().xy() + p.pos : p.pos;
        ++i;
    }

    for (std::size_t k = 0; k < slots_.size(); ++k) {
        Slot& slot = slots_[k];
        ParticleEmitter* e = slot.emitter.get();
        if (!e) {
            // The slot of a vanished emitter is kept while particles still count in it, as they
            // look it up by index on each update.
            if (slot.alive == 0) {
                slot.alive = -1;  // free, and listed as free once
                free_slots_.push_back(static_cast<int>(k));
            }
            continue;
        }
        const Object& o = e->object();
        if (!o.active() || o.dying()) {
            e->pending_ = 0;
            continue;
        }
        Vec2 origin = e->space == ParticleSpace::View ? view.centre + o.local_position().xy() : o.position().xy();
        Vec2 d = origin - view.centre;
        // Tests the emitter's origin, not its area: with a half width of 8, an origin up to 12
        // units to the side still counts as seen.
        bool seen = std::fabs(d.x) <= view.half.x + view_margin && std::fabs(d.y) <= view.half.y + view_margin;
        if (!seen) {
            // Nothing is given off unseen: a burst out of sight is dropped, a steady flow waits.
            e->pending_ = 0;
            e->carry_ = 0;
            continue;
        }
        int count = e->pending_;
        e->pending_ = 0;
        if (e->emitting && e->rate > 0) {
            // The fraction is carried over, so low rates keep their pace: 0.4 particles a frame
            // adds up to 0.4, 0.8, 1.2, which gives off one at the third frame and keeps 0.2.
            e->carry_ += e->rate * dt;
            int whole = static_cast<int>(e->carry_);
            e->carry_ -= static_cast<float>(whole);
            count += whole;
        }
        for (int n = 0; n < count; ++n) spawn(*e, slot, origin, random);
        // Runs at most once, at the first update that finds the emitter active and in view. Rate
        // 10 and prewarm 3 try 30 particles with ages up to 3 seconds; if each lives 1 second,
        // about 10 remain.
        if (!e->warmed_ && e->prewarm > 0 && e->emitting && e->rate > 0) {
            int back = static_cast<int>(e->rate * e->prewarm);
            for (int n = 0; n < back; ++n) spawn(*e, slot, origin, random, random.look_float(0, e->prewarm));
        }
        // Set even when nothing was prewarmed, so an emitter switched on after this starts from
        // empty.
        e->warmed_ = true;
    }
}

}  // namespace saga
