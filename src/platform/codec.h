#pragma once

// The JSON side of the field types: how scene files, copies, animation events and the scenario
// runner read and write registered fields. Gameplay never needs it; the engine's readers do.

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <typeindex>

#include "platform/class_info.h"
#include "platform/field_types.h"
#include "platform/object.h"

namespace saga {

using json = nlohmann::json;

class GameValues;
class Resolver;

// How one field type reads from and writes to scene-file JSON. decode returns an error text
// ("expected ..., found ...") or nothing.
class FieldCodec {
public:
    virtual ~FieldCodec() = default;
    virtual std::string type_name() const = 0;
    virtual std::optional<std::string> decode(const json& j, void* value, Resolver& res) const = 0;
    virtual json encode(const void* value, Resolver& res) const = 0;
};

// A codec from a struct C of static functions: type_name(), decode(j, T&, res), encode(const T&, res).
template <class T, class C>
class CodecOf final : public FieldCodec {
public:
    std::string type_name() const override { return C::type_name(); }
    std::optional<std::string> decode(const json& j, void* value, Resolver& res) const override {
        return C::decode(j, *static_cast<T*>(value), res);
    }
    json encode(const void* value, Resolver& res) const override { return C::encode(*static_cast<const T*>(value), res); }
};
template <class T, class C>
const FieldCodec& codec_of() {
    static const CodecOf<T, C> codec;
    return codec;
}

// A value of a field type on its own, through its codec.
template <class T>
std::string type_name_of() {
    return Codec<T>::get().type_name();
}
template <class T>
std::optional<std::string> decode_value(const json& j, T& v, Resolver& res) {
    return Codec<T>::get().decode(j, &v, res);
}
template <class T>
json encode_value(const T& v, Resolver& res) {
    return Codec<T>::get().encode(&v, res);
}

// A registered field of `r`, or a class-wide value of a game, from and to JSON.
std::optional<std::string> write_field(const FieldInfo& f, Reflected& r, const json& j, Resolver& res);
json read_field(const FieldInfo& f, const Reflected& r, Resolver& res);
std::optional<std::string> write_value(const ClassValueInfo& v, GameValues& values, const json& j, Resolver& res);
json read_value(const ClassValueInfo& v, GameValues& values, Resolver& res);

// An operation's argument as JSON that fits `kind` (argument_fits), as the operation takes it.
Argument to_argument(ArgKind kind, const json& j);

std::string describe_json(const json& j);  // "a string \"x\"", "the number 3", ...
// A value as JSON text for a message; bytes that are not UTF-8 show as U+FFFD instead of failing.
std::string json_text(const json& j);

std::optional<std::string> decode_object_path(const json& j, Object*& out, Resolver& res);
json encode_object(const Object* o);
// The registered name of a component type, for error texts ("GameMaster"); kept process-wide
// because codecs have no registry at hand when they name a type.
std::string component_type_name(std::type_index t);
void register_component_type_name(std::type_index t, const std::string& name);

}  // namespace saga
