#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "platform/enum_names.h"
#include "platform/math.h"
#include "platform/object.h"

namespace saga {

// Reads one type's values from scene files and writes them back; the engine's side of it, with
// the JSON, is platform/codec.h.
class FieldCodec;

// `Codec<T>::get()`: the codec of the field type T. The types scene files can hold each have
// one; binding a field of any other type does not compile.
template <class T, class Enable = void>
struct Codec;

template <class T>
concept Encodable = requires { Codec<T>::get(); };

struct SpriteLook;

template <>
struct Codec<int> {
    static const FieldCodec& get();
};
template <>
struct Codec<float> {
    static const FieldCodec& get();
};
template <>
struct Codec<bool> {
    static const FieldCodec& get();
};
template <>
struct Codec<std::string> {
    static const FieldCodec& get();
};
template <>
struct Codec<Vec2> {
    static const FieldCodec& get();
};
template <>
struct Codec<Vec3> {
    static const FieldCodec& get();
};
template <>
struct Codec<Color> {
    static const FieldCodec& get();
};
template <>
struct Codec<SpriteLook> {
    static const FieldCodec& get();
};
template <>
struct Codec<TemplateRef> {
    static const FieldCodec& get();
};
template <>
struct Codec<LayerMask> {
    static const FieldCodec& get();
};

// The codecs of enums, references and lists are made from what they need to know of their type,
// so that a class binding such a field needs nothing of the JSON.

// An enumerated field, by the names of its table.
struct EnumAccess {
    std::vector<std::pair<long long, const char*>> names;  // value, name as scene files write it
    long long (*get)(const void* field);
    void (*set)(void* field, long long value);
};
std::shared_ptr<const FieldCodec> make_enum_codec(EnumAccess access);

template <NamedEnum E>
struct Codec<E> {
    static const FieldCodec& get() {
        static const std::shared_ptr<const FieldCodec> codec = make_enum_codec(access());
        return *codec;
    }

private:
    static EnumAccess access() {
        EnumAccess a;
        for (const auto& n : EnumNames<E>::table) a.names.emplace_back(static_cast<long long>(n.value), n.name);
        a.get = [](const void* field) { return static_cast<long long>(*static_cast<const E*>(field)); };
        a.set = [](void* field, long long value) { *static_cast<E*>(field) = static_cast<E>(value); };
        return a;
    }
};

// A reference to an object, or to a component of one.
struct RefAccess {
    const std::type_info* component = nullptr;  // null: a reference to the object itself
    Object* (*get)(const void* field);          // the object referred to, or null
    bool (*set)(void* field, Object* o);        // false when `o` lacks the component
};
std::shared_ptr<const FieldCodec> make_ref_codec(RefAccess access);

template <class T>
struct Codec<Ref<T>> {
    static const FieldCodec& get() {
        static const std::shared_ptr<const FieldCodec> codec = make_ref_codec(access());
        return *codec;
    }

private:
    static RefAccess access() {
        if constexpr (std::is_same_v<T, Object>) {
            return {nullptr, [](const void* field) { return static_cast<const Ref<Object>*>(field)->get(); },
                    [](void* field, Object* o) {
                        *static_cast<Ref<Object>*>(field) = Ref<Object>(o);
                        return true;
                    }};
        } else {
            return {&typeid(T),
                    [](const void* field) -> Object* {
                        const Ref<T>& r = *static_cast<const Ref<T>*>(field);
                        return r ? &r.get()->object() : nullptr;
                    },
                    [](void* field, Object* o) {
                        T* c = o ? o->get<T>() : nullptr;
                        if (o && !c) return false;
                        *static_cast<Ref<T>*>(field) = Ref<T>(c);
                        return true;
                    }};
        }
    }
};

// A list of values of one field type.
struct ListAccess {
    // Calls `item` with each item of the list in turn.
    void (*each)(const void* field, const std::function<void(const void* item)>& item);
    // Replaces the list by `n` items, each read by `item(i, place)` into a value of its own; on
    // the first error returns it and leaves the list as it was.
    std::optional<std::string> (*assign)(void* field, std::size_t n,
                                         const std::function<std::optional<std::string>(std::size_t, void*)>& item);
};
std::shared_ptr<const FieldCodec> make_list_codec(const FieldCodec& item, ListAccess access);

template <class T>
struct Codec<std::vector<T>> {
    static const FieldCodec& get() {
        static const std::shared_ptr<const FieldCodec> codec = make_list_codec(Codec<T>::get(), access());
        return *codec;
    }

private:
    static ListAccess access() {
        return {[](const void* field, const std::function<void(const void*)>& item) {
                    for (const T& x : *static_cast<const std::vector<T>*>(field)) item(&x);
                },
                [](void* field, std::size_t n, const std::function<std::optional<std::string>(std::size_t, void*)>& item)
                    -> std::optional<std::string> {
                    // Item by item into a value of its own: std::vector<bool> has no bool& to read into.
                    std::vector<T> out;
                    out.reserve(n);
                    for (std::size_t i = 0; i < n; ++i) {
                        T x{};
                        if (auto err = item(i, &x)) return err;
                        out.push_back(std::move(x));
                    }
                    *static_cast<std::vector<T>*>(field) = std::move(out);
                    return std::nullopt;
                }};
    }
};

}  // namespace saga
