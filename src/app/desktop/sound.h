#pragma once

#include <SDL.h>

#include <atomic>
#include <map>
#include <string>
#include <vector>

#include "platform/sound_output.h"

namespace saga {
class Log;
}

namespace saga::desktop {

// Mixes what the voices play into one buffer. Kept apart from the device so tests can run it.
class Mixer {
public:
    // Plays `samples` on `voice` from the start, in place of what it played. `samples` is shared
    // with the caller's cache and must outlive the voice.
    void start(unsigned voice, const std::vector<float>* samples, float volume, bool loop);
    void stop(unsigned voice);
    // Adds every voice into `out` (mono) at `gain`, limited to -1 .. 1, and drops finished voices;
    // a looped voice goes back to its start instead.
    void mix(float* out, int frames, float gain);
    std::size_t voices() const { return voices_.size(); }

private:
    struct Voice {
        unsigned id;
        const std::vector<float>* samples;
        std::size_t at;
        float volume;
        bool loop;
    };
    std::vector<Voice> voices_;
};

// The quiet loop a scene plays under its sounds ("ambient_..."), or "" for none (the menus and the
// loading screen).
std::string ambience_for(const std::string& scene);

// The sound output on the desktop's audio device.
class SdlSound : public SoundOutput {
public:
    explicit SdlSound(Log& log);
    ~SdlSound() override;
    SdlSound(const SdlSound&) = delete;
    SdlSound& operator=(const SdlSound&) = delete;

    void start(unsigned voice, const std::string& sound, float volume, bool loop) override;
    void stop(unsigned voice) override;
    // The press of an on-screen button, which no scene object sounds itself.
    void click();
    // Plays the scene's loop, carrying on when the scene's loop is the one already playing.
    void set_scene(const std::string& scene);
    void set_volume(float v) { volume_ = v; }
    void set_muted(bool m) { muted_ = m; }  // the player's mute
    void set_quiet(bool q) { quiet_ = q; }  // silence while the window is in the background
    bool open() const { return device_ != 0; }

private:
    static void callback(void* self, Uint8* stream, int len);
    SDL_AudioDeviceID device_ = 0;
    std::map<std::string, std::vector<float>> cache_;  // only grows: voices point into it
    std::string ambience_;                             // the loop playing
    Mixer mixer_;
    std::atomic<float> volume_{1};
    std::atomic<bool> muted_{false};
    std::atomic<bool> quiet_{false};
};

}  // namespace saga::desktop
