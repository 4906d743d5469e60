#pragma once

#include <iosfwd>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>
#include "platform/math.h"

namespace saga {

class Game;
class Object;
struct ClassInfo;
class Registry;
class SceneFiles;
using json = nlohmann::json;

// A recorded run: a JSON file naming what the run depends on (the shape of every class whose
// components it met, and the content of every file it read), how the run started, every frame's
// time with the input injected before it, and the state hash at its end. A recorded run always
// starts on an empty in-memory save store, with the random source seeded with 0 and every
// class-wide value at its default (a fresh game), so playing it back gives the same state.

// A class as the run meets it: its name, its bases' names and operations, and its fields' names
// and types, in order.
std::string class_shape(const ClassInfo& info);

// A file's content; "missing" when there is none.
std::string file_hash(const std::string& path);

// Every object in tree order (name, active flag, world position, rotation and scale), each of
// its components' classes and registered fields, the save store's entries and every class-wide
// value of the game.
std::string state_hash(Game& game);

struct ReplayStart {
    bool new_game = false;
    std::string scene;  // when not a new game
    std::optional<Vec2> spawn;
};

// Seeds the random source with 0 and starts the run (see start_game). The game must be a fresh
// one (its class-wide values at their defaults) on an empty in-memory save store.
std::optional<std::string> start_recorded_run(Game& game, const ReplayStart& start, const SceneFiles& scenes);

// Records a started run: every injection into the game's input, every pointer press and release
// passed through it, every frame run through it, the classes it meets and the files `scenes` has
// read by the end.
class Recorder {
public:
    Recorder(Game& game, ReplayStart start, const SceneFiles& scenes);
    ~Recorder();
    Recorder(const Recorder&) = delete;
    Recorder& operator=(const Recorder&) = delete;

    void pointer_down(Object* o, int pointer);
    void pointer_up(Object* o, int pointer);
    void frame(float dt);

    // Writes the replay with the state hash of now. False with one line in `error`.
    bool write(const std::string& path, std::string& error) const;

private:
    void note_classes();

    Game& game_;
    ReplayStart start_;
    const SceneFiles& scenes_;
    std::set<const ClassInfo*> classes_;
    json pending_ = json::array();  // injections since the last frame
    // Each axis's last value (keyboard axes: true), which an injection must change to be kept.
    std::map<std::pair<bool, std::string>, float> axes_;
    std::vector<json> frames_;
};

// Plays the replay in `file` headless and prints "state: HASH". 0 when the hash is the recorded
// one; 1 with one line on `err` when not; 2 with one line when the file is not a replay or one of
// the classes or files it depends on is not as it was. The game's log shows on standard error when
// `verbose`.
int run_replay(const std::string& file, bool verbose, const Registry& registry, const std::string& assets, std::ostream& out,
               std::ostream& err);

// Plays each replay's input again and writes the file anew, with what the run depends on now and
// the state it ends in, and prints where it ended. 0 when all were written; else 2, with one line
// on `err` for each that could not be.
int record_again(const std::vector<std::string>& files, const Registry& registry, const std::string& assets,
                 std::ostream& out, std::ostream& err);

}  // namespace saga
