/*
 * Draws the game through SDL: world sprites, canvases, particles and light, then the screen's
 * widgets and overlays. Shapes are lists of points turned into feathered triangles, which gather
 * in one pending batch until the texture or blend mode changes or something flushes it. Whatever
 * draws through SDL directly must flush that batch first, or it ends up beneath shapes queued
 * before it. Widget shapes have y up and are flipped on the way to the target. draw_ui gathers the
 * areas debug_labels keeps clear, so it runs first; end_frame closes the frame and drops labels
 * long unused.
 */
#include "app/desktop/renderer.h"

#ifndef __EMSCRIPTEN__  // a browser build carries the font at the usual place in its files
#include <fontconfig/fontconfig.h>
#endif

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <numbers>

#include "app/desktop/controls.h"
#include "app/desktop/controls_menu.h"
#include "app/desktop/house_adverts.h"
#include "platform/button.h"
#include "platform/canvas.h"
#include "platform/class_info.h"
#include "platform/codec.h"
#include "platform/collider.h"
#include "platform/game.h"
#include "platform/image.h"
#include "platform/light.h"
#include "platform/log.h"
#include "platform/particles.h"
#include "platform/picking.h"
#include "platform/slider.h"
#include "platform/sorting_layers.h"
#include "platform/sprite.h"
#include "platform/text.h"
#include "platform/text_wrap.h"

namespace saga::desktop {

namespace {

constexpr float pi = std::numbers::pi_v<float>;
constexpr Color panel_fill{30 / 255.f, 26 / 255.f, 24 / 255.f, 0.9f};
constexpr Color rune_gold{170 / 255.f, 140 / 255.f, 80 / 255.f, 1};
constexpr Color text_colour{236 / 255.f, 228 / 255.f, 210 / 255.f, 1};
constexpr Color solid_colour{90 / 255.f, 220 / 255.f, 120 / 255.f, 1};
constexpr Color trigger_colour{255 / 255.f, 170 / 255.f, 40 / 255.f, 1};

// Clamps before scaling, so a light's strength or an alpha above 1 saturates at 255 instead of
// wrapping round. 0.5 gives 127.5, which rounds to 128.
Uint8 byte(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }
SDL_Color sdl(Color c) { return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)}; }
Color shade(Color c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }
Color lighten(Color c, float t) { return {c.r + (1 - c.r) * t, c.g + (1 - c.g) * t, c.b + (1 - c.b) * t, c.a}; }
// Scales the alpha already there rather than replacing it. The result may pass 1, as for the held
// knob in draw_controls; byte cuts it off.
Color with_alpha(Color c, float a) { return {c.r, c.g, c.b, c.a * a}; }

using Shape = std::vector<Vec2>;

// The corners go round the rim in order, because fill and outline join neighbours in the list.
Shape rect_shape(float x0, float y0, float x1, float y1) { return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}; }

// The first point is not repeated at the end, since closed outlines here wrap from the last point
// to the first by themselves.
Shape ellipse_shape(Vec2 c, float rx, float ry, int n = 28) {
    Shape s;
    for (int i = 0; i < n; ++i) {
        float a = 2 * pi * static_cast<float>(i) / static_cast<float>(n);
        s.push_back({c.x + rx * std::cos(a), c.y + ry * std::sin(a)});
    }
    return s;
}

Shape rounded_shape(float x0, float y0, float x1, float y1, float r) {
    // Beyond half the shorter side the corner arcs would cross. A 10 by 4 box asked for radius 5
    // gets 2, which makes its short ends half circles; the points where two arcs then meet are
    // repeated, and without_repeats drops them.
    r = std::min({r, (x1 - x0) / 2, (y1 - y0) / 2});
    // Also takes boxes with no width or height, where the limit above leaves no radius.
    if (r <= 0) return rect_shape(x0, y0, x1, y1);
    Shape s;
    const Vec2 corners[4] = {{x1 - r, y0 + r}, {x1 - r, y1 - r}, {x0 + r, y1 - r}, {x0 + r, y0 + r}};
    for (int k = 0; k < 4; ++k)
        for (int i = 0; i <= 6; ++i) {
            // Each corner sweeps a quarter turn in seven points and starts at the angle where the
            // one before it stopped, so the outline runs one way round. For k = 1 and i = 3 this
            // is (1 - 1 + 0.5) * 90 = 45 degrees, the middle of the corner at x1, y1.
            float a = (static_cast<float>(k) - 1 + static_cast<float>(i) / 6) * pi / 2;  // -90 deg first
            s.push_back({corners[k].x + r * std::cos(a), corners[k].y + r * std::sin(a)});
        }
    return s;
}

// An image's outline within its box (left, bottom, right, top) about its centre.
Shape widget_shape(ImageShape shape, Vec2 c, const std::array<float, 4>& b) {
    if (shape == ImageShape::Circle) return ellipse_shape({c.x, c.y}, (b[2] - b[0]) / 2, (b[3] - b[1]) / 2, 40);
    if (shape == ImageShape::Round) return rounded_shape(b[0], b[1], b[2], b[3], std::min(b[2] - b[0], b[3] - b[1]) * 0.2f);
    return rect_shape(b[0], b[1], b[2], b[3]);
}

// A shape in virtual pixels (y up) to render-target points (y down).
std::vector<SDL_FPoint> on_screen(const Shape& s) {
    std::vector<SDL_FPoint> out;
    // A point 100 above the bottom lands at virtual_height - 100. The flip reverses the direction
    // in which the outline runs, which miters allows for by looking at the sign of the area.
    for (Vec2 p : s) out.push_back({p.x, virtual_height - p.y});
    return out;
}

// A collider's outline in render-target points, one function per collider kind.
using ColliderOutline = std::vector<SDL_FPoint> (*)(const Collider&, const View&);

// Pairs a collider type with a function that casts the base reference back to T. The static_cast
// holds because draw_colliders finds the entry by the collider's exact typeid. Outline is a
// template argument, so the lambda captures nothing and converts to a plain function pointer.
template <class T, std::vector<SDL_FPoint> (*Outline)(const T&, const View&)>
std::pair<const std::type_index, ColliderOutline> collider_kind() {
    return {typeid(T), [](const Collider& c, const View& view) { return Outline(static_cast<const T&>(c), view); }};
}

// Sends all four corners through the object's transform, rather than a position and a size, so a
// rotated or mirrored box keeps its true outline.
std::vector<SDL_FPoint> box_outline(const BoxCollider& box, const View& view) {
    std::vector<SDL_FPoint> pts;
    Vec2 a = box.offset() - box.size() * 0.5f, b = box.offset() + box.size() * 0.5f;
    for (Vec2 p : rect_shape(a.x, a.y, b.x, b.y)) {
        Vec2 q = view.to_screen(box.object().transform_point({p.x, p.y, 0}).xy());
        pts.push_back({q.x, q.y});
    }
    return pts;
}

std::vector<SDL_FPoint> circle_outline(const CircleCollider& circle, const View& view) {
    std::vector<SDL_FPoint> pts;
    const Object& o = circle.object();
    Vec3 s = o.lossy_scale();
    // The outline stays round under uneven scale by taking the larger factor, and a mirroring
    // scale counts by its size: radius 0.5 at scale (-2, 1) gives 1 world unit, then times the
    // pixels per unit.
    float r = circle.radius() * std::max(std::fabs(s.x), std::fabs(s.y)) * view.pixels_per_unit();
    Vec2 q = view.to_screen(o.transform_point({circle.offset().x, circle.offset().y, 0}).xy());
    for (Vec2 p : ellipse_shape(q, r, r, 24)) pts.push_back({p.x, p.y});
    return pts;
}

// A new collider kind needs an entry here to be outlined. The key is the exact type, so a class
// derived from one of these needs its own entry too; draw_colliders passes over a type it does not
// find.
const std::map<std::type_index, ColliderOutline>& collider_outlines() {
    static const std::map<std::type_index, ColliderOutline> outlines{
        collider_kind<BoxCollider, box_outline>(),
        collider_kind<CircleCollider, circle_outline>(),
    };
    return outlines;
}

// The points of a closed outline with repeated points (and a repeated first point) left out.
std::vector<SDL_FPoint> without_repeats(const std::vector<SDL_FPoint>& pts) {
    std::vector<SDL_FPoint> out;
    auto same = [](SDL_FPoint a, SDL_FPoint b) { return std::fabs(a.x - b.x) + std::fabs(a.y - b.y) < 0.01f; };
    // Compares with the last point kept, not the last one read, so a run of tiny steps still
    // yields a point once it has moved far enough. The loop after it trims the tail against the
    // first point but leaves at least one.
    for (SDL_FPoint q : pts)
        if (out.empty() || !same(out.back(), q)) out.push_back(q);
    while (out.size() > 1 && same(out.front(), out.back())) out.pop_back();
    return out;
}

// Triangles joining two rings of n vertices each (starting at indices a and b) all the way round.
void ring(std::vector<int>& idx, int a, int b, int n) {
    for (int i = 0; i < n; ++i) {
        // Wraps to 0 after the last vertex, which closes the band: with n = 4 and i = 3 the two
        // triangles use a + 3, a, b and b + 3.
        int j = (i + 1) % n;
        idx.insert(idx.end(), {a + i, a + j, b + j, a + i, b + j, b + i});
    }
}

// For each corner of a closed outline, the outward push that moves both its edges one pixel out.
std::vector<SDL_FPoint> miters(const std::vector<SDL_FPoint>& p) {
    const std::size_t n = p.size();
    float area = 0;
    for (std::size_t i = 0; i < n; ++i) area += p[i].x * p[(i + 1) % n].y - p[(i + 1) % n].x * p[i].y;
    // The sum is twice the signed area, and its sign tells which way the outline runs, so callers
    // may pass either direction. For the square (0,0), (1,0), (1,1), (0,1) it is 2, side is 1, and
    // the first edge gets the normal (0, -1), which points out of the square.
    float side = area >= 0 ? 1.0f : -1.0f;
    auto normal = [&](SDL_FPoint a, SDL_FPoint b) {
        float ex = b.x - a.x, ey = b.y - a.y, len = std::hypot(ex, ey);
        return len > 0 ? SDL_FPoint{side * ey / len, -side * ex / len} : SDL_FPoint{0, 0};
    };
    std::vector<SDL_FPoint> out(n);
    for (std::size_t i = 0; i < n; ++i) {
        SDL_FPoint a = normal(p[(i + n - 1) % n], p[i]), b = normal(p[i], p[(i + 1) % n]);
        // The sum of the two edge normals points along the corner's bisector. With normals (1, 0)
        // and (0, 1) it normalises to (0.707, 0.707); its product with either normal is 0.707, so
        // k is 1.414 and the push (1, 1), one pixel away from both edges.
        float mx = a.x + b.x, my = a.y + b.y, len = std::hypot(mx, my);
        if (len < 1e-3f) {  // the outline turns right back: push along the one edge
            out[i] = a;
            continue;
        }
        mx /= len;
        my /= len;
        // A sharp point would push far out; past twice the width it is cut short.
        float k = 1 / std::max(mx * a.x + my * a.y, 0.5f);
        out[i] = {mx * k, my * k};
    }
    return out;
}
}  // namespace

// Asks fontconfig first, and takes its answer only when the family is exactly DejaVu Sans, because
// fontconfig offers the nearest substitute for a font that is not installed. Then tries the usual
// path. Returns an empty string when both fail.
std::string find_font() {
    std::string found;
#ifndef __EMSCRIPTEN__
    if (FcInit()) {
        FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>("DejaVu Sans:style=Book"));
        FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
        FcDefaultSubstitute(pattern);
        FcResult result = FcResultNoMatch;
        if (FcPattern* match = FcFontMatch(nullptr, pattern, &result)) {
            FcChar8* file = nullptr;
            FcChar8* family = nullptr;
            if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch &&
                FcPatternGetString(match, FC_FAMILY, 0, &family) == FcResultMatch &&
                std::string(reinterpret_cast<char*>(family)) == "DejaVu Sans")
                found = reinterpret_cast<char*>(file);
            // The strings read from the match belong to it, so found has to hold its own copy of
            // the path before this.
            FcPatternDestroy(match);
        }
        FcPatternDestroy(pattern);
    }
#endif
    const char* usual = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    if (found.empty() && std::filesystem::exists(usual)) found = usual;
    return found;
}

// Textures are made before the font is looked for, so the early returns below cost only the text:
// with fonts_ empty, label gives null and text draws nothing, while shapes, particles and light go
// on working.
Renderer::Renderer(SDL_Renderer* renderer, Log& log) : renderer_(renderer), log_(log) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    make_textures();
    std::string file = find_font();
    if (file.empty()) {
        log_.write("Text: the font DejaVu Sans was not found; labels are not drawn");
        return;
    }
    if (!TTF_WasInit() && TTF_Init() != 0) {
        log_.write(std::string("Text: ") + TTF_GetError() + "; labels are not drawn");
        return;
    }
    // A size that fails to open is simply left out; font then puts the Body size in its place
    // where it has one.
    for (auto [name, points] : {std::pair{TextSize::Title, 44}, {TextSize::Body, 26}, {TextSize::Small, 17}})
        if (TTF_Font* f = TTF_OpenFont(file.c_str(), points)) fonts_[name] = f;
    if (fonts_.empty()) log_.write("Text: cannot open " + file + "; labels are not drawn");
}

// The textures belong to the SDL renderer, which this class is handed and does not destroy, so it
// must still exist here. Fonts are closed before TTF_Quit, after which they could no longer be.
Renderer::~Renderer() {
    if (dots_) SDL_DestroyTexture(dots_);
    if (light_map_) SDL_DestroyTexture(light_map_);
    for (auto& [k, l] : labels_) SDL_DestroyTexture(l.texture);
    for (auto& [k, f] : fonts_) TTF_CloseFont(f);
    if (TTF_WasInit()) TTF_Quit();
}

void Renderer::fill(const Polygon& pts, Color color) {
    // The shape shrunk by half a pixel is solid; a ring fading out to half a pixel beyond the edge
    // smooths the steps away.
    bands(pts, color, {{-0.5f, true}, {0.5f, false}}, true);
}

void Renderer::outline(const Polygon& pts, Color color) {
    // A stroke a pixel and a half wide with feathered sides, mitred at the corners.
    bands(pts, color, {{-1.25f, false}, {-0.75f, true}, {0.75f, true}, {1.25f, false}}, false);
}

// Lays down one copy of the outline for each ring, pushed along the mitres by the ring's distance,
// and joins neighbouring rings with triangles. Colour is interpolated between an opaque ring and a
// clear one, which gives soft edges without multisampling.
void Renderer::bands(const Polygon& pts, Color color, std::initializer_list<Band> rings, bool solid_inside) {
    if (off_screen(pts)) return;
    Polygon p = without_repeats(pts);
    if (p.size() < 3 || color.a <= 0) return;
    std::vector<SDL_FPoint> push = miters(p);
    const int n = static_cast<int>(p.size());
    SDL_Color solid = sdl(color), clear = solid;
    // Keeps the red, green and blue of the solid colour and drops only alpha, so the rim fades out
    // without tinting towards black.
    clear.a = 0;
    Batch& b = batch(nullptr, SDL_BLENDMODE_BLEND);
    // Read after the call to batch, which may have flushed and emptied the buffer. Indices count
    // from the first vertex in the whole batch, not in this shape.
    const int base = static_cast<int>(b.v.size());
    for (const Band& r : rings)
        for (int i = 0; i < n; ++i)
            b.v.push_back({{p[i].x + push[i].x * r.out, p[i].y + push[i].y * r.out}, r.opaque ? solid : clear, {0, 0}});
    // A fan from the first vertex of the first ring; five points give three triangles. It fits
    // convex outlines, and others only when the first point sees all the rest, as the centre does
    // in draw_image's pie. A shape with notches has to be filled in pieces, as draw_sprite does
    // with spikes.
    if (solid_inside)
        for (int i = 1; i + 1 < n; ++i) b.idx.insert(b.idx.end(), {base, base + i, base + i + 1});
    for (int r = 0; r + 1 < static_cast<int>(rings.size()); ++r) ring(b.idx, base + r * n, base + (r + 1) * n, n);
}

// Gives the buffer for a texture and blend mode, sending first whatever waits for another pair. It
// is one shared buffer, so a later call for a different pair empties it: finish adding vertices
// and indices before drawing anything else.
Renderer::Batch& Renderer::batch(SDL_Texture* texture, SDL_BlendMode blend) {
    if (texture != pending_texture_ || blend != pending_blend_) {
        flush();
        pending_texture_ = texture;
        pending_blend_ = blend;
    }
    return pending_;
}

void Renderer::geometry(SDL_Texture* texture, SDL_BlendMode blend, const Batch& from) {
    // Leaving before batch is called matters: an empty source would otherwise switch the texture
    // and break up a batch that could have gone on growing.
    if (from.idx.empty()) return;
    Batch& b = batch(texture, blend);
    const int base = static_cast<int>(b.v.size());
    b.v.insert(b.v.end(), from.v.begin(), from.v.end());
    // Indices in the source count from its own first vertex. With 8 vertices already waiting, its
    // index 3 becomes 11.
    for (int i : from.idx) b.idx.push_back(base + i);
}

void Renderer::flush() {
    // With nothing waiting this costs no draw call, so callers may flush freely.
    if (pending_.idx.empty()) return;
    // SDL takes the blend mode from the texture when geometry has one and from the renderer's draw
    // state when it has none, so the mode has to be set on the right one.
    if (pending_texture_) SDL_SetTextureBlendMode(pending_texture_, pending_blend_);
    else SDL_SetRenderDrawBlendMode(renderer_, pending_blend_);
    SDL_RenderGeometry(renderer_, pending_texture_, pending_.v.data(), static_cast<int>(pending_.v.size()), pending_.idx.data(),
                       static_cast<int>(pending_.idx.size()));
    ++draw_calls_;
    pending_.v.clear();
    pending_.idx.clear();
}

// Sends the waiting shapes first so that they stay beneath the texture. A null dst stretches it
// over the whole target.
void Renderer::copy(SDL_Texture* texture, const SDL_FRect* dst) {
    flush();
    SDL_RenderCopyF(renderer_, texture, nullptr, dst);
    ++draw_calls_;
}

// To be called just before drawing through SDL directly: it sends the waiting shapes, which keeps
// the drawing order, and counts the call about to be made.
void Renderer::direct() {
    flush();
    ++draw_calls_;
}

void Renderer::panel(SDL_FRect r, Color fill_colour, Color border) {
    // r has y down while rounded_shape is built with y up, so the box is flipped here and
    // on_screen flips it back. With y = 10 and h = 30 the shape spans virtual_height - 40 to
    // virtual_height - 10, and ends up at 10 to 40 again.
    Shape s = rounded_shape(r.x, virtual_height - r.y - r.h, r.x + r.w, virtual_height - r.y, 8);
    fill(on_screen(s), fill_colour);
    // A border with alpha 0 draws nothing, since bands returns early; draw_names and the stats
    // line use that for panels without a rim.
    outline(on_screen(s), border);
}

// ---------------------------------------------------------------- world

namespace {
// A parallax layer drifts as one piece: every sprite of an object tree takes its root's place as
// the point seen in place.
Vec2 parallax_anchor(const Object& o) {
    const Object* root = &o;
    while (root->parent()) root = root->parent();
    return root->position().xy();
}

// The view a sprite is drawn through.
View sprite_view(const Sprite& s, const View& camera) { return parallax_view(camera, parallax_anchor(s.object()), s.parallax); }

// Whether a sprite is drawn solid over the whole screen, edges and all: then nothing drawn
// before it shows.
bool covers_screen(const Sprite& s, const View& view) {
    const SpriteLook& look = s.look;
    // Other shapes leave parts of their box open, a colour below full alpha lets things show
    // through, and a pulse shrinks the sprite for part of its cycle.
    if (look.shape != SpriteShape::Rect || look.color.a < 1 || s.pulse) return false;
    const Object& o = s.object();
    Vec2 c[4];
    float hw = look.size.x / 2, hh = look.size.y / 2;
    const Vec2 local[4] = {{-hw, -hh}, {hw, -hh}, {hw, hh}, {-hw, hh}};
    for (int i = 0; i < 4; ++i) c[i] = view.to_screen(o.transform_point({local[i].x, local[i].y, 0}).xy());
    // Its corners make a parallelogram on screen; each corner of the screen, a little beyond the
    // feathered rim, must lie inside it, on the same side of all four edges.
    constexpr float rim = 2;
    const Vec2 screen[4] = {{-rim, -rim}, {virtual_width + rim, -rim}, {virtual_width + rim, virtual_height + rim}, {-rim, virtual_height + rim}};
    for (Vec2 q : screen) {
        int sides = 0;
        for (int i = 0; i < 4; ++i) {
            Vec2 a = c[i], b = c[(i + 1) % 4];
            // The sign tells on which side of the edge the point lies. Inside, all four agree,
            // giving 4 or -4 depending on which way the corners run, so a mirrored sprite counts
            // as well. A point exactly on an edge adds 0 and fails, and so does a sprite squashed
            // to no area.
            float cross = (b.x - a.x) * (q.y - a.y) - (b.y - a.y) * (q.x - a.x);
            sides += cross > 0 ? 1 : cross < 0 ? -1 : 0;
        }
        if (sides != 4 && sides != -4) return false;
    }
    return true;
}
}  // namespace

bool Renderer::off_screen(const Polygon& pts) {
    // Wide enough for the feathered rims and a sharp corner's longer mitre.
    constexpr float margin = 4;
    float x0 = virtual_width, y0 = virtual_height, x1 = 0, y1 = 0;
    for (SDL_FPoint p : pts) {
        x0 = std::min(x0, p.x);
        y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x);
        y1 = std::max(y1, p.y);
    }
    return x1 < -margin || y1 < -margin || x0 > virtual_width + margin || y0 > virtual_height + margin;
}

// Gathers the visible sprites, world canvases and lights, sorts what is to be drawn back to front,
// and skips whatever a solid sprite over the whole screen hides. Particles go in after the sprites
// of their own layer, and light is laid over the finished picture.
void Renderer::draw_world(const Game& game, const CameraView& camera) {
    // A sprite, or a world canvas with its widgets.
    struct Entry {
        int layer;
        int order;
        std::size_t seq;
        const Sprite* sprite;
        const Canvas* canvas;
    };
    std::vector<Entry> list;
    std::size_t seq = 0;
    // Kept in a member because two later steps read it: draw_light_map before the scene is drawn
    // and draw_lights after it.
    lights_.clear();
    for (auto& o : game.objects()) {
        if (o->dying() || !o->active()) continue;
        if (auto* c = o->get<Canvas>(); c && c->enabled && c->world)
            list.push_back({sorting_layer_index(c->sorting_layer), c->order, seq++, nullptr, c});
        // A sprite under a canvas is not listed, and draw_widgets has no kind for it, so it is not
        // drawn. Lights have no such test and are collected under canvases too.
        for (auto& c : o->components()) {
            if (auto* s = dynamic_cast<const Sprite*>(c.get()); s && !canvas_of(*o))
                list.push_back({sorting_layer_index(s->sorting_layer), s->order, seq++, s, nullptr});
            else if (auto* l = dynamic_cast<const Light*>(c.get()); l && lights_on_)
                collect_light(*l, camera.view, game.time());
        }
    }
    // std::sort does not keep equal elements in order, so seq settles ties: sprites with the same
    // layer and order are drawn in the order the objects are listed, and do not swap from frame to
    // frame.
    std::sort(list.begin(), list.end(), [](const Entry& a, const Entry& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.order != b.order) return a.order < b.order;
        return a.seq < b.seq;
    });
    bool dark = draw_light_map(camera);  // first: the target changes before the scene, not in it
    // The last sprite that covers the whole screen solid hides everything before it and the clear.
    std::size_t first = list.size();
    // Walks back from the frontmost entry. It stops with first just past the covering sprite,
    // hence the step back below, or at 0 when none covers the screen, the one case that needs the
    // background painted.
    while (first > 0 && !(list[first - 1].sprite && covers_screen(*list[first - 1].sprite, sprite_view(*list[first - 1].sprite, camera.view))))
        --first;
    std::size_t flushed = 0;  // the sorting layers whose particles are drawn
    if (first > 0) {
        --first;
        flushed = static_cast<std::size_t>(list[first].layer);  // the layers below lie under it
    } else {
        clear_to(camera.background);
    }
    if (particles_on_) batch_particles(game, camera.view);
    float ppu = camera.view.pixels_per_unit();
    // The place of the world's origin in virtual pixels, y up, as widget positions are. With the
    // camera at (2, 0) and 40 pixels to a unit it lies 80 pixels left of the middle of the screen.
    Vec2 origin = Vec2{virtual_width / 2.0f, virtual_height / 2.0f} - camera.view.centre * ppu;
    for (std::size_t i = first; i < list.size(); ++i) {
        const Entry& e = list[i];
        // A layer's particles go over its sprites.
        while (flushed < static_cast<std::size_t>(e.layer)) flush_particles(flushed++);
        if (e.sprite) draw_sprite(*e.sprite, sprite_view(*e.sprite, camera.view), game.time());
        else draw_widgets(e.canvas->object(), {*e.canvas, origin, ppu});
    }
    while (flushed < sorting_layers().size()) flush_particles(flushed++);
    draw_lights(dark);
    // draw_lights leaves its glow in the pending batch, so it is sent here.
    flush();
}

void Renderer::clear_to(Color background) {
    SDL_Color bg = sdl(background);
    SDL_SetRenderDrawColor(renderer_, bg.r, bg.g, bg.b, 255);
    // A clear takes the whole target: where the screen is scaled into a window with bars, only
    // the screen's own rectangle is filled.
    float sx = 1, sy = 1;
    SDL_RenderGetScale(renderer_, &sx, &sy);
    SDL_Rect view{};
    SDL_RenderGetViewport(renderer_, &view);
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    // A clear will do only when the target is shown one to one and the viewport fills it; any
    // scale, bar or offset takes the rectangle below.
    if (sx == 1 && sy == 1 && view.x == 0 && view.y == 0 && view.w == w && view.h == h) {
        SDL_RenderClear(renderer_);
        return;
    }
    direct();
    SDL_RenderFillRect(renderer_, nullptr);
}

// ---------------------------------------------------------------- particles and light

namespace {
constexpr int dot_size = 64;  // each atlas cell, in texels
// The light map's size: a quarter of the screen each way, smoothed when stretched over it.
constexpr int light_map_scale = 4;
}  // namespace

void Renderer::make_textures() {
    // Two white cells: a blot fading smoothly to its rim, and a disc with a crisp edge.
    std::vector<Uint32> texels(static_cast<std::size_t>(dot_size) * 2 * dot_size);
    for (int y = 0; y < dot_size; ++y)
        for (int x = 0; x < dot_size; ++x) {
            // Takes the middle of the texel and maps the cell to -1..1: x = 0 gives 0.5 / 64 * 2 -
            // 1, about -0.984.
            float dx = (static_cast<float>(x) + 0.5f) / dot_size * 2 - 1, dy = (static_cast<float>(y) + 0.5f) / dot_size * 2 - 1;
            // Held at 1 so that the cell's corners, outside the circle, come out with alpha 0 in
            // both cells.
            float r2 = std::min(1.0f, dx * dx + dy * dy);
            float soft = (1 - r2) * (1 - r2);
            // Full up to 3/64 of the radius from the rim, then straight down to 0: about a texel
            // and a half of smoothing. The soft cell is already down to 0.5625 at half the radius.
            float hard = std::clamp((1 - std::sqrt(r2)) * dot_size / 3, 0.0f, 1.0f);
            // White in the upper three bytes and alpha in the lowest, as SDL_PIXELFORMAT_RGBA8888
            // packs them. The colour comes from the vertices, which tint the white.
            auto texel = [](float a) { return 0xFFFFFF00u | static_cast<Uint32>(std::lround(a * 255)); };
            texels[static_cast<std::size_t>(y) * dot_size * 2 + x] = texel(soft);
            texels[static_cast<std::size_t>(y) * dot_size * 2 + dot_size + x] = texel(hard);
        }
    dots_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA8888, SDL_TEXTUREACCESS_STATIC, dot_size * 2, dot_size);
    if (dots_) {
        // The last argument is the length of a row in bytes: two cells of 64 texels, 4 bytes each,
        // so 512.
        SDL_UpdateTexture(dots_, nullptr, texels.data(), dot_size * 2 * 4);
        SDL_SetTextureScaleMode(dots_, SDL_ScaleModeLinear);
    }
    light_map_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA8888, SDL_TEXTUREACCESS_TARGET,
                                   virtual_width / light_map_scale, virtual_height / light_map_scale);
    if (light_map_) {
        SDL_SetTextureScaleMode(light_map_, SDL_ScaleModeLinear);
        // Multiplies the screen by the map when draw_lights copies it: white leaves a pixel as it
        // is and black blots it out.
        SDL_SetTextureBlendMode(light_map_, SDL_BLENDMODE_MOD);
    }
    if (!dots_ || !light_map_) log_.write(std::string("Drawing: no textures for particles and light: ") + SDL_GetError());
    // Two batches for each sorting layer, plain blending at the even index and adding at the odd
    // one, so layer 3 has 6 and 7. batch_particles and flush_particles both count on this layout.
    particle_batches_.resize(sorting_layers().size() * 2);
}

// Adds a rectangle centred on c whose length runs along axis, which must be a unit vector; the
// width runs along axis turned by a quarter. With axis (1, 0), half_long 10 and half_wide 4 the
// corners lie 10 to each side and 4 up and down. cell picks the half of the atlas: 1 gives u from
// 0.5 to 1.
void Renderer::quad(std::vector<SDL_Vertex>& v, std::vector<int>& idx, SDL_FPoint c, SDL_FPoint axis, float half_long,
                    float half_wide, int cell, SDL_Color color) {
    int base = static_cast<int>(v.size());
    SDL_FPoint a{axis.x * half_long, axis.y * half_long}, b{-axis.y * half_wide, axis.x * half_wide};
    float u0 = cell * 0.5f, u1 = u0 + 0.5f;
    v.push_back({{c.x - a.x - b.x, c.y - a.y - b.y}, color, {u0, 0}});
    v.push_back({{c.x + a.x - b.x, c.y + a.y - b.y}, color, {u1, 0}});
    v.push_back({{c.x + a.x + b.x, c.y + a.y + b.y}, color, {u1, 1}});
    v.push_back({{c.x - a.x + b.x, c.y - a.y + b.y}, color, {u0, 1}});
    idx.insert(idx.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

// Sorts the live particles into their layers' batches once a frame; draw_world then sends them
// layer by layer through flush_particles. The buffers are emptied first because flush_particles
// only copies from them.
void Renderer::batch_particles(const Game& game, const View& view) {
    for (Batch& b : particle_batches_) {
        b.v.clear();
        b.idx.clear();
    }
    float ppu = view.pixels_per_unit();
    for (const Particle& p : game.particles().alive()) {
        Vec2 c = view.to_screen(p.at);
        float half = p.size() * ppu / 2;
        float speed = p.velocity.length();
        // A fast particle becomes a streak. At speed 10, stretch 0.1 and 40 pixels to a unit, each
        // end reaches 20 pixels further out.
        float half_long = half + speed * p.stretch * ppu / 2;
        // Tests with the longer half in both directions, because the streak may point anywhere.
        // Particles less than a tenth of a pixel wide are dropped as well.
        if (c.x + half_long < 0 || c.x - half_long > virtual_width || c.y + half_long < 0 || c.y - half_long > virtual_height ||
            half < 0.05f)
            continue;
        // The velocity has y up and the target y down, hence the minus. A particle almost at rest
        // has no direction to divide out, so it lies level.
        SDL_FPoint axis = speed > 1e-4f ? SDL_FPoint{p.velocity.x / speed, -p.velocity.y / speed} : SDL_FPoint{1, 0};
        Batch& b = particle_batches_[static_cast<std::size_t>(p.layer) * 2 + (p.blend == ParticleBlend::Add ? 1 : 0)];
        quad(b.v, b.idx, {c.x, c.y}, axis, half_long, half, p.shape == ParticleShape::Chip ? 1 : 0, sdl(p.color()));
    }
}

void Renderer::flush_particles(std::size_t layer) {
    if (!particles_on_ || !dots_) return;
    // Plain particles go first and the adding ones over them, so smoke or dust does not cover a
    // glow in the same layer.
    for (int blend = 0; blend < 2; ++blend) {
        geometry(dots_, blend ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND, particle_batches_[layer * 2 + static_cast<std::size_t>(blend)]);
    }
}

// Turns a light into a screen position, a radius in pixels and a strength for this frame. Lights
// whose circle misses the screen are left out, which spares both light passes from them.
void Renderer::collect_light(const Light& light, const View& view, double clock) {
    const Object& o = light.object();
    Vec2 c = view.to_screen(o.position().xy());
    float r = light.radius * view.pixels_per_unit();
    if (r <= 0 || c.x + r < 0 || c.x - r > virtual_width || c.y + r < 0 || c.y - r > virtual_height) return;
    float strength = light.intensity;
    if (light.flicker > 0) {
        // Two slow waves out of step, each light with its own phase: fire, not a strobe.
        auto t = static_cast<float>(clock);
        float phase = o.position().x * 2.3f + o.position().y * 1.1f;
        float wave = 0.5f + 0.25f * (std::sin(t * 11 + phase) + std::sin(t * 6.7f + phase * 1.7f));
        // wave stays between 0 and 1, so at full flicker the factor runs from 0.6 to 1: the light
        // dips but does not rise above its set intensity.
        strength *= 1 - std::clamp(light.flicker, 0.0f, 1.0f) * 0.4f * wave;
    }
    lights_.push_back({{c.x, c.y}, r, light.color, strength, light.glow});
}

// Paints the ambient colour into the small light map and adds a soft blot for each light. The
// result tells draw_lights whether the map holds this frame's light; false leaves the scene
// unshaded.
bool Renderer::draw_light_map(const CameraView& camera) {
    Color amb = camera.ambient;
    // White ambient would multiply the scene by 1 and change nothing, so the whole pass is skipped
    // then.
    bool dark = amb.r < 0.999f || amb.g < 0.999f || amb.b < 0.999f;
    if (!lights_on_ || !dots_ || !light_map_ || !dark) return false;
    // Shapes still waiting belong to the current target and would otherwise be sent into the light
    // map.
    flush();
    // Remembered and put back at the end, since the scene may itself be going into a texture and
    // not the window.
    SDL_Texture* screen = SDL_GetRenderTarget(renderer_);
    SDL_SetRenderTarget(renderer_, light_map_);
    SDL_Color a = sdl(amb);
    SDL_SetRenderDrawColor(renderer_, a.r, a.g, a.b, 255);
    SDL_RenderClear(renderer_);
    Batch& b = batch(dots_, SDL_BLENDMODE_ADD);
    constexpr float k = 1.0f / light_map_scale;
    for (const Lit& l : lights_) {
        // Strength goes into the colour, so two lights overlapping simply add up. A channel pushed
        // past 1 is cut to 255 by sdl.
        Color c{l.color.r * l.strength, l.color.g * l.strength, l.color.b * l.strength, 1};
        // Positions and radii shrink with the map: a light at x = 400 with radius 200 lands at 100
        // with radius 50.
        quad(b.v, b.idx, {l.at.x * k, l.at.y * k}, {1, 0}, l.radius * k, l.radius * k, 0, sdl(c));
    }
    // The blots must be sent while the light map is still the target, or they would land on the
    // scene.
    flush();
    SDL_SetRenderTarget(renderer_, screen);
    return true;
}

void Renderer::draw_lights(bool dark) {
    if (!lights_on_ || !dots_) return;
    // The darkening comes before the glow, so the glow is added at its full brightness and not
    // multiplied down by the map.
    if (dark) copy(light_map_, nullptr);
    Batch& b = batch(dots_, SDL_BLENDMODE_ADD);
    for (const Lit& l : lights_) {
        if (l.glow <= 0) continue;
        float g = std::min(1.0f, l.glow * l.strength);
        // The glow is a core two fifths of the light's radius wide, and here the strength goes
        // into alpha, which scales what is added.
        quad(b.v, b.idx, l.at, {1, 0}, l.radius * 0.4f, l.radius * 0.4f, 0, sdl({l.color.r, l.color.g, l.color.b, g}));
    }
}

void Renderer::draw_sprite(const Sprite& sprite, const View& view, double clock) {
    const Object& o = sprite.object();
    const SpriteLook& look = sprite.look;
    float w = look.size.x, h = look.size.y;
    Vec3 scale = o.lossy_scale();
    // The whole longer side rather than half of it. The farthest corner lies at most 0.71 of that
    // side from the centre, so there is room left for any rotation, the pulse and the outline.
    float reach = std::max(std::fabs(w * scale.x), std::fabs(h * scale.y)) * view.pixels_per_unit();
    Vec2 centre = view.to_screen(o.position().xy());
    if (centre.x + reach < 0 || centre.x - reach > virtual_width || centre.y + reach < 0 ||
        centre.y - reach > virtual_height)
        return;

    // Local shapes go through the object's whole transform, so mirroring by a negative scale or a
    // half turn about the vertical axis, rotation and parents all apply.
    // A pulsing sprite swells about its centre, each a little out of step.
    float k = sprite.pulse ? 1 + 0.06f * std::sin(static_cast<float>(clock) * 4.0f + o.position().x * 1.7f) : 1;
    // Takes a shape in the sprite's local units to the target. The pulse factor goes in before the
    // object's transform, so the swelling is about the sprite's own centre however the object is
    // placed.
    auto place = [&](const Shape& s) {
        Polygon out;
        out.reserve(s.size());
        for (Vec2 p : s) {
            Vec2 q = view.to_screen(o.transform_point({p.x * k, p.y * k, 0}).xy());
            out.push_back({q.x, q.y});
        }
        return out;
    };
    float x0 = -w / 2, x1 = w / 2, y0 = -h / 2, y1 = h / 2;
    Color col = look.color;
    std::vector<Shape> rim;  // what the outline follows
    if (look.shape == SpriteShape::Round) {
        // A long piece (a limb, a blade) has fully round ends, so joints read as joints.
        float r = std::min(w, h) * (std::max(w, h) >= 2 * std::min(w, h) ? 0.5f : 0.25f);
        // A 4 by 1 limb has radius 0.5 and round ends; a 1.5 by 1 block has 0.25 and only softened
        // corners.
        Shape s = rounded_shape(x0, y0, x1, y1, r);
        fill(place(s), col);
        rim.push_back(s);
    } else if (look.shape == SpriteShape::Circle) {
        Shape s = ellipse_shape({0, 0}, w / 2, h / 2);
        fill(place(s), col);
        rim.push_back(s);
    } else if (look.shape == SpriteShape::Spikes) {
        float base = y0 + h * 0.3f;
        Shape strip = rect_shape(x0, y0, x1, base);
        fill(place(strip), shade(col, 0.7f));
        // Each tooth is about half as wide as the sprite is high: w = 3 and h = 0.5 give 12. The
        // lower limit on the divisor keeps a flat sprite from dividing by zero, and the cap bounds
        // the work for a very long one.
        int teeth = std::clamp(static_cast<int>(std::lround(w / std::max(h * 0.5f, 0.05f))), 2, 64);
        float tw = w / static_cast<float>(teeth);
        // One saw-edged outline for strip and teeth together: along the bottom from right to left,
        // then up and down the teeth. Outlining each tooth would draw lines across the strip.
        Shape saw{{x1, y0}, {x0, y0}};
        for (int i = 0; i < teeth; ++i) {
            float a = x0 + tw * static_cast<float>(i);
            fill(place({{a, base}, {a + tw, base}, {a + tw / 2, y1}}), col);
            saw.push_back({a, base});
            saw.push_back({a + tw / 2, y1});
        }
        saw.push_back({x1, base});
        rim.push_back(saw);
    } else if (look.shape == SpriteShape::Peak) {
        Shape s{{x0, y0}, {x1, y0}, {0, y1}};
        fill(place(s), col);
        rim.push_back(s);
    } else if (look.shape == SpriteShape::Crenels) {
        // Merlons as wide as the gaps between them, each about as wide as it is tall.
        float base = y0 + h * 0.45f;
        Shape strip = rect_shape(x0, y0, x1, base);
        fill(place(strip), col);
        rim.push_back(strip);
        // With w = 4 and h = 1 this rounds 3.64 to 4 merlons at a pitch of 1.
        int merlons = std::clamp(static_cast<int>(std::lround(w / std::max(h * 1.1f, 0.05f))), 1, 128);
        float pitch = w / static_cast<float>(merlons);
        for (int i = 0; i < merlons; ++i) {
            // The quarter sets a merlon half a pitch wide in the middle of its share, leaving half
            // a pitch between neighbours and a quarter at both ends.
            float a = x0 + pitch * (static_cast<float>(i) + 0.25f);
            Shape m = rect_shape(a, base, a + pitch * 0.5f, y1);
            fill(place(m), col);
            rim.push_back(m);
        }
    } else if (look.shape == SpriteShape::Figure) {
        // A small figure facing +x: cloak behind, legs, body, head, and an eye on the facing side.
        fill(place(rect_shape(-0.36f * w, -0.30f * h, -0.04f * w, 0.15f * h)), shade(col, 0.55f));
        fill(place(rect_shape(-0.22f * w, y0, -0.04f * w, -0.36f * h)), shade(col, 0.7f));
        fill(place(rect_shape(0.04f * w, y0, 0.22f * w, -0.36f * h)), shade(col, 0.7f));
        // Reaches down to -0.42 h, past the tops of the legs at -0.36 h, and is drawn after them,
        // so no gap opens at the hips. Only this and the head are outlined.
        Shape body = rounded_shape(-0.28f * w, -0.42f * h, 0.28f * w, 0.18f * h, 0.1f * std::min(w, h));
        fill(place(body), col);
        Shape head = ellipse_shape({0.04f * w, 0.32f * h}, 0.2f * w, 0.17f * h, 20);
        fill(place(head), lighten(col, 0.15f));
        float eye = 0.035f * std::min(w, h);
        // The eye takes its alpha from the sprite, so a figure that fades out does so as a whole.
        fill(place(ellipse_shape({0.15f * w, 0.34f * h}, eye, eye, 8)), {0.08f, 0.08f, 0.1f, col.a});
        rim.push_back(body);
        rim.push_back(head);
    } else {
        Shape s = rect_shape(x0, y0, x1, y1);
        fill(place(s), col);
        if (sprite.top_band) {
            // A quarter of the height but at most 0.2 units, so a tall block keeps a thin edge:
            // 0.4 high gives 0.1, and 2 high gives 0.2.
            float band = std::min(h * 0.25f, 0.2f);
            fill(place(rect_shape(x0, y1 - band, x1, y1)), lighten(col, 0.45f));
        }
        rim.push_back(s);
    }
    // Outlines wait until the fills are done, or a later piece would paint over part of them.
    if (look.outline.a > 0)
        for (const Shape& s : rim) outline(place(s), look.outline);
    // A sprite on the UI layer is a menu's button: its label has the menus' button text size.
    TextSize label_size = sprite.sorting_layer == "UI" ? TextSize::Body : TextSize::Small;
    // The label is placed by the object's position alone, so it stays upright and the same size
    // when the sprite is turned, mirrored or scaled.
    if (!look.label.empty()) text(look.label, label_size, text_colour, {centre.x, centre.y}, TextAlign::Center);
}

// ---------------------------------------------------------------- UI

void Renderer::draw_ui(const Game& game, const Canvas* hidden) {
    // Gathered afresh on each call: while drawing_ui_ is set, record_hud and text add the areas
    // they cover. debug_labels reads the list, so it sees what the latest draw_ui drew.
    hud_.clear();
    drawing_ui_ = true;
    // A screen canvas is measured in virtual pixels already, so its origin is zero and its zoom 1.
    for (Canvas* c : screen_canvases(game))
        if (c != hidden) draw_widgets(c->object(), {*c, {0, 0}, 1});
    drawing_ui_ = false;
    flush();
}

void Renderer::record_hud(const std::array<float, 4>& b) {
    // A backdrop over most of the screen (a menu's, a fade) is not a place labels must avoid.
    float w = b[2] - b[0], h = b[3] - b[1];
    // World canvases are drawn by the same widget methods, but with drawing_ui_ off, so their
    // boxes are not taken for the screen's own.
    if (!drawing_ui_ || w * h > virtual_width * virtual_height / 2.0f) return;
    // b has y up and the list y down, so the box's top edge, b[3], becomes its y.
    hud_.push_back({b[0], virtual_height - b[3], w, h});
}

// The box of a component of the given size around the widget's centre, as left, bottom, right, top
// with y up, scaled by the canvas's zoom.
std::array<float, 4> Renderer::Widget::box(Vec2 size) const {
    Vec2 s = widget_box(place.canvas, object, size).size * place.zoom;
    return {centre.x - s.x / 2, centre.y - s.y / 2, centre.x + s.x / 2, centre.y + s.y / 2};
}

template <class T, void (Renderer::*Draw)(const T&, const Renderer::Widget&)>
Renderer::WidgetKind Renderer::widget_kind() {
    return {typeid(T), [](Renderer& r, const Component& c, const Widget& w) { (r.*Draw)(static_cast<const T&>(c), w); }};
}

const std::vector<Renderer::WidgetKind>& Renderer::widget_kinds() {
    // Back to front: a button's shading lies over its image, text over everything.
    static const std::vector<WidgetKind> kinds{
        widget_kind<Image, &Renderer::draw_image>(),
        widget_kind<Slider, &Renderer::draw_slider>(),
        widget_kind<Button, &Renderer::draw_button>(),
        widget_kind<Text, &Renderer::draw_text>(),
    };
    return kinds;
}

// Draws an object and then its children over it, so later siblings cover earlier ones. An object
// that is inactive or dying hides everything below it. A child with a Canvas of its own stops the
// walk, as this canvas's origin and zoom are not meant for it.
void Renderer::draw_widgets(const Object& o, const CanvasPlace& place) {
    if (!o.active() || o.dying()) return;
    // Only the centre is wanted here, so the size is left empty; each draw method gets its box
    // from its own component's size through Widget::box.
    Widget w{o, place, place.origin + widget_box(place.canvas, o, {}).centre * place.zoom};
    const auto& components = o.components();
    for (const WidgetKind& kind : widget_kinds()) {
        // Compares exact types, which the static_cast in widget_kind relies on, and takes the
        // first match: of two components of the same kind on one object, one is drawn.
        auto it = std::find_if(components.begin(), components.end(), [&](auto& c) { return kind.type == typeid(*c); });
        if (it != components.end()) kind.draw(*this, **it, w);
    }
    for (Object* child : o.children())
        if (!child->get<Canvas>()) draw_widgets(*child, place);
}

void Renderer::draw_image(const Image& image, const Widget& w) {
    // Leaves before record_hud, so an empty gauge does not keep debug labels away.
    if (image.fill <= 0 || image.color.a <= 0) return;
    Vec2 c = w.centre;
    auto b = w.box(image.size);
    record_hud(b);
    float f = std::min(image.fill, 1.0f);
    // A partly filled radial image is a slice of an ellipse whatever its shape says; once full it
    // takes the other branch and shows that shape.
    if (image.fill_direction == FillDirection::Radial && f < 1) {
        // A pie from the top, clockwise.
        Shape pie{{c.x, c.y}};
        float rx = (b[2] - b[0]) / 2, ry = (b[3] - b[1]) / 2;
        // Steps in proportion to the slice, 20 for a half, and at least 2 so that a thin slice
        // still has an area.
        int n = std::max(2, static_cast<int>(40 * f));
        for (int i = 0; i <= n; ++i) {
            float a = 2 * pi * f * static_cast<float>(i) / static_cast<float>(n);
            // Sine for x and cosine for y, with y up, start at the top and turn clockwise: a
            // quarter of the way round is the right-hand end.
            pie.push_back({c.x + rx * std::sin(a), c.y + ry * std::cos(a)});
        }
        fill(on_screen(pie), image.color);
    } else {
        // The whole shape is drawn and cut off at the right, so its left end keeps its form at any
        // fill. A box 200 wide at 0.25 shows its first 50 pixels. The extra row makes up for
        // rounding the top edge up the screen.
        SDL_Rect clip{static_cast<int>(std::floor(b[0])), static_cast<int>(std::floor(virtual_height - b[3])),
                      static_cast<int>(std::ceil((b[2] - b[0]) * f)), static_cast<int>(std::ceil(b[3] - b[1])) + 1};
        if (f < 1) {
            // SDL applies the clip when geometry is sent, not when it is queued. Earlier shapes
            // must go before the clip is set, and this one before it is lifted.
            flush();
            SDL_RenderSetClipRect(renderer_, &clip);
        }
        fill(on_screen(widget_shape(image.shape, c, b)), image.color);
        if (f < 1) {
            flush();
            SDL_RenderSetClipRect(renderer_, nullptr);
        }
    }
}

void Renderer::draw_slider(const Slider& slider, const Widget& w) {
    auto b = w.box(slider.size);
    record_hud(b);
    float span = slider.max - slider.min;
    // With min 10, max 30 and value 15 this is 0.25. Equal limits give an empty bar instead of a
    // division by zero.
    float f = span != 0 ? std::clamp((slider.value - slider.min) / span, 0.0f, 1.0f) : 0.0f;
    float r = (b[3] - b[1]) * 0.3f;
    fill(on_screen(rounded_shape(b[0], b[1], b[2], b[3], r)), {0.08f, 0.07f, 0.07f, 0.85f});
    // The bar sits 2 pixels inside the trough: a slider 104 wide at one half has a bar 50 wide.
    // rounded_shape cuts the radius for a narrow bar, so a small value still shows as a sliver.
    if (f > 0) fill(on_screen(rounded_shape(b[0] + 2, b[1] + 2, b[0] + 2 + (b[2] - b[0] - 4) * f, b[3] - 2, r)), slider.color);
}

void Renderer::draw_button(const Button& button, const Widget& w) {
    auto b = w.box(button.size);
    record_hud(b);
    // A button with no image of its own gets the standard panel, so it never goes unseen.
    if (!w.object.get<Image>()) panel({b[0], virtual_height - b[3], b[2] - b[0], b[3] - b[1]}, panel_fill, rune_gold);
    // A veil over the image beneath, which works because widget_kinds draws the image before the
    // button; the button's text comes later and stays bright.
    if (!button.interactable) fill(on_screen(rect_shape(b[0], b[1], b[2], b[3])), {0, 0, 0, 0.45f});
}

void Renderer::draw_text(const Text& t, const Widget& w) {
    if (t.text.empty()) return;
    SDL_FPoint at{w.centre.x, virtual_height - w.centre.y};
    // A world canvas's text grows and shrinks with the view as its boxes do, so it fits them
    // whatever the view's height: its pixels are the canvas's, drawn at the view's scale.
    float scale = w.place.canvas.world ? w.place.zoom / w.place.canvas.pixels_per_unit : 1;
    TTF_Font* f = font(t.size);
    if (t.width <= 0 || !f) {
        text(t.text, t.size, t.color, at, t.align, scale);
        return;
    }
    // Measures at the font's own size, without the scale, so a world canvas breaks its lines in
    // the same places at any zoom.
    auto measure = [f](const std::string& line) {
        int lw = 0, lh = 0;
        TTF_SizeUTF8(f, line.c_str(), &lw, &lh);
        return static_cast<float>(lw);
    };
    // One label a line, the block centred on the object as a single line is.
    std::vector<std::string> lines = wrap_lines(t.text, t.width, measure);
    auto skip = static_cast<float>(TTF_FontLineSkip(f)) * scale;
    // Each line is drawn about its middle, so three lines with a skip of 30 start 30 above the
    // centre and end 30 below it.
    float y = at.y - skip * static_cast<float>(lines.size() - 1) / 2;
    for (const std::string& line : lines) {
        // An empty line draws nothing but still takes up its height below.
        if (!line.empty()) text(line, t.size, t.color, {at.x, y}, t.align, scale);
        y += skip;
    }
}

// Falls back to Body when the size asked for did not open, and gives null when Body is missing as
// well.
TTF_Font* Renderer::font(TextSize size) const {
    auto it = fonts_.find(size);
    if (it == fonts_.end()) it = fonts_.find(TextSize::Body);
    return it == fonts_.end() ? nullptr : it->second;
}

// Keeps one rendered texture for each pair of size and text, in white, so a change of colour needs
// no new one. The pointer is good until end_frame, which may drop the entry. A failure is not
// kept, so the next call tries again.
Renderer::Label* Renderer::label(const std::string& s, TextSize size) {
    TTF_Font* f = font(size);
    if (!f) return nullptr;
    std::pair key{size, s};
    auto it = labels_.find(key);
    if (it == labels_.end()) {
        int w = 0, h = 0;
        TTF_SizeUTF8(f, s.c_str(), &w, &h);
        Uint32 wrap = w > virtual_width - 100 ? virtual_width - 100 : 0;  // 0: only at line breaks
        SDL_Surface* surface = TTF_RenderUTF8_Blended_Wrapped(f, s.c_str(), {255, 255, 255, 255}, wrap);
        if (!surface) return nullptr;
        Label l;
        l.texture = SDL_CreateTextureFromSurface(renderer_, surface);
        l.w = surface->w;
        l.h = surface->h;
        SDL_FreeSurface(surface);
        if (!l.texture) return nullptr;
        SDL_SetTextureBlendMode(l.texture, SDL_BLENDMODE_BLEND);
        it = labels_.emplace(key, l).first;
    }
    // Marks the label as used in this frame, which is what holds off its removal in end_frame.
    it->second.used = frame_;
    return &it->second;
}

// at.y is the middle of the text's height, and at.x its left end, middle or right end according to
// align.
void Renderer::text(const std::string& s, TextSize size, Color color, SDL_FPoint at, TextAlign align, float scale) {
    Label* l = label(s, size);
    if (!l) return;
    SDL_Color c = sdl(color);
    // Set on every draw, because the same texture may last have been tinted for another use. copy
    // draws at once, so changing it again later does not affect this one.
    SDL_SetTextureColorMod(l->texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(l->texture, c.a);
    float w = static_cast<float>(l->w) * scale, h = static_cast<float>(l->h) * scale;
    float x = align == TextAlign::Left ? at.x : align == TextAlign::Right ? at.x - w : at.x - w / 2;
    // Whole pixels keep unscaled letters sharp.
    SDL_FRect dst{std::round(x), std::round(at.y - h / 2), w, h};
    copy(l->texture, &dst);
    if (drawing_ui_) hud_.push_back({dst.x, dst.y, dst.w, dst.h});
}

// Measures by making the label itself, so the texture is ready for the drawing that usually
// follows and counts as used. Gives a zero size when there is no font.
Vec2 Renderer::text_size(const std::string& s, TextSize size) {
    Label* l = label(s, size);
    return l ? Vec2{static_cast<float>(l->w), static_cast<float>(l->h)} : Vec2{};
}

void Renderer::end_frame() {
    // Sent before the counters move on, so that this last call is counted in the frame it belongs
    // to.
    flush();
    ++frame_;
    last_draw_calls_ = draw_calls_;
    draw_calls_ = 0;
    std::erase_if(labels_, [this](auto& kv) {
        // A label last used in frame 10 goes when frame_ reaches 130. One drawn or measured each
        // frame stays, while changing texts such as counters do not pile up.
        if (frame_ - kv.second.used < 120) return false;
        SDL_DestroyTexture(kv.second.texture);
        return true;
    });
}

// ---------------------------------------------------------------- overlays

void Renderer::draw_controls(const OnScreenControls& controls) {
    Color idle{1, 1, 1, 0.22f};
    Color lit{1, 1, 1, 0.45f};
    if (controls.pause_shown()) {
        Vec2 pc = controls.pause_centre();
        float ph = controls.pause_half();
        Color pause_tint = controls.pause() > 0 ? lit : idle;
        fill(on_screen(rounded_shape(pc.x - ph, pc.y - ph, pc.x + ph, pc.y + ph, ph * 0.3f)), with_alpha(pause_tint, 0.7f));
        for (float dx : {-ph * 0.3f, ph * 0.3f})
            fill(on_screen(rect_shape(pc.x + dx - ph * 0.12f, pc.y - ph * 0.45f, pc.x + dx + ph * 0.12f, pc.y + ph * 0.45f)),
                 {1, 1, 1, 0.8f});
    }

    // The pause button may still be waiting in the batch, so leaving early has to send it.
    if (!controls.pad_shown()) return flush();
    Vec2 c = controls.pad_centre();
    float r = controls.pad_radius();
    Color tint = controls.pad_held() ? lit : idle;
    fill(on_screen(ellipse_shape(c, r, r * 0.55f, 40)), with_alpha(tint, 0.5f));
    outline(on_screen(ellipse_shape(c, r, r * 0.55f, 40)), tint);
    for (float side : {-1.0f, 1.0f}) {
        float tip = c.x + side * r * 0.92f, back = c.x + side * r * 0.68f;
        fill(on_screen({{tip, c.y}, {back, c.y + r * 0.16f}, {back, c.y - r * 0.16f}}), tint);
    }
    Vec2 k = controls.knob();
    // While held, the alpha is 0.45 * 1.4 = 0.63, against 0.45 at rest.
    fill(on_screen(ellipse_shape(k, r * 0.38f, r * 0.38f, 28)), with_alpha(lit, controls.pad_held() ? 1.4f : 1.0f));
    flush();
}

void Renderer::draw_advert(const HouseAdverts& adverts) {
    if (!adverts.showing()) return;
    direct();
    SDL_SetRenderDrawColor(renderer_, 20, 20, 28, 255);
    SDL_RenderFillRect(renderer_, nullptr);
    panel({160, 110, virtual_width - 320.0f, virtual_height - 220.0f}, {38 / 255.f, 52 / 255.f, 82 / 255.f, 1}, rune_gold);
    // A rune-gold mountain line under the title.
    const float peaks[] = {0, 30, 10, 55, 20, 85, 35, 60, 15, 45, 5, 25, 0};
    Polygon ridge;
    // Thirteen points across 800 pixels, the heights measured up from y = 330: the sixth, 85 high,
    // lies at x = 573 and y = 245.
    for (int i = 0; i <= 12; ++i) ridge.push_back({240.0f + 800.0f * static_cast<float>(i) / 12, 330.0f - peaks[i]});
    // The panel is still queued at this point; without sending it first it would be drawn over the
    // line.
    direct();
    SDL_SetRenderDrawColor(renderer_, 170, 140, 80, 255);
    SDL_RenderDrawLinesF(renderer_, ridge.data(), static_cast<int>(ridge.size()));
    float mid = virtual_width / 2.0f;
    text("SAGA", TextSize::Title, {250 / 255.f, 210 / 255.f, 60 / 255.f, 1}, {mid, 220}, TextAlign::Center);
    text("The whole tale of the North: valleys, caves and Mirkwood.", TextSize::Body, text_colour, {mid, 400}, TextAlign::Center);
    text("Play it to the end, and tell a friend.", TextSize::Body, text_colour, {mid, 445}, TextAlign::Center);
    // Rounded up, so the last fraction of a second still reads 1 and 0 appears only when the time
    // is over.
    int left = static_cast<int>(std::ceil(adverts.seconds_left()));
    text("The advert closes in " + std::to_string(left), TextSize::Small, text_colour, {mid, 560}, TextAlign::Center);
    Vec2 cc = advert_close_centre();
    float h = advert_close_half;
    panel({cc.x - h, virtual_height - cc.y - h, 2 * h, 2 * h}, panel_fill, rune_gold);
    direct();
    SDL_SetRenderDrawColor(renderer_, 236, 228, 210, 255);
    float sy = virtual_height - cc.y;
    // Three copies a pixel apart make each stroke of the cross thicker than SDL's single-pixel
    // line.
    for (float d : {-1.0f, 0.0f, 1.0f}) {
        SDL_RenderDrawLineF(renderer_, cc.x - h * 0.45f + d, sy - h * 0.45f, cc.x + h * 0.45f + d, sy + h * 0.45f);
        SDL_RenderDrawLineF(renderer_, cc.x - h * 0.45f + d, sy + h * 0.45f, cc.x + h * 0.45f + d, sy - h * 0.45f);
    }
}

// Uses the camera's plain view, without the shift sprite_view applies, so for a sprite with
// parallax the outline shows where the collider is and not where the sprite appears.
void Renderer::draw_colliders(const Game& game, const View& view) {
    for (auto& o : game.objects()) {
        if (o->dying() || !o->active() || canvas_of(*o)) continue;
        for (auto& comp : o->components()) {
            auto* col = dynamic_cast<const Collider*>(comp.get());
            if (!col) continue;
            const auto& outlines = collider_outlines();
            if (auto it = outlines.find(typeid(*col)); it != outlines.end())
                outline(it->second(*col, view), col->is_trigger() ? trigger_colour : solid_colour);
        }
    }
    flush();
}

void Renderer::draw_names(const std::vector<PlacedName>& names) {
    for (const PlacedName& n : names) {
        // Puts back the margin of 3 and 1 pixels that debug_labels takes off each box, so the tab
        // fills the place that was reserved.
        panel({n.box.x - 3, n.box.y - 1, n.box.w + 6, n.box.h + 2}, {0, 0, 0, 0.55f}, {0, 0, 0, 0});
        text(n.text, TextSize::Small, {1, 1, 1, 0.9f}, {n.box.x + n.box.w / 2, n.box.y + n.box.h / 2}, TextAlign::Center);
    }
    flush();
}

namespace {

// The object drawn or colliding under a world point: of those whose sprite or collider box holds
// it, the smallest, as the most particular thing there.
const Object* object_at(const Game& game, Vec2 world) {
    const Object* best = nullptr;
    float best_area = 0;
    auto consider = [&](const Object& o, Vec2 centre, Vec2 size) {
        // The point is brought into the object's local space, so rotation and scale need no care
        // in the test below. A circle is tested as the square around it.
        Vec3 local = o.inverse_transform_point({world.x, world.y, 0});
        Vec2 d = local.xy() - centre;
        if (std::fabs(d.x) > size.x / 2 || std::fabs(d.y) > size.y / 2) return;
        Vec3 s = o.lossy_scale();
        // Includes the scale, so that objects of different scales compare by their size in the
        // world. On a tie the first one found stays.
        float area = std::fabs(size.x * s.x * size.y * s.y);
        if (!best || area < best_area) best = &o, best_area = area;
    };
    for (auto& o : game.objects()) {
        if (o->dying() || !o->active() || canvas_of(*o)) continue;
        for (auto& c : o->components()) {
            if (auto* sprite = dynamic_cast<const Sprite*>(c.get())) consider(*o, {}, sprite->look.size);
            else if (auto* box = dynamic_cast<const BoxCollider*>(c.get())) consider(*o, box->offset(), box->size());
            else if (auto* circle = dynamic_cast<const CircleCollider*>(c.get()))
                consider(*o, circle->offset(), Vec2{circle->radius(), circle->radius()} * 2);
        }
    }
    return best;
}

// "Class" then "  field: value" for each registered field of each component, long values cut.
std::vector<std::string> field_lines(Game& game, const Object& o) {
    std::vector<std::string> lines{o.name};
    for (auto& c : o.components()) {
        const ClassInfo* info = c->class_info();
        if (!info) continue;
        lines.push_back(info->name);
        for (const FieldInfo& f : info->fields) {
            std::string v = json_text(read_field(f, *c, game));
            // 57 bytes and three dots make 60, the longest value left uncut.
            if (v.size() > 60) v = v.substr(0, 57) + "...";
            lines.push_back("  " + f.name + ": " + v);
        }
    }
    return lines;
}

}  // namespace

namespace {
// Shared by debug_labels, which keeps it clear, and draw_debug_labels, which draws the stats line
// in it, so the two cannot drift apart.
constexpr Box stats_box{virtual_width / 2.0f - 330, 8, 660, 30};
}

// Works out what the debug overlay shows and where, without drawing it. Names and the fields panel
// avoid one another, the stats line and the widget areas that draw_ui recorded.
Renderer::DebugLabels Renderer::debug_labels(Game& game, const View& view, std::optional<Vec2> pointer) {
    std::vector<Box> keep_clear = hud_;
    keep_clear.push_back(stats_box);
    DebugLabels out;

    // The fields panel first, so it has the first pick of the screen near the pointer.
    const Object* under = pointer ? object_at(game, view.to_world(*pointer)) : nullptr;
    if (under) out.fields = field_lines(game, *under);
    constexpr std::size_t max_lines = 30;
    if (out.fields.size() > max_lines) out.fields.resize(max_lines);
    out.line_height = text_size("Ag", TextSize::Small).y;
    float panel_w = 0;
    for (auto& l : out.fields) panel_w = std::max(panel_w, text_size(l, TextSize::Small).x);
    std::vector<LabelRequest> requests;
    if (under)
        requests.push_back({{pointer->x, virtual_height - pointer->y},
                            {panel_w + 16, out.line_height * static_cast<float>(out.fields.size()) + 12}});
    // Runs in step with requests, so both must grow together: named[i] goes with requests[i], or
    // with requests[i + 1] when the fields panel holds the first place.
    std::vector<const Object*> named;
    for (auto& o : game.objects()) {
        if (o->dying() || !o->active() || canvas_of(*o) || o->name.empty()) continue;
        bool shown = o->get<Sprite>() || std::any_of(o->components().begin(), o->components().end(), [](auto& c) {
                         return dynamic_cast<const Collider*>(c.get()) != nullptr;
                     });
        Vec2 p = view.to_screen(o->position().xy());
        if (!shown || p.x < 0 || p.x > virtual_width || p.y < 0 || p.y > virtual_height) continue;
        named.push_back(o.get());
        // Adds the tab's margin, 3 pixels at each side and 1 above and below, which is taken off
        // again when the places are read.
        requests.push_back({p, text_size(o->name, TextSize::Small) + Vec2{6, 2}});
    }
    auto places = place_labels(requests, keep_clear, {0, 0, virtual_width, virtual_height});
    std::size_t first_name = under ? 1 : 0;
    if (under) out.fields_box = places[0];
    // A request that found no room comes back without a box, and its name is left out.
    for (std::size_t i = first_name; i < places.size(); ++i)
        if (places[i])
            out.names.push_back({named[i - first_name]->name, {places[i]->x + 3, places[i]->y + 1, places[i]->w - 6, places[i]->h - 2}});
    return out;
}

void Renderer::draw_debug_labels(Game& game, const View& view, float fps, std::optional<Vec2> pointer) {
    DebugLabels labels = debug_labels(game, view, pointer);
    if (const auto& b = labels.fields_box) {
        panel({b->x, b->y, b->w, b->h}, {0, 0, 0, 0.75f}, trigger_colour);
        // Text is centred on its y, hence the half line. The 8 and 6 pixels are half of the 16 and
        // 12 that debug_labels added to the panel's size.
        for (std::size_t i = 0; i < labels.fields.size(); ++i)
            text(labels.fields[i], TextSize::Small, {1, 1, 1, 1},
                 {b->x + 8, b->y + 6 + labels.line_height * (static_cast<float>(i) + 0.5f)}, TextAlign::Left);
    }
    draw_names(labels.names);
    std::string stats = "FPS " + std::to_string(static_cast<int>(std::lround(fps))) + "   physics steps " +
                        std::to_string(game.physics_steps()) + "   objects " + std::to_string(game.objects().size()) +
                        "   " + game.active_scene();
    panel({stats_box.x, stats_box.y, stats_box.w, stats_box.h}, {0, 0, 0, 0.6f}, {0, 0, 0, 0});
    // 23 is the middle of stats_box, 8 + 30 / 2, and has to move with it.
    text(stats, TextSize::Small, {1, 1, 1, 1}, {virtual_width / 2.0f, 23}, TextAlign::Center);
    flush();
}

void Renderer::draw_hurt(float strength) {
    if (strength <= 0) return;
    // Nested frames of 5 pixels each, so the red reaches 60 pixels in from the edge. Its alpha
    // falls with each frame: at full strength 0.55 for the outermost and 0.275 for the seventh.
    constexpr int bands = 12;
    constexpr float band = 5;  // pixels
    constexpr float w = virtual_width, h = virtual_height;
    flush();
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    for (int i = 0; i < bands; ++i) {
        float alpha = std::clamp(strength, 0.0f, 1.0f) * 0.55f * (1 - static_cast<float>(i) / bands);
        SDL_SetRenderDrawColor(renderer_, 200, 24, 24, static_cast<Uint8>(alpha * 255));
        float in = static_cast<float>(i) * band;
        // The upright sides stop short of the level ones. If they overlapped, the corners would be
        // blended twice and show darker.
        SDL_FRect sides[4] = {{in, in, w - 2 * in, band},
                              {in, h - in - band, w - 2 * in, band},
                              {in, in + band, band, h - 2 * in - 2 * band},
                              {w - in - band, in + band, band, h - 2 * in - 2 * band}};
        SDL_RenderFillRectsF(renderer_, sides, 4);
        ++draw_calls_;
    }
}

namespace {
// The names on the levels' title cards.
const std::map<std::string, std::string>& level_titles() {
    static const std::map<std::string, std::string> titles{
        {"Valley", "The Valley"},           {"TrainingYard", "The Training Yard"}, {"VolvaCave", "The Seeress's Cave"},
        {"VolvaCave2", "The Deeper Cave"},  {"Mirkwood", "Mirkwood"},             {"ElvenCity", "The Elven City"},
        {"JotunHall", "The Jotun's Hall"},  {"DeepLevel", "The Deep"},
    };
    return titles;
}
constexpr double fade_seconds = 0.4;
// Seconds since the scene began. The card is fully shown from 0.7 to 2.8 and starts to appear just
// before the fade from black ends at 0.4.
constexpr double card_from = 0.3, card_until = 3.2, card_fade = 0.4;
}  // namespace

void Renderer::draw_transition(const Game& game) {
    // A scene counts as new when its name differs from the one seen last; loading the same scene
    // again does not restart the clock here.
    if (game.active_scene() != scene_) {
        scene_ = game.active_scene();
        scene_began_ = game.time();
    }
    double t = game.time() - scene_began_;
    if (t < fade_seconds) {
        auto a = static_cast<float>(1 - t / fade_seconds);
        // Reaches 2 pixels past the screen so that the feathered rim falls outside it and the
        // edges are as dark as the rest.
        fill(on_screen(rect_shape(-2, -2, virtual_width + 2.0f, virtual_height + 2.0f)), {0, 0, 0, a});
    }
    // A panel that opens while the card shows (the death panel, the pause menu) is the player's
    // to read: the card gives way to it.
    auto title = level_titles().find(scene_);
    if (title == level_titles().end() || t < card_from || t > card_until || panel_up(game)) return flush();
    // The smallest of the rise, the fall and 1: at t = 0.5 the rise gives 0.5, and at t = 3.0 the
    // fall gives 0.5.
    auto a = static_cast<float>(std::min({1.0, (t - card_from) / card_fade, (card_until - t) / card_fade}));
    Vec2 size = text_size(title->second, TextSize::Title);
    float w = size.x + 80, h = size.y + 28, x = (virtual_width - w) / 2, y = 130;
    panel({x, y, w, h}, with_alpha(panel_fill, a), with_alpha(rune_gold, a));
    text(title->second, TextSize::Title, with_alpha({250 / 255.f, 210 / 255.f, 60 / 255.f, 1}, a), {virtual_width / 2.0f, y + h / 2},
         TextAlign::Center);
    flush();
}

bool Renderer::in_transition(const Game& game) const {
    // draw_transition has not met the new scene yet, so its stored start time is the old scene's;
    // the transition is taken as begun.
    if (game.active_scene() != scene_) return true;
    double t = game.time() - scene_began_;
    // Goes by the clock alone: it stays true for the card's whole time even when an open panel
    // keeps the card from being drawn. A scene with no title is done after the fade.
    return t < fade_seconds || (level_titles().contains(scene_) && t <= card_until);
}

void Renderer::draw_notice(const std::string& s) {
    if (s.empty()) return;
    // As wide as its text up to the screen's width, and as tall as the lines that takes, so an
    // error line from a reload shows whole inside its box; it hangs from under the gauges.
    // (A label wider than the screen comes back wrapped to less than its width, so the box stays
    // narrower than that, and wraps what is wider.)
    float w = std::clamp(text_size(s, TextSize::Body).x + 40, 400.0f, virtual_width - 160.0f);
    // Wraps to 40 less than the box, which leaves 20 pixels at each side, and measures with the
    // labels' own widths so that the lines fit.
    std::vector<std::string> lines =
        wrap_lines(s, w - 40, [this](const std::string& line) { return text_size(line, TextSize::Body).x; });
    float skip = text_size("Ag", TextSize::Body).y;
    // 8 pixels above and 8 below the lines: two lines of 30 make a box 76 high.
    float h = skip * static_cast<float>(lines.size()) + 16;
    float top = 124;  // under the gauges, clear of the on-screen controls and the key hints below
    panel({(virtual_width - w) / 2, top, w, h}, panel_fill, rune_gold);
    for (std::size_t i = 0; i < lines.size(); ++i)
        text(lines[i], TextSize::Body, text_colour,
             {virtual_width / 2.0f, top + 8 + skip * (static_cast<float>(i) + 0.5f)}, TextAlign::Center);
    flush();
}

void Renderer::draw_key_hints(const Object& controls) {
    // The on-screen controls that come and go with what the hero stands at, by their keys.
    static const std::pair<const char*, const char*> hints[] = {{"ClimbIcon", "W  climb the ladder"},
                                                                {"ClimbPanel", "W / S  climb up / down"}};
    // Looks only at direct children and matches them by name, so renaming one of these objects in
    // a scene silently loses its hint.
    for (const Object* child : controls.children())
        for (auto [name, hint] : hints) {
            if (child->name != name || !child->active()) continue;
            float w = text_size(hint, TextSize::Small).x + 32;
            panel({(virtual_width - w) / 2, virtual_height - 52.0f, w, 36}, panel_fill, rune_gold);
            text(hint, TextSize::Small, text_colour, {virtual_width / 2.0f, virtual_height - 34.0f}, TextAlign::Center);
        }
    flush();
}

}  // namespace saga::desktop
