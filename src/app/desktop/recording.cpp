/*
 * Sends frames and pointer presses through a recorder, made when a file name is given, or else
 * straight to the game, so callers need not know which applies.
 */
#include "app/desktop/recording.h"

#include <cstdio>

#include "platform/game.h"

namespace saga::desktop {

RecordedPlay::RecordedPlay(Game& game, const ReplayStart& start, const SceneFiles& scenes, std::string file)
    : game_(game), file_(std::move(file)) {
    if (!file_.empty()) recorder_ = std::make_unique<Recorder>(game, start, scenes);
}

void RecordedPlay::frame(float dt) { recorder_ ? recorder_->frame(dt) : game_.frame(dt); }

void RecordedPlay::pointer_down(Object* o, int pointer) {
    recorder_ ? recorder_->pointer_down(o, pointer) : game_.pointer_down(o, pointer);
}

void RecordedPlay::pointer_up(Object* o, int pointer) {
    recorder_ ? recorder_->pointer_up(o, pointer) : game_.pointer_up(o, pointer);
}

bool RecordedPlay::write() const {
    std::string error;
    // Without a recorder the first test already answers true, so nothing is written and file_ is
    // not used.
    if (!recorder_ || recorder_->write(file_, error)) return true;
    std::fprintf(stderr, "saga: %s\n", error.c_str());
    return false;
}

}  // namespace saga::desktop
