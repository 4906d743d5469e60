/*
 * Loads one scene and draws the whole of it, with the names of its mechanisms and exits, into a
 * single PNG. The bounds of the scene's sprites and colliders fix the picture's size and the
 * mapping between world and pixels. Labels are placed once for the whole picture; then each tile
 * is drawn, read back and copied to its place. A step that fails writes its reason to err and
 * returns 1, and the file is written last.
 */
#include "app/desktop/map.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <ostream>
#include <set>

#include "app/desktop/picture.h"
#include "app/desktop/renderer.h"
#include "app/game_setup.h"
#include "platform/adverts.h"
#include "platform/canvas_space.h"
#include "platform/collider.h"
#include "platform/registry.h"
#include "platform/sprite.h"
#include "platform/text.h"
#include "world/register.h"

namespace saga::desktop {

namespace {

constexpr int largest_side = 16384;  // pixels; beyond this a map is more than a picture viewer shows

// The world rectangle everything drawn occupies: sprites' and colliders' corners.
struct Bounds {
    // Starts inside out, so the first corner added replaces both ends; until then min.x > max.x
    // marks the bounds as empty.
    Vec2 min{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    Vec2 max{std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()};
    bool empty() const { return min.x > max.x; }
    void add(const Object& o, Vec2 centre, Vec2 size) {
        // All four corners go through the object's transform, since a turned object reaches
        // further than its own width and height. A size of 2 x 4 about centre (0, 0) gives corners
        // at x = -1 or 1 and y = -2 or 2 before the transform.
        for (Vec2 corner : {Vec2{-0.5f, -0.5f}, Vec2{0.5f, -0.5f}, Vec2{0.5f, 0.5f}, Vec2{-0.5f, 0.5f}}) {
            Vec2 local{centre.x + corner.x * size.x, centre.y + corner.y * size.y};
            Vec2 p = o.transform_point({local.x, local.y, 0}).xy();
            min = {std::min(min.x, p.x), std::min(min.y, p.y)};
            max = {std::max(max.x, p.x), std::max(max.y, p.y)};
        }
    }
};

Bounds scene_bounds(const Game& game) {
    Bounds b;
    for (auto& o : game.objects()) {
        // The label loop in run_map passes over the same objects, so a name's anchor belongs to an
        // object considered here.
        if (o->dying() || !o->active() || canvas_of(*o)) continue;
        for (auto& c : o->components()) {
            if (auto* s = dynamic_cast<const Sprite*>(c.get())) b.add(*o, {}, s->look.size);
            else if (auto* box = dynamic_cast<const BoxCollider*>(c.get())) b.add(*o, box->offset(), box->size());
            else if (auto* circle = dynamic_cast<const CircleCollider*>(c.get()))
                b.add(*o, circle->offset(), Vec2{circle->radius(), circle->radius()} * 2);
        }
    }
    return b;
}

// Mechanisms are the classes of the world's traps, doors, gates and platforms; exits the level
// transitions.
bool labelled(const Object& o, const std::set<std::string>& mechanisms, const Registry& registry) {
    // Either lookup may find nothing, so each is tested before use. An exit also counts when its
    // class derives from one of these, while a mechanism must match by its exact class name.
    const ClassInfo* exits[] = {registry.find("LevelTransition"), registry.find("NextLevelTransition")};
    for (auto& c : o.components()) {
        const ClassInfo* info = c->class_info();
        if (!info) continue;
        if (mechanisms.count(info->name)) return true;
        for (const ClassInfo* exit : exits)
            if (exit && info->is_a(*exit)) return true;
    }
    return false;
}

// Fills a registry of its own with the world's classes alone and keeps the names of those with
// hooks. The names are copied into the set because that registry ends with this function.
std::set<std::string> mechanism_classes() {
    Registry world;
    register_world(world);
    std::set<std::string> names;
    for (auto& c : world.classes())
        if (c->hooks) names.insert(c->name);
    return names;
}

}  // namespace

int run_map(const MapOptions& a, const Registry& registry, const std::string& assets, std::ostream& out, std::ostream& err) {
    // The log, adverts and browser are declared before the setup that is given them, so they
    // outlive it.
    Log log;
    FakeAdverts adverts;
    FakeBrowser browser;
    GameSetup setup(registry, open_memory_store(log), log, adverts, browser, assets);
    Game& game = setup.game;
    if (!game.load_scene_now(a.scene)) {
        err << "saga map: the scene " << a.scene << " did not load: " << setup.scenes.last_error() << '\n';
        return 1;
    }
    Bounds b = scene_bounds(game);
    // Tested before the extent is taken: on untouched bounds the subtraction would overflow to
    // minus infinity and be reported as a place out of range.
    if (b.empty()) {
        err << "saga map: the scene " << a.scene << " has nothing to draw\n";
        return 1;
    }
    b.min = b.min - Vec2{1, 1};  // a margin, so outlines at the edge show whole
    b.max = b.max + Vec2{1, 1};
    Vec2 extent = b.max - b.min;
    if (!std::isfinite(extent.x) || !std::isfinite(extent.y)) {
        err << "saga map: the scene " << a.scene << " reaches past the range of numbers (an object's place is infinite)\n";
        return 1;
    }
    // Without a scale above 0, a unit gets 32 pixels, or fewer when the longer side would not fit:
    // 1024 units give 16384 / 1024 = 16.
    float scale = a.scale > 0 ? a.scale : std::min(32.0f, largest_side / std::max(extent.x, extent.y));
    // Compared before they become ints: a wide scene at a large scale is more pixels than an int holds.
    double wide = std::ceil(double(extent.x) * scale), high = std::ceil(double(extent.y) * scale);
    if (wide > largest_side || high > largest_side) {
        err << "saga map: at scale " << scale << " the map would be " << wide << " x " << high
            << " pixels (at most " << largest_side << " a side); choose a smaller --scale\n";
        return 1;
    }
    int width = static_cast<int>(wide), height = static_cast<int>(high);

    // Drawn in screen-sized tiles by the game's own renderer, into a surface of our own.
    SDL_Surface* tile = SDL_CreateRGBSurfaceWithFormat(0, virtual_width, virtual_height, 32, SDL_PIXELFORMAT_RGBA8888);
    // Draws into the tile's own pixels, so the tile must outlive it; a failure of either call ends
    // in the one message below.
    SDL_Renderer* sdl = tile ? SDL_CreateSoftwareRenderer(tile) : nullptr;
    if (!sdl) {
        err << "saga map: cannot draw: " << SDL_GetError() << '\n';
        if (tile) SDL_FreeSurface(tile);
        return 1;
    }
    // Three bytes a pixel, rows from the top with no padding; at the largest size that is 16384 *
    // 16384 * 3 = 805306368 bytes.
    Picture pic{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 3)};
    {
        // Scoped so that the renderer is gone before the SDL renderer it was built on is
        // destroyed.
        Renderer renderer(sdl, log);
        // Picture pixels run down from the top while world y runs up: at scale 32, pixel (64, 32)
        // is 2 units right of b.min.x and 1 below b.max.y.
        auto world_at = [&](float px, float py) { return Vec2{b.min.x + px / scale, b.max.y - py / scale}; };

        std::set<std::string> mechanisms = mechanism_classes();
        std::vector<std::string> texts;
        std::vector<LabelRequest> requests;
        for (auto& o : game.objects()) {
            if (o->dying() || !o->active() || canvas_of(*o) || o->name.empty() || !labelled(*o, mechanisms, registry)) continue;
            Vec2 p = o->position().xy();
            texts.push_back(o->name);
            // The anchor is world_at in reverse. The extra 6 x 2 pixels are a border round the
            // text, taken off again when the name is drawn. Texts and requests grow together, so a
            // place's index also finds its text.
            requests.push_back({{(p.x - b.min.x) * scale, (b.max.y - p.y) * scale}, renderer.text_size(o->name, TextSize::Small) + Vec2{6, 2}});
        }
        // Placed over the whole picture, not per tile, so a label crossing a tile's edge has one
        // position and each tile draws its share of it.
        auto places = place_labels(requests, {}, {0, 0, static_cast<float>(width), static_cast<float>(height)});

        CameraView camera = camera_view(game);
        std::vector<std::uint8_t> rgb(static_cast<std::size_t>(virtual_width) * virtual_height * 3);
        for (int ty = 0; ty < height; ty += virtual_height)
            for (int tx = 0; tx < width; tx += virtual_width) {
                // Only the view changes from tile to tile: its centre is the world point at the
                // tile's middle, and its height is the tile's pixels divided by pixels per unit.
                camera.view = {world_at(static_cast<float>(tx) + virtual_width / 2.0f, static_cast<float>(ty) + virtual_height / 2.0f),
                               virtual_height / scale};
                renderer.draw_world(game, camera);
                renderer.draw_colliders(game, camera.view);
                std::vector<Renderer::PlacedName> names;
                // Places are shifted from picture to tile pixels; one that was left out is
                // skipped.
                for (std::size_t i = 0; i < places.size(); ++i)
                    if (const auto& p = places[i])
                        names.push_back({texts[i], {p->x + 3 - static_cast<float>(tx), p->y + 1 - static_cast<float>(ty), p->w - 6, p->h - 2}});
                renderer.draw_names(names);
                SDL_RenderReadPixels(sdl, nullptr, SDL_PIXELFORMAT_RGB24, rgb.data(), virtual_width * 3);
                // The last column and row may reach past the picture, and only the part inside is
                // copied: if 50 pixels remain to the right, each row copies 50 * 3 bytes.
                int w = std::min(virtual_width, width - tx);
                for (int y = 0; y < virtual_height && ty + y < height; ++y)
                    std::memcpy(&pic.rgb[(static_cast<std::size_t>(ty + y) * width + tx) * 3], &rgb[static_cast<std::size_t>(y) * virtual_width * 3],
                                static_cast<std::size_t>(w) * 3);
            }
    }
    // The renderer goes before the surface it draws into.
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(tile);

    std::string error;
    if (!write_png(a.file, pic, error)) {
        err << "saga map: cannot write " << a.file << ": " << error << '\n';
        return 1;
    }
    // The world corners printed include the margin of 1 on each side, so they match the picture's
    // edges, not the outermost objects.
    out << "map " << a.file << ": " << width << " x " << height << " pixels, " << scale << " per unit, world ("
        << b.min.x << ", " << b.min.y << ") to (" << b.max.x << ", " << b.max.y << ")\n";
    return 0;
}

}  // namespace saga::desktop
