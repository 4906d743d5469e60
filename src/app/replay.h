#pragma once

#include <iosfwd>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>
#include "platform/math.h"

namespace saga {

class Game;
class Object;
class Registry;
class SceneFiles;
using json = nlohmann::json;

// A recorded run: a JSON file naming the build and the scene files it was made with, how the run
// started, every frame's time with the input injected before it, and the state hash at its end.
// A recorded run always starts on an empty in-memory save store, with the random source seeded
// with 0 and every class-wide value at its start-up value, so playing it back gives the same state.

// The build, as the registry describes it: every class's name and base, its fields' names and
// types and its operations' names, in order. Another set of game classes is another build.
std::string build_identity(const Registry& registry);

// Every file under `folder`: sorted paths and contents.
std::string assets_hash(const std::string& folder);

// Every object in tree order (name, active flag, world position, rotation and scale), each of
// its components' classes and registered fields, and the save store's entries.
std::string state_hash(Game& game);

struct ReplayStart {
    bool new_game = false;
    std::string scene;  // when not a new game
    std::optional<Vec2> spawn;
};

// Resets the class-wide values, seeds the random source with 0 and starts the run (see start_game). The game's save store
// must be an empty in-memory one.
std::optional<std::string> start_recorded_run(Game& game, const ReplayStart& start, const SceneFiles& scenes);

// Records a started run: every injection into the game's input, every pointer press and release
// passed through it, and every frame run through it.
class Recorder {
public:
    Recorder(Game& game, ReplayStart start, std::string assets);
    ~Recorder();
    Recorder(const Recorder&) = delete;
    Recorder& operator=(const Recorder&) = delete;

    void pointer_down(Object* o, int pointer);
    void pointer_up(Object* o, int pointer);
    void frame(float dt);

    // Writes the replay with the state hash of now. False with one line in `error`.
    bool write(const std::string& path, std::string& error) const;

private:
    Game& game_;
    ReplayStart start_;
    std::string assets_;
    json pending_ = json::array();  // injections since the last frame
    // Each axis's last value (keyboard axes: true), which an injection must change to be kept.
    std::map<std::pair<bool, std::string>, float> axes_;
    std::vector<json> frames_;
};

// Plays the replay in `file` headless and prints "state: HASH". 0 when the hash is the recorded
// one; 1 with one line on `err` when not; 2 with one line when the file is not a replay or was
// made by another build or with other scene files. The game's log shows on standard error when
// `verbose`.
int run_replay(const std::string& file, bool verbose, const Registry& registry, const std::string& assets, std::ostream& out,
               std::ostream& err);

}  // namespace saga
