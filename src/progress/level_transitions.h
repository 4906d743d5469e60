#pragma once

#include <string>

#include "common/hub.h"
#include "hero/gauges.h"
#include "hero/ivor.h"
#include "platform/collider.h"
#include "platform/game.h"

namespace saga {

// A level exit: flags the hub so that the next scene's gauges restore what is saved here, moves
// the restart point to the destination's entrance, and lets the loading screen take over. The
// saved checkpoint stays the last one touched. Each exit class keeps its destination class-wide
// (`CaveEntrance` and `LevelName`, in its `Values`), fixed when one of its exits starts.
class LevelTransition : public Behaviour {
    SAGA_CLASS(LevelTransition, Behaviour)
public:
    static void bind(ClassBuilder<LevelTransition>& c);
    Ref<Hub> gm;
    ObjectRef Loader;
    Ref<PowerBar> mannaScrypt;
    Ref<Health> healthScrypt;

    // An exit class's class-wide destination; each exit class's `Values` is one of its own.
    struct Destination {
        Vec3 CaveEntrance;
        std::string LevelName;
    };

    void start() override;
    void on_trigger_enter(Collider& other) override;

protected:
    LevelTransition() = default;
    // Where this exit leads: the entrance point in the destination scene, and its name.
    virtual Vec3 entrance() const = 0;
    virtual std::string destination() const = 0;
    // The exit class's class-wide destination in this game.
    virtual Destination& remembered() = 0;
};

// An exit with one destination for every copy of its class.
#define SAGA_FIXED_EXIT(Name, X, Y, Scene)                                             \
    class Name : public LevelTransition {                                              \
        SAGA_CLASS(Name, LevelTransition)                                              \
    public:                                                                            \
        static void bind(ClassBuilder<Name>& c);                                       \
        struct Values : Destination {};                                                \
                                                                                       \
    private:                                                                           \
        Vec3 entrance() const override { return {X, Y, 0}; }                           \
        std::string destination() const override { return Scene; }                     \
        Destination& remembered() override { return game().values<Name>(); }           \
    };

SAGA_FIXED_EXIT(Cave2_ToCave, -1223.13f, -203.56f, "VolvaCave2")
SAGA_FIXED_EXIT(FromDG_toValley, -1963, -158.94f, "Valley")
SAGA_FIXED_EXIT(FromValleyToCave, -1501.061f, -199.1787f, "VolvaCave")
SAGA_FIXED_EXIT(FromcCaveToValley, -1310.142f, -184.8787f, "Valley")
#undef SAGA_FIXED_EXIT

// Mirkwood has several exits, each with its own destination set in the scene.
class FromMirkwood : public LevelTransition {
    SAGA_CLASS(FromMirkwood, LevelTransition)
public:
    static void bind(ClassBuilder<FromMirkwood>& c);
    struct Values : Destination {};
    Vec3 moveThere;
    std::string nameOfScena;

    // The class-wide entrance is shared by all exits: the one the hero takes sets it first.
    void on_trigger_enter(Collider& other) override;

private:
    Vec3 entrance() const override { return moveThere; }
    std::string destination() const override { return nameOfScena; }
    Destination& remembered() override { return game().values<FromMirkwood>(); }
};

// Loads a scene at once: no saving, no transition flag.
class NextLevelTransition : public Behaviour {
    SAGA_CLASS(NextLevelTransition, Behaviour)
public:
    static void bind(ClassBuilder<NextLevelTransition>& c);
    std::string ScenaName;

    void on_trigger_enter(Collider& other) override;
    void OpenMainMenu();
};

// Tells the hero which scene to reload when it dies.
class CurrentLevelName : public Behaviour {
    SAGA_CLASS(CurrentLevelName, Behaviour)
public:
    static void bind(ClassBuilder<CurrentLevelName>& c);
    Ref<ivor> Ivor;
    std::string LevelName;

    void start() override;
    void on_trigger_enter(Collider& other) override;
};

// A fast-travel choice: the hero appears there at the next scene start.
class FastTrevel : public Behaviour {
    SAGA_CLASS(FastTrevel, Behaviour)
public:
    static void bind(ClassBuilder<FastTrevel>& c);
    Ref<Hub> gm;
    Vec2 playerPose;

    void start() override;
    void SetPlayerPosition();
};

}  // namespace saga
