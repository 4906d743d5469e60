/*
 * Checks moving platforms, their markers, teleports, doors and levers. Most tests call the trigger
 * and collision handlers directly, run frames where movement matters, and then compare positions,
 * parents, animator parameters and sound counts; one platform test leaves the contacts to the
 * physics engine. Expected distances come from speed times frame count times frame length. Loops
 * over cases reset the game for each row, so every row works on a newly built scene.
 */
#include <functional>

#include "platform/physics.h"
#include "platform/rigid_body.h"
#include "world/doors.h"
#include "world/level_arm.h"
#include "world/platforms.h"
#include "world/mechanism_fixture.h"

namespace saga {
namespace {

struct MechanismsTest : MechanismFixture {
    // A true heading_a means the positive direction, right or up, and false means left or down.
    // The default sends the platform towards positive values at 2 units per second.
    MovedPlatform* platform(bool horizontal, bool vertical, bool heading_a = true) {
        Object* o = object("Platform", "Platform");
        add<BoxCollider>(o)->set_size({4, 0.5f});
        auto* p = add<MovedPlatform>(o);
        p->speed = 2;
        p->horizontalPlatform = horizontal;
        p->verticalPlatform = vertical;
        p->PointA = heading_a;
        return p;
    }

    // The hero as the game builds him: a body on the root, a collider on a child.
    struct Hero {
        Object* root;
        Object* feet;
        Collider* feet_collider;
    };
    Hero hero(Object* parent = nullptr) {
        Object* root = object("Ivor", "Player", parent);
        // A kinematic body is not moved by gravity, so a change in the hero's position comes from
        // the mechanism under test. Both objects carry the Player tag, as a collider on the child
        // must also be known as the hero's.
        add<RigidBody>(root)->set_body_type(BodyType::Kinematic);
        Object* feet = object("Feet", "Player", root);
        return {root, feet, add<BoxCollider>(feet)};
    }
};

// ---------------------------------------------------------------- platforms

TEST_F(MechanismsTest, APlatformMovesAlongItsAxesByItsHeadingAtItsSpeedPerSecond) {
    struct Case {
        bool horizontal, vertical, heading_a;
        float dx, dy;
    };
    // One second at speed 2 gives 2 units. With both axes on, each moves the full 2 units, so the
    // speed is not shared between them, and with neither the platform stays at its start.
    const Case cases[] = {
        {true, false, true, 2, 0},   {true, false, false, -2, 0}, {false, true, true, 0, 2},
        {false, true, false, 0, -2}, {true, true, true, 2, 2},    {true, true, false, -2, -2},
        {false, false, true, 0, 0},
    };
    for (const Case& c : cases) {
        game->reset();
        MovedPlatform* p = platform(c.horizontal, c.vertical, c.heading_a);
        p->object().set_position({1, 1, 3});
        frames(50, 0.02f);
        Vec3 at = p->object().position();
        EXPECT_NEAR(at.x, 1 + c.dx, 1e-3) << c.horizontal << c.vertical << c.heading_a;
        EXPECT_NEAR(at.y, 1 + c.dy, 1e-3) << c.horizontal << c.vertical << c.heading_a;
        // The platform starts at z = 3, and one that moves must end at z = 0. For the platform
        // with no axis, z is left unchecked.
        if (c.horizontal || c.vertical) {
            EXPECT_EQ(at.z, 0);
        }
    }
}

TEST_F(MechanismsTest, EachMarkerSetsTheHeadingOfAPlatformColliderOnly) {
    struct Case {
        const char* marker;
        const char* tag;
        bool with_platform;
        bool heading_before, heading_after;
    };
    const Case cases[] = {
        {"PointA", "Platform", true, false, true},
        {"PointB", "Platform", true, true, false},
        {"PointA", "Player", true, false, false},   // not the platform's collider
        {"PointB", "Platform", false, true, true},  // tagged, but no platform on it
    };
    for (const Case& c : cases) {
        game->reset();
        Object* marker = object(c.marker);
        // PointA and PointB are separate types, so both branches are cast to Behaviour to give the
        // conditional one common type.
        Behaviour* m = std::string(c.marker) == "PointA" ? static_cast<Behaviour*>(add<PointA>(marker))
                                                          : static_cast<Behaviour*>(add<PointB>(marker));
        MovedPlatform* p = platform(true, false, c.heading_before);
        p->object().tag = c.tag;
        // Without the platform, the marker meets a separate object that has the right tag but no
        // MovedPlatform. The lookup finds nothing, and the real platform must keep its heading.
        Collider* collider = c.with_platform ? p->object().get<Collider>() : &toucher(c.tag);
        m->on_trigger_enter(*collider);
        EXPECT_EQ(p->PointA, c.heading_after) << c.marker << " " << c.tag;
    }
}

TEST_F(MechanismsTest, AMarkerFindsThePlatformAboveAChildCollider) {
    auto* b = add<PointB>(object("B"));
    MovedPlatform* p = platform(true, false);
    // The collider sits on a child that has the tag but no MovedPlatform of its own, so the marker
    // has to search upwards. The platform starts with PointA true, which makes the change to false
    // visible.
    Object* edge = object("Edge", "Platform", &p->object());
    b->on_trigger_enter(*add<BoxCollider>(edge));
    EXPECT_FALSE(p->PointA);
}

TEST_F(MechanismsTest, TheHeroRidesAPlatformWholeAndStopsRidingWhenHeJumpsOff) {
    // The extra parent shows that riding does not work by re-parenting: the hero must still be
    // under the group during the ride and after it.
    Object* group = object("Group");
    Hero h = hero(group);
    h.root->set_position({0, 1, 0});
    MovedPlatform* p = platform(true, false);
    // The contact is reported for the feet, yet the root has to move, so the platform must find
    // the whole hero from a child collider.
    p->on_collision_enter(*h.feet_collider);
    frames(50, 0.02f);
    EXPECT_NEAR(h.root->position().x, 2, 1e-2);
    EXPECT_EQ(h.root->parent(), group);  // his own parent is kept
    EXPECT_EQ(h.feet->parent(), h.root);  // and his feet stay on him
    // After the first second both have moved 2 units. In the next second the platform goes on to 4
    // while the hero, no longer carried, stays at 2.
    p->on_collision_exit(*h.feet_collider);
    frames(50, 0.02f);
    EXPECT_NEAR(h.root->position().x, 2, 1e-2);
    EXPECT_NEAR(p->object().position().x, 4, 1e-2);
    EXPECT_EQ(h.root->parent(), group);
}

TEST_F(MechanismsTest, TheHeroRidesUntilTheLastOfHisCollidersLeavesThePlatform) {
    Hero h = hero();
    Collider* body = add<BoxCollider>(h.root);
    MovedPlatform* p = platform(false, true);
    p->on_collision_enter(*body);
    p->on_collision_enter(*h.feet_collider);
    // Two colliders entered and one has left, so the hero is still standing on the platform and
    // must rise the full 2 units. A platform that dropped him at the first exit would leave him at
    // 0.
    p->on_collision_exit(*body);
    frames(50, 0.02f);
    EXPECT_NEAR(h.root->position().y, 2, 1e-2);
    p->on_collision_exit(*h.feet_collider);
    frames(50, 0.02f);
    EXPECT_NEAR(h.root->position().y, 2, 1e-2);
}

TEST_F(MechanismsTest, APlatformCarriesOnlyTheHero) {
    MovedPlatform* p = platform(true, false);
    Object* crate = object("Crate", "Object");
    p->on_collision_enter(*add<BoxCollider>(crate));
    // Ten frames of 0.02 s at speed 2 move the platform 0.4 units, so a crate that was carried
    // would no longer be at 0.
    frames(10, 0.02f);
    EXPECT_EQ(crate->position().x, 0);
}

TEST_F(MechanismsTest, ADestroyedPlatformLeavesTheHeroItCarried) {
    Hero h = hero();
    MovedPlatform* p = platform(true, false);
    p->on_collision_enter(*h.feet_collider);
    frames(5, 0.02f);
    // The frames after this call let the destruction take effect. A hero attached as a child would
    // go with the platform, so he must still be found by his tag and keep his feet.
    game->destroy(&p->object());
    frames(5, 0.02f);
    EXPECT_FALSE(h.root->dying());
    EXPECT_EQ(game->find_with_tag("Player"), h.root);
    EXPECT_EQ(h.feet->parent(), h.root);
}

TEST_F(MechanismsTest, TheHeroStandingOnAPlatformIsCarriedByTheEngineAndLeftWhenHeJumps) {
    // Here the engine finds the contacts itself: the body is left to gravity and no collision
    // handler is called by hand.
    game->physics().gravity = {0, -10};
    MovedPlatform* p = platform(true, false);
    p->speed = 1;
    Object* root = object("Ivor", "Player");
    root->set_position({0, 1.0f, 0});
    auto* rb = add<RigidBody>(root);
    add<BoxCollider>(object("Feet", "Player", root))->set_size({0.5f, 1});
    frames(20, 0.02f);  // lands
    // The platform moves ahead while the hero is still falling, so the gap at landing, not zero,
    // is what the ride must keep.
    float offset = p->object().position().x - root->position().x;
    frames(30, 0.02f);  // and rides
    // 30 frames of 0.02 s at speed 1 carry him about 0.6 units. Asking for more than 0.2 rules out
    // a hero who stands still while the platform slides under him.
    EXPECT_GT(root->position().x, 0.2f);
    EXPECT_NEAR(p->object().position().x - root->position().x, offset, 0.02f);
    // At 8 up against a gravity of 10 he is in the air for about 1.6 s, so the 0.4 s run here ends
    // before he lands. The platform gains about 0.4 units meanwhile, well above the 0.2 required.
    rb->set_velocity({0, 8});
    frames(20, 0.02f);  // in the air: the platform goes on without him
    EXPECT_GT(p->object().position().x - root->position().x, offset + 0.2f);
    EXPECT_EQ(root->find_child("Feet")->parent(), root);
}

// ---------------------------------------------------------------- teleports and doors

TEST_F(MechanismsTest, ATeleportMovesAnythingThatEntersAndSoundsOnlyForTheHero) {
    struct Case {
        const char* tag;
        int sounds;
    };
    for (Case c : {Case{"Player", 1}, Case{"Enemy", 0}, Case{"Object", 0}}) {
        game->reset();
        auto* t = add<Teleport>(object("Teleport"));
        t->MovedTo = object("There");
        t->MovedTo->set_position({10, 5, 0});
        t->Sound = sound("Whoosh");
        Object* who = object("Who", c.tag);
        // The collider that enters belongs to a child, while the body is on the parent. Moving
        // only the child would leave the parent where it was.
        Object* part = object("Part", c.tag, who);
        add<RigidBody>(who);
        t->on_trigger_enter(*add<BoxCollider>(part));
        EXPECT_EQ(who->position(), Vec3(10, 5, 0)) << c.tag;  // the whole body, not its part
        EXPECT_EQ(part->parent(), who) << c.tag;
        EXPECT_EQ(t->Sound->plays(), c.sounds) << c.tag;
    }
}

struct DoorTest : MechanismsTest {
    // A door with its teleport behind it and its exit at the other side.
    struct Door {
        DoorTeleport* door;
        Teleport* teleport;
        DoorExit* exit;
    };
    Door door(Vec3 to) {
        Object* o = object("Door");
        auto* d = add<DoorTeleport>(o);
        d->anim = animator("DoorAnim", {{"Redirect", "trigger"}});
        d->Sounds = hidden("DoorSounds");
        d->TeleportTrigger = hidden("TeleportTrigger");
        // The teleport sits on the inactive trigger object, so switching that object on is what
        // makes the way through available. The exit gets a link back to the door because it has to
        // switch the same object off.
        auto* t = add<Teleport>(&*d->TeleportTrigger);
        t->MovedTo = object("Arrival");
        t->MovedTo->set_position(to);
        t->Sound = sound("Whoosh");
        auto* e = add<DoorExit>(object("Exit"));
        e->DT = d;
        return {d, t, e};
    }
};

TEST_F(DoorTest, TappingADoorOpensItAndSwitchesOnItsTeleportUntilTheHeroArrives) {
    Door d = door({20, 0, 0});
    Hero h = hero();
    // The exit must also cope with a door that was never opened, where the sounds and the teleport
    // are already inactive.
    d.exit->on_trigger_enter(*h.feet_collider);  // no tap yet: nothing to switch off
    EXPECT_FALSE(d.door->TeleportTrigger->active_self());
    frames(1);  // started: the door answers the pointer
    game->pointer_down(&d.door->object());
    EXPECT_TRUE(d.door->anim->get_trigger("Redirect"));
    // No transition uses up the trigger, so it is cleared by hand; otherwise the next check would
    // pass on the first tap alone.
    d.door->anim->reset_trigger("Redirect");
    d.door->OnMouseDown();  // a second tap opens again and leaves the teleport on
    EXPECT_TRUE(d.door->anim->get_trigger("Redirect"));
    EXPECT_TRUE(d.door->Sounds->active_self());
    EXPECT_TRUE(d.door->TeleportTrigger->active_self());
    // An enemy at the exit must not close the way before the hero has come through.
    d.exit->on_trigger_enter(toucher("Enemy"));
    EXPECT_TRUE(d.door->TeleportTrigger->active_self());
    d.exit->on_trigger_enter(*h.feet_collider);
    EXPECT_FALSE(d.door->Sounds->active_self());
    EXPECT_FALSE(d.door->TeleportTrigger->active_self());
}

TEST_F(DoorTest, ADoorAndItsWayBackMakeARoundTrip) {
    Door there = door({20, 0, 0});
    Door back = door({0, 0, 0});
    Hero h = hero();
    // Each trip follows the same order: the tap switches the teleport on, the teleport moves the
    // hero, and the exit switches it off again.
    there.door->OnMouseDown();
    there.teleport->on_trigger_enter(*h.feet_collider);
    there.exit->on_trigger_enter(*h.feet_collider);
    EXPECT_EQ(h.root->position(), Vec3(20, 0, 0));
    EXPECT_FALSE(there.door->TeleportTrigger->active_self());
    back.door->OnMouseDown();
    back.teleport->on_trigger_enter(*h.feet_collider);
    back.exit->on_trigger_enter(*h.feet_collider);
    EXPECT_EQ(h.root->position(), Vec3(0, 0, 0));
    EXPECT_EQ(h.feet->parent(), h.root);
    EXPECT_FALSE(back.door->TeleportTrigger->active_self());
    // One sound for each trip. The exits and the taps add none to these counts.
    EXPECT_EQ(there.teleport->Sound->plays() + back.teleport->Sound->plays(), 2);
}

TEST_F(MechanismsTest, TheDoorIconShowsWhileTheHeroIsNear) {
    auto* s = add<DoorIconShow>(object("Near"));
    s->DoorIcon = hidden("Icon");
    s->on_trigger_enter(toucher("Enemy"));
    EXPECT_FALSE(s->DoorIcon->active_self());
    Collider& hero = toucher("Player");
    s->on_trigger_enter(hero);
    EXPECT_TRUE(s->DoorIcon->active_self());
    // The enemy leaves while the hero is still near, so the icon must stay until the hero himself
    // goes.
    s->on_trigger_exit(toucher("Enemy"));
    EXPECT_TRUE(s->DoorIcon->active_self());
    s->on_trigger_exit(hero);
    EXPECT_FALSE(s->DoorIcon->active_self());
}

// ---------------------------------------------------------------- levers

TEST_F(MechanismsTest, ALeverAlternatesItsPosesAndDrivesItsMechanismInBothModes) {
    for (bool is_bool : {false, true}) {
        game->reset();
        auto* arm = add<LevelArm>(object("Lever"));
        arm->ThisAnim = animator("LeverAnim", {{"TurnR", "trigger"}, {"TurnL", "trigger"}});
        // Up is declared both as a trigger and as a bool, so the same name serves both modes and
        // the checks can tell which kind the lever set.
        arm->anim = animator("Bridge", {{"Up", "trigger"}, {"Down", "trigger"}, {"Up", "bool"}});
        arm->TriggerName1 = "Up";
        arm->TriggerName2 = "Down";
        arm->isBool = is_bool;
        arm->ActionSound = sound("Clunk");
        arm->on_trigger_enter(toucher("Player"));  // only the sword moves it
        EXPECT_TRUE(arm->PoseA);
        EXPECT_EQ(arm->ActionSound->plays(), 0);

        // The first hit turns the lever right and sends TriggerName1: as a fired trigger in one
        // mode, as a bool set to true in the other. The bool mode must leave the trigger of the
        // same name alone.
        arm->on_trigger_enter(toucher("Sword"));  // from pose A
        EXPECT_FALSE(arm->PoseA);
        EXPECT_TRUE(arm->ThisAnim->get_trigger("TurnR"));
        EXPECT_FALSE(arm->ThisAnim->get_trigger("TurnL"));
        if (is_bool) {
            EXPECT_TRUE(arm->anim->get_bool("Up"));
            EXPECT_FALSE(arm->anim->get_trigger("Up"));
        } else {
            EXPECT_TRUE(arm->anim->get_trigger("Up"));
            EXPECT_FALSE(arm->anim->get_trigger("Down"));
        }

        // The way back differs by mode: the bool Up returns to false, while the trigger mode fires
        // Down. TurnR is still set from the first hit, so only TurnL is checked.
        arm->on_trigger_enter(toucher("Sword"));  // from pose B
        EXPECT_TRUE(arm->PoseA);
        EXPECT_TRUE(arm->ThisAnim->get_trigger("TurnL"));
        if (is_bool) {
            EXPECT_FALSE(arm->anim->get_bool("Up"));
        } else {
            EXPECT_TRUE(arm->anim->get_trigger("Down"));
        }
        // Two sword hits give two sounds, and the hero's earlier touch adds none.
        EXPECT_EQ(arm->ActionSound->plays(), 2);
    }
}

}  // namespace
}  // namespace saga
