#include "platform/dark_area.h"


#include "platform/class_builder.h"
namespace saga {

void DarkArea::bind(ClassBuilder<DarkArea>& c) { c.field("size", &DarkArea::size).field("ambient", &DarkArea::ambient); }

}  // namespace saga
