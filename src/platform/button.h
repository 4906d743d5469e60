#pragma once

#include <vector>

#include "platform/binding.h"
#include "platform/object.h"

namespace saga {

class Game;

// An on-screen button: a pointer press on it runs `on_press`, the release `on_release`, and a
// release over it after a press on it (a click) `on_click`.
class Button : public Component, public PointerHandler {
    SAGA_CLASS(Button, Component)
public:
    static void bind(ClassBuilder<Button>& c);
    Vec2 size{120, 120};
    bool interactable = true;
    bool first_choice = false;
    std::vector<Binding> on_press;
    std::vector<Binding> on_release;
    std::vector<Binding> on_click;
    bool back = false;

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

}  // namespace saga
