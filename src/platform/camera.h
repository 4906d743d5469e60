#pragma once
#include "platform/object.h"


namespace saga {

// The virtual screen's width over its height (1280 x 720): what a camera shows sideways.
inline constexpr float view_aspect = 16.0f / 9.0f;

// The camera the scene is drawn from: the object's position is the view's centre.
class Camera : public Component {
    SAGA_CLASS(Camera, Component)
public:
    static void bind(ClassBuilder<Camera>& c);
    float view_height = 12;
    Color background{24 / 255.f, 34 / 255.f, 58 / 255.f, 1};

private:
    void on_added() override;  // the game keeps a list of its cameras
};

}  // namespace saga
