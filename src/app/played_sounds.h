#pragma once

#include <map>
#include <string>

#include "platform/sound_output.h"

namespace saga {

// The sound output of scenario runs: no device, only how often each sound was started.
class PlayedSounds : public SoundOutput {
public:
    void start(unsigned, const std::string& sound, float, bool) override { ++starts_[sound]; }
    void stop(unsigned) override {}
    long long starts(const std::string& sound) const {
        auto it = starts_.find(sound);
        return it == starts_.end() ? 0 : it->second;
    }
    void clear() { starts_.clear(); }

private:
    std::map<std::string, long long> starts_;
};

}  // namespace saga
