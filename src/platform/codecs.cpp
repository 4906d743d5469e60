/*
 * Turns JSON values into typed fields and back, one codec per field type. Each decode returns
 * nothing on success or a message saying what was expected and what was found, and it changes its
 * target only once the whole value has been read. The codecs for vectors and colours share the
 * number-list reader, those for references and layers ask the Resolver for names, and the messages
 * are built from the describing helpers here. An object path is a string with "@" in front, a
 * template name one with "#".
 */
#include <cmath>
#include <limits>

#include "platform/registry.h"

namespace saga {

namespace {

template <class T>
std::string expected(const json& j) {
    return "expected " + Codec<T>::type_name() + ", found " + describe_json(j);
}

// True for an empty list as well, so the caller has to check the length itself.
bool all_numbers(const json& j) {
    for (auto& x : j)
        if (!x.is_number()) return false;
    return true;
}

// A list of `min`..`max` numbers into `out`; the parts not given keep their value.
bool read_numbers(const json& j, std::size_t min, std::size_t max, float* out) {
    // The type check must come before the conversions below, because get<float> throws on an item
    // that is not a number.
    if (!j.is_array() || j.size() < min || j.size() > max || !all_numbers(j)) return false;
    for (std::size_t i = 0; i < j.size(); ++i) {
        out[i] = j[i].get<float>();
        // A JSON number such as 1e300 is a finite double but becomes infinite as a float. By then
        // `out` may be partly written, which is why callers pass a local array and copy it into
        // the field only on success.
        if (!std::isfinite(out[i])) return false;
    }
    return true;
}

}  // namespace

// The replace handler puts a substitute character in place of invalid UTF-8, where dump would
// otherwise throw, so an error message can be built from any string.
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
            // The text already carries its quotes. Keeping 36 bytes and adding three dots and a
            // closing quote brings a cut string to exactly 40.
            if (text.size() > 40) text = text.substr(0, 36) + "...\"";
            return "a string " + text;
        }
        case json::value_t::array:
            if (j.empty()) return "an empty list";
            return "a list of " + std::to_string(j.size()) + (j.size() == 1 ? " item" : " items");
        case json::value_t::object:
            return "an object";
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
    return "nothing";
}

std::optional<std::string> Codec<int>::decode(const json& j, int& v, Resolver&) {
    if (!j.is_number()) return expected<int>(j);
    // A whole number written as 3.0 is still a whole number.
    double d = j.get<double>();
    // The range is checked before the cast, as converting a double that does not fit an int is
    // undefined. 2.5 fails because its floor is 2, and 3000000000 fails because it is above
    // 2147483647.
    if (d != std::floor(d) || d < std::numeric_limits<int>::min() || d > std::numeric_limits<int>::max())
        return expected<int>(j);
    v = static_cast<int>(d);
    return std::nullopt;
}

std::optional<std::string> Codec<float>::decode(const json& j, float& v, Resolver&) {
    // Finiteness is tested after narrowing to float, so a number too large for a float is refused
    // and never stored as infinity.
    if (!j.is_number() || !std::isfinite(j.get<float>())) return expected<float>(j);
    v = j.get<float>();
    return std::nullopt;
}

std::optional<std::string> Codec<bool>::decode(const json& j, bool& v, Resolver&) {
    if (!j.is_boolean()) return expected<bool>(j);
    v = j.get<bool>();
    return std::nullopt;
}

std::optional<std::string> Codec<std::string>::decode(const json& j, std::string& v, Resolver&) {
    if (!j.is_string()) return expected<std::string>(j);
    v = j.get<std::string>();
    return std::nullopt;
}

std::optional<std::string> Codec<Vec2>::decode(const json& j, Vec2& v, Resolver&) {
    float p[2];
    if (!read_numbers(j, 2, 2, p)) return expected<Vec2>(j);
    v = {p[0], p[1]};
    return std::nullopt;
}

std::optional<std::string> Codec<Vec3>::decode(const json& j, Vec3& v, Resolver&) {
    float p[3] = {0, 0, 0};  // [x, y] is a point at depth 0
    if (!read_numbers(j, 2, 3, p)) return expected<Vec3>(j);
    v = {p[0], p[1], p[2]};
    return std::nullopt;
}

std::optional<std::string> Codec<Color>::decode(const json& j, Color& v, Resolver&) {
    float p[4] = {0, 0, 0, 1};  // [r, g, b] is opaque
    if (!read_numbers(j, 3, 4, p)) return expected<Color>(j);
    // Checks the filled-in alpha too, which passes as 1. [1, 0.5, 2] is refused for its third part
    // and leaves `v` as it was.
    for (float x : p)
        if (x < 0 || x > 1) return expected<Color>(j) + " with a part outside 0..1";
    v = {p[0], p[1], p[2], p[3]};
    return std::nullopt;
}

std::optional<std::string> Codec<SpriteLook>::decode(const json& j, SpriteLook& v, Resolver& res) {
    if (!j.is_object()) return expected<SpriteLook>(j);
    // Keys left out keep their value, so an override can change the colour alone.
    SpriteLook look = v;
    for (auto& [key, value] : j.items()) {
        std::optional<std::string> err;
        if (key == "shape") {
            err = Codec<SpriteShape>::decode(value, look.shape, res);
        } else if (key == "color") {
            err = Codec<Color>::decode(value, look.color, res);
        } else if (key == "size") {
            err = Codec<Vec2>::decode(value, look.size, res);
        } else if (key == "outline") {
            err = Codec<Color>::decode(value, look.outline, res);
        } else if (key == "label") {
            err = Codec<std::string>::decode(value, look.label, res);
        } else {
            err = "unknown key, expected shape, color, size, outline or label";
        }
        // Puts the key in front of the inner message, giving for example "size: expected ...".
        // Returning here drops the working copy, so keys read before the bad one have no effect.
        if (err) return key + ": " + *err;
    }
    v = look;
    return std::nullopt;
}

json Codec<SpriteLook>::encode(const SpriteLook& v, Resolver& res) {
    // Writes all five keys, so decoding the result gives the same look whatever the target held
    // before.
    return json{{"shape", Codec<SpriteShape>::encode(v.shape, res)},
                {"color", Codec<Color>::encode(v.color, res)},
                {"size", Codec<Vec2>::encode(v.size, res)},
                {"outline", Codec<Color>::encode(v.outline, res)},
                {"label", v.label}};
}

// Accepts null for no template, "@path" for an object in the scene that serves as the template,
// and "#name" for a template the resolver knows.
std::optional<std::string> Codec<TemplateRef>::decode(const json& j, TemplateRef& v, Resolver& res) {
    if (j.is_null()) {
        v = {};
        return std::nullopt;
    }
    if (j.is_string() && j.get<std::string>().starts_with("@")) {
        Object* o = nullptr;
        if (auto err = decode_object_path(j, o, res)) return err;
        // The name is the path without its "@". The data stays null, since the scene object itself
        // is what gets copied.
        v = {j.get<std::string>().substr(1), nullptr, ObjectRef(o)};
        return std::nullopt;
    }
    if (!j.is_string() || !j.get<std::string>().starts_with("#")) return expected<TemplateRef>(j);
    std::string name = j.get<std::string>().substr(1);
    TemplateRef t = res.template_named(name);
    if (!t) return "no template named \"" + name + "\"";
    v = std::move(t);
    return std::nullopt;
}

json Codec<TemplateRef>::encode(const TemplateRef& v, Resolver&) {
    // The scene object goes first because such a reference has no data and would otherwise be
    // written as null.
    if (v.scene_object) return encode_object(v.scene_object.get());
    return v.data ? json("#" + v.name) : json(nullptr);
}

std::optional<std::string> Codec<LayerMask>::decode(const json& j, LayerMask& v, Resolver& res) {
    if (!j.is_array()) return expected<LayerMask>(j);
    LayerMask mask;
    for (std::size_t i = 0; i < j.size(); ++i) {
        if (!j[i].is_string()) return "item " + std::to_string(i) + ": expected a layer name, found " + describe_json(j[i]);
        // The resolver may give a new name a number here, so decoding can use up layers. A
        // negative answer must be caught before the shift below.
        int layer = res.layer(j[i].get<std::string>());
        if (layer < 0) return "item " + std::to_string(i) + ": no room for layer " + json_text(j[i]) + " (32 layers at most)";
        // One bit per layer: layers 0 and 3 give 1 | 8 = 9. A name listed twice sets the same bit
        // again and changes nothing.
        mask.bits |= 1u << layer;
    }
    v = mask;
    return std::nullopt;
}

json Codec<LayerMask>::encode(LayerMask v, Resolver& res) {
    json names = json::array();
    // Names come out in order of layer number, not in the order the file had them.
    for (int layer = 0; layer < 32; ++layer)
        if (v.contains(layer)) names.push_back(res.layer_name(layer));
    return names;
}

std::optional<std::string> decode_object_path(const json& j, Object*& out, Resolver& res) {
    if (j.is_null()) {
        out = nullptr;
        return std::nullopt;
    }
    if (!j.is_string() || !j.get<std::string>().starts_with("@"))
        return "expected a reference \"@path\" or null, found " + describe_json(j);
    Object* o = res.object(j.get<std::string>().substr(1));
    // `out` is left alone on both errors, so a caller keeps its earlier value unless a path
    // resolves or null is given.
    if (!o) return json_text(j) + " names no object";
    out = o;
    return std::nullopt;
}

json encode_object(const Object* o) { return o ? json("@" + o->path()) : json(nullptr); }

}  // namespace saga
