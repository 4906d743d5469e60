#pragma once

#include <string>

namespace saga {

// The sound output of a game (Game::set_sound_output); the desktop sets one, scenario runs one
// that counts, headless runs none. Each SoundSource has a voice of its own, by number.
class SoundOutput {
public:
    virtual ~SoundOutput() = default;
    // Plays `sound` on `voice` from its beginning, stopping what that voice played before.
    virtual void start(unsigned voice, const std::string& sound, float volume, bool loop) = 0;
    virtual void stop(unsigned voice) = 0;  // a voice that is not playing is left alone
};

}  // namespace saga
