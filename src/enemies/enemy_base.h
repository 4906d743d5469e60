#pragma once

#include <string>

#include "enemies/conventions.h"
#include "hero/ivor.h"
#include "platform/collider.h"
#include "platform/game.h"
#include "platform/slider.h"

namespace saga {

// The base of the enemy families that are not units (walkers, archers, flyers, patrols): the
// shared rules for facing, moving, health, contacts, dying and loot, and the debug texts. It has
// no fields of its own and no scene can add it.
// No enemy starts a new attack on a fallen hero: each family asks `hero_fallen` before it strikes,
// shoots, throws or bites (what is already in flight still lands).
class EnemyBase : public Behaviour {
    SAGA_CLASS(EnemyBase, Behaviour)
public:
    // Turning as a unit turns: left keeps the orientation, right is a half turn.
    void FlipLeft() {}
    void FlipRight() { half_turn(object()); }
    // The hero, found at the first look, has fallen. False while there is no hero.
    bool hero_fallen();

protected:
    EnemyBase() = default;

    // The local-right test on `target`: a half turn when it holds, else FlipLeft. True when the
    // enemy turned, so that a family can toggle its facing flag.
    bool turn_toward(Vec3 target);
    void step(float speed, bool right) { step_move(object(), speed, right); }
    void glide(float max_step, bool right) { glide_move(object(), max_step, right); }
    void approach_to(Vec3 target, float max_step) { approach(object(), target, max_step); }

    // The health slider shows the health at every step of the main routine.
    static void show_health(const Ref<Slider>& bar, float health) { bar->value = health; }

    // A sword blow: the health falls by `amount` and the damage line is written.
    template <class H>
    void sword_hit(H& health, H amount) {
        health -= amount;
        say(enemy_texts::Damaged);
    }

    // The dying rule for one step of the main routine: while `dead`, the destruction after
    // `delay` seconds is asked for again (the first request holds, so the enemy goes `delay`
    // seconds after its first dying step) and true is returned; the caller then repeats its death
    // animation and goes on acting.
    bool dying_step(bool dead, float delay);
    // The death line, written at every dying step like the other per-step lines.
    void announce_death() { say(enemy_texts::Destroyed); }
    // The death effect at the enemy's position (or at `at`), once per death however often a dying
    // step or a contact asks for it. True when it was spawned by this call.
    bool death_effect(const TemplateRef& effect) { return death_effect(effect, object().position()); }
    bool death_effect(const TemplateRef& effect, Vec3 at);
    // The loot, spawned at `at` only while `withLoot` is still set, which it clears.
    void drop_loot(bool& withLoot, const TemplateRef& loot, const ObjectRef& at);

    // A "Trap" contact: the death effect, then removal `delay` seconds later (0: at once).
    void trap_death(const TemplateRef& effect, float delay);
    // A "Sun" contact on a dwarf: the stone figure at `at`, and the dwarf removed at once.
    void turn_to_stone(const TemplateRef& stone, const ObjectRef& at);
    // Patrol turn markers: the first mirrors the enemy to -x and sets `rotated`, the second
    // restores `scale` and clears it. Other contacts change nothing.
    void mirror_on_marker(const Collider& other, Vec3 scale, bool& rotated);

    void destroy_after(float seconds) { game().destroy(&object(), seconds); }
    void spawn_at(const TemplateRef& t, Vec3 where) { game().spawn(t, where); }
    void say(const char* text) { game().log().write(text); }

private:
    bool death_effect_shown_ = false;
    Ref<ivor> hero_;
};

}  // namespace saga
