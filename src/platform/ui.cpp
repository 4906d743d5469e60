/*
 * Checks and runs the operation calls that buttons make, starts and stops sounds, and registers
 * the fields of the drawing, light, widget and sound components. A binding read from JSON passes
 * through check_operation before it is stored, so a wrong class, operation or argument is reported
 * at decoding. Later a pointer event reaches the button, which walks the matching list and has the
 * Game invoke each binding on its target. A SoundSource takes a voice from the Game at its first
 * play and keeps it for later starts and stops.
 */
#include "platform/ui.h"

#include <algorithm>

#include "platform/game.h"

namespace saga {

// ---------------------------------------------------------------- operation calls

bool argument_fits(ArgKind kind, const json& argument) {
    // Int is stricter than Float: 3 suits both, while 3.0 suits Float alone, since JSON stores it
    // as a floating-point number. None accepts null and nothing else.
    switch (kind) {
        case ArgKind::None: return argument.is_null();
        case ArgKind::Int: return argument.is_number_integer();
        case ArgKind::Float: return argument.is_number();
        case ArgKind::Bool: return argument.is_boolean();
        case ArgKind::String: return argument.is_string();
    }
    return false;
}

namespace {
// The wording for error messages; its cases must keep in step with those of argument_fits.
const char* argument_wanted(ArgKind kind) {
    switch (kind) {
        case ArgKind::None: return "no argument";
        case ArgKind::Int: return "an integer argument";
        case ArgKind::Float: return "a number argument";
        case ArgKind::Bool: return "a true or false argument";
        case ArgKind::String: return "a string argument";
    }
    return "";
}
}  // namespace

// Checks from the outside in, as each step needs the one before: the class gives the operation,
// and the operation gives the kind of argument. The first failure is returned, so one call reports
// one key at most.
std::optional<OperationError> check_operation(const Registry& registry, const std::string& class_name,
                                              const std::string& operation, const json& argument) {
    const ClassInfo* info = registry.find(class_name);
    // A registered class marked as a state behaviour is refused just as an unknown name is.
    if (!info || info->state_behaviour)
        return OperationError{"component", "expected a registered component class, found " + describe_json(json(class_name))};
    const OperationInfo* op = info->operation(operation);
    if (!op)
        return OperationError{"operation", "expected an operation of " + class_name + ", found " + describe_json(json(operation))};
    // A null argument counts as none given: a null for an Int operation ends in "found none".
    if (!argument_fits(op->arg, argument))
        return OperationError{"argument", "expected " + std::string(argument_wanted(op->arg)) + " for " + class_name + "." +
                                              operation + ", found " +
                                              (argument.is_null() ? std::string("none") : describe_json(argument))};
    return std::nullopt;
}

// ---------------------------------------------------------------- drawing

int sorting_layer_index(const std::string& name) {
    const auto& layers = sorting_layers();
    auto it = std::find(layers.begin(), layers.end(), name);
    // The fallback needs "Objects" to stay in the list. "Hero" gives 5, while an unlisted name
    // gives 3, the place of "Objects".
    if (it == layers.end()) it = std::find(layers.begin(), layers.end(), "Objects");
    return static_cast<int>(it - layers.begin());
}

// ---------------------------------------------------------------- buttons

std::optional<std::string> Codec<Binding>::decode(const json& j, Binding& v, Resolver& res) {
    // Each error begins with the key at fault, so that the caller can tell which part of the
    // binding to mend. Unknown keys are refused first, which catches a misspelt "argument" that
    // would otherwise pass as left out.
    if (!j.is_object()) return "expected " + type_name() + ", found " + describe_json(j);
    for (auto& [key, value] : j.items())
        if (key != "object" && key != "component" && key != "operation" && key != "argument")
            return key + ": expected one of the keys object, component, operation, argument, found an unknown key";
    // Filled apart from `v`, which is assigned only once every check has passed; a failed decode
    // leaves the caller's binding as it was.
    Binding b;
    auto object = j.find("object");
    if (object == j.end()) return "object: expected " + Codec<ObjectRef>::type_name() + ", found nothing";
    if (auto err = Codec<ObjectRef>::decode(*object, b.target, res)) return "object: " + *err;
    // Both names are required and read alike; each key is paired with the member it fills.
    for (auto [key, out] : {std::pair{"component", &b.component}, std::pair{"operation", &b.operation}}) {
        auto it = j.find(key);
        if (it == j.end() || !it->is_string())
            return std::string(key) + ": expected a name, found " + (it == j.end() ? std::string("nothing") : describe_json(*it));
        *out = it->get<std::string>();
    }
    // Without the key the argument stays null, which suits only an operation that takes none.
    if (auto it = j.find("argument"); it != j.end()) b.argument = *it;
    if (auto err = check_operation(res.registry(), b.component, b.operation, b.argument)) return err->key + ": " + err->what;
    v = std::move(b);
    return std::nullopt;
}

json Codec<Binding>::encode(const Binding& v, Resolver& res) {
    json j = {{"object", Codec<ObjectRef>::encode(v.target, res)}, {"component", v.component}, {"operation", v.operation}};
    // Leaving a null out loses nothing, as decode reads a missing argument as null.
    if (!v.argument.is_null()) j["argument"] = v.argument;
    return j;
}

namespace {
// `list` picks which of the button's three lists to run, and `which` names it in the log. The size
// is read anew on each turn, so bindings appended by an operation run too, and a shortened list
// ends the loop early.
void run_bindings(Button& button, Game& game, std::vector<Binding> Button::*list, const char* which) {
    // By index, one copy at a time: an operation may change the button's own lists.
    for (std::size_t i = 0; i < (button.*list).size(); ++i) {
        Binding b = (button.*list)[i];
        if (Object* target = b.target.get())
            game.invoke(target, b.component, b.operation, b.argument);
        else
            game.log().write("Button on " + button.object().path() + ": the " + which + " binding to " + b.component + "." +
                             b.operation + " has no object");
    }
}
}  // namespace

void press_button(Button& button, Game& game) {
    if (button.interactable) run_bindings(button, game, &Button::on_press, "on_press");
}

void release_button(Button& button, Game& game, bool click) {
    if (!button.interactable) return;
    run_bindings(button, game, &Button::on_release, "on_release");
    // Asked again because an on_release operation may have switched the button off; its click
    // bindings then don't run.
    if (click && button.interactable) run_bindings(button, game, &Button::on_click, "on_click");
}

bool plays_sound(const Button& button) {
    // Matches the class name and the operation name "Play" exactly, so it must change along with
    // the name registered in SoundSource::bind.
    auto plays = [](const Binding& b) { return b.component == SoundSource::class_name && b.operation == "Play"; };
    return std::any_of(button.on_press.begin(), button.on_press.end(), plays) ||
           std::any_of(button.on_click.begin(), button.on_click.end(), plays);
}

void Button::pointer_pressed() { press_button(*this, game()); }

void Button::pointer_released(bool click) { release_button(*this, game(), click); }

// ---------------------------------------------------------------- sound

SoundSource::~SoundSource() { stop(); }

// The count and the playing state change even when the game has no sound output. The voice is
// taken once and reused, so a second play restarts the same voice.
void SoundSource::play() {
    ++plays_;
    playing_ = true;
    if (!voice_) voice_ = game().new_voice();
    if (SoundOutput* out = game().sound_output()) out->start(*voice_, sound, volume, loop);
}

void SoundSource::stop() {
    // Past this check play() has run, so voice_ holds a number and can be dereferenced below.
    // Repeated stops, as when a disabled source is later destroyed, do nothing.
    if (!playing_) return;
    playing_ = false;
    if (SoundOutput* out = game().sound_output()) out->stop(*voice_);
}

// With both set, the first activation plays once.
void SoundSource::awake() {
    if (play_on_start && !play_on_enable) play();
}

// Runs at each activation, so a source with this flag starts over every time its object comes
// back.
void SoundSource::on_enable() {
    if (play_on_enable) play();
}

// ---------------------------------------------------------------- registration

void Sprite::bind(ClassBuilder<Sprite>& c) {
    c.field("look", &Sprite::look)
        .field("sorting_layer", &Sprite::sorting_layer)
        .field("order", &Sprite::order)
        .field("parallax", &Sprite::parallax)
        .field("pulse", &Sprite::pulse)
        .field("top_band", &Sprite::top_band);
}

void Camera::bind(ClassBuilder<Camera>& c) {
    c.field("view_height", &Camera::view_height).field("background", &Camera::background);
}

void DarkArea::bind(ClassBuilder<DarkArea>& c) { c.field("size", &DarkArea::size).field("ambient", &DarkArea::ambient); }

void Light::bind(ClassBuilder<Light>& c) {
    c.field("radius", &Light::radius)
        .field("color", &Light::color)
        .field("intensity", &Light::intensity)
        .field("glow", &Light::glow)
        .field("flicker", &Light::flicker);
}

void Canvas::bind(ClassBuilder<Canvas>& c) {
    c.field("enabled", &Canvas::enabled)
        .field("order", &Canvas::order)
        .field("world", &Canvas::world)
        .field("pixels_per_unit", &Canvas::pixels_per_unit)
        .field("sorting_layer", &Canvas::sorting_layer);
}

void Image::bind(ClassBuilder<Image>& c) {
    c.field("size", &Image::size)
        .field("color", &Image::color)
        .field("fill", &Image::fill)
        .field("fill_direction", &Image::fill_direction)
        .field("shape", &Image::shape);
}

// The three numbers are registered independently; nothing here holds value between min and max.
void Slider::bind(ClassBuilder<Slider>& c) {
    c.field("size", &Slider::size)
        .field("min", &Slider::min)
        .field("max", &Slider::max)
        .field("value", &Slider::value)
        .field("color", &Slider::color);
}

void Text::bind(ClassBuilder<Text>& c) {
    c.field("text", &Text::text)
        .field("size", &Text::size)
        .field("color", &Text::color)
        .field("align", &Text::align)
        .field("width", &Text::width);
}

void Button::bind(ClassBuilder<Button>& c) {
    c.field("size", &Button::size)
        .field("interactable", &Button::interactable)
        .field("first_choice", &Button::first_choice)
        .field("on_press", &Button::on_press)
        .field("on_release", &Button::on_release)
        .field("on_click", &Button::on_click)
        .field("back", &Button::back);
}

// Besides its fields this class registers two operations, which makes "Play" and "Stop" names that
// a button's binding can call. Both take no argument, so such a binding must leave it out or give
// null.
void SoundSource::bind(ClassBuilder<SoundSource>& c) {
    c.field("sound", &SoundSource::sound)
        .field("volume", &SoundSource::volume)
        .field("play_on_start", &SoundSource::play_on_start)
        .field("loop", &SoundSource::loop)
        .field("play_on_enable", &SoundSource::play_on_enable)
        .op("Play", &SoundSource::play)
        .op("Stop", &SoundSource::stop);
}

}  // namespace saga
