#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/object.h"

namespace saga {

struct AnimationData;

// Where scenes and templates come from (the asset files, or a scenario's own scene file).
class SceneSource {
public:
    virtual ~SceneSource() = default;
    virtual const std::vector<std::string>& scene_list() const = 0;
    // Creates the scene's objects in `game`. Returns false and writes one log line on error.
    virtual bool load(Game& game, const std::string& name_or_path) = 0;
    virtual TemplateRef find_template(const std::string& name) = 0;
    virtual std::shared_ptr<const AnimationData> find_animation(const std::string& name) = 0;
    // Spawns a copy of a template's tree; the caller sets the transform.
    virtual Object* instantiate(Game& game, const TemplateData& data, Object* parent) = 0;
};

}  // namespace saga
