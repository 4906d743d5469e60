/*
 * Binds the box size and ambient colour of a dark area as named fields for scene files.
 */
#include "platform/dark_area.h"


#include "platform/class_builder.h"
namespace saga {

void DarkArea::bind(ClassBuilder<DarkArea>& c) { c.field("size", &DarkArea::size, "the box about its object, world units, where the camera sees darkness").field("ambient", &DarkArea::ambient, "the colour the scene is multiplied by where no light reaches"); }

}  // namespace saga
