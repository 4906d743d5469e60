/*
 * Plays and stops one sound on a voice the source takes once and keeps, counting each play.
 * Activation reaches play() through awake() or on_enable(), and the playing state is kept even
 * when the game has no sound output.
 */
#include "platform/sound_source.h"

#include "platform/class_builder.h"
#include "platform/game.h"
#include "platform/sound_output.h"

namespace saga {

// A source destroyed while playing still calls game() here, so its game must outlive it.
SoundSource::~SoundSource() { stop(); }

void SoundSource::play() {
    ++plays_;
    playing_ = true;
    if (!voice_) voice_ = game().new_voice();
    if (SoundOutput* out = game().sound_output()) out->start(*voice_, sound, volume, loop);
}

void SoundSource::stop() {
    // Past this check play() has run, so voice_ holds a number and can be dereferenced.
    if (!playing_) return;
    playing_ = false;
    if (SoundOutput* out = game().sound_output()) out->stop(*voice_);
}

// With both set, the first activation plays once.
void SoundSource::awake() {
    if (play_on_start && !play_on_enable) play();
}

void SoundSource::on_enable() {
    if (play_on_enable) play();
}

void SoundSource::bind(ClassBuilder<SoundSource>& c) {
    c.field("sound", &SoundSource::sound, "the synthesiser's sound to play, by name")
        .field("volume", &SoundSource::volume, "0..1")
        .field("play_on_start", &SoundSource::play_on_start, "plays the first time its object becomes active")
        .field("loop", &SoundSource::loop, "plays until stopped")
        .field("play_on_enable", &SoundSource::play_on_enable, "plays every time its object becomes active")
        .op("Play", &SoundSource::play)
        .op("Stop", &SoundSource::stop);
}

}  // namespace saga
