#pragma once

#include <SDL.h>

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "app/desktop/controls_menu.h"
#include "app/desktop/game_keys.h"
#include "platform/object.h"

namespace saga {
class Game;
class Input;
}

namespace saga::desktop {

class HouseAdverts;
class OnScreenControls;
class RecordedPlay;
class SdlSound;
class Window;

// The keyboard, the pads, the mouse and fingers on the desktop: keys and buttons to the game's
// keys and axes, presses to the objects under them, and the menus' highlight.
class DesktopInput {
public:
    // The desktop's own keys (settings, debug, reload): true when the key was one of them.
    using OwnKey = std::function<bool(SDL_Keycode)>;
    // `view` is the camera's, as the last frame drew it.
    DesktopInput(Game& game, RecordedPlay& play, const View& view, const Window& window, OnScreenControls& controls,
                 HouseAdverts& adverts, SdlSound& sound, OwnKey own_key);
    ~DesktopInput();
    DesktopInput(const DesktopInput&) = delete;
    DesktopInput& operator=(const DesktopInput&) = delete;

    // Takes an input event; false when `e` is none.
    bool handle(const SDL_Event& e);
    // Before the game's frame: the axes from the keys, the pads and the on-screen controls.
    void update_axes();
    // Nothing stays pressed while the player is elsewhere.
    void release_all();
    // The scene was loaded anew: it ended every press it had.
    void forget_presses() { game_pointers_.clear(); }

    // The highlighted menu button, while a menu is up.
    const MenuChoice* focused() { return focus_.shown(game_, view_); }
    // What each pointer presses, by the game's pointer number.
    const std::map<int, ObjectRef>& held() const { return held_; }
    // Whether the last press was a finger's (not a key's, a pad's or the mouse's).
    bool touched() const { return touched_; }
    // The screen canvas a press does not reach, for it is not shown.
    void set_hidden(const Canvas* canvas) { hidden_ = canvas; }
    // Where the mouse is (virtual pixels, y up), once it has moved.
    std::optional<Vec2> mouse() const { return mouse_; }

private:
    void key(const SDL_KeyboardEvent& k, bool down);
    void pad_button(const SDL_ControllerButtonEvent& b, bool down);
    void pad_axis(const SDL_ControllerAxisEvent& a);
    void open_pad(int index);
    void close_pad(SDL_JoystickID id);
    void pointer_down(long long id, Vec2 at);
    void pointer_up(long long id, Vec2 at);
    Object* hit(Vec2 v) const;
    // Menus by keyboard and pad; each returns true when it took the press.
    bool menu_move(int dx, int dy);
    bool menu_choose();
    void stick_menu(float x, float y);
    void escape(bool down);
    void click(Object* o);  // a press and its release at once, as a quick click
    int press(Object* o);  // with a pointer number of its own, returned
    void press(Object* o, int pointer);
    void release(Object* o, int pointer);

    struct Pad {
        SDL_GameController* controller = nullptr;
        float stick_x = 0;
        bool left = false, right = false;
        bool left_trigger = false, right_trigger = false;
    };

    Game& game_;
    RecordedPlay& play_;
    const View& view_;
    const Window& window_;
    OnScreenControls& controls_;
    HouseAdverts& adverts_;
    SdlSound& sound_;
    OwnKey own_key_;
    GameKeys keys_;
    std::map<SDL_JoystickID, Pad> pads_;
    MenuFocus focus_;                  // the menu button the keyboard or pad highlights
    int stick_dx_ = 0, stick_dy_ = 0;  // the stick's menu direction, to move once per push
    float stick_y_ = 0;
    bool pause_button_down_ = false;
    std::map<long long, int> game_pointers_;  // pointers pressing a game object: the game's number for each
    std::map<int, ObjectRef> held_;            // by the game's pointer number: what it presses
    int next_pointer_ = 0;
    std::optional<Vec2> mouse_;
    bool touched_ = false;
    const Canvas* hidden_ = nullptr;
};

}  // namespace saga::desktop
