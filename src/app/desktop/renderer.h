#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <map>
#include <string>
#include <vector>

#include "app/desktop/scene_query.h"
#include "platform/math.h"

namespace saga {
class Game;
class Log;
class Object;
class Sprite;
}  // namespace saga

namespace saga::desktop {

class OnScreenControls;
class HouseAdverts;

// The font file: DejaVu Sans through fontconfig, else its usual place; empty when neither exists.
std::string find_font();

// Draws a frame of the game onto the virtual screen (1280 x 720, the current render target).
class Renderer {
public:
    Renderer(SDL_Renderer* renderer, Log& log);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    void draw_world(const Game& game, const CameraView& camera);
    void draw_ui(const Game& game);
    void draw_controls(const OnScreenControls& controls);
    void draw_advert(const HouseAdverts& adverts);
    void draw_debug(Game& game, const View& view, float fps);
    void draw_notice(const std::string& text);
    void end_frame();  // forgets text not drawn for a while

    // Where the house advert's close button is, in virtual pixels (origin bottom left).
    static Vec2 advert_close_centre() { return {virtual_width - 70.0f, virtual_height - 70.0f}; }
    static constexpr float advert_close_half = 30;

private:
    struct Label {
        SDL_Texture* texture = nullptr;
        int w = 0, h = 0;
        long long used = 0;
    };
    using Polygon = std::vector<SDL_FPoint>;

    void fill(const Polygon& points, Color color);
    void outline(const Polygon& points, Color color);
    void draw_sprite(const Sprite& sprite, const View& view, double clock);
    void draw_widgets(const Object& o);
    // Text anchored at a screen point (y down): align "left", "center" or "right", centred vertically.
    void text(const std::string& s, const std::string& size, Color color, SDL_FPoint at, const std::string& align);
    Label* label(const std::string& s, const std::string& size);
    void panel(SDL_FRect r, Color fill, Color border);

    SDL_Renderer* renderer_;
    Log& log_;
    std::map<std::string, TTF_Font*> fonts_;
    std::map<std::string, Label> labels_;
    long long frame_ = 0;
};

}  // namespace saga::desktop
