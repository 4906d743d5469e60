/*
 * Feeds contacts to trap components and checks what they set off: animation triggers, a hit on the
 * hero, a push, sounds and delayed removals. Tables of cases name the touching collider and the
 * expected results, and SCOPED_TRACE puts the case into any failure message. Contacts are made by
 * calling on_trigger_enter() directly; frames are run to start a trap, to let physics act or to
 * let a removal delay pass.
 */
#include <string>

#include "platform/animator.h"
#include "world/animation_traps.h"
#include "world/falling_trap.h"
#include "world/fire_trap.h"
#include "world/hurting_traps.h"
#include "world_fixture.h"

namespace saga {
namespace {

// Each trap's animation is given all three triggers, whichever one the trap uses, so that firing a
// wrong one is noticed as well.
const char* const trap_triggers[] = {"TrapActive", "TrapOn", "Fall"};

// ---------------------------------------------------------------- animation-only traps

struct AnimationCase {
    const char* trap;
    const char* tag;     // the other collider's tag
    bool hero_unit;      // the other object carries the hero's unit
    const char* fired;   // the trigger set on the trap's animation, or ""
};

// Tag and hero unit vary separately to show which of them a trap goes by. StaticTrap ignores a
// hero unit without a tag, while MovedTrap fires for that unit and ignores a mere "Player" tag.
const AnimationCase animation_cases[] = {
    {"StaticTrap", "Player", false, "TrapActive"},
    {"StaticTrap", "Object", false, "TrapActive"},
    {"StaticTrap", "Enemy", false, "TrapActive"},
    {"StaticTrap", "Ground", false, ""},
    {"StaticTrap", "", true, ""},
    {"TrapTrigger", "Player", false, "TrapOn"},
    {"TrapTrigger", "Object", false, "TrapOn"},
    {"TrapTrigger", "Enemy", false, ""},
    {"TrapTrigger", "Sword", false, ""},
    {"MovedTrap", "Player", true, "Fall"},
    {"MovedTrap", "", true, "Fall"},
    {"MovedTrap", "Player", false, ""},
    {"MovedTrap", "Enemy", false, ""},
};

struct TrapContacts : WorldFixture {};

TEST_F(TrapContacts, AnimationTrapsFireTheirTriggerForTheirContactsOnly) {
    for (const AnimationCase& c : animation_cases) {
        SCOPED_TRACE(testing::Message() << c.trap << " touched by \"" << c.tag << "\"" << (c.hero_unit ? " hero" : ""));
        // Starts each case in an empty scene, so no trap or trigger from the previous row is left.
        game->reset();
        Object* trap = object(c.trap);
        Behaviour* behaviour = nullptr;
        Animator* anim = nullptr;
        std::string kind = c.trap;
        if (kind == "MovedTrap") {
            // Its animation lives elsewhere in the scene.
            anim = animator(object("Log"), {"TrapActive", "TrapOn", "Fall"});
            auto* t = add<MovedTrap>(trap);
            t->anim = anim;
            behaviour = t;
        } else {
            anim = animator(trap, {"TrapActive", "TrapOn", "Fall"});
            // The cast gives both branches of the conditional a common type; two unrelated derived
            // pointers would not compile.
            behaviour = kind == "StaticTrap" ? static_cast<Behaviour*>(add<StaticTrap>(trap)) : add<TrapTrigger>(trap);
        }
        game->frame(0.01f);  // started: the own animation is taken
        behaviour->on_trigger_enter((c.hero_unit ? hero_toucher(c.tag) : toucher(c.tag)));
        // An empty `fired` equals none of the names, so such a row demands that all three triggers
        // stay unset.
        for (const char* t : trap_triggers) EXPECT_EQ(anim->get_trigger(t), std::string(t) == c.fired) << t;
    }
}

// ---------------------------------------------------------------- traps that hurt

struct HurtCase {
    const char* trap;
    const char* tag;
    bool hero_unit;
    bool hurt;     // one hit to the unit touching
    bool knocked;  // "Falling" on the hero's animation
    bool pushed;   // the hero's body moves along +x after the next physics step
    bool sounded;
};

// A row with the tag but no hero unit, or the unit but no tag, separates the test for hurting from
// the test for pushing. HammerLeft needs the tag for anything at all, and the unit as well for the
// hit.
const HurtCase hurt_cases[] = {
    {"Traps", "Player", true, true, false, false, false},
    {"Traps", "", true, true, false, false, false},
    {"Traps", "Player", false, false, false, false, false},
    {"Traps", "Enemy", false, false, false, false, false},
    {"TrapPush", "Player", true, true, true, true, false},
    {"TrapPush", "Player", false, false, true, true, false},  // pushed but not hurt
    {"TrapPush", "", true, true, false, false, false},        // hurt but not pushed
    {"TrapPush", "Enemy", false, false, false, false, false},
    {"HammerLeft", "Player", true, true, true, true, true},
    {"HammerLeft", "Player", false, false, true, true, true},
    {"HammerLeft", "", true, false, false, false, false},  // the tag decides first
    {"HammerLeft", "Enemy", false, false, false, false, false},
};

TEST_F(TrapContacts, HurtingTrapsHitKnockAndPushByTheirOwnTests) {
    for (const HurtCase& c : hurt_cases) {
        SCOPED_TRACE(testing::Message() << c.trap << " touched by \"" << c.tag << "\"" << (c.hero_unit ? " hero" : ""));
        // The same hero serves every row, as the game is not reset here. Speed, trigger or hits
        // left by one row would otherwise count in the next.
        hero->rb->set_velocity({0, 0});
        hero->Anim->reset_trigger("Falling");
        hero->hits = 0;
        Object* trap = object(c.trap);
        SoundSource* thud = sound("Thud");
        Behaviour* behaviour = nullptr;
        std::string kind = c.trap;
        if (kind == "Traps") {
            behaviour = add<Traps>(trap);
        } else if (kind == "TrapPush") {
            auto* t = add<TrapPush>(trap);
            t->Ivor = hero;
            t->rb = hero->rb;
            t->PushPower = 100;
            behaviour = t;
        } else {
            auto* t = add<HammerLeft>(trap);
            t->rb = hero->rb;
            t->IvorAnim = hero->Anim;
            t->damageSound = thud;
            t->HitForce = 3;
            t->time = 1;
            behaviour = t;
        }
        game->frame(0.01f);
        Collider& other = (c.hero_unit ? hero_toucher(c.tag) : toucher(c.tag));
        behaviour->on_trigger_enter(other);
        // A toucher with the hero's unit carries a CountingHero of its own, separate from `hero`.
        // The hit must land on that one; without the unit there is no counter to ask, so the
        // result is 0.
        int hits = c.hero_unit ? other.object().get<CountingHero>()->hits : 0;
        EXPECT_EQ(hits, c.hurt ? 1 : 0);
        // `hero` is merely wired into the trap for its body and animation, so it must never take
        // the hit itself.
        EXPECT_EQ(hero->hits, 0);
        EXPECT_EQ(hero->Anim->get_trigger("Falling"), c.knocked);
        EXPECT_EQ(thud->plays(), c.sounded ? 1 : 0);
        // A frame as long as one physics step lets the push show in the body's velocity.
        game->frame(Game::physics_step);
        EXPECT_EQ(hero->rb->velocity().x > 0, c.pushed);
    }
}

// ---------------------------------------------------------------- one-shot traps

struct FallingTrapTest : WorldFixture {
    void make() {
        trap = add<FallingTrap>(object("FallingTrap"));
        trap->ThisObj = object("Trap");
        // The spikes are a child of the whole trap, so removing the trap takes them along even if
        // they were never removed themselves.
        trap->trapColl = object("Spikes", "", trap->ThisObj.get());
        trap->GroundForTrap = object("Ledge");
        trap->Sound1 = object("Creak");
        trap->Sound2 = object("Crash");
        trap->Sound1->set_active(false);
        trap->Sound2->set_active(false);
    }
    // When each of ground, whole trap and spikes is gone, in seconds from now (-1: still there
    // after 4 s).
    std::vector<float> removals() {
        // The refs are taken before any frame runs and turn false when their objects go. A part
        // that is already gone on entry is reported at 0.01, the first frame looked at.
        std::vector<ObjectRef> refs{trap->GroundForTrap, trap->ThisObj, trap->trapColl};
        std::vector<float> at(refs.size(), -1);
        for (int frame = 1; frame <= 400; ++frame) {
            game->frame(0.01f);
            for (std::size_t i = 0; i < refs.size(); ++i)
                if (!refs[i] && at[i] < 0) at[i] = frame * 0.01f;
        }
        return at;
    }
    FallingTrap* trap = nullptr;
};

TEST_F(FallingTrapTest, EachContactDropsTheGroundSoundsAndRemovesItsPart) {
    struct Case {
        std::vector<const char*> tags;
        bool creak, crash;
        std::vector<float> removed;  // seconds until ground, whole trap and spikes are gone
    };
    // With both contacts the spikes go after 1 s by the "Ground" contact, ahead of the whole trap,
    // which goes after 3 s by the "Player" contact. The ground goes after 0.3 s by either.
    const Case cases[] = {
        {{"Player"}, true, false, {0.3f, 3, 3}},  // the spikes go with the whole trap
        {{"Ground"}, false, true, {0.3f, -1, 1}},
        {{"Player", "Ground"}, true, true, {0.3f, 3, 1}},
        {{"Enemy"}, false, false, {-1, -1, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.tags.size() << " contacts, first \"" << c.tags[0] << "\"");
        game->reset();
        make();
        for (const char* tag : c.tags) trap->on_trigger_enter(toucher(tag));
        EXPECT_EQ(trap->Sound1->active_self(), c.creak);
        EXPECT_EQ(trap->Sound2->active_self(), c.crash);
        std::vector<float> at = removals();
        // The tolerance is one and a half frames of 0.01 s, enough for a removal that falls one
        // frame to either side. It also matches the -1 of a part that stays.
        for (std::size_t i = 0; i < at.size(); ++i) EXPECT_NEAR(at[i], c.removed[i], 0.015f) << "part " << i;
    }
}

TEST_F(FallingTrapTest, TheGroundGoesByWhicheverContactCameFirst) {
    make();
    trap->on_trigger_enter(toucher("Player"));
    // 0.2 s of the ground's 0.3 s pass here, which leaves 0.1 s. Had the second contact restarted
    // the delay, 0.3 s would be measured below.
    frames(20, 0.01f);
    trap->on_trigger_enter(toucher("Ground"));  // a later request never postpones the first
    std::vector<float> at = removals();
    EXPECT_NEAR(at[0], 0.1f, 0.015f);
}

TEST_F(FallingTrapTest, LandingAfterTheGroundHasGoneStillSoundsAndRemovesTheSpikes) {
    make();
    trap->on_trigger_enter(toucher("Player"));
    // Half a second is past the ground's 0.3 s but well short of the whole trap's 3 s, so the
    // spikes are still there to be removed.
    frames(50, 0.01f);
    ASSERT_FALSE(trap->GroundForTrap);
    trap->on_trigger_enter(toucher("Ground"));
    EXPECT_TRUE(trap->Sound2->active_self());
    // Index 2 is the spikes. They go 1 s after the landing, while the whole trap still has about
    // 2.5 s left.
    EXPECT_NEAR(removals()[2], 1, 0.015f);
}

struct FireTrapCase {
    bool ball;  // a falling fire ball, not a pot
    const char* tag;
    bool removed, fallen, pieces, sounded;
};

// The two kinds answer to different tags: a ball to "Ground" and a pot to "Sword". Each is also
// given the other's tag, which must do nothing.
const FireTrapCase fire_cases[] = {
    {true, "Ground", true, true, false, false},
    {true, "Sword", false, false, false, false},
    {true, "Player", false, false, false, false},
    {false, "Sword", true, false, true, true},
    {false, "Ground", false, false, false, false},
    {false, "Player", false, false, false, false},
};

TEST_F(TrapContacts, FireBallsGoOutOnTheGroundAndPotsBreakUnderTheSword) {
    for (const FireTrapCase& c : fire_cases) {
        SCOPED_TRACE(testing::Message() << (c.ball ? "ball" : "pot") << " touched by \"" << c.tag << "\"");
        Object* o = object("Fire");
        auto* fire = add<fire_trap>(o);
        fire->itsFireBall = c.ball;
        fire->thisObj = o;
        fire->timeToDestroy = 0.5f;
        fire->anim = animator(o, {}, {"Fallen"});
        fire->rb_sprites = object("Pieces");
        fire->rb_sprites->set_active(false);
        fire->sound = sound("Crack");
        log.mark();
        fire->on_trigger_enter(toucher(c.tag));
        EXPECT_EQ(count("Animator isn't assigned?"), 0);
        EXPECT_EQ(fire->anim->get_bool("Fallen"), c.fallen);
        EXPECT_EQ(fire->rb_sprites->active_self(), c.pieces);
        EXPECT_EQ(fire->sound->plays(), c.sounded ? 1 : 0);
        // removal_time() gives -1 for an object still there after its limit, so one comparison
        // covers both the 0.5 s removal and no removal.
        EXPECT_NEAR(removal_time(o), c.removed ? 0.5f : -1, 0.015f);
    }
}

TEST_F(TrapContacts, FireWithoutItsAnimationSaysSoOnEveryContactAndStillReacts) {
    Object* o = object("Fire");
    auto* fire = add<fire_trap>(o);
    fire->itsFireBall = true;
    fire->thisObj = o;
    log.mark();
    // A ball does not react to "Player", yet this contact must log the missing animation too,
    // which makes two lines with the next one.
    fire->on_trigger_enter(toucher("Player"));
    fire->on_trigger_enter(toucher("Ground"));
    EXPECT_EQ(count("Animator isn't assigned?"), 2);
    // The missing animation must not stop the handler before it asks for the removal.
    EXPECT_TRUE(o->destroy_pending());
}

}  // namespace
}  // namespace saga
