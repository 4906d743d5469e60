#pragma once

#include <SDL.h>

#include <string>

#include "app/desktop/view.h"
#include "platform/math.h"

namespace saga::desktop {

struct Picture;

// The game's window. The game draws in virtual pixels of a screen of its own size, straight into
// the window's buffer: a window of that size takes them as they are, any other scales them to fit,
// with black bars.
class Window {
public:
    Window() = default;
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    bool open(bool fullscreen);  // false: SDL_GetError() says why
    void set_fullscreen(bool fullscreen);
    SDL_Renderer* renderer() const { return renderer_; }

    // Sets the scale and bars for the window's size now; what is drawn next lands in its buffer.
    void begin_frame();
    // Back to the whole window at scale 1 once a frame is drawn: SDL maps mouse and finger events
    // through the renderer's viewport and scale, and the input maps window pixels itself.
    void end_frame();
    void present() { SDL_RenderPresent(renderer_); }
    // The virtual screen as drawn since begin_frame, before present(), at the size the window
    // shows it (bars left out).
    bool read_screen(Picture& picture, std::string& error);
    // Where presenting does not wait for the display (no vsync), waits out the rest of the
    // display's refresh begun at `frame_start` (a performance counter).
    void wait_for_refresh(Uint64 frame_start) const;

    // Where the virtual screen lands in the window, in window pixels.
    Letterbox screen_box() const;
    // A window pixel (y down) in virtual pixels (y up).
    Vec2 to_virtual(float x, float y) const;
    // A finger's place (0 .. 1 across the window) in window pixels.
    Vec2 finger_point(float x, float y) const;

private:
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
};

}  // namespace saga::desktop
