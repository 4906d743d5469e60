#include "platform/light.h"


#include "platform/class_builder.h"
namespace saga {

void Light::bind(ClassBuilder<Light>& c) {
    c.field("radius", &Light::radius)
        .field("color", &Light::color)
        .field("intensity", &Light::intensity)
        .field("glow", &Light::glow)
        .field("flicker", &Light::flicker);
}

}  // namespace saga
