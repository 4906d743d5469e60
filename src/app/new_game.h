#pragma once

#include <optional>
#include <string>

#include "platform/math.h"

namespace saga {

class Game;
class SceneFiles;

// A frame of a run that follows no clock (headless runs, screenshots, the scripted new game).
inline constexpr float frame_time = 1.0f / 60.0f;

// The scene the game starts in.
inline constexpr const char* menu_scene = "MainMenu";

// Starts a new game the way a player does: the main menu, then a click on its shown New Game
// button. Returns false, with one log line, when that does not lead into a level.
bool start_new_game(Game& game);

// Starts a new game when `new_game`, else loads `scene` from `scenes`; with `spawn`, the hero
// stands there once the scene has started. Nothing when the game began; else why not, as one
// line ("a new game did not start: ...").
std::optional<std::string> start_game(Game& game, bool new_game, const std::string& scene, const SceneFiles& scenes,
                                      std::optional<Vec2> spawn = std::nullopt);

// Runs the starts of a scene just loaded (a frame of no time), then stands the hero at `at`;
// false when the scene has no hero.
bool place_hero(Game& game, Vec3 at);

// "X,Y" as a point; nothing when it is not two numbers.
std::optional<Vec2> parse_point(const std::string& text);

}  // namespace saga
