#pragma once
#include "platform/object.h"


namespace saga {

// Light around its object: it cuts through the darkness of a dark area, and adds a warm glow
// over what is drawn, anywhere.
class Light : public Component {
    SAGA_CLASS(Light, Component)
public:
    static void bind(ClassBuilder<Light>& c);
    float radius = 3;
    Color color{250 / 255.f, 190 / 255.f, 110 / 255.f, 1};
    float intensity = 1;
    float glow = 0.3f;
    float flicker = 0;
};

}  // namespace saga
