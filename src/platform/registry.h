#pragma once

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <vector>

#include "platform/enum_names.h"
#include "platform/game_values.h"
#include "platform/object.h"
#include "platform/sprite_look.h"

namespace saga {

using json = nlohmann::json;

class Registry;
class Animator;
struct AnimationData;

// The kinds of animation parameter a state machine has.
enum class ParameterType { Bool, Trigger, Int };
template <>
struct EnumNames<ParameterType> {
    static constexpr EnumName<ParameterType> table[] = {
        {ParameterType::Bool, "bool"}, {ParameterType::Trigger, "trigger"}, {ParameterType::Int, "int"}};
};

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

// How one field type reads from and writes to scene-file JSON. decode returns an error text
// ("expected ..., found ...") or nothing.
template <class T, class Enable = void>
struct Codec;

std::string describe_json(const json& j);  // "a string \"x\"", "the number 3", ...
// A value as JSON text for a message; bytes that are not UTF-8 show as U+FFFD instead of failing.
std::string json_text(const json& j);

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

// A class-wide value: a member of the class's `Values`, one per running game (in its GameValues).
struct ClassValueInfo {
    std::string name;
    std::function<std::string()> type;
    std::function<std::optional<std::string>(GameValues&, const json&, Resolver&)> write;
    std::function<json(GameValues&, Resolver&)> read;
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
    HookEnable = 1u << 12,
    HookDisable = 1u << 13,
};

// A string field of a component, read without its codec (for the name checks).
using StringField = std::function<const std::string*(const Reflected&)>;

// An animation parameter a class sets, for `saga check` to find in the animator it goes to.
struct ParameterUse {
    std::string name;      // empty when `name_field` holds it
    StringField name_field;
    ParameterType type = ParameterType::Bool;
    // The address of the class's Ref<Animator> field it sets the parameter on; none: the animator
    // of its own object.
    std::function<const void*(const Reflected&)> animator;
    std::function<bool(const Reflected&)> when;  // none: always
};

struct ClassInfo {
    std::string name;
    const ClassInfo* base = nullptr;
    std::type_index type = typeid(void);
    std::function<std::unique_ptr<Reflected>()> create;
    std::vector<FieldInfo> fields;  // the base's first, then this class's, in declaration order
    std::vector<OperationInfo> operations;
    std::vector<ClassValueInfo> values;
    // What the class's code names that the data must match (this class's own, not its base's).
    std::vector<ParameterUse> parameters;
    std::vector<StringField> tag_fields;  // string fields holding a tag the class compares against
    std::vector<std::string> templates;   // templates the code spawns by name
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
    ClassBuilder(ClassInfo& info) : info_(info) {}

    template <class C, class M>
    ClassBuilder& field(const std::string& name, M C::*member) {
        static_assert(std::is_base_of_v<C, T>);
        static_assert(Encodable<M>, "no scene-file codec for this field type");
        if (info_.field(name)) fail("field \"" + name + "\" is bound twice");
        info_.fields.push_back(FieldInfo{
            name, [] { return Codec<M>::type_name(); },
            [member](Reflected& r, const json& j, Resolver& res) {
                auto err = Codec<M>::decode(j, static_cast<T&>(r).*member, res);
                r.on_field_written();
                return err;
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

    // A class-wide value: a member of the class's `Values`, one per game, kept across scene
    // loads.
    template <class S, class M>
    ClassBuilder& value(const std::string& name, M S::*member) {
        static_assert(std::is_base_of_v<S, ValuesOfT<T>>, "a member of the class's Values");
        static_assert(Encodable<M>, "no scene-file codec for this value type");
        if (info_.value(name)) fail("class-wide value \"" + name + "\" is bound twice");
        info_.values.push_back(ClassValueInfo{
            name, [] { return Codec<M>::type_name(); },
            [member](GameValues& values, const json& j, Resolver& res) {
                return Codec<M>::decode(j, values.get<T>().*member, res);
            },
            [member](GameValues& values, Resolver& res) { return Codec<M>::encode(values.get<T>().*member, res); }});
        return *this;
    }

    // Lists the named fields (inherited ones included) in this order, where the class declares
    // them in an order of its own; the others keep their places.
    ClassBuilder& field_order(std::initializer_list<const char*> names) {
        std::vector<std::size_t> slots;
        std::vector<FieldInfo> ordered;
        for (const char* n : names) {
            const FieldInfo* f = info_.field(n);
            if (!f) fail(std::string("field \"") + n + "\" is not bound");
            slots.push_back(static_cast<std::size_t>(f - info_.fields.data()));
            ordered.push_back(*f);
        }
        std::sort(slots.begin(), slots.end());
        for (std::size_t i = 0; i < slots.size(); ++i) info_.fields[slots[i]] = std::move(ordered[i]);
        return *this;
    }

    // The animation parameter `name` of `type` that the class sets on the animator of its field
    // `animator` (a Ref<Animator>), or without one on its object's own.
    template <class C, class M>
    ClassBuilder& sets(ParameterType type, const std::string& name, M C::*animator) {
        info_.parameters.push_back({name, {}, type, animator_address(animator)});
        return *this;
    }
    ClassBuilder& sets(ParameterType type, const std::string& name) {
        info_.parameters.push_back({name, {}, type, {}});
        return *this;
    }
    // As sets, where the parameter's name is the value of the string field `name_field`.
    template <class N, class C, class M>
    ClassBuilder& sets_named_by(ParameterType type, std::string N::*name_field, M C::*animator) {
        info_.parameters.push_back({{}, string_field(name_field), type, animator_address(animator)});
        return *this;
    }
    template <class C>
    ClassBuilder& sets_named_by(ParameterType type, std::string C::*name_field) {
        info_.parameters.push_back({{}, string_field(name_field), type, {}});
        return *this;
    }
    // The parameter declared last is set only while the bool field `flag` is `value`.
    template <class C>
    ClassBuilder& when(bool C::*flag, bool value) {
        static_assert(std::is_base_of_v<C, T>);
        if (info_.parameters.empty()) fail("when: no parameter declared before it");
        info_.parameters.back().when = [flag, value](const Reflected& r) { return static_cast<const T&>(r).*flag == value; };
        return *this;
    }
    // The string field holds a tag the class compares others' tags with.
    template <class C>
    ClassBuilder& tag_field(std::string C::*field) {
        info_.tag_fields.push_back(string_field(field));
        return *this;
    }
    // The class's code spawns the template of this name.
    ClassBuilder& spawns(const std::string& template_name) {
        info_.templates.push_back(template_name);
        return *this;
    }

    ClassBuilder& start_order(int order) {
        info_.start_order = order;
        return *this;
    }

private:
    [[noreturn]] void fail(const std::string& what) const;

    template <class C, class M>
    static std::function<const void*(const Reflected&)> animator_address(M C::*member) {
        static_assert(std::is_base_of_v<C, T> && std::is_same_v<M, Ref<Animator>>, "an Animator reference field");
        return [member](const Reflected& r) -> const void* { return &(static_cast<const T&>(r).*member); };
    }
    template <class C>
    static StringField string_field(std::string C::*member) {
        static_assert(std::is_base_of_v<C, T>);
        return [member](const Reflected& r) { return &(static_cast<const T&>(r).*member); };
    }

    // A class's own operation hides an inherited one of the same name.
    void add_operation(OperationInfo op) {
        for (auto& existing : info_.operations)
            if (existing.name == op.name) {
                existing = std::move(op);
                return;
            }
        info_.operations.push_back(std::move(op));
    }

    ClassInfo& info_;
};

// A mistake in the class descriptions (a base that is not registered, a class or field name used
// twice): the program cannot start with it. The text is one line naming the class.
struct RegistryError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A class declared with SAGA_CLASS itself, not one that only inherits the declaration.
template <class T>
concept Declared = requires { typename T::Self; } && std::is_same_v<typename T::Self, T>;

// The one description of every component class: names, fields, operations and class-wide values.
// The scene loader, buttons, animation events and the scenario runner all read it.
class Registry {
public:
    // Registers T (declared with SAGA_CLASS) after its base; registering it again does nothing.
    // Throws RegistryError for a base that is neither declared nor an engine root, and for a name
    // that another class has.
    template <class T>
    const ClassInfo& add();

    const ClassInfo* find(const std::string& name) const;
    const ClassInfo* find(std::type_index type) const;
    template <class T>
    const ClassInfo* find() const {
        return find(std::type_index(typeid(T)));
    }
    const std::vector<std::unique_ptr<ClassInfo>>& classes() const { return classes_; }

private:
    ClassInfo& make(const std::string& name, std::type_index type, const ClassInfo* base);
    std::vector<std::unique_ptr<ClassInfo>> classes_;
    std::map<std::string, ClassInfo*> by_name_;
    std::map<std::type_index, ClassInfo*> by_type_;
};

template <class T>
unsigned hooks_of() {
    unsigned h = 0;
    if constexpr (std::is_base_of_v<Behaviour, T>) {
        using B = Behaviour;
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
    return h;
}

// The engine's roots: a class may extend them without their being registered.
template <class B>
constexpr bool engine_root = std::is_same_v<B, Reflected> || std::is_same_v<B, Component> || std::is_same_v<B, Behaviour>;

template <class T>
const ClassInfo& Registry::add() {
    static_assert(Declared<T>, "a registered class is declared with SAGA_CLASS");
    if (const ClassInfo* done = find<T>()) return *done;
    using B = typename T::Base;
    static_assert(std::is_base_of_v<B, T>);
    const ClassInfo* base = nullptr;
    if constexpr (Declared<B>) base = &add<B>();
    else if constexpr (!engine_root<B>)
        throw RegistryError(std::string(T::class_name) + ": its base is not a registered class");
    ClassInfo& info = make(T::class_name, std::type_index(typeid(T)), base);
    // An abstract class, or one that hides its constructor, is a base only: no scene can add it.
    if constexpr (std::is_default_constructible_v<T>) info.create = [] { return std::unique_ptr<Reflected>(new T()); };
    info.hooks = hooks_of<T>();
    info.state_behaviour = std::is_base_of_v<StateBehaviour, T>;
    if constexpr (requires(ClassBuilder<T>& b) { T::bind(b); }) {
        ClassBuilder<T> builder(info);
        T::bind(builder);
    }
    return info;
}

template <class T>
void ClassBuilder<T>::fail(const std::string& what) const {
    throw RegistryError(info_.name + ": " + what);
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
    static std::string type_name() { return "template \"#NAME\" or scene object \"@path\""; }
    static std::optional<std::string> decode(const json& j, TemplateRef& v, Resolver&);
    static json encode(const TemplateRef& v, Resolver&);
};
template <>
struct Codec<LayerMask> {
    static std::string type_name() { return "layer mask [names]"; }
    static std::optional<std::string> decode(const json& j, LayerMask& v, Resolver&);
    static json encode(LayerMask v, Resolver&);
};

// An enumerated field, by the names of its table.
template <NamedEnum E>
struct Codec<E> {
    static std::string type_name() {
        std::string names;
        for (const auto& n : EnumNames<E>::table) names += (names.empty() ? "\"" : ", \"") + std::string(n.name) + "\"";
        return "one of " + names;
    }
    static std::optional<std::string> decode(const json& j, E& v, Resolver&) {
        if (j.is_string())
            for (const auto& n : EnumNames<E>::table)
                if (j.get<std::string>() == n.name) {
                    v = n.value;
                    return std::nullopt;
                }
        return "expected " + type_name() + ", found " + describe_json(j);
    }
    static json encode(E v, Resolver&) {
        for (const auto& n : EnumNames<E>::table)
            if (n.value == v) return n.name;
        return nullptr;  // a value its table leaves out, which no scene file can have set
    }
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
        // Item by item into a value of its own: std::vector<bool> has no bool& to decode into.
        std::vector<T> out;
        out.reserve(j.size());
        for (std::size_t i = 0; i < j.size(); ++i) {
            T item{};
            if (auto err = Codec<T>::decode(j[i], item, res)) return "item " + std::to_string(i) + ": " + *err;
            out.push_back(std::move(item));
        }
        v = std::move(out);
        return std::nullopt;
    }
    static json encode(const std::vector<T>& v, Resolver& res) {
        json a = json::array();
        for (const T& x : v) a.push_back(Codec<T>::encode(x, res));
        return a;
    }
};

}  // namespace saga
