#include "platform/lifetime.h"

#include "platform/game.h"

namespace saga {

void Lifetime::on_start() { game().destroy(&object(), seconds); }

void register_lifetime(Registry& registry) { registry.add<Lifetime>("Lifetime").field("seconds", &Lifetime::seconds); }

}  // namespace saga
