#include "app/new_game.h"

#include <charconv>
#include <cmath>

#include "common/tags.h"
#include "platform/class_info.h"
#include "platform/codec.h"
#include "platform/game.h"
#include "platform/scene_file.h"
#include "platform/start_marker.h"

namespace saga {

namespace {
// The menu's buttons are `MainMenu` components told apart by their `action`.
Object* shown_new_game_button(Game& game) {
    const ClassInfo* menu = game.registry().find("MainMenu");
    const FieldInfo* action = menu ? menu->field("action") : nullptr;
    if (!action) return nullptr;
    for (auto& o : game.objects()) {
        if (!o->active() || o->dying()) continue;
        Component* c = o->get_by_class(*menu);
        if (c && read_field(*action, *c, game) == "New Game") return o.get();
    }
    return nullptr;
}
}  // namespace

bool start_new_game(Game& game) {
    if (!game.load_scene_now(menu_scene)) return false;
    game.frame(frame_time);  // the menu starts: its hub reads the save store first
    Object* button = shown_new_game_button(game);
    if (!button) {
        game.log().write("The main menu shows no New Game button");
        return false;
    }
    game.pointer_down(button);
    game.pointer_up(button);
    game.frame(frame_time);  // the click's scene load happens at the end of this frame
    if (game.active_scene() == menu_scene) {
        game.log().write("New Game did not leave the main menu");
        return false;
    }
    return true;
}

std::optional<std::string> start_game(Game& game, bool new_game, const std::string& scene, const SceneFiles& scenes,
                                      std::optional<Vec2> spawn) {
    if (new_game) {
        if (!start_new_game(game)) {
            const auto& lines = game.log().lines();
            return "a new game did not start: " + (lines.empty() ? std::string() : lines.back());
        }
    } else if (!game.load_scene_now(scene)) {
        return "the scene " + scene + " did not load: " + scenes.last_error();
    }
    if (new_game && !spawn) return std::nullopt;
    // A level started by name begins at its start marker, whatever another level's save says.
    if (!spawn)
        if (auto* marker = game.find_component<StartMarker>()) spawn = marker->object().position().xy();
    if (!spawn || place_hero(game, {spawn->x, spawn->y, 0})) return std::nullopt;
    return "the scene " + game.active_scene() + " has no hero to place";
}

bool place_hero(Game& game, Vec3 at) {
    // After the scene's starts, which place the hero at the hub's restart point.
    game.frame(0);
    Object* hero = game.find_with_tag(tags::Player);
    if (hero) hero->set_position(at);
    return hero != nullptr;
}

std::optional<Vec2> parse_point(const std::string& text) {
    std::size_t comma = text.find(',');
    if (comma == std::string::npos) return std::nullopt;
    auto number = [](const std::string& s, float& out) {
        auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
        return ec == std::errc() && end == s.data() + s.size() && std::isfinite(out);
    };
    Vec2 p;
    if (!number(text.substr(0, comma), p.x) || !number(text.substr(comma + 1), p.y)) return std::nullopt;
    return p;
}

}  // namespace saga
