#pragma once

#include <type_traits>

namespace saga {

// A field with a fixed set of values is an enum class with one name table beside it:
//
//     enum class BodyType { Dynamic, Kinematic };
//     template <>
//     struct EnumNames<BodyType> {
//         static constexpr EnumName<BodyType> table[] = {{BodyType::Dynamic, "dynamic"}, ...};
//     };
//
// The registry then reads and writes the field by those names and refuses any other.
template <class E>
struct EnumName {
    E value;
    const char* name;  // as scene files write it
};

template <class E>
struct EnumNames {};

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires { EnumNames<E>::table; };

}  // namespace saga
