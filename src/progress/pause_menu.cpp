/*
 * Opens and closes the pause panel on the pause key, and leaves the level through one of three
 * scene loads. isShown, the panel and the game's time scale change together: scale 0 while the
 * menu is open, 1 once it is closed. NewGame and GoToMainMenu first take the attempt's random gold
 * out of the game's CoinCounter; LoadSomeLevel leaves the counter as it is.
 */
#include "progress/pause_menu.h"

#include "common/keys.h"
#include "common/save_keys.h"
#include "economy/purse.h"
#include "platform/class_builder.h"
#include "platform/game.h"

namespace saga {

void Pause_Menu::start() { Ivor = find_hero(game()); }

void Pause_Menu::update() {
    if (!game().input().went_down(keys::Pause)) return;
    if (isShown) Continue();
    else ShowPauseMenu();
}

void Pause_Menu::ShowPauseMenu() {
    isShown = true;
    game().set_time_scale(0);
    pauseMenu->set_active(true);
}

void Pause_Menu::Continue() {
    isShown = false;
    game().set_time_scale(1);
    pauseMenu->set_active(false);
}

// Gold from random pickups of this attempt does not survive leaving it. The hero's count is
// emptied with it, so a second press before the scene changes takes nothing twice.
void Pause_Menu::take_back_random_gold() {
    // With 130 in the counter and 30 taken, 100 stays; the hero found in start is needed here.
    game().values<CoinCounter>().Amount -= Ivor->takenGold;
    Ivor->takenGold = 0;
}

void Pause_Menu::NewGame() {
    // Has to come before the save below, so that the stored gold is without the random pickups.
    take_back_random_gold();
    game().store().set_int(save_keys::PlayerGold, game().values<CoinCounter>().Amount);
    game().load_scene(levelName);
    // Undoes the 0 set by ShowPauseMenu, as Continue is not run on this way out.
    game().set_time_scale(1);
}

void Pause_Menu::GoToMainMenu() {
    take_back_random_gold();
    game().load_scene("MainMenu");
    game().set_time_scale(1);
}

void Pause_Menu::LoadSomeLevel(const std::string& levelName) {
    game().load_scene(levelName);
    game().set_time_scale(1);
}

void Pause_Menu::Message(const std::string& message) { game().log().write(message); }

void Pause_Menu::bind(ClassBuilder<Pause_Menu>& c) {
    c.field("pauseMenu", &Pause_Menu::pauseMenu, "the pause menu, shown while the game is paused")
        .field("isShown", &Pause_Menu::isShown, "the pause menu is open: the pause key closes it")
        .field("levelName", &Pause_Menu::levelName, "the scene NewGame loads")
        .field("Ivor", &Pause_Menu::Ivor, "the hero, found when it starts; his random gold is taken back on leaving")
        .op("ShowPauseMenu", &Pause_Menu::ShowPauseMenu)
        .op("Continue", &Pause_Menu::Continue)
        .op("NewGame", &Pause_Menu::NewGame)
        .op("GoToMainMenu", &Pause_Menu::GoToMainMenu)
        .op("LoadSomeLevel", &Pause_Menu::LoadSomeLevel)
        .op("Message", &Pause_Menu::Message);
}

}  // namespace saga
