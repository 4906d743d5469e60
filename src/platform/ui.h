#pragma once

#include <optional>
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
    SAGA_CLASS(Sprite, Component)
public:
    static void bind(ClassBuilder<Sprite>& c);
    SpriteLook look;
    std::string sorting_layer = "Objects";  // one of sorting_layers()
    int order = 0;                          // within the sorting layer; higher draws in front
    // The share of the camera's movement the sprite follows (0: none, as the world; far scenery
    // nearer 1). Seen at its own place when the camera looks straight at its object tree's root.
    float parallax = 0;
    bool pulse = false;     // it swells and shrinks gently, as a pickup catching the eye does
    bool top_band = false;  // a rect look gets a lighter band along its top (snow, moss): a side to walk on
};

// The virtual screen's width over its height (1280 x 720): what a camera shows sideways.
inline constexpr float view_aspect = 16.0f / 9.0f;

// The camera the scene is drawn from: the object's position is the view's centre.
class Camera : public Component {
    SAGA_CLASS(Camera, Component)
public:
    static void bind(ClassBuilder<Camera>& c);
    float view_height = 12;  // world units visible from top to bottom
    Color background{24 / 255.f, 34 / 255.f, 58 / 255.f, 1};
};

// Underground: while the camera looks from inside the box about its object, the scene is
// multiplied by `ambient` where no light reaches, so that only lights show the way.
class DarkArea : public Component {
    SAGA_CLASS(DarkArea, Component)
public:
    static void bind(ClassBuilder<DarkArea>& c);
    Vec2 size{10000, 10000};  // world units
    Color ambient{0.3f, 0.3f, 0.38f, 1};
};

// Light around its object: it cuts through the darkness of a dark area, and adds a warm glow
// over what is drawn, anywhere.
class Light : public Component {
    SAGA_CLASS(Light, Component)
public:
    static void bind(ClassBuilder<Light>& c);
    float radius = 3;  // world units to where it fades out
    Color color{250 / 255.f, 190 / 255.f, 110 / 255.f, 1};
    float intensity = 1;  // the light's strength at its centre, 0..1 and beyond
    float glow = 0.3f;    // the share of it added over the scene as glow (0: light only)
    float flicker = 0;    // how much its strength wavers, 0..1 (fire)
};

// The index of a sorting layer in sorting_layers(); a name not listed counts as "Objects".
int sorting_layer_index(const std::string& name);

// UI widgets live under a Canvas. On a screen canvas a widget's position is in virtual pixels
// (1280 x 720, origin bottom left, y up) and marks the widget's centre. A world canvas stands in
// the world at its object: widgets are placed in canvas pixels from the canvas object, through
// its transform, `pixels_per_unit` of them to a world unit, and draw among the sprites.
class Canvas : public Component {
    SAGA_CLASS(Canvas, Component)
public:
    static void bind(ClassBuilder<Canvas>& c);
    bool enabled = true;  // a disabled canvas draws nothing and takes no pointer input
    int order = 0;        // screen canvases draw in this order; a world canvas's within its sorting layer
    bool world = false;
    float pixels_per_unit = 100;       // world canvas: canvas pixels per world unit
    std::string sorting_layer = "UI";  // world canvas: one of sorting_layers()
};

// How a partly filled image shows its fill: from the left edge, or as a pie from the top, clockwise.
enum class FillDirection { Horizontal, Radial };
template <>
struct EnumNames<FillDirection> {
    static constexpr EnumName<FillDirection> table[] = {{FillDirection::Horizontal, "horizontal"},
                                                        {FillDirection::Radial, "radial"}};
};

enum class ImageShape { Rect, Round, Circle };
template <>
struct EnumNames<ImageShape> {
    static constexpr EnumName<ImageShape> table[] = {
        {ImageShape::Rect, "rect"}, {ImageShape::Round, "round"}, {ImageShape::Circle, "circle"}};
};

class Image : public Component {
    SAGA_CLASS(Image, Component)
public:
    static void bind(ClassBuilder<Image>& c);
    Vec2 size{100, 100};  // virtual pixels
    Color color;
    float fill = 1;  // fill amount, 0 .. 1
    FillDirection fill_direction = FillDirection::Horizontal;
    ImageShape shape = ImageShape::Rect;
};

class Slider : public Component {
    SAGA_CLASS(Slider, Component)
public:
    static void bind(ClassBuilder<Slider>& c);
    Vec2 size{200, 24};  // virtual pixels
    float min = 0;
    float max = 1;
    float value = 0;
    Color color{0.8f, 0.3f, 0.3f, 1};
};

enum class TextSize { Title, Body, Small };
template <>
struct EnumNames<TextSize> {
    static constexpr EnumName<TextSize> table[] = {
        {TextSize::Title, "title"}, {TextSize::Body, "body"}, {TextSize::Small, "small"}};
};

// Where the text stands against its object's position.
enum class TextAlign { Left, Center, Right };
template <>
struct EnumNames<TextAlign> {
    static constexpr EnumName<TextAlign> table[] = {
        {TextAlign::Left, "left"}, {TextAlign::Center, "center"}, {TextAlign::Right, "right"}};
};

class Text : public Component {
    SAGA_CLASS(Text, Component)
public:
    static void bind(ClassBuilder<Text>& c);
    std::string text;
    TextSize size = TextSize::Body;
    Color color{236 / 255.f, 228 / 255.f, 210 / 255.f, 1};
    TextAlign align = TextAlign::Center;
    float width = 0;  // virtual pixels the lines wrap to, at word boundaries; 0: no wrapping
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
class Button : public Component, public PointerHandler {
    SAGA_CLASS(Button, Component)
public:
    static void bind(ClassBuilder<Button>& c);
    Vec2 size{120, 120};  // click area, virtual pixels
    bool interactable = true;
    bool first_choice = false;  // the keys' highlight starts on it when its menu or panel comes up
    std::vector<Binding> on_press;
    std::vector<Binding> on_release;
    std::vector<Binding> on_click;
    bool back = false;  // the way out of its menu: Escape (a pad's back button) clicks it when it is shown

    void pointer_pressed() override;
    void pointer_released(bool click) override;
};

// Called by the pointer handling: a press on the button runs `on_press`; the release runs
// `on_release` and, when it is a click, `on_click`. A button that is not interactable does
// nothing. A binding whose object is gone writes one log line; the others still run.
void press_button(Button& button, Game& game);
void release_button(Button& button, Game& game, bool click);
// Whether pressing or clicking the button plays a sound of the scene's (a SoundSource's "Play"):
// such a button is heard through that, not also through the interface's own click.
bool plays_sound(const Button& button);

// Plays a short sound made by the game's synthesiser, on a voice of its own: playing again starts
// the sound over instead of adding another. It stops when its object stops being active.
class SoundSource : public Component {
    SAGA_CLASS(SoundSource, Component)
public:
    static void bind(ClassBuilder<SoundSource>& c);
    SoundSource() = default;
    ~SoundSource() override;
    SoundSource(const SoundSource&) = delete;
    SoundSource& operator=(const SoundSource&) = delete;

    std::string sound;
    float volume = 1;  // 0 .. 1
    bool play_on_start = false;   // the first time its object becomes active
    bool loop = false;            // plays until stopped
    bool play_on_enable = false;  // every time its object becomes active

    void play();
    void stop();
    // Started and not stopped since; a sound that is not looped and has played out still counts.
    bool playing() const { return playing_; }
    int plays() const { return plays_; }

    void awake() override;
    void on_enable() override;
    void on_disable() override { stop(); }

private:
    std::optional<unsigned> voice_;  // taken from the game at the first play
    bool playing_ = false;
    int plays_ = 0;
};

// The sound output of a game (Game::set_sound_output); the desktop sets one, scenario runs one
// that counts, headless runs none. Each SoundSource has a voice of its own, by number.
class SoundOutput {
public:
    virtual ~SoundOutput() = default;
    // Plays `sound` on `voice` from its beginning, stopping what that voice played before.
    virtual void start(unsigned voice, const std::string& sound, float volume, bool loop) = 0;
    virtual void stop(unsigned voice) = 0;  // a voice that is not playing is left alone
};

}  // namespace saga
