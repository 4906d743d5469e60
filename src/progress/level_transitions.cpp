/*
 * Moves the hero between scenes. A level exit records its destination when it starts; when the
 * hero enters, it flags the hub, saves both gauges, moves the hub's restart point and activates
 * the loading object, without loading a scene itself. The other behaviours load a scene directly,
 * change the scene name held by the hero, or set the restart point. That point takes effect when
 * CharacterPose places the hero in the next scene.
 */
#include "progress/level_transitions.h"

#include "common/tags.h"
#include "platform/class_builder.h"
#include "platform/game.h"

namespace saga {

void LevelTransition::start() {
    gm = find_hub(game());
    // The record is shared by the whole class, so each exit that starts overwrites it. Fixed exits
    // write equal values and their order does not matter; with FromMirkwood the last one to start
    // wins until the hero touches an exit.
    remembered() = {entrance(), destination()};
}

void LevelTransition::on_trigger_enter(Collider& other) {
    if (!is_hero(other)) return;
    gm->MoveToNextLevel = true;
    healthScrypt->saveHealth();
    mannaScrypt->saveManna();
    // Taken from the shared record, not from entrance(), so a subclass can change the record
    // first. Only the hub moves; the position in the save store is left alone.
    gm->lastCheckPointPose = remembered().CaveEntrance.xy();
    // Activated last, so whatever it sets off finds the gauges saved and the restart point already
    // moved.
    Loader->set_active(true);
}

void FromMirkwood::on_trigger_enter(Collider& other) {
    // Must run before the base handler, which copies the record into the hub. If exits at (10, 0)
    // and (50, 0) start in that order, the record holds (50, 0); entering the first puts (10, 0)
    // back in time.
    if (is_hero(other)) remembered().CaveEntrance = moveThere;
    LevelTransition::on_trigger_enter(other);
}

void NextLevelTransition::on_trigger_enter(Collider& other) {
    // Whatever its tag: anything that is the hero leaves.
    if (other.object().get<ivor>()) game().load_scene(ScenaName);
}

void NextLevelTransition::OpenMainMenu() { game().load_scene(ScenaName); }

void CurrentLevelName::start() { Ivor = find_hero(game()); }

void CurrentLevelName::on_trigger_enter(Collider& other) {
    if (is_hero(other)) Ivor->Level = LevelName;
}

void FastTrevel::start() { gm = find_hub(game()); }

// Loads nothing. A point of (0, 0) with no saved position would send the hero to the start marker
// instead.
void FastTrevel::SetPlayerPosition() { gm->lastCheckPointPose = playerPose; }

void LevelTransition::bind(ClassBuilder<LevelTransition>& c) {
    c.field("gm", &LevelTransition::gm, "the game hub, found when it starts")
        .field("Loader", &LevelTransition::Loader, "the loading screen, shown when the hero reaches the exit")
        .field("mannaScrypt", &LevelTransition::mannaScrypt, "the mana gauge, saved when the hero leaves")
        .field("healthScrypt", &LevelTransition::healthScrypt, "the health gauge, saved when the hero leaves");
}

// Each exit class's destination is its own, class-wide.
template <class Exit>
void bind_destination(ClassBuilder<Exit>& c) {
    c.value("CaveEntrance", &Exit::Values::CaveEntrance, "where the hero appears in the destination scene, world units (the restart point once he leaves)")
        .value("LevelName", &Exit::Values::LevelName, "the destination scene");
}

void Cave2_ToCave::bind(ClassBuilder<Cave2_ToCave>& c) { bind_destination(c); }
void FromDG_toValley::bind(ClassBuilder<FromDG_toValley>& c) { bind_destination(c); }
void FromValleyToCave::bind(ClassBuilder<FromValleyToCave>& c) {
    bind_destination(c);
    c.field_order({"healthScrypt", "mannaScrypt"});
}
void FromcCaveToValley::bind(ClassBuilder<FromcCaveToValley>& c) { bind_destination(c); }

void FromMirkwood::bind(ClassBuilder<FromMirkwood>& c) {
    bind_destination(c);
    c.field("moveThere", &FromMirkwood::moveThere, "this exit's entrance point in its destination scene, world units")
        .field("nameOfScena", &FromMirkwood::nameOfScena, "this exit's destination scene");
}

void NextLevelTransition::bind(ClassBuilder<NextLevelTransition>& c) {
    c.field("ScenaName", &NextLevelTransition::ScenaName, "the scene loaded when the hero touches it (or by OpenMainMenu)")
        .op("OpenMainMenu", &NextLevelTransition::OpenMainMenu);
}

void CurrentLevelName::bind(ClassBuilder<CurrentLevelName>& c) {
    c.field("Ivor", &CurrentLevelName::Ivor, "the hero, found when it starts")
        .field("LevelName", &CurrentLevelName::LevelName, "the scene the hero's death reloads once he touches it");
}

void FastTrevel::bind(ClassBuilder<FastTrevel>& c) {
    c.field("gm", &FastTrevel::gm, "the game hub, found when it starts")
        .field("playerPose", &FastTrevel::playerPose, "where the hero appears at the next scene start, world units")
        .op("SetPlayerPosition", &FastTrevel::SetPlayerPosition);
}

}  // namespace saga
