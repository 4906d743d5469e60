/*
 * Converts button bindings to and from JSON and runs a button's binding lists when a pointer
 * presses or releases it. Decoding checks the operation and its argument against the registry, so
 * a bad binding is reported when it is read, not when the button is used. Pointer calls go through
 * press_button or release_button, which test interactable, to run_bindings, which invokes the
 * operations in list order.
 */
#include "platform/button.h"

#include <algorithm>

#include "platform/class_builder.h"
#include "platform/game.h"
#include "platform/resolver.h"
#include "platform/operations.h"
#include "platform/sound_source.h"

namespace saga {

namespace {
struct BindingCodec {
    static std::string type_name() { return "binding {object, component, operation, argument}"; }
    static std::optional<std::string> decode(const json& j, Binding& v, Resolver& res);
    static json encode(const Binding& v, Resolver& res);
};
}  // namespace

std::optional<std::string> BindingCodec::decode(const json& j, Binding& v, Resolver& res) {
    if (!j.is_object()) return "expected " + type_name() + ", found " + describe_json(j);
    // Errors from here on begin with the key at fault, so the caller can tell which member of the
    // binding was wrong.
    for (auto& [key, value] : j.items())
        if (key != "object" && key != "component" && key != "operation" && key != "argument")
            return key + ": expected one of the keys object, component, operation, argument, found an unknown key";
    // Filled apart from v and moved into it only after check_operation passes, so a failed decode
    // leaves v unchanged.
    Binding b;
    auto object = j.find("object");
    if (object == j.end()) return "object: expected " + type_name_of<ObjectRef>() + ", found nothing";
    if (auto err = decode_value(*object, b.target, res)) return "object: " + *err;
    for (auto [key, out] : {std::pair{"component", &b.component}, std::pair{"operation", &b.operation}}) {
        auto it = j.find(key);
        if (it == j.end() || !it->is_string())
            return std::string(key) + ": expected a name, found " + (it == j.end() ? std::string("nothing") : describe_json(*it));
        *out = it->get<std::string>();
    }
    // A missing argument stays null, the same as an explicit null; encode leaves the key out for
    // both.
    if (auto it = j.find("argument"); it != j.end()) b.argument = *it;
    if (auto err = check_operation(res.registry(), b.component, b.operation, b.argument)) return err->key + ": " + err->what;
    v = std::move(b);
    return std::nullopt;
}

json BindingCodec::encode(const Binding& v, Resolver& res) {
    json j = {{"object", encode_value(v.target, res)}, {"component", v.component}, {"operation", v.operation}};
    if (!v.argument.is_null()) j["argument"] = v.argument;
    return j;
}

const FieldCodec& Codec<Binding>::get() { return codec_of<Binding, BindingCodec>(); }

namespace {
// The list is a member pointer, so its size is read again each round: a binding appended by an
// operation still runs in this pass.
void run_bindings(Button& button, Game& game, std::vector<Binding> Button::*list, const char* which) {
    // By index, one copy at a time: an operation may change the button's own lists.
    for (std::size_t i = 0; i < (button.*list).size(); ++i) {
        // The copy keeps the names and argument valid during invoke, even if the operation clears
        // or reallocates the list.
        Binding b = (button.*list)[i];
        if (Object* target = b.target.get())
            invoke(game, target, b.component, b.operation, b.argument);
        else
            game.log().write("Button on " + button.object().path() + ": the " + which + " binding to " + b.component + "." +
                             b.operation + " has no object");
    }
}
}  // namespace

void press_button(Button& button, Game& game) {
    if (button.interactable) run_bindings(button, game, &Button::on_press, "on_press");
}

// A button switched off while held runs neither list on release.
void release_button(Button& button, Game& game, bool click) {
    if (!button.interactable) return;
    run_bindings(button, game, &Button::on_release, "on_release");
    // Tested again because an on_release binding may have set interactable to false, which then
    // drops the click.
    if (click && button.interactable) run_bindings(button, game, &Button::on_click, "on_click");
}

// Compares names only and does not look up the target, so a binding whose object is gone still
// counts.
bool plays_sound(const Button& button) {
    auto plays = [](const Binding& b) { return b.component == SoundSource::class_name && b.operation == "Play"; };
    return std::any_of(button.on_press.begin(), button.on_press.end(), plays) ||
           std::any_of(button.on_click.begin(), button.on_click.end(), plays);
}

void Button::pointer_pressed() { press_button(*this, game()); }

void Button::pointer_released(bool click) { release_button(*this, game(), click); }

void Button::bind(ClassBuilder<Button>& c) {
    c.field("size", &Button::size, "click area, virtual pixels")
        .field("interactable", &Button::interactable, "takes presses and clicks; off: dimmed and skipped by the pointer")
        .field("first_choice", &Button::first_choice, "the keys' highlight starts on it when its menu or panel comes up")
        .field("on_press", &Button::on_press, "run when a pointer presses on it")
        .field("on_release", &Button::on_release, "run when that pointer is released")
        .field("on_click", &Button::on_click, "run when a press on it is released over it")
        .field("back", &Button::back, "the way out of its menu: Escape (a pad's back button) clicks it when it is shown");
}

}  // namespace saga
