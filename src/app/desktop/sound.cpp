/*
 * Mixes the playing sounds into the audio device's buffer, from samples synthesised by name on
 * first use and then cached. Two threads meet here: the game's calls start and stop voices, while
 * SDL's audio thread runs the callback, which advances and drops them. The mixer is therefore
 * changed only under the device lock, which SDL also holds around the callback; the volume and
 * mute flags are atomics set without it. Voices hold bare pointers into the cache, so a cached
 * sound must stay put while it plays.
 */
#include "app/desktop/sound.h"

#include <algorithm>
#include <cstring>

#include "app/desktop/synth.h"
#include "platform/log.h"

namespace saga::desktop {

void Mixer::start(unsigned voice, const std::vector<float>* samples, float volume, bool loop) {
    Voice v{voice, samples, 0, std::clamp(volume, 0.0f, 1.0f), loop};
    for (Voice& playing : voices_)
        if (playing.id == voice) {
            playing = v;
            return;
        }
    // A burst of sounds in one frame must not pile up without bound; it cuts the oldest short
    // sound, not a loop that carries on under them.
    if (voices_.size() >= 32) {
        // Voices are appended, so a search from the front meets the longest-held slot first; if
        // all 32 loop, the front one goes.
        auto oldest = std::find_if(voices_.begin(), voices_.end(), [](const Voice& p) { return !p.loop; });
        voices_.erase(oldest != voices_.end() ? oldest : voices_.begin());
    }
    voices_.push_back(v);
}

void Mixer::stop(unsigned voice) {
    std::erase_if(voices_, [voice](const Voice& v) { return v.id == voice; });
}

void Mixer::mix(float* out, int frames, float gain) {
    std::fill(out, out + frames, 0.0f);
    for (Voice& v : voices_) {
        float g = gain * v.volume;
        std::size_t done = 0;
        // One buffer can span the end of a loop: at 900 of 1000 samples, 256 frames take 100, wrap
        // to 0, then take 156. Empty samples skip this and are dropped below, even when looped.
        while (done < static_cast<std::size_t>(frames) && v.at < v.samples->size()) {
            std::size_t n = std::min(static_cast<std::size_t>(frames) - done, v.samples->size() - v.at);
            for (std::size_t i = 0; i < n; ++i) out[done + i] += (*v.samples)[v.at + i] * g;
            v.at += n;
            done += n;
            if (v.loop && v.at >= v.samples->size()) v.at = 0;
        }
    }
    std::erase_if(voices_, [](const Voice& v) { return v.at >= v.samples->size(); });
    for (int i = 0; i < frames; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

namespace {
// Far above the numbers scene sound sources take, which count up from 0.
constexpr unsigned ambience_voice = ~0u;
constexpr unsigned click_voice = ~0u - 1;
constexpr float ambience_volume = 0.6f;
}  // namespace

std::string ambience_for(const std::string& scene) {
    static const std::map<std::string, std::string> loops = {
        {"Valley", "ambient_valley"},         {"VolvaCave", "ambient_cave"},      {"VolvaCave2", "ambient_cave"},
        {"Mirkwood", "ambient_mirkwood"},     {"ElvenCity", "ambient_elven_city"}, {"JotunHall", "ambient_jotun_hall"},
        {"DeepLevel", "ambient_deep"},
    };
    auto it = loops.find(scene);
    return it == loops.end() ? std::string() : it->second;
}

SdlSound::SdlSound(Log& log) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log.write(std::string("Sound: no audio (") + SDL_GetError() + "); the game runs silent");
        return;
    }
    SDL_AudioSpec want{};
    want.freq = sample_rate;
    want.format = AUDIO_F32SYS;
    want.channels = 1;
    want.samples = 1024;
    want.callback = &SdlSound::callback;
    want.userdata = this;
    SDL_AudioSpec have{};
    // With no changes allowed, SDL converts to whatever the hardware uses, so the callback can
    // count on mono floats.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (device_ == 0) {
        log.write(std::string("Sound: no audio device (") + SDL_GetError() + "); the game runs silent");
        return;
    }
    SDL_PauseAudioDevice(device_, 0);
}

SdlSound::~SdlSound() {
    // Closing ends the callback before the mixer and cache it reads are destroyed.
    if (device_) SDL_CloseAudioDevice(device_);
}

void SdlSound::start(unsigned voice, const std::string& sound, float volume, bool loop) {
    if (!device_) return;
    if (sound.empty()) return stop(voice);
    auto it = cache_.find(sound);
    // Synthesis comes before the lock so that a first use does not hold up the audio thread. Map
    // nodes do not move on insertion, so playing voices keep valid pointers.
    if (it == cache_.end()) it = cache_.emplace(sound, synthesise(sound)).first;
    SDL_LockAudioDevice(device_);
    mixer_.start(voice, &it->second, volume, loop);
    SDL_UnlockAudioDevice(device_);
}

void SdlSound::click() { start(click_voice, "click", 1, false); }

void SdlSound::set_scene(const std::string& scene) {
    std::string loop = ambience_for(scene);
    if (loop == ambience_) return;
    ambience_ = loop;
    start(ambience_voice, loop, ambience_volume, true);  // "" stops it
}

void SdlSound::stop(unsigned voice) {
    if (!device_) return;
    SDL_LockAudioDevice(device_);
    mixer_.stop(voice);
    SDL_UnlockAudioDevice(device_);
}

void SdlSound::callback(void* self, Uint8* stream, int len) {
    auto* s = static_cast<SdlSound*>(self);
    // A gain of 0 still mixes, so muted voices keep advancing and end on time.
    float gain = s->muted_ || s->quiet_ ? 0.0f : s->volume_.load();
    s->mixer_.mix(reinterpret_cast<float*>(stream), len / static_cast<int>(sizeof(float)), gain);
}

}  // namespace saga::desktop
