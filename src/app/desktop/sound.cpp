#include "app/desktop/sound.h"

#include <algorithm>
#include <cstring>

#include "app/desktop/synth.h"
#include "platform/log.h"

namespace saga::desktop {

void Mixer::start(const std::vector<float>* samples, float volume) {
    // A burst of sounds in one frame must not pile up without bound.
    if (voices_.size() >= 32) voices_.erase(voices_.begin());
    voices_.push_back({samples, 0, std::clamp(volume, 0.0f, 1.0f)});
}

void Mixer::mix(float* out, int frames, float gain) {
    std::fill(out, out + frames, 0.0f);
    for (Voice& v : voices_) {
        std::size_t n = std::min(static_cast<std::size_t>(frames), v.samples->size() - v.at);
        float g = gain * v.volume;
        for (std::size_t i = 0; i < n; ++i) out[i] += (*v.samples)[v.at + i] * g;
        v.at += n;
    }
    std::erase_if(voices_, [](const Voice& v) { return v.at >= v.samples->size(); });
    for (int i = 0; i < frames; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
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
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (device_ == 0) {
        log.write(std::string("Sound: no audio device (") + SDL_GetError() + "); the game runs silent");
        return;
    }
    SDL_PauseAudioDevice(device_, 0);
}

SdlSound::~SdlSound() {
    if (device_) SDL_CloseAudioDevice(device_);
}

void SdlSound::play(const std::string& sound, float volume) {
    if (!device_ || sound.empty()) return;
    auto it = cache_.find(sound);
    if (it == cache_.end()) it = cache_.emplace(sound, synthesise(sound)).first;
    SDL_LockAudioDevice(device_);
    mixer_.start(&it->second, volume);
    SDL_UnlockAudioDevice(device_);
}

void SdlSound::callback(void* self, Uint8* stream, int len) {
    auto* s = static_cast<SdlSound*>(self);
    float gain = s->muted_ || s->quiet_ ? 0.0f : s->volume_.load();
    s->mixer_.mix(reinterpret_cast<float*>(stream), len / static_cast<int>(sizeof(float)), gain);
}

}  // namespace saga::desktop
