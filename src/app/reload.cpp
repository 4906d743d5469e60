/*
 * Reloads the active scene from disk by noting its name and the hero's position, dropping cached
 * files, loading again and putting the hero back.
 */
#include "app/reload.h"

#include "app/new_game.h"
#include "common/tags.h"
#include "platform/game.h"
#include "platform/scene_file.h"

namespace saga {

std::optional<std::string> reload_scene(Game& game, SceneFiles& scenes) {
    std::string scene = game.active_scene();
    if (scene.empty()) return "no scene to reload";
    Object* hero = game.find_with_tag(tags::Player);
    // Copied as a value, since the load may destroy the object behind `hero`.
    std::optional<Vec3> stood = hero ? std::optional(hero->position()) : std::nullopt;
    scenes.forget_read_files();
    if (!game.load_scene_now(scene)) return scenes.last_error();
    if (stood) place_hero(game, *stood);
    return std::nullopt;
}

}  // namespace saga
