#pragma once

namespace saga {
class Registry;
// Registers every component class of the game, engine and gameplay alike. The one place of
// start-up registration: the executable and the tests both call it.
void register_all(Registry& registry);
}  // namespace saga
