#pragma once

#include <string>
#include "platform/object.h"


namespace saga {

// UI widgets live under a Canvas. On a screen canvas a widget's position is in virtual pixels
// (1280 x 720, origin bottom left, y up) and marks the widget's centre. A world canvas stands in
// the world at its object: widgets are placed in canvas pixels from the canvas object, through
// its transform, `pixels_per_unit` of them to a world unit, and draw among the sprites.
class Canvas : public Component {
    SAGA_CLASS(Canvas, Component)
public:
    static void bind(ClassBuilder<Canvas>& c);
    bool enabled = true;
    int order = 0;
    bool world = false;
    float pixels_per_unit = 100;
    std::string sorting_layer = "UI";
};

}  // namespace saga
