/*
 * Works out from a class's type alone which callbacks it overrides, as a mask of Hook bits: an
 * inherited callback's member pointer keeps the type of the base that declares it, while an
 * override's names the overriding class.
 */
#pragma once

#include <type_traits>

#include "platform/object.h"

namespace saga {

// The callbacks a class overrides, by bit: the engine calls a behaviour only for those.
enum Hook : unsigned {
    HookAwake = 1u << 0,
    HookStart = 1u << 1,
    HookUpdate = 1u << 2,
    HookFixedUpdate = 1u << 3,
    HookTriggerEnter = 1u << 4,
    HookTriggerStay = 1u << 5,
    HookTriggerExit = 1u << 6,
    HookCollisionEnter = 1u << 7,
    HookCollisionExit = 1u << 8,
    HookPointerDown = 1u << 9,
    HookPointerUp = 1u << 10,
    HookPointerClick = 1u << 11,
    HookEnable = 1u << 12,
    HookDisable = 1u << 13,
};

// An override in a class between Behaviour and T counts too. Each callback must be accessible and
// not overloaded in T, or its decltype does not compile.
template <class T>
unsigned hooks_of() {
    unsigned h = 0;
    if constexpr (std::is_base_of_v<Behaviour, T>) {
        using B = Behaviour;
        // Compared with Component, as on_enable and on_disable are: an inherited one has that
        // type, so testing against Behaviour would set the bit for every class.
        if (!std::is_same_v<decltype(&T::awake), void (Component::*)()>) h |= HookAwake;
        if (!std::is_same_v<decltype(&T::start), void (B::*)()>) h |= HookStart;
        if (!std::is_same_v<decltype(&T::update), void (B::*)()>) h |= HookUpdate;
        if (!std::is_same_v<decltype(&T::fixed_update), void (B::*)()>) h |= HookFixedUpdate;
        if (!std::is_same_v<decltype(&T::on_trigger_enter), void (B::*)(Collider&)>) h |= HookTriggerEnter;
        if (!std::is_same_v<decltype(&T::on_trigger_stay), void (B::*)(Collider&)>) h |= HookTriggerStay;
        if (!std::is_same_v<decltype(&T::on_trigger_exit), void (B::*)(Collider&)>) h |= HookTriggerExit;
        if (!std::is_same_v<decltype(&T::on_collision_enter), void (B::*)(Collider&)>) h |= HookCollisionEnter;
        if (!std::is_same_v<decltype(&T::on_collision_exit), void (B::*)(Collider&)>) h |= HookCollisionExit;
        if (!std::is_same_v<decltype(&T::on_pointer_down), void (B::*)()>) h |= HookPointerDown;
        if (!std::is_same_v<decltype(&T::on_pointer_up), void (B::*)()>) h |= HookPointerUp;
        if (!std::is_same_v<decltype(&T::on_pointer_click), void (B::*)()>) h |= HookPointerClick;
        if (!std::is_same_v<decltype(&T::on_enable), void (Component::*)()>) h |= HookEnable;
        if (!std::is_same_v<decltype(&T::on_disable), void (Component::*)()>) h |= HookDisable;
    }
    // Overriding only update and on_enable gives 4 + 4096 = 4100; a type not derived from
    // Behaviour gives 0.
    return h;
}

}  // namespace saga
