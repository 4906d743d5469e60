#pragma once
#include "platform/object.h"


namespace saga {

// Underground: while the camera looks from inside the box about its object, the scene is
// multiplied by `ambient` where no light reaches, so that only lights show the way.
class DarkArea : public Component {
    SAGA_CLASS(DarkArea, Component)
public:
    static void bind(ClassBuilder<DarkArea>& c);
    Vec2 size{10000, 10000};
    Color ambient{0.3f, 0.3f, 0.38f, 1};
};

}  // namespace saga
