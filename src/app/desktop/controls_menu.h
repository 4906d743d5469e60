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
// or a question is not a choice. A panel drawn on a canvas (a question, a talk, the pause menu)
// holds the keys: only the topmost such canvas's buttons are choices, not the buttons beside the
// panel. In a level with no panel up, only the topmost canvas's buttons are. In screen order, top
// to bottom then left to right.
std::vector<MenuChoice> menu_choices(Game& game, const View& view);

// The choice the highlight moves to from `from` in the direction (dx, dy) (one of them 0, the
// other 1 or -1; y up): the nearest one ahead in line with it (overlapping it across the
// direction), else the nearest ahead, a choice off to the side (beyond the overlap of the two)
// counting as further away. `from` itself when there is none ahead.
std::size_t next_choice(const std::vector<MenuChoice>& choices, std::size_t from, int dx, int dy);

// The keyboard's and the pad's highlight in the menus.
class MenuFocus {
public:
    // Moves the highlight by an arrow. False when no menu is up (the arrows are then the hero's).
    bool move(Game& game, const View& view, int dx, int dy);
    // The button Enter clicks: the highlighted one (none when the menu has no button). False when
    // no menu is up.
    bool choose(Game& game, const View& view, Object*& chosen);
    // The highlighted button while a menu is up: the first button of a menu or panel that has
    // just come up (its `first_choice`, else the top left one), or when the highlighted one is no
    // longer a choice.
    const MenuChoice* shown(Game& game, const View& view);

private:
    ObjectRef focus_;
    MenuChoice shown_;
};

// A panel: an opaque image, not a button's, covering at least this share of the screen.
inline constexpr float panel_share = 0.1f;

// Whether a screen canvas draws a panel (a talk, the satchel, the forge, the death panel...).
bool panel_up(const Game& game);

// Whether the game shows a menu rather than play: no hero, time stopped (paused), or a panel up.
// The keys then move the highlight and choose; the hero gets none of them.
bool in_menu(const Game& game);

// The on-screen button that `path` names ("Spear", "Satchel/Open": the button's name, after its
// parent's when given) while it is shown and can be pressed; nullptr otherwise.
Object* shown_button(const Game& game, const std::string& path);

// What the interact key presses: the climb icon or an offer on the screen (the forge's, the
// skill stone's) while shown, else the nearest button of the world (a world canvas's, or an
// object answering the pointer) within `interact_reach` of the hero and on the screen. nullptr
// when there is none.
Object* interaction(Game& game, const View& view);
inline constexpr float interact_reach = 4;  // world units

// Escape's button among the choices: a `back` button; nullptr when there is none.
Object* back_choice(const std::vector<MenuChoice>& choices);

// Whether the loading screen is up (the pad and the pause button stay hidden on it).
bool loading(const Game& game);

}  // namespace saga::desktop
