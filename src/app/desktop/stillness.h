#pragma once

#include <cstdint>
#include <cstring>
#include <string_view>

#include "app/desktop/scene_query.h"

namespace saga {
class Game;
}

namespace saga::desktop {

// A running hash of what a frame shows, so an unchanged screen is not drawn again.
class PictureHash {
public:
    template <class T>
    void add(const T& value) {
        unsigned char bytes[sizeof(T)];
        std::memcpy(bytes, &value, sizeof(T));
        add_bytes(bytes, sizeof(T));
    }
    void add(std::string_view text) {
        add(text.size());
        add_bytes(reinterpret_cast<const unsigned char*>(text.data()), text.size());
    }
    std::uint64_t value() const { return value_; }

private:
    void add_bytes(const unsigned char* bytes, std::size_t n) {
        for (std::size_t i = 0; i < n; ++i) value_ = (value_ ^ bytes[i]) * 1099511628211ull;
    }
    std::uint64_t value_ = 14695981039346656037ull;
};

// Adds what the renderer draws of the game through `camera`: every active object's place and
// every look, widget, text and light it carries, and the clock while anything pulses, flickers or
// any particle lives.
void add_picture(PictureHash& hash, const Game& game, const CameraView& camera);

}  // namespace saga::desktop
