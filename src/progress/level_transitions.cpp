#include "progress/level_transitions.h"

#include "progress/registration.h"

namespace saga {

void NextLevelTransition::on_trigger_enter(Collider& other) {
    // Whatever its tag: anything that is the hero leaves.
    if (other.object().get<ivor>()) game().load_scene(ScenaName);
}

void NextLevelTransition::OpenMainMenu() { game().load_scene(ScenaName); }

void CurrentLevelName::start() { Ivor = find_tagged<ivor>(game(), "Player"); }

void CurrentLevelName::on_trigger_enter(Collider& other) {
    if (is_hero(other)) Ivor->Level = LevelName;
}

void FastTrevel::start() { gm = find_tagged<GameMaster>(game(), "GM"); }

void FastTrevel::SetPlayerPosition() { gm->lastCheckPointPose = playerPose; }

namespace {
// The fields every exit shares, in the exit's own order, and its class-wide destination.
template <class T>
ClassBuilder<T> transition(ClassBuilder<T> b, bool health_first) {
    b.field("gm", &T::gm).field("Loader", &T::Loader);
    if (health_first) b.field("healthScrypt", &T::healthScrypt).field("mannaScrypt", &T::mannaScrypt);
    else b.field("mannaScrypt", &T::mannaScrypt).field("healthScrypt", &T::healthScrypt);
    return b.value("CaveEntrance", &T::CaveEntrance).value("LevelName", &T::LevelName);
}
}  // namespace

void register_level_transitions(Registry& registry) {
    transition(registry.add<Cave2_ToCave>("Cave2_ToCave"), false);
    transition(registry.add<FromDG_toValley>("FromDG_toValley"), false);
    transition(registry.add<FromValleyToCave>("FromValleyToCave"), true);
    transition(registry.add<FromcCaveToValley>("FromcCaveToValley"), false);
    transition(registry.add<FromMirkwood>("FromMirkwood"), false)
        .field("moveThere", &FromMirkwood::moveThere)
        .field("nameOfScena", &FromMirkwood::nameOfScena);
    registry.add<NextLevelTransition>("NextLevelTransition")
        .field("ScenaName", &NextLevelTransition::ScenaName)
        .op("OpenMainMenu", &NextLevelTransition::OpenMainMenu);
    registry.add<CurrentLevelName>("CurrentLevelName")
        .field("Ivor", &CurrentLevelName::Ivor)
        .field("LevelName", &CurrentLevelName::LevelName);
    registry.add<FastTrevel>("FastTrevel")
        .field("gm", &FastTrevel::gm)
        .field("playerPose", &FastTrevel::playerPose)
        .op("SetPlayerPosition", &FastTrevel::SetPlayerPosition);
}

}  // namespace saga
