#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <array>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "app/desktop/labels.h"
#include "app/desktop/scene_query.h"
#include "platform/math.h"

namespace saga {
class Button;
class Canvas;
class Component;
class Game;
class Image;
class Light;
class Log;
class Object;
class Slider;
class Sprite;
class Text;
enum class TextSize;
enum class TextAlign;
}  // namespace saga

namespace saga::desktop {

class OnScreenControls;
class HouseAdverts;

// The font file: DejaVu Sans through fontconfig, else its usual place; empty when neither exists.
std::string find_font();

// Draws a frame of the game in virtual pixels (1280 x 720) onto the current render target.
class Renderer {
public:
    Renderer(SDL_Renderer* renderer, Log& log);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    void draw_world(const Game& game, const CameraView& camera);
    // The screen canvases but `hidden` (the on-screen controls when there is no touch).
    void draw_ui(const Game& game, const Canvas* hidden = nullptr);
    void draw_controls(const OnScreenControls& controls);
    void draw_advert(const HouseAdverts& adverts);
    // The debug overlay in two parts: collider and trigger outlines under the UI, then over it
    // the object names, the frame counts and, for the object under `pointer` (virtual pixels, y
    // up), its components' fields, all kept clear of each other and of the UI drawn this frame.
    void draw_colliders(const Game& game, const View& view);
    void draw_debug_labels(Game& game, const View& view, float fps, std::optional<Vec2> pointer);
    // Names on dark tabs: each at its box's centre (screen pixels, y down).
    struct PlacedName {
        std::string text;
        Box box;
    };
    void draw_names(const std::vector<PlacedName>& names);
    // Where the overlay's labels go: the fields of the object under the pointer as lines in a
    // panel (none when nothing is there or no spot is free), and the object names.
    struct DebugLabels {
        std::vector<std::string> fields;
        std::optional<Box> fields_box;
        float line_height = 0;
        std::vector<PlacedName> names;
    };
    DebugLabels debug_labels(Game& game, const View& view, std::optional<Vec2> pointer);
    // Where the screen UI was drawn by the last draw_ui (screen pixels, y down).
    const std::vector<Box>& hud() const { return hud_; }
    Vec2 text_size(const std::string& s, TextSize size);
    void draw_notice(const std::string& text);
    // Key hints in place of the hidden on-screen controls (`controls`, their canvas's object) that
    // show only while the hero stands at something: the ladder's climb.
    void draw_key_hints(const Object& controls);
    // A red glow along the screen's edges, `strength` 0 .. 1: the hero has just been hurt.
    void draw_hurt(float strength);
    // A scene fades in from black as it starts, and a level's name shows on a card for a moment
    // (never over a panel).
    void draw_transition(const Game& game);
    // Whether the fade or the card is on screen, or a new scene's is about to be: the picture
    // changes with the clock.
    bool in_transition(const Game& game) const;
    void end_frame();  // forgets text not drawn for a while
    // Draw calls made for the last whole frame (to end_frame).
    int draw_calls() const { return last_draw_calls_; }
    // Whether particles and lights are drawn (the benchmark weighs their cost).
    void set_effects(bool on) { lights_on_ = particles_on_ = on; }
    // Lights (with the darkness they cut through) and particles drawn or not, each on its own.
    void set_lights(bool on) { lights_on_ = on; }
    void set_particles(bool on) { particles_on_ = on; }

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
    // Rings of a closed outline pushed `out` pixels outward (inward when negative), each solid or
    // clear, joined in order; `solid_inside` fills the first ring's inside too.
    struct Band {
        float out;
        bool opaque;
    };
    void bands(const Polygon& points, Color color, std::initializer_list<Band> rings, bool solid_inside);
    static bool off_screen(const Polygon& points);  // wholly outside the virtual screen, rims and all
    void draw_sprite(const Sprite& sprite, const View& view, double clock);
    void clear_to(Color background);
    // Triangles wait in one batch while what comes next has the same texture and blend, and go
    // out as one draw call: in order, so what is drawn later still lies over what came before.
    // Anything drawn another way, a clip or a change of target flushes the batch first, and so
    // does the end of every public draw, so that the caller may draw or read the screen itself.
    struct Batch {
        std::vector<SDL_Vertex> v;
        std::vector<int> idx;
    };
    Batch& batch(SDL_Texture* texture, SDL_BlendMode blend);  // texture null: plain colour
    void geometry(SDL_Texture* texture, SDL_BlendMode blend, const Batch& b);
    void flush();
    // Every draw goes out through these, so that a frame's draw calls are counted.
    void copy(SDL_Texture* texture, const SDL_FRect* dst);
    void direct();  // before drawing straight through SDL: flushes, and counts the call

    // Particles, batched by sorting layer and blend: one draw call each at most.
    void batch_particles(const Game& game, const View& view);
    void flush_particles(std::size_t layer);
    // Lights: the darkness, drawn into the light map before the scene (when the camera's ambient
    // is dark) and multiplied over it after, then their glow added over that.
    void collect_light(const Light& light, const View& view, double clock);
    bool draw_light_map(const CameraView& camera);  // false: no darkness
    void draw_lights(bool dark);
    // A textured quad into a batch: centre, half extents along `axis` and across it, the atlas
    // cell, and the colour.
    static void quad(std::vector<SDL_Vertex>& v, std::vector<int>& idx, SDL_FPoint c, SDL_FPoint axis, float half_long,
                     float half_wide, int cell, SDL_Color color);
    void make_textures();
    // How a canvas's space maps to virtual pixels (y up): origin + point * zoom.
    struct CanvasPlace {
        const Canvas& canvas;
        Vec2 origin;
        float zoom = 1;
    };
    void draw_widgets(const Object& o, const CanvasPlace& place);

    // The widget being drawn: its object, its canvas's place and its centre in virtual pixels (y up).
    struct Widget {
        const Object& object;
        const CanvasPlace& place;
        Vec2 centre;
        // Left, bottom, right, top in virtual pixels of a widget of `size` (canvas pixels).
        std::array<float, 4> box(Vec2 size) const;
    };
    // How one kind of widget component is drawn, found by the component's type. Each kind draws
    // the first component of its type on an object, in the order of widget_kinds().
    struct WidgetKind {
        std::type_index type;
        void (*draw)(Renderer&, const Component&, const Widget&);
    };
    template <class T, void (Renderer::*Draw)(const T&, const Widget&)>
    static WidgetKind widget_kind();
    static const std::vector<WidgetKind>& widget_kinds();
    void draw_image(const Image& image, const Widget& w);
    void draw_slider(const Slider& slider, const Widget& w);
    void draw_button(const Button& button, const Widget& w);
    void draw_text(const Text& t, const Widget& w);

    // Text anchored at a screen point (y down) by its left edge, centre or right edge, centred vertically.
    void text(const std::string& s, TextSize size, Color color, SDL_FPoint at, TextAlign align, float scale = 1);
    Label* label(const std::string& s, TextSize size);
    TTF_Font* font(TextSize size) const;  // the body font for a size without one; null when none loaded
    void panel(SDL_FRect r, Color fill, Color border);

    // Where the screen UI was drawn this frame, recorded while drawing it.
    void record_hud(const std::array<float, 4>& box_y_up);
    std::vector<Box> hud_;
    bool drawing_ui_ = false;

    SDL_Renderer* renderer_;
    Log& log_;
    std::map<TextSize, TTF_Font*> fonts_;
    std::map<std::pair<TextSize, std::string>, Label> labels_;
    long long frame_ = 0;
    std::string scene_;      // the scene the last transition was drawn for
    double scene_began_ = 0;  // game time at which it began
    int draw_calls_ = 0;
    int last_draw_calls_ = 0;
    bool lights_on_ = true;
    bool particles_on_ = true;

    Batch pending_;
    SDL_Texture* pending_texture_ = nullptr;
    SDL_BlendMode pending_blend_ = SDL_BLENDMODE_BLEND;

    SDL_Texture* dots_ = nullptr;       // the particle atlas: a soft blot and a hard chip
    SDL_Texture* light_map_ = nullptr;  // the darkness and its lights, at a quarter of the screen
    std::vector<Batch> particle_batches_;  // by sorting layer, then blend
    struct Lit {
        SDL_FPoint at;
        float radius;  // virtual pixels
        Color color;
        float strength;
        float glow;
    };
    std::vector<Lit> lights_;
};

}  // namespace saga::desktop
