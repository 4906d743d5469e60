#pragma once
#include "platform/object.h"


namespace saga {

// Light around its object: it cuts through the darkness of a dark area, and adds a warm glow
// over what is drawn, anywhere.
class Light : public Component {
    SAGA_CLASS(Light, Component)
public:
    static void bind(ClassBuilder<Light>& c);
    float radius = 3;  // world units to where it fades out
    Color color{250 / 255.f, 190 / 255.f, 110 / 255.f, 1};
    float intensity = 1;  // the light's strength at its centre, 0..1 and beyond
    float glow = 0.3f;    // the share of it added over the scene as glow (0: light only)
    float flicker = 0;    // how much its strength wavers, 0..1 (fire)
};

}  // namespace saga
