#pragma once

#include <optional>
#include <string>
#include "platform/object.h"


namespace saga {

// Plays a short sound made by the game's synthesiser, on a voice of its own: playing again starts
// the sound over instead of adding another. It stops when its object stops being active.
class SoundSource : public Component {
    SAGA_CLASS(SoundSource, Component)
public:
    static void bind(ClassBuilder<SoundSource>& c);
    SoundSource() = default;
    ~SoundSource() override;
    SoundSource(const SoundSource&) = delete;
    SoundSource& operator=(const SoundSource&) = delete;

    std::string sound;
    float volume = 1;
    bool play_on_start = false;
    bool loop = false;
    bool play_on_enable = false;

    void play();
    void stop();
    // Started and not stopped since; a sound that is not looped and has played out still counts.
    bool playing() const { return playing_; }
    int plays() const { return plays_; }

    void awake() override;
    void on_enable() override;
    void on_disable() override { stop(); }

private:
    std::optional<unsigned> voice_;  // taken from the game at the first play
    bool playing_ = false;
    int plays_ = 0;
};

}  // namespace saga
