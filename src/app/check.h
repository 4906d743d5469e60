#pragma once

#include <iosfwd>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace saga {

class Game;
class Registry;
class SceneFiles;

// Checks every scene, template and animation file under an asset folder (or one scene file)
// without running anything. One line per faulty file.
std::vector<std::string> check_assets(const std::string& path, const Registry& registry);

// The names the game's code and the built objects of one file must share: each animation
// parameter a class declares it sets exists with its type in the animator it goes to, each tag a
// field holds for comparing is in `known_tags`, each template the code spawns by name exists.
// The first mismatch as "OBJECT PATH: what is wrong".
std::optional<std::string> check_names(Game& scratch, const std::set<std::string>& known_tags, SceneFiles& files);

// `saga check [PATH]`: prints one line per error; 0 only when everything is clean.
int run_check(const std::string& path, const Registry& registry, std::ostream& out);

}  // namespace saga
