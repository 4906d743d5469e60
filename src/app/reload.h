#pragma once

#include <optional>
#include <string>

namespace saga {

class Game;
class SceneFiles;

// Loads the running scene again from its file, as a designer does after editing it: kept-alive
// objects (the hub) and class-wide values stay, and the hero stands where it stood. Templates
// and animations are read afresh too. A file that
// does not load leaves the game in the scene it had; the result is then its one error line.
std::optional<std::string> reload_scene(Game& game, SceneFiles& scenes);

}  // namespace saga
