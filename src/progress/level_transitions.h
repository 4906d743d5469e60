#pragma once

#include <string>

#include "hero/gauges.h"
#include "hero/ivor.h"
#include "platform/game.h"
#include "platform/physics.h"
#include "progress/game_master.h"
#include "progress/tagged.h"

namespace saga {

// What every level exit does. Each exit class holds its own destination class-wide (its
// `CaveEntrance` and `LevelName`), and its own fields in its own order; `Self` names them.
template <class Self>
class LevelTransition : public Behaviour {
public:
    void start() override {
        Self& self = static_cast<Self&>(*this);
        self.gm = find_tagged<GameMaster>(game(), "GM");
        Self::CaveEntrance = self.entrance();
        Self::LevelName = self.destination();
    }

    // Flag the hub so the next scene's gauges restore what is saved here, move the restart
    // point to the destination's entrance, and let the loading screen take over. The saved
    // checkpoint stays the last one touched.
    void on_trigger_enter(Collider& other) override {
        if (!is_hero(other)) return;
        Self& self = static_cast<Self&>(*this);
        self.gm->MoveToNextLevel = true;
        self.healthScrypt->saveHealth();
        self.mannaScrypt->saveManna();
        self.gm->lastCheckPointPose = Self::CaveEntrance.xy();
        self.Loader->set_active(true);
    }
};

class Cave2_ToCave : public LevelTransition<Cave2_ToCave> {
public:
    Ref<GameMaster> gm;
    static inline Vec3 CaveEntrance;
    static inline std::string LevelName;
    ObjectRef Loader;
    Ref<PowerBar> mannaScrypt;
    Ref<Health> healthScrypt;

    static Vec3 entrance() { return {-1223.13f, -203.56f, 0}; }
    static std::string destination() { return "VolvaCave2"; }
};

class FromDG_toValley : public LevelTransition<FromDG_toValley> {
public:
    Ref<GameMaster> gm;
    static inline Vec3 CaveEntrance;
    static inline std::string LevelName;
    ObjectRef Loader;
    Ref<PowerBar> mannaScrypt;
    Ref<Health> healthScrypt;

    static Vec3 entrance() { return {-1963, -158.94f, 0}; }
    static std::string destination() { return "Valley"; }
};

class FromValleyToCave : public LevelTransition<FromValleyToCave> {
public:
    Ref<GameMaster> gm;
    static inline Vec3 CaveEntrance;
    static inline std::string LevelName;
    ObjectRef Loader;
    Ref<Health> healthScrypt;
    Ref<PowerBar> mannaScrypt;

    static Vec3 entrance() { return {-1501.061f, -199.1787f, 0}; }
    static std::string destination() { return "VolvaCave"; }
};

class FromcCaveToValley : public LevelTransition<FromcCaveToValley> {
public:
    Ref<GameMaster> gm;
    static inline Vec3 CaveEntrance;
    static inline std::string LevelName;
    ObjectRef Loader;
    Ref<PowerBar> mannaScrypt;
    Ref<Health> healthScrypt;

    static Vec3 entrance() { return {-1310.142f, -184.8787f, 0}; }
    static std::string destination() { return "Valley"; }
};

// Mirkwood has several exits, each with its own destination set in the scene.
class FromMirkwood : public LevelTransition<FromMirkwood> {
public:
    Ref<GameMaster> gm;
    static inline Vec3 CaveEntrance;
    static inline std::string LevelName;
    ObjectRef Loader;
    Ref<PowerBar> mannaScrypt;
    Ref<Health> healthScrypt;
    Vec3 moveThere;
    std::string nameOfScena;

    Vec3 entrance() const { return moveThere; }
    std::string destination() const { return nameOfScena; }

    // The class-wide entrance is shared by all exits: the one the hero takes sets it first.
    void on_trigger_enter(Collider& other) override {
        if (is_hero(other)) CaveEntrance = moveThere;
        LevelTransition::on_trigger_enter(other);
    }
};

// Loads a scene at once: no saving, no transition flag.
class NextLevelTransition : public Behaviour {
public:
    std::string ScenaName;

    void on_trigger_enter(Collider& other) override;
    void OpenMainMenu();
};

// Tells the hero which scene to reload when it dies.
class CurrentLevelName : public Behaviour {
public:
    Ref<ivor> Ivor;
    std::string LevelName;

    void start() override;
    void on_trigger_enter(Collider& other) override;
};

// A fast-travel choice: the hero appears there at the next scene start.
class FastTrevel : public Behaviour {
public:
    Ref<GameMaster> gm;
    Vec2 playerPose;

    void start() override;
    void SetPlayerPosition();
};

}  // namespace saga
