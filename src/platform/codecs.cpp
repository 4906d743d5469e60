/*
 * Turns JSON into typed values and back for registered fields and class-wide values. Each plain
 * type has a struct of static functions that codec_of wraps in a FieldCodec, while the enum,
 * reference and list codecs reach a value whose type they don't know through the access record
 * they were built with. write_field and read_field join a codec to a field's address. A decoder
 * returns an error text or nothing, and the struct codecs assign their target only after the whole
 * input has passed, so a refused value leaves the old one in place. Codecs that hold other values
 * put the key or item number before the inner error.
 */
#include <cmath>
#include <limits>

#include "platform/class_info.h"
#include "platform/codec.h"
#include "platform/resolver.h"
#include "platform/sprite_look.h"

namespace saga {

namespace {

// The codecs of the field types every class may hold.
struct IntCodec {
    static std::string type_name() { return "int"; }
    static std::optional<std::string> decode(const json& j, int& v, Resolver&);
    static json encode(int v, Resolver&) { return v; }
};
struct FloatCodec {
    static std::string type_name() { return "float"; }
    static std::optional<std::string> decode(const json& j, float& v, Resolver&);
    static json encode(float v, Resolver&) { return v; }
};
struct BoolCodec {
    static std::string type_name() { return "bool"; }
    static std::optional<std::string> decode(const json& j, bool& v, Resolver&);
    static json encode(bool v, Resolver&) { return v; }
};
struct StringCodec {
    static std::string type_name() { return "string"; }
    static std::optional<std::string> decode(const json& j, std::string& v, Resolver&);
    static json encode(const std::string& v, Resolver&) { return v; }
};
struct Vec2Codec {
    static std::string type_name() { return "2D vector [x, y]"; }
    static std::optional<std::string> decode(const json& j, Vec2& v, Resolver&);
    static json encode(Vec2 v, Resolver&) { return json::array({v.x, v.y}); }
};
struct Vec3Codec {
    static std::string type_name() { return "3D vector [x, y, z]"; }
    static std::optional<std::string> decode(const json& j, Vec3& v, Resolver&);
    static json encode(Vec3 v, Resolver&) { return json::array({v.x, v.y, v.z}); }
};
struct ColorCodec {
    static std::string type_name() { return "colour [r, g, b, a]"; }
    static std::optional<std::string> decode(const json& j, Color& v, Resolver&);
    static json encode(Color v, Resolver&) { return json::array({v.r, v.g, v.b, v.a}); }
};
struct SpriteLookCodec {
    static std::string type_name() { return "sprite look {shape, color, size, outline, label}"; }
    static std::optional<std::string> decode(const json& j, SpriteLook& v, Resolver&);
    static json encode(const SpriteLook& v, Resolver&);
};
struct TemplateRefCodec {
    static std::string type_name() { return "template \"#NAME\" or scene object \"@path\""; }
    static std::optional<std::string> decode(const json& j, TemplateRef& v, Resolver&);
    static json encode(const TemplateRef& v, Resolver&);
};
struct LayerMaskCodec {
    static std::string type_name() { return "layer mask [names]"; }
    static std::optional<std::string> decode(const json& j, LayerMask& v, Resolver&);
    static json encode(LayerMask v, Resolver&);
};

// Starts in lower case and names no field, so that callers can put a place before it: an int list
// refusing a null gives "item 2: expected int, found null".
template <class C>
std::string expected(const json& j) {
    return "expected " + C::type_name() + ", found " + describe_json(j);
}

// True for an empty list as well, so a caller that needs numbers has to check the size itself.
bool all_numbers(const json& j) {
    for (auto& x : j)
        if (!x.is_number()) return false;
    return true;
}

// A list of `min`..`max` numbers into `out`; the parts not given keep their value.
bool read_numbers(const json& j, std::size_t min, std::size_t max, float* out) {
    // The size is checked before any write, so `out` needs room for `max` floats and no more. On
    // failure `out` may already be partly filled, which is why callers pass a local array and not
    // the field itself.
    if (!j.is_array() || j.size() < min || j.size() > max || !all_numbers(j)) return false;
    for (std::size_t i = 0; i < j.size(); ++i) {
        out[i] = j[i].get<float>();
        // A number can be finite in JSON and still too large for a float: 1e39 becomes infinity
        // here and is refused.
        if (!std::isfinite(out[i])) return false;
    }
    return true;
}

}  // namespace

// Indent -1 keeps the text on one line, and `false` leaves letters outside ASCII as they are. The
// library's default error handler would throw on bad UTF-8, here in the middle of building an
// error message.
std::string json_text(const json& j) { return j.dump(-1, ' ', false, json::error_handler_t::replace); }

std::string describe_json(const json& j) {
    switch (j.type()) {
        case json::value_t::null:
            return "null";
        case json::value_t::boolean:
            return j.get<bool>() ? "true" : "false";
        case json::value_t::number_integer:
        case json::value_t::number_unsigned:
        case json::value_t::number_float:
            return "the number " + json_text(j);
        case json::value_t::string: {
            std::string text = json_text(j);
            // The text still has its quotes, so the cut drops the closing one and puts it back. A
            // string of 50 plain letters dumps to 52 bytes and keeps its opening quote and 35
            // letters; with the 4 bytes added it is 40 long.
            if (text.size() > 40) text = text.substr(0, 36) + "...\"";
            return "a string " + text;
        }
        case json::value_t::array:
            if (j.empty()) return "an empty list";
            return "a list of " + std::to_string(j.size()) + (j.size() == 1 ? " item" : " items");
        case json::value_t::object:
            return "an object";
        // Binary and discarded values, the two kinds of the library not named above.
        default:
            return "an unreadable value";
    }
}

const char* arg_kind_name(ArgKind k) {
    switch (k) {
        case ArgKind::None:
            return "nothing";
        case ArgKind::Int:
            return "int";
        case ArgKind::Float:
            return "float";
        case ArgKind::Bool:
            return "bool";
        case ArgKind::String:
            return "string";
    }
    // Reached only by a value outside the enum. With no default in the switch, compilers can warn
    // when a new kind has no case.
    return "nothing";
}

std::optional<std::string> IntCodec::decode(const json& j, int& v, Resolver&) {
    if (!j.is_number()) return expected<IntCodec>(j);
    // A whole number written as 3.0 is still a whole number.
    double d = j.get<double>();
    // Both int limits are exact as doubles, so the comparison is exact and the cast below cannot
    // overflow: 2147483647 passes, 2147483648 and 2.5 do not. NaN fails the first test because it
    // equals nothing, and infinity fails the range test.
    if (d != std::floor(d) || d < std::numeric_limits<int>::min() || d > std::numeric_limits<int>::max())
        return expected<IntCodec>(j);
    v = static_cast<int>(d);
    return std::nullopt;
}

std::optional<std::string> FloatCodec::decode(const json& j, float& v, Resolver&) {
    // Tests the value as a float, not as the double JSON holds, so a number beyond float's range
    // is refused and never stored as infinity.
    if (!j.is_number() || !std::isfinite(j.get<float>())) return expected<FloatCodec>(j);
    v = j.get<float>();
    return std::nullopt;
}

std::optional<std::string> BoolCodec::decode(const json& j, bool& v, Resolver&) {
    if (!j.is_boolean()) return expected<BoolCodec>(j);
    v = j.get<bool>();
    return std::nullopt;
}

std::optional<std::string> StringCodec::decode(const json& j, std::string& v, Resolver&) {
    if (!j.is_string()) return expected<StringCodec>(j);
    v = j.get<std::string>();
    return std::nullopt;
}

std::optional<std::string> Vec2Codec::decode(const json& j, Vec2& v, Resolver&) {
    float p[2];
    if (!read_numbers(j, 2, 2, p)) return expected<Vec2Codec>(j);
    v = {p[0], p[1]};
    return std::nullopt;
}

std::optional<std::string> Vec3Codec::decode(const json& j, Vec3& v, Resolver&) {
    float p[3] = {0, 0, 0};  // [x, y] is a point at depth 0
    // A missing z comes from the 0 above and not from the old value: [4, 5] written over {1, 2, 3}
    // gives {4, 5, 0}.
    if (!read_numbers(j, 2, 3, p)) return expected<Vec3Codec>(j);
    v = {p[0], p[1], p[2]};
    return std::nullopt;
}

std::optional<std::string> ColorCodec::decode(const json& j, Color& v, Resolver&) {
    float p[4] = {0, 0, 0, 1};  // [r, g, b] is opaque
    if (!read_numbers(j, 3, 4, p)) return expected<ColorCodec>(j);
    // Both ends are allowed. An alpha left out is checked too, but its default of 1 passes.
    for (float x : p)
        if (x < 0 || x > 1) return expected<ColorCodec>(j) + " with a part outside 0..1";
    v = {p[0], p[1], p[2], p[3]};
    return std::nullopt;
}

std::optional<std::string> SpriteLookCodec::decode(const json& j, SpriteLook& v, Resolver& res) {
    if (!j.is_object()) return expected<SpriteLookCodec>(j);
    // Keys left out keep their value, so an override can change the colour alone.
    SpriteLook look = v;
    // Works on the copy: if "color" is good and "size" is bad, the new colour is dropped with the
    // copy and `v` stays whole.
    for (auto& [key, value] : j.items()) {
        std::optional<std::string> err;
        if (key == "shape") {
            err = decode_value(value, look.shape, res);
        } else if (key == "color") {
            err = decode_value(value, look.color, res);
        } else if (key == "size") {
            err = decode_value(value, look.size, res);
        } else if (key == "outline") {
            err = decode_value(value, look.outline, res);
        } else if (key == "label") {
            err = decode_value(value, look.label, res);
        } else {
            err = "unknown key, expected shape, color, size, outline or label";
        }
        // The first bad key ends the decode, and its name leads the message, as in "label:
        // expected string, found null".
        if (err) return key + ": " + *err;
    }
    v = look;
    return std::nullopt;
}

// Writes all five keys, so decoding the result gives the same look whatever the target held
// before.
json SpriteLookCodec::encode(const SpriteLook& v, Resolver& res) {
    return json{{"shape", encode_value(v.shape, res)},
                {"color", encode_value(v.color, res)},
                {"size", encode_value(v.size, res)},
                {"outline", encode_value(v.outline, res)},
                {"label", v.label}};
}

// Takes three forms: null clears the reference, "@path" points at an object in the scene and
// "#NAME" at a template. The first character alone decides between the last two.
std::optional<std::string> TemplateRefCodec::decode(const json& j, TemplateRef& v, Resolver& res) {
    if (j.is_null()) {
        v = {};
        return std::nullopt;
    }
    if (j.is_string() && j.get<std::string>().starts_with("@")) {
        Object* o = nullptr;
        // Gets the whole string, as decode_object_path checks for the "@" and strips it itself. An
        // error returns before `v` is touched.
        if (auto err = decode_object_path(j, o, res)) return err;
        // "@Door" is kept as the name "Door" with no template data; the object reference is what
        // encode goes by.
        v = {j.get<std::string>().substr(1), nullptr, ObjectRef(o)};
        return std::nullopt;
    }
    if (!j.is_string() || !j.get<std::string>().starts_with("#")) return expected<TemplateRefCodec>(j);
    std::string name = j.get<std::string>().substr(1);
    TemplateRef t = res.template_named(name);
    // Checked before the move, so an unknown name leaves the old reference standing.
    if (!t) return "no template named \"" + name + "\"";
    v = std::move(t);
    return std::nullopt;
}

json TemplateRefCodec::encode(const TemplateRef& v, Resolver&) {
    // The scene object comes first and is written by its present path, not by the name stored at
    // decoding. A reference with a name but neither object nor data is written as null.
    if (v.scene_object) return encode_object(v.scene_object.get());
    return v.data ? json("#" + v.name) : json(nullptr);
}

// The list replaces the whole mask; unlike a sprite look, nothing of the old value carries over. A
// name given twice sets the same bit twice and does no harm.
std::optional<std::string> LayerMaskCodec::decode(const json& j, LayerMask& v, Resolver& res) {
    if (!j.is_array()) return expected<LayerMaskCodec>(j);
    LayerMask mask;
    for (std::size_t i = 0; i < j.size(); ++i) {
        if (!j[i].is_string()) return "item " + std::to_string(i) + ": expected a layer name, found " + describe_json(j[i]);
        int layer = res.layer(j[i].get<std::string>());
        // Must come before the shift, since shifting by a negative count is undefined. Layers 0
        // and 3 give the bits 1 | 8 = 9.
        if (layer < 0) return "item " + std::to_string(i) + ": no room for layer " + json_text(j[i]) + " (32 layers at most)";
        mask.bits |= 1u << layer;
    }
    v = mask;
    return std::nullopt;
}

json LayerMaskCodec::encode(LayerMask v, Resolver& res) {
    json names = json::array();
    // Names come out in order of layer number, so a list may be written back in another order than
    // it was read.
    for (int layer = 0; layer < 32; ++layer)
        if (v.contains(layer)) names.push_back(res.layer_name(layer));
    return names;
}

// Null is a valid reference to nothing, not an error. `out` changes only on success.
std::optional<std::string> decode_object_path(const json& j, Object*& out, Resolver& res) {
    if (j.is_null()) {
        out = nullptr;
        return std::nullopt;
    }
    if (!j.is_string() || !j.get<std::string>().starts_with("@"))
        return "expected a reference \"@path\" or null, found " + describe_json(j);
    Object* o = res.object(j.get<std::string>().substr(1));
    if (!o) return json_text(j) + " names no object";
    out = o;
    return std::nullopt;
}

json encode_object(const Object* o) { return o ? json("@" + o->path()) : json(nullptr); }

// Each codec is a single static object made on first use and kept until the program ends, so a
// FieldInfo can hold a plain pointer to it.
const FieldCodec& Codec<int>::get() { return codec_of<int, IntCodec>(); }
const FieldCodec& Codec<float>::get() { return codec_of<float, FloatCodec>(); }
const FieldCodec& Codec<bool>::get() { return codec_of<bool, BoolCodec>(); }
const FieldCodec& Codec<std::string>::get() { return codec_of<std::string, StringCodec>(); }
const FieldCodec& Codec<Vec2>::get() { return codec_of<Vec2, Vec2Codec>(); }
const FieldCodec& Codec<Vec3>::get() { return codec_of<Vec3, Vec3Codec>(); }
const FieldCodec& Codec<Color>::get() { return codec_of<Color, ColorCodec>(); }
const FieldCodec& Codec<SpriteLook>::get() { return codec_of<SpriteLook, SpriteLookCodec>(); }
const FieldCodec& Codec<TemplateRef>::get() { return codec_of<TemplateRef, TemplateRefCodec>(); }
const FieldCodec& Codec<LayerMask>::get() { return codec_of<LayerMask, LayerMaskCodec>(); }

namespace {

// Serves every enum type through one table of value and name pairs. The first match wins both
// ways: if two names share a value, both can be read but only the earlier one is written.
class EnumCodec final : public FieldCodec {
public:
    explicit EnumCodec(EnumAccess access) : access_(std::move(access)) {}
    std::string type_name() const override {
        std::string names;
        for (const auto& n : access_.names) names += (names.empty() ? "\"" : ", \"") + std::string(n.second) + "\"";
        return "one of " + names;
    }
    std::optional<std::string> decode(const json& j, void* value, Resolver&) const override {
        if (j.is_string())
            for (const auto& n : access_.names)
                if (j.get<std::string>() == n.second) {
                    access_.set(value, n.first);
                    return std::nullopt;
                }
        // Reached by a string that matches no name as well as by any other kind of JSON, so both
        // errors list the accepted names.
        return "expected " + type_name() + ", found " + describe_json(j);
    }
    json encode(const void* value, Resolver&) const override {
        long long v = access_.get(value);
        for (const auto& n : access_.names)
            if (n.first == v) return n.second;
        return nullptr;  // a value its table leaves out, which no scene file can have set
    }

private:
    EnumAccess access_;
};

// Handles references to whole objects and to components; the access record names the component
// type, or none for a plain object.
class RefCodec final : public FieldCodec {
public:
    explicit RefCodec(RefAccess access) : access_(access) {}
    std::string type_name() const override {
        if (!access_.component) return "object \"@path\"";
        return component_type_name(*access_.component) + " \"@path\"";
    }
    std::optional<std::string> decode(const json& j, void* value, Resolver& res) const override {
        Object* o = nullptr;
        if (auto err = decode_object_path(j, o, res)) return err;
        // `set` is also called with nullptr when the JSON is null. The message dereferences
        // `component`, so an access record without one must not refuse an object.
        if (!access_.set(value, o))
            return "expected " + type_name() + ", found " + describe_json(j) + " without a " +
                   component_type_name(*access_.component);
        return std::nullopt;
    }
    json encode(const void* value, Resolver&) const override { return encode_object(access_.get(value)); }

private:
    RefAccess access_;
};

// Holds the item codec by reference, so that one has to outlive it. Items may be lists themselves,
// and the errors then nest, as in "item 2: item 0: expected int, found null".
class ListCodec final : public FieldCodec {
public:
    ListCodec(const FieldCodec& item, ListAccess access) : item_(item), access_(access) {}
    std::string type_name() const override { return "list of " + item_.type_name(); }
    std::optional<std::string> decode(const json& j, void* value, Resolver& res) const override {
        if (!j.is_array()) return "expected " + type_name() + ", found " + describe_json(j);
        // The access record owns the typed list and hands out the address of each item; the
        // callback only decodes JSON item i into it.
        return access_.assign(value, j.size(), [&](std::size_t i, void* item) -> std::optional<std::string> {
            if (auto err = item_.decode(j[i], item, res)) return "item " + std::to_string(i) + ": " + *err;
            return std::nullopt;
        });
    }
    json encode(const void* value, Resolver& res) const override {
        json a = json::array();
        access_.each(value, [&](const void* item) { a.push_back(item_.encode(item, res)); });
        return a;
    }

private:
    const FieldCodec& item_;
    ListAccess access_;
};

}  // namespace

// The access record is all that ties such a codec to its type, so the pointers later given to
// decode and encode must be to the type the record was made for.
std::shared_ptr<const FieldCodec> make_enum_codec(EnumAccess access) {
    return std::make_shared<EnumCodec>(std::move(access));
}
std::shared_ptr<const FieldCodec> make_ref_codec(RefAccess access) { return std::make_shared<RefCodec>(access); }
std::shared_ptr<const FieldCodec> make_list_codec(const FieldCodec& item, ListAccess access) {
    return std::make_shared<ListCodec>(item, access);
}

std::string FieldInfo::type() const { return codec->type_name(); }
std::string ClassValueInfo::type() const { return codec->type_name(); }

std::optional<std::string> write_field(const FieldInfo& f, Reflected& r, const json& j, Resolver& res) {
    // `r` is not const, so neither is its field.
    auto err = f.codec->decode(j, const_cast<void*>(f.address(r)), res);
    // Runs after the decode, so the object sees the new value, and also when the decode failed;
    // the error is held back until the object has been told.
    ClassInfo::field_written(r);
    return err;
}

json read_field(const FieldInfo& f, const Reflected& r, Resolver& res) { return f.codec->encode(f.address(r), res); }

// Tells no object of the change, unlike write_field: the value belongs to the game's GameValues
// and not to a Reflected.
std::optional<std::string> write_value(const ClassValueInfo& v, GameValues& values, const json& j, Resolver& res) {
    return v.codec->decode(j, v.address(values), res);
}

json read_value(const ClassValueInfo& v, GameValues& values, Resolver& res) {
    return v.codec->encode(v.address(values), res);
}

// `j` must already fit `kind`: a string where a number is due makes the library throw, and 2.5 as
// an int would silently become 2. The type returned has to be the one the operation's wrapper
// takes out with std::get, or that call throws.
Argument to_argument(ArgKind kind, const json& j) {
    switch (kind) {
        case ArgKind::None: return {};
        case ArgKind::Int: return j.get<int>();
        case ArgKind::Float: return j.get<float>();
        case ArgKind::Bool: return j.get<bool>();
        case ArgKind::String: return j.get<std::string>();
    }
    return {};
}

}  // namespace saga
