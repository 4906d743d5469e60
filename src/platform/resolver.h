#pragma once

#include <memory>
#include <string>

#include "platform/object.h"

namespace saga {

class Registry;
struct AnimationData;

// Turns scene-file values into engine values: object paths, template names and layer names.
class Resolver {
public:
    virtual ~Resolver() = default;
    virtual Object* object(const std::string& path) = 0;  // nullptr when nothing has that path
    virtual TemplateRef template_named(const std::string& name) = 0;
    virtual int layer(const std::string& name) = 0;  // -1 when unknown
    virtual std::string layer_name(int layer) = 0;
    virtual std::shared_ptr<const AnimationData> animation_named(const std::string& name) = 0;
    virtual const Registry& registry() const = 0;
};

}  // namespace saga
