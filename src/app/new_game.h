#pragma once

namespace saga {

class Game;

// The scene the game starts in.
inline constexpr const char* menu_scene = "MainMenu";

// Starts a new game the way a player does: the main menu, then a click on its shown New Game
// button. Returns false, with one log line, when that does not lead into a level.
bool start_new_game(Game& game);

}  // namespace saga
