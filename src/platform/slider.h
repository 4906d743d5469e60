/*
 * Holds a slider's state as plain data; with the defaults value equals min, so it shows empty.
 */
#pragma once
#include "platform/object.h"


namespace saga {

class Slider : public Component {
    SAGA_CLASS(Slider, Component)
public:
    static void bind(ClassBuilder<Slider>& c);
    Vec2 size{200, 24};
    float min = 0;
    float max = 1;
    float value = 0;
    Color color{0.8f, 0.3f, 0.3f, 1};
};

}  // namespace saga
