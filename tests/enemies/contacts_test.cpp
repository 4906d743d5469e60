/*
 * Touches an enemy with one collider per table row and checks health, animation, log lines,
 * spawned templates and the time until removal. For each row the game is reset, make() builds the
 * enemy, a frame starts it, and the collider from toucher() is handed straight to
 * on_trigger_enter(). One more frame then lets the animation and immediate removals happen before
 * the rest is measured. A new reaction needs a row, and a new kind of enemy also a branch in
 * make().
 */
#include <cmath>
#include <functional>

#include "enemies/monster.h"
#include "enemies/monster_beh.h"
#include "enemies/monster_lives.h"
#include "enemies/shootable_monster.h"
#include "enemy_fixture.h"
#include "hero/ivor.h"
#include "hero/spear.h"
#include "platform/animator.h"
#include "probe_walker.h"

namespace saga {
namespace {

// Must equal what removal_time() returns for an object that stays, because the two are compared
// exactly.
constexpr float never = -1;
// NaN is not equal even to itself, so rows with this value are recognized by std::isnan and not by
// ==.
const float none = NAN;

// What touching an enemy does, for every enemy kind and every tag it reacts to, in one table.
struct ContactCase {
    const char* enemy;     // which kind of enemy is touched
    const char* tag;       // the other collider's tag
    const char* carries;   // a component the other object carries: "Spear", "ivor" or ""
    float health;          // health afterwards (none: the kind has no health)
    const char* state;     // animation state after the next frame, or "State" = 1 (attack)
    int damaged_lines;     // "Monster damaged!" lines written
    float removed_after;   // seconds until removal (never: it stays)
    const char* spawned;   // template spawned once, or ""
};

// A sword takes a Walker from 100 to 80 but a ShootableMonster only from 50 to 49. Traps leave the
// health as it is and remove the enemy instead.
const ContactCase cases[] = {
    {"Monster", "", "Spear", none, "Idle", 0, 0.1f, ""},
    {"Monster", "Player", "ivor", none, "State=1", 0, never, ""},
    {"Monster", "Arrow", "", none, "Idle", 0, never, ""},
    {"MonsterLives", "Arrow", "", 3, "Idle", 0, 1, ""},
    {"MonsterLives", "Trap", "", 3, "Idle", 0, 0, "Effect"},
    {"MonsterLives", "Sword", "", 3, "Idle", 0, never, ""},
    {"MonsterBeh", "Shield", "", none, "Blocked", 0, never, ""},
    {"MonsterBeh", "Sword", "", none, "Idle", 0, never, ""},
    {"ShootableMonster", "Trap", "", 50, "Idle", 0, 0, "Effect"},
    {"ShootableMonster", "Sword", "", 49, "Idle", 0, never, ""},
    {"ShootableMonster", "Arrow", "", 50, "Idle", 0, never, ""},
    {"Walker", "Sword", "", 80, "Idle", 1, never, ""},
    {"Walker", "Trap", "", 100, "Dead", 0, 0.5f, "Effect"},
    {"Walker", "Sun", "", 100, "Idle", 0, 0, "Stone"},
    {"Walker", "Arrow", "", 100, "Idle", 0, never, ""},
};

struct Contacts : WalkerFixture {
    // An enemy of one kind, as the table reads it.
    struct Subject {
        // The kinds keep their health in different fields and types, so it is read through a
        // function that gives a float. The function holds a pointer to the enemy and must not be
        // called after its removal.
        Behaviour* enemy;
        std::function<float()> health;
    };

    // The hero must exist first, since some kinds take it as their target. The templates for death
    // effects share the name "Effect", so the table need not know which field holds them.
    Subject make(const std::string& kind) {
        if (kind == "ShootableMonster") {
            auto* m = shooter(at("Enemy", {0, 0, 0}));
            m->health = 50;
            m->DeathEffect = templ("Effect");
            return {m, [m] { return static_cast<float>(m->health); }};
        }
        if (kind == "Walker") {
            auto* w = walker_after(hero);
            w->withLoot = false;
            w->BlackExplore = templ("Effect");
            return {w, [w] { return w->health; }};
        }
        Object* o = at("Enemy", {0, 0, 0});
        animated(o);
        if (kind == "MonsterLives") {
            auto* m = add<MonsterLives>(o);
            m->effect = templ("Effect");
            return {m, [m] { return static_cast<float>(m->livesMonster); }};
        }
        if (kind == "MonsterBeh") {
            auto* m = add<MonsterBeh>(o);
            m->Target = hero;
            m->Monser = o;
            return {m, [] { return none; }};
        }
        // A name not matched above ends up here as a plain Monster, so the spelling in the table
        // matters.
        return {add<Monster>(o), [] { return none; }};
    }

    Collider& toucher(const ContactCase& c) {
        Object* o = at("Toucher", {0, 0, 0}, c.tag);
        // Monster reacts to the spear by its component: that row has an empty tag.
        if (std::string(c.carries) == "Spear") add<Spear>(o);
        if (std::string(c.carries) == "ivor") add<ivor>(o);
        auto* box = add<BoxCollider>(o);
        box->set_trigger(true);
        return *box;
    }

    Object* hero = nullptr;
};

TEST_F(Contacts, EachTagHasItsReaction) {
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.enemy << " touched by \"" << c.tag << "\" " << c.carries);
        game->reset();
        // At 100 units the hero is out of the walker's sight, so the touch alone causes what
        // follows.
        hero = at("Ivor", {100, 0, 0}, "Player");
        auto [enemy, health] = make(c.enemy);
        Object* body = &enemy->object();
        auto* anim = body->get<Animator>();
        game->frame(0.01f);  // started
        // Lines written while the enemy started are left out of the count.
        log.mark();
        enemy->on_trigger_enter(toucher(c));

        // For an attack only the integer is checked here, not health, log lines or removal.
        if (std::string(c.state) == "State=1") {
            EXPECT_EQ(anim->get_integer("State"), 1);
        } else {
            // Health is read before the next frame, which may remove the enemy.
            if (std::isnan(c.health)) {
                EXPECT_TRUE(std::isnan(health()));
            } else {
                EXPECT_FLOAT_EQ(health(), c.health);
            }
            EXPECT_EQ(count("Monster damaged!"), c.damaged_lines);
            ObjectRef ref(body);
            game->frame(0.01f);
            if (ref) {
                EXPECT_EQ(anim->state(), c.state);
            }
            // A delay of 0 means gone within the frame just run. If the enemy is still there, -1
            // makes the comparison fail.
            float removed = c.removed_after == 0 ? (ref ? -1.0f : 0.0f) : removal_time(ref);
            if (c.removed_after == never) {
                EXPECT_EQ(removed, never);
            } else {
                EXPECT_NEAR(removed, c.removed_after, 0.03f);
            }
        }
        // Adding the two counts also catches the wrong template: a Sun touch must give one Stone
        // and no Effect.
        EXPECT_EQ(spawned("Effect") + spawned("Stone"), *c.spawned ? 1 : 0);
        if (*c.spawned) {
            EXPECT_EQ(spawned(c.spawned), 1);
        }
    }
}

}  // namespace
}  // namespace saga
