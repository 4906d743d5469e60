#pragma once

#include <memory>
#include <string>

#include "app/replay.h"

namespace saga {
class Game;
class Object;
}

namespace saga::desktop {

// The game's frames and pointer presses, through a recorder when the run is recorded (a replay
// holds input only, so everything the player does passes here).
class RecordedPlay {
public:
    // Records into `file` when it is not empty; the game must have been started as a recorded run
    // with its scenes read by `scenes`.
    RecordedPlay(Game& game, const ReplayStart& start, const SceneFiles& scenes, std::string file);

    void frame(float dt);
    void pointer_down(Object* o, int pointer);
    void pointer_up(Object* o, int pointer);
    bool recording() const { return recorder_ != nullptr; }
    // Writes the replay; true when written or not recording, else false with one line on
    // standard error.
    bool write() const;

private:
    Game& game_;
    std::unique_ptr<Recorder> recorder_;
    std::string file_;
};

}  // namespace saga::desktop
