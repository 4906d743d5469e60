#pragma once

#include "platform/enum_names.h"

namespace saga {

// The kinds of animation parameter a state machine has.
enum class ParameterType { Bool, Trigger, Int };
template <>
struct EnumNames<ParameterType> {
    static constexpr EnumName<ParameterType> table[] = {
        {ParameterType::Bool, "bool"}, {ParameterType::Trigger, "trigger"}, {ParameterType::Int, "int"}};
};

}  // namespace saga
