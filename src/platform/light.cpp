/*
 * Registers the light's tunable fields by name, each with a short description; the class holds
 * these values and has no drawing code of its own.
 */
#include "platform/light.h"


#include "platform/class_builder.h"
namespace saga {

void Light::bind(ClassBuilder<Light>& c) {
    c.field("radius", &Light::radius, "world units to where it fades out")
        .field("color", &Light::color, "the light's colour")
        .field("intensity", &Light::intensity, "strength at its centre, 0..1 and beyond")
        .field("glow", &Light::glow, "the share of it added over the scene as glow (0: light only)")
        .field("flicker", &Light::flicker, "how much its strength wavers, 0..1 (fire)");
}

}  // namespace saga
