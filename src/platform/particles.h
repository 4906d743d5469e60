#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/enum_names.h"
#include "platform/math.h"
#include "platform/object.h"

namespace saga {

class Random;

// How a particle's colour meets what lies under it: painted over, or added as light.
enum class ParticleBlend { Alpha, Add };
template <>
struct EnumNames<ParticleBlend> {
    static constexpr EnumName<ParticleBlend> table[] = {{ParticleBlend::Alpha, "alpha"}, {ParticleBlend::Add, "add"}};
};

// Particles left behind where they were born, carried along with their emitter's object, or
// born about the camera's view (weather: the emitter's local position is its offset from the
// view's centre) and then left in the world.
enum class ParticleSpace { World, Local, View };
template <>
struct EnumNames<ParticleSpace> {
    static constexpr EnumName<ParticleSpace> table[] = {
        {ParticleSpace::World, "world"}, {ParticleSpace::Local, "local"}, {ParticleSpace::View, "view"}};
};

// A soft round blot (smoke, glow, snow, mist) or a hard-edged chip (sparks, bone, leaves, ichor).
enum class ParticleShape { Soft, Chip };
template <>
struct EnumNames<ParticleShape> {
    static constexpr EnumName<ParticleShape> table[] = {{ParticleShape::Soft, "soft"}, {ParticleShape::Chip, "chip"}};
};

// Gives off particles at its object: a steady rate while emitting, and a burst each time its
// object becomes active. The particles themselves live in the game's particle pool.
class ParticleEmitter : public Component {
    SAGA_CLASS(ParticleEmitter, Component)
public:
    static void bind(ClassBuilder<ParticleEmitter>& c);
    bool emitting = true;
    float rate = 0;
    int burst = 0;
    int max_particles = 64;
    float lifetime = 1;
    float lifetime_spread = 0.3f;
    Vec2 area;
    float direction = 90;
    float spread = 30;
    float speed = 1;
    float speed_spread = 0.5f;
    Vec2 gravity;
    float drag = 0;
    Color start_color;
    Color end_color{1, 1, 1, 0};
    float start_size = 0.2f;
    float end_size = 0.1f;
    float stretch = 0;
    ParticleShape shape = ParticleShape::Soft;
    ParticleBlend blend = ParticleBlend::Alpha;
    ParticleSpace space = ParticleSpace::World;
    std::string sorting_layer = "Effects";
    float prewarm = 0;

    // Gives off `count` particles now (hits, landings).
    void emit(int count) { pending_ += count > 0 ? count : 0; }

    void on_added() override;
    void on_enable() override;

private:
    friend class Particles;
    float carry_ = 0;  // a share of a particle not yet given off
    int pending_ = 0;  // asked for and not yet given off
    bool warmed_ = false;
    int slot_ = -1;    // in the pool's emitter table
};

// One particle as the renderer reads it.
struct Particle {
    Vec2 at;   // world position this frame
    Vec2 pos;  // in its space: the world, or offset from its emitter's object
    Vec2 velocity;
    Vec2 gravity;
    float age = 0;
    float life = 1;
    float drag = 0;
    float size0 = 0, size1 = 0;
    float stretch = 0;
    Color color0, color1;
    std::uint32_t slot = 0;
    std::uint8_t layer = 0;
    ParticleShape shape = ParticleShape::Soft;
    ParticleBlend blend = ParticleBlend::Alpha;
    bool local = false;

    float t() const { return life > 0 ? age / life : 1; }
    float size() const { return size0 + (size1 - size0) * t(); }
    // From the start colour to the end colour over its life, faded in over its first moments so
    // that nothing pops into sight.
    Color color() const;
};

// Where the camera looks, in world units: emitters well outside it give off nothing.
struct ViewBox {
    Vec2 centre;
    Vec2 half{1e9f, 1e9f};
};

// The game's particles: a pool of fixed size, filled by the emitters of the scene and emptied as
// particles age out, so a frame allocates nothing. New particles past the pool's size are not born.
class Particles {
public:
    static constexpr std::size_t capacity = 6000;

    Particles();
    void add(ParticleEmitter* e);
    // Ages, moves and gives off particles for `dt` seconds of game time; draws from `random`.
    void update(float dt, const ViewBox& view, Random& random);
    const std::vector<Particle>& alive() const { return alive_; }
    // A new game: no particles, no emitters.
    void clear();
    // A scene left: its particles go; the emitters of objects kept alive stay.
    void clear_particles();

private:
    struct Slot {
        Ref<ParticleEmitter> emitter;
        int alive = 0;
    };
    // Gives off one particle, as if `age` seconds ago.
    void spawn(ParticleEmitter& e, Slot& slot, Vec2 origin, Random& random, float age = 0);
    std::vector<Particle> alive_;
    std::vector<Slot> slots_;
    std::vector<int> free_slots_;
};

}  // namespace saga
