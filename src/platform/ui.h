#pragma once

#include <string>
#include <vector>

#include "platform/registry.h"

namespace saga {

class Game;

// Sorting layers, back to front.
inline const std::vector<std::string>& sorting_layers() {
    static const std::vector<std::string> names{"Background", "Scenery", "Ground", "Objects",
                                                "Enemies",    "Hero",    "Effects", "UI"};
    return names;
}

// A sprite drawn from its own data, in world space.
class Sprite : public Component {
public:
    SpriteLook look;
    std::string sorting_layer = "Objects";  // one of sorting_layers()
    int order = 0;                          // within the sorting layer; higher draws in front
};

// The camera the scene is drawn from: the object's position is the view's centre.
class Camera : public Component {
public:
    float view_height = 12;  // world units visible from top to bottom
    Color background{24 / 255.f, 34 / 255.f, 58 / 255.f, 1};
};

// UI widgets live under a Canvas, in screen space: the object's position is in virtual pixels
// (1280 x 720, origin bottom left, y up) and marks the widget's centre.
class Canvas : public Component {
public:
    bool enabled = true;  // a disabled canvas draws nothing and takes no pointer input
    int order = 0;        // canvases draw in this order
};

class Image : public Component {
public:
    Vec2 size{100, 100};  // virtual pixels
    Color color;
    float fill = 1;                 // fill amount, 0 .. 1
    std::string fill_direction = "horizontal";  // "horizontal" (left to right) or "radial"
    std::string shape = "rect";     // "rect", "round", "circle"
};

class Slider : public Component {
public:
    Vec2 size{200, 24};  // virtual pixels
    float min = 0;
    float max = 1;
    float value = 0;
    Color color{0.8f, 0.3f, 0.3f, 1};
};

class Text : public Component {
public:
    std::string text;
    std::string size = "body";  // "title", "body" or "small"
    Color color{236 / 255.f, 228 / 255.f, 210 / 255.f, 1};
    std::string align = "center";  // "left", "center", "right"
};

// Checks a call of `operation` on a component of class `class_name` with `argument` (null: none)
// against the registry, for bindings and animation events. On error says which key is wrong
// ("component", "operation" or "argument") and what it expected and found.
struct OperationError {
    std::string key;
    std::string what;
};
std::optional<OperationError> check_operation(const Registry& registry, const std::string& class_name,
                                              const std::string& operation, const json& argument);

// Whether `argument` suits an operation taking `kind`; an operation taking none takes null.
bool argument_fits(ArgKind kind, const json& argument);

// One action of a button: an operation of a component of an object, with an optional argument.
// In scene files: {"object": "@path", "component": "Class", "operation": "Op", "argument": value},
// "argument" left out when the operation takes none.
struct Binding {
    ObjectRef target;
    std::string component;
    std::string operation;
    json argument;
};

template <>
struct Codec<Binding> {
    static std::string type_name() { return "binding {object, component, operation, argument}"; }
    static std::optional<std::string> decode(const json& j, Binding& v, Resolver& res);
    static json encode(const Binding& v, Resolver& res);
};

// An on-screen button: a pointer press on it runs `on_press`, the release `on_release`, and a
// release over it after a press on it (a click) `on_click`.
class Button : public Component {
public:
    Vec2 size{120, 120};  // click area, virtual pixels
    bool interactable = true;
    std::vector<Binding> on_press;
    std::vector<Binding> on_release;
    std::vector<Binding> on_click;
};

// Called by the pointer handling: a press on the button runs `on_press`; the release runs
// `on_release` and, when it is a click, `on_click`. A button that is not interactable does
// nothing. A binding whose object is gone writes one log line; the others still run.
void press_button(Button& button, Game& game);
void release_button(Button& button, Game& game, bool click);

// Plays a short sound made by the game's synthesiser; `sound` names the tone.
class SoundSource : public Component {
public:
    std::string sound;
    float volume = 1;  // 0 .. 1
    bool play_on_start = false;

    void play();
    void stop() { playing_ = false; }
    bool playing() const { return playing_; }
    int plays() const { return plays_; }

    void on_start() override;

private:
    bool playing_ = false;
    int plays_ = 0;
};

// The sound output; the desktop sets one, headless runs keep none.
class SoundOutput {
public:
    virtual ~SoundOutput() = default;
    virtual void play(const std::string& sound, float volume) = 0;
};
void set_sound_output(SoundOutput* out);

void register_ui(Registry& registry);

}  // namespace saga
