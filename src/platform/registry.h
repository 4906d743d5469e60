#pragma once

#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "platform/object.h"

namespace saga {

using json = nlohmann::json;

class Registry;
struct AnimationData;

// Turns scene-file values into engine values: object paths, template names and layer names.
class Resolver {
public:
    virtual ~Resolver() = default;
    virtual Object* object(const std::string& path) = 0;  // nullptr when nothing has that path
    virtual TemplateRef template_named(const std::string& name) = 0;
    virtual int layer(const std::string& name) = 0;  // -1 when unknown
    virtual std::string layer_name(int layer) = 0;
    virtual std::shared_ptr<const AnimationData> animation_named(const std::string& name) = 0;
    virtual const Registry& registry() const = 0;
};

// A sprite's look: the game ships no art, so a sprite is drawn from this data.
struct SpriteLook {
    std::string shape = "rect";  // "rect", "round", "circle", "spikes", "figure"
    Color color;
    Vec2 size{1, 1};  // world units
    Color outline{0, 0, 0, 0};
    std::string label;
    friend bool operator==(const SpriteLook&, const SpriteLook&) = default;
};

// How one field type reads from and writes to scene-file JSON. decode returns an error text
// ("expected ..., found ...") or nothing.
template <class T, class Enable = void>
struct Codec;

std::string describe_json(const json& j);  // "a string \"x\"", "the number 3", ...

template <class T>
concept Encodable = requires { Codec<T>::type_name(); };

enum class ArgKind { None, Int, Float, Bool, String };
const char* arg_kind_name(ArgKind k);

struct FieldInfo {
    std::string name;
    std::function<std::string()> type;  // lazy: a component type's name is known once registered
    std::function<std::optional<std::string>(Reflected&, const json&, Resolver&)> write;
    std::function<json(const Reflected&, Resolver&)> read;
    std::function<const void*(const Reflected&)> address;  // names the field of a null reference
};

struct OperationInfo {
    std::string name;
    ArgKind arg = ArgKind::None;
    std::function<void(Reflected&, const json&)> call;  // the argument, already checked
};

struct ClassValueInfo {
    std::string name;
    std::function<std::string()> type;
    std::function<std::optional<std::string>(const json&, Resolver&)> write;
    std::function<json(Resolver&)> read;
    std::function<void()> reset;  // back to the value it had at start-up
};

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
};

struct ClassInfo {
    std::string name;
    const ClassInfo* base = nullptr;
    std::type_index type = typeid(void);
    std::function<std::unique_ptr<Reflected>()> create;
    std::vector<FieldInfo> fields;  // the base's first, then this class's, in declaration order
    std::vector<OperationInfo> operations;
    std::vector<ClassValueInfo> values;
    unsigned hooks = 0;
    int start_order = 0;  // lower starts first; ties keep creation order
    bool state_behaviour = false;

    bool is_a(const ClassInfo& other) const;
    const FieldInfo* field(const std::string& n) const;
    const OperationInfo* operation(const std::string& n) const;
    const ClassValueInfo* value(const std::string& n) const;
    std::unique_ptr<Reflected> make() const;  // with its class info set
    void stamp(Reflected& r) const { r.class_info_ = this; }
};

class StateBehaviour;

template <class T>
class ClassBuilder {
public:
    ClassBuilder(Registry& r, ClassInfo& info) : registry_(r), info_(info) {}

    template <class B>
    ClassBuilder& base();

    template <class C, class M>
    ClassBuilder& field(const std::string& name, M C::*member) {
        static_assert(std::is_base_of_v<C, T>);
        static_assert(Encodable<M>, "no scene-file codec for this field type");
        info_.fields.push_back(FieldInfo{
            name, [] { return Codec<M>::type_name(); },
            [member](Reflected& r, const json& j, Resolver& res) {
                return Codec<M>::decode(j, static_cast<T&>(r).*member, res);
            },
            [member](const Reflected& r, Resolver& res) {
                return Codec<M>::encode(static_cast<const T&>(r).*member, res);
            },
            [member](const Reflected& r) -> const void* { return &(static_cast<const T&>(r).*member); }});
        return *this;
    }

    template <class C>
    ClassBuilder& op(const std::string& name, void (C::*fn)()) {
        add_operation({name, ArgKind::None, [fn](Reflected& r, const json&) { (static_cast<T&>(r).*fn)(); }});
        return *this;
    }
    template <class C>
    ClassBuilder& op(const std::string& name, void (C::*fn)(int)) {
        add_operation(
            {name, ArgKind::Int, [fn](Reflected& r, const json& a) { (static_cast<T&>(r).*fn)(a.get<int>()); }});
        return *this;
    }
    template <class C>
    ClassBuilder& op(const std::string& name, void (C::*fn)(float)) {
        add_operation(
            {name, ArgKind::Float, [fn](Reflected& r, const json& a) { (static_cast<T&>(r).*fn)(a.get<float>()); }});
        return *this;
    }
    template <class C>
    ClassBuilder& op(const std::string& name, void (C::*fn)(bool)) {
        add_operation(
            {name, ArgKind::Bool, [fn](Reflected& r, const json& a) { (static_cast<T&>(r).*fn)(a.get<bool>()); }});
        return *this;
    }
    template <class C>
    ClassBuilder& op(const std::string& name, void (C::*fn)(const std::string&)) {
        add_operation({name, ArgKind::String, [fn](Reflected& r, const json& a) {
                                        (static_cast<T&>(r).*fn)(a.get<std::string>());
                                    }});
        return *this;
    }

    // A class-wide value: one per class, kept across scene loads.
    template <class V>
    ClassBuilder& value(const std::string& name, V* variable) {
        static_assert(Encodable<V>, "no scene-file codec for this value type");
        V initial = *variable;
        info_.values.push_back(ClassValueInfo{
            name, [] { return Codec<V>::type_name(); },
            [variable](const json& j, Resolver& res) { return Codec<V>::decode(j, *variable, res); },
            [variable](Resolver& res) { return Codec<V>::encode(*variable, res); },
            [variable, initial] { *variable = initial; }});
        return *this;
    }

    ClassBuilder& start_order(int order) {
        info_.start_order = order;
        return *this;
    }

private:
    // A class's own operation hides an inherited one of the same name.
    void add_operation(OperationInfo op) {
        for (auto& existing : info_.operations)
            if (existing.name == op.name) {
                existing = std::move(op);
                return;
            }
        info_.operations.push_back(std::move(op));
    }

    Registry& registry_;
    ClassInfo& info_;
};

// The one description of every component class: names, fields, operations and class-wide values.
// The scene loader, buttons, animation events and the scenario runner all read it.
class Registry {
public:
    template <class T>
    ClassBuilder<T> add(const std::string& name);

    const ClassInfo* find(const std::string& name) const;
    const ClassInfo* find(std::type_index type) const;
    template <class T>
    const ClassInfo* find() const {
        return find(std::type_index(typeid(T)));
    }
    const std::vector<std::unique_ptr<ClassInfo>>& classes() const { return classes_; }
    // Every class-wide value back to its start-up value (a fresh game in the same process).
    void reset_class_values() const;
    // Names registered twice, in registration order (the registry test reads this).
    const std::vector<std::string>& duplicates() const { return duplicates_; }

private:
    ClassInfo& make(const std::string& name, std::type_index type);
    std::vector<std::unique_ptr<ClassInfo>> classes_;
    std::map<std::string, ClassInfo*> by_name_;
    std::map<std::type_index, ClassInfo*> by_type_;
    std::vector<std::string> duplicates_;
};

template <class T>
unsigned hooks_of() {
    unsigned h = 0;
    if constexpr (std::is_base_of_v<Behaviour, T>) {
        using B = Behaviour;
        if (!std::is_same_v<decltype(&T::awake), void (B::*)()>) h |= HookAwake;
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
    }
    return h;
}

template <class T>
ClassBuilder<T> Registry::add(const std::string& name) {
    ClassInfo& info = make(name, std::type_index(typeid(T)));
    if constexpr (!std::is_abstract_v<T>) info.create = [] { return std::unique_ptr<Reflected>(new T()); };
    info.hooks = hooks_of<T>();
    info.state_behaviour = std::is_base_of_v<StateBehaviour, T>;
    return ClassBuilder<T>(*this, info);
}

template <class T>
template <class B>
ClassBuilder<T>& ClassBuilder<T>::base() {
    static_assert(std::is_base_of_v<B, T>);
    const ClassInfo* b = registry_.template find<B>();
    info_.base = b;
    if (b) {
        info_.fields.insert(info_.fields.begin(), b->fields.begin(), b->fields.end());
        info_.operations.insert(info_.operations.begin(), b->operations.begin(), b->operations.end());
    }
    return *this;
}

// ---- codecs for the field types scene files can hold ----

template <>
struct Codec<int> {
    static std::string type_name() { return "int"; }
    static std::optional<std::string> decode(const json& j, int& v, Resolver&);
    static json encode(int v, Resolver&) { return v; }
};
template <>
struct Codec<float> {
    static std::string type_name() { return "float"; }
    static std::optional<std::string> decode(const json& j, float& v, Resolver&);
    static json encode(float v, Resolver&) { return v; }
};
template <>
struct Codec<bool> {
    static std::string type_name() { return "bool"; }
    static std::optional<std::string> decode(const json& j, bool& v, Resolver&);
    static json encode(bool v, Resolver&) { return v; }
};
template <>
struct Codec<std::string> {
    static std::string type_name() { return "string"; }
    static std::optional<std::string> decode(const json& j, std::string& v, Resolver&);
    static json encode(const std::string& v, Resolver&) { return v; }
};
template <>
struct Codec<Vec2> {
    static std::string type_name() { return "2D vector [x, y]"; }
    static std::optional<std::string> decode(const json& j, Vec2& v, Resolver&);
    static json encode(Vec2 v, Resolver&) { return json::array({v.x, v.y}); }
};
template <>
struct Codec<Vec3> {
    static std::string type_name() { return "3D vector [x, y, z]"; }
    static std::optional<std::string> decode(const json& j, Vec3& v, Resolver&);
    static json encode(Vec3 v, Resolver&) { return json::array({v.x, v.y, v.z}); }
};
template <>
struct Codec<Color> {
    static std::string type_name() { return "colour [r, g, b, a]"; }
    static std::optional<std::string> decode(const json& j, Color& v, Resolver&);
    static json encode(Color v, Resolver&) { return json::array({v.r, v.g, v.b, v.a}); }
};
template <>
struct Codec<SpriteLook> {
    static std::string type_name() { return "sprite look {shape, color, size, outline, label}"; }
    static std::optional<std::string> decode(const json& j, SpriteLook& v, Resolver&);
    static json encode(const SpriteLook& v, Resolver&);
};
template <>
struct Codec<TemplateRef> {
    static std::string type_name() { return "template \"#NAME\""; }
    static std::optional<std::string> decode(const json& j, TemplateRef& v, Resolver&);
    static json encode(const TemplateRef& v, Resolver&) { return v.data ? json("#" + v.name) : json(nullptr); }
};
template <>
struct Codec<LayerMask> {
    static std::string type_name() { return "layer mask [names]"; }
    static std::optional<std::string> decode(const json& j, LayerMask& v, Resolver&);
    static json encode(LayerMask v, Resolver&);
};

std::optional<std::string> decode_object_path(const json& j, Object*& out, Resolver& res);
json encode_object(const Object* o);
// The registered name of a component type, for error texts ("GameMaster"); kept process-wide
// because codecs have no registry at hand when they name a type.
std::string component_type_name(std::type_index t);
void register_component_type_name(std::type_index t, const std::string& name);

template <class T>
struct Codec<Ref<T>> {
    static std::string type_name() {
        if constexpr (std::is_same_v<T, Object>) return "object \"@path\"";
        else return component_type_name(typeid(T)) + " \"@path\"";
    }
    static std::optional<std::string> decode(const json& j, Ref<T>& v, Resolver& res) {
        Object* o = nullptr;
        if (auto err = decode_object_path(j, o, res)) return err;
        if (!o) {
            v = nullptr;
            return std::nullopt;
        }
        if constexpr (std::is_same_v<T, Object>) {
            v = Ref<Object>(o);
        } else {
            T* c = o->get<T>();
            if (!c) return "expected " + type_name() + ", found " + describe_json(j) + " without a " + component_type_name(typeid(T));
            v = Ref<T>(c);
        }
        return std::nullopt;
    }
    static json encode(const Ref<T>& v, Resolver&) {
        if constexpr (std::is_same_v<T, Object>) return encode_object(v.get());
        else return encode_object(v ? &v.get()->object() : nullptr);
    }
};

template <class T>
struct Codec<std::vector<T>> {
    static std::string type_name() { return "list of " + Codec<T>::type_name(); }
    static std::optional<std::string> decode(const json& j, std::vector<T>& v, Resolver& res) {
        if (!j.is_array()) return "expected " + type_name() + ", found " + describe_json(j);
        std::vector<T> out(j.size());
        for (std::size_t i = 0; i < j.size(); ++i)
            if (auto err = Codec<T>::decode(j[i], out[i], res)) return "item " + std::to_string(i) + ": " + *err;
        v = std::move(out);
        return std::nullopt;
    }
    static json encode(const std::vector<T>& v, Resolver& res) {
        json a = json::array();
        for (auto& x : v) a.push_back(Codec<T>::encode(x, res));
        return a;
    }
};

}  // namespace saga
