#include "hero/knock_down.h"

#include "hero/registration.h"
#include "progress/tagged.h"

namespace saga {

void KnockDown::start() { Ivor = find_tagged<ivor>(game(), "Player"); }

void KnockDown::on_trigger_enter(Collider& other) {
    const std::string& tag = other.object().tag;
    if (tag == "Player") knock(*Ivor);
    else if (tag != "Ground") return;
    game().spawn(Effect, effectposition->position());
    game().destroy(&*DestroyThis);
}

namespace {
template <class T>
void register_knock_down(Registry& registry, const char* name) {
    registry.add<T>(name)
        .field("Ivor", &T::Ivor)
        .field("Effect", &T::Effect)
        .field("effectposition", &T::effectposition)
        .field("DestroyThis", &T::DestroyThis);
}
}  // namespace

void register_knock_downs(Registry& registry) {
    register_knock_down<FallLeft>(registry, "FallLeft");
    register_knock_down<FallRight>(registry, "FallRight");
}

}  // namespace saga
