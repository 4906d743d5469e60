/*
 * Creates the SDL window and its renderer, and maps the fixed virtual screen onto whatever size
 * the window has. A frame goes from begin_frame, which sets scale and viewport, through the
 * drawing to end_frame and then present. Drawing and read_screen measure in output pixels while
 * the pointer mapping measures in window units, and the two can differ on a high-density display.
 * open has to succeed first, since the other methods work on the window and renderer it creates.
 */
#include "app/desktop/window.h"

#include <cmath>

#include "app/desktop/picture.h"
#include "app/desktop/view.h"

namespace saga::desktop {

namespace {

// The window's icon, drawn here: a gold round shield with a dark boss on the night blue of the
// levels' skies.
void set_icon(SDL_Window* window) {
    constexpr int size = 64;
    SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_RGBA32);
    if (!icon) return;
    auto* pixels = static_cast<Uint32*>(icon->pixels);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // Measured from the pixel's centre: columns 31 and 32 give -0.5 and 0.5, so the shield
            // is symmetric in the even-sized icon.
            float dx = static_cast<float>(x) - size / 2.0f + 0.5f, dy = static_cast<float>(y) - size / 2.0f + 0.5f;
            float r = std::sqrt(dx * dx + dy * dy);
            Uint8 red = 24, green = 32, blue = 58, alpha = 255;  // night sky
            // Later tests paint over earlier ones: at r = 22 the gold is replaced by the rim's
            // brown.
            if (r < 28) red = 214, green = 168, blue = 64;      // the shield
            if (r < 24 && r > 21) red = 150, green = 106, blue = 40;  // its rim
            if (r < 8) red = 60, green = 48, blue = 40;         // the boss
            // The pitch is in bytes and may include padding, so a row's length in pixels is pitch
            // / 4, not `size`.
            pixels[y * (icon->pitch / 4) + x] = SDL_MapRGBA(icon->format, red, green, blue, alpha);
        }
    SDL_SetWindowIcon(window, icon);
    // SDL keeps its own copy of the icon, so the surface can go.
    SDL_FreeSurface(icon);
}

}  // namespace

Window::~Window() {
    // The renderer goes before the window it draws into; either is null when open stopped early.
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
}

bool Window::open(bool fullscreen) {
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window_ = SDL_CreateWindow("Saga", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, virtual_width, virtual_height, flags);
    if (!window_) return false;
    set_icon(window_);
    SDL_SetWindowMinimumSize(window_, virtual_width / 4, virtual_height / 4);
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE);
    // The software fallback asks for no vsync; wait_for_refresh then paces the frames.
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
    if (!renderer_) return false;
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");  // text scaled with the screen stays smooth
    return true;
}

void Window::set_fullscreen(bool fullscreen) {
    SDL_SetWindowFullscreen(window_, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

void Window::begin_frame() {
    // Comes first because the size, viewport and scale calls below act on the current target,
    // which may still be a texture.
    SDL_SetRenderTarget(renderer_, nullptr);
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    Letterbox box = letterbox(w, h);
    SDL_RenderSetViewport(renderer_, nullptr);
    SDL_RenderSetScale(renderer_, 1, 1);
    if (box.x != 0 || box.y != 0 || box.w != w || box.h != h) {
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);  // the bars
    }
    if (box.w == virtual_width && box.h == virtual_height && box.x == 0 && box.y == 0) return;
    // Not a logical size: SDL would then move mouse and finger events into it, and the input maps
    // window pixels itself. The viewport is given in scaled pixels.
    float sx = static_cast<float>(box.w) / virtual_width, sy = static_cast<float>(box.h) / virtual_height;
    // A box without width or height would make the divisions below divide by zero.
    if (sx <= 0 || sy <= 0) return;
    SDL_RenderSetScale(renderer_, sx, sy);
    // SDL multiplies the viewport by the scale: a box at y = 60 with scale 1.5 needs y = 40 here.
    SDL_Rect view{static_cast<int>(std::lround(static_cast<float>(box.x) / sx)),
                  static_cast<int>(std::lround(static_cast<float>(box.y) / sy)), virtual_width, virtual_height};
    SDL_RenderSetViewport(renderer_, &view);
}

void Window::end_frame() {
    SDL_RenderSetViewport(renderer_, nullptr);
    SDL_RenderSetScale(renderer_, 1, 1);
}

bool Window::read_screen(Picture& pic, std::string& error) {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    Letterbox box = letterbox(w, h);
    if (box.w <= 0 || box.h <= 0) {
        error = "the window has no pixels";
        return false;
    }
    pic.width = box.w;
    pic.height = box.h;
    // Widened before multiplying, so a large picture's byte count does not overflow an int.
    pic.rgb.assign(static_cast<std::size_t>(box.w) * box.h * 3, 0);
    // Read in window pixels: the rectangle asked for bounds what is written into the picture.
    SDL_RenderSetViewport(renderer_, nullptr);
    // The scale is not put back, so drawing more after this needs another begin_frame.
    SDL_RenderSetScale(renderer_, 1, 1);
    SDL_Rect rect{box.x, box.y, box.w, box.h};
    int rc = SDL_RenderReadPixels(renderer_, &rect, SDL_PIXELFORMAT_RGB24, pic.rgb.data(), box.w * 3);
    if (rc != 0) error = SDL_GetError();
    return rc == 0;
}

void Window::wait_for_refresh(Uint64 frame_start) const {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC)) return;
    SDL_DisplayMode mode;
    int hz = SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window_), &mode) == 0 && mode.refresh_rate > 0
                 ? mode.refresh_rate
                 : 60;
    double spent = static_cast<double>(SDL_GetPerformanceCounter() - frame_start) / static_cast<double>(SDL_GetPerformanceFrequency());
    double left = 1.0 / hz - spent;
    // At 60 Hz with 10 ms spent, 6.67 ms are left and the delay is 6 ms. The test also keeps a
    // late frame's negative remainder out of the unsigned cast.
    if (left > 0.001) SDL_Delay(static_cast<Uint32>(left * 1000));
}

// Uses the window's size, not the renderer's output size, because mouse events arrive in window
// units.
Letterbox Window::screen_box() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    return letterbox(w, h);
}

Vec2 Window::to_virtual(float x, float y) const { return window_to_virtual(screen_box(), x, y); }

Vec2 Window::finger_point(float x, float y) const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    return {x * static_cast<float>(w), y * static_cast<float>(h)};
}

}  // namespace saga::desktop
