#pragma once

#include <string>
#include <vector>

#include "app/desktop/view.h"
#include "platform/math.h"
#include "platform/object.h"

namespace saga {
class Canvas;
class Game;
}

namespace saga::desktop {

// Menus by keyboard and pad: the arrows (or the stick and the d-pad) move a highlight between
// the buttons a pointer could press, Enter (or A) clicks the highlighted one, Escape (or B) goes
// back.

// A button a player can choose: where it stands on the screen and how large it is, in virtual
// pixels (origin bottom left, y up).
struct MenuChoice {
    Object* object = nullptr;
    Vec2 centre;
    Vec2 size;
    const Canvas* canvas = nullptr;  // nullptr: a button in the world
};

// The buttons of the screen canvases and of the world (buttons, and objects answering the
// pointer, under a collider) that a press at their centre would reach: a button behind a panel
// or a question is not a choice. In a level only the topmost canvas's buttons are: the pause
// menu's, not the action buttons and the HUD beside it. In screen order, top to bottom then
// left to right.
std::vector<MenuChoice> menu_choices(Game& game, const View& view);

// The choice the highlight moves to from `from` in the direction (dx, dy) (one of them 0, the
// other 1 or -1; y up): the nearest one ahead, a choice off to the side (beyond the overlap of
// the two) counting as further away. `from` itself when there is none ahead.
std::size_t next_choice(const std::vector<MenuChoice>& choices, std::size_t from, int dx, int dy);

// The keyboard's and the pad's highlight in the menus.
class MenuFocus {
public:
    // Moves the highlight by an arrow; the first press shows it on the first button. False when
    // no menu is up (the arrows are then the hero's).
    bool move(Game& game, const View& view, int dx, int dy);
    // The button Enter clicks: the highlighted one, or none when there is no highlight yet (the
    // press then shows it). False when no menu is up.
    bool choose(Game& game, const View& view, Object*& chosen);
    // The highlighted button while a menu is up and it is still a choice.
    const MenuChoice* shown(Game& game, const View& view);

private:
    ObjectRef focus_;
    MenuChoice shown_;
};

// Whether the game shows a menu rather than play: no hero, or time stopped (paused).
bool in_menu(const Game& game);

// Escape's button among the choices: a `back` button; nullptr when there is none.
Object* back_choice(const std::vector<MenuChoice>& choices);

// Whether the loading screen is up (the pad and the pause button stay hidden on it).
bool loading(const Game& game);

}  // namespace saga::desktop
