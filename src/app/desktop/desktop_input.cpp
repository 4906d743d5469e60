/*
 * Turns SDL events into what the game understands: named keys held and let go, axes, and pointer
 * presses on objects. Mouse, fingers, keys and pads each end in the same press and release pair,
 * which records the held object under a pointer number and passes it to the recorded play. An
 * advert on screen takes new presses first, then an open menu, then the game. Events come in
 * through handle during the frame, and update_axes must run after them and before the game's step,
 * since it reads what they left behind.
 */
#include "app/desktop/desktop_input.h"

#include <cmath>

#include "app/desktop/controls.h"
#include "app/desktop/house_adverts.h"
#include "app/desktop/input_map.h"
#include "app/desktop/recording.h"
#include "app/desktop/renderer.h"
#include "app/desktop/scene_query.h"
#include "app/desktop/sound.h"
#include "app/desktop/window.h"
#include "common/keys.h"
#include "platform/button.h"
#include "platform/canvas_space.h"
#include "platform/game.h"
#include "platform/picking.h"

namespace saga::desktop {

DesktopInput::DesktopInput(Game& game, RecordedPlay& play, const View& view, const Window& window,
                           OnScreenControls& controls, HouseAdverts& adverts, SdlSound& sound, OwnKey own_key)
    : game_(game),
      play_(play),
      view_(view),
      window_(window),
      controls_(controls),
      adverts_(adverts),
      sound_(sound),
      own_key_(std::move(own_key)),
      keys_(game, view, [this](Object* o) { return press(o); },
            [this](int pointer) {
                // The keys know only the pointer number, so the object comes from held_ and gets
                // its release where it was pressed. The lookup has to come before release, which
                // erases the entry.
                auto held = held_.find(pointer);
                release(held == held_.end() ? nullptr : held->second.get(), pointer);
            }) {}

// The controllers have to be closed while SDL is still running, so this object must go before
// SDL_Quit.
DesktopInput::~DesktopInput() {
    for (auto& [id, p] : pads_) SDL_GameControllerClose(p.controller);
}

bool DesktopInput::handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_KEYDOWN: key(e.key, true); return true;
        case SDL_KEYUP: key(e.key, false); return true;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Mouse events that SDL makes out of touches are dropped, or one finger would press
            // twice.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return true;
            if (e.type == SDL_MOUSEBUTTONDOWN) pointer_down(-1, window_.to_virtual(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
            else pointer_up(-1, window_.to_virtual(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
            return true;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) return true;
            mouse_ = window_.to_virtual(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
            if (e.motion.state & SDL_BUTTON_LMASK) controls_.pointer_move(-1, *mouse_);
            return true;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // SDL gives finger positions as fractions of the window, so they become window points
            // first and virtual pixels after.
            Vec2 w = window_.finger_point(e.tfinger.x, e.tfinger.y);
            Vec2 at = window_.to_virtual(w.x, w.y);
            // Clearing the sign bit keeps a finger's id from being negative, so it cannot collide
            // with the mouse's -1 in game_pointers_.
            long long id = static_cast<long long>(e.tfinger.fingerId) & 0x7FFFFFFFFFFFFFFF;  // the mouse is -1
            if (e.type == SDL_FINGERDOWN) touched_ = true;
            if (e.type == SDL_FINGERDOWN) pointer_down(id, at);
            else if (e.type == SDL_FINGERMOTION) controls_.pointer_move(id, at);
            else pointer_up(id, at);
            return true;
        }
        case SDL_CONTROLLERDEVICEADDED: open_pad(e.cdevice.which); return true;
        case SDL_CONTROLLERDEVICEREMOVED: close_pad(e.cdevice.which); return true;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: pad_button(e.cbutton, e.type == SDL_CONTROLLERBUTTONDOWN); return true;
        case SDL_CONTROLLERAXISMOTION: pad_axis(e.caxis); return true;
        default: return false;
    }
}

void DesktopInput::release_all() {
    controls_.release_all();
    // Each press ends over no object rather than over its button. The map is cleared after the
    // loop because release leaves game_pointers_ alone.
    for (auto& [id, pointer] : game_pointers_) release(nullptr, pointer);
    game_pointers_.clear();
}

// An added event carries a device index, while all later events carry the instance id, which is
// why pads_ is keyed by the latter.
void DesktopInput::open_pad(int index) {
    if (!SDL_IsGameController(index)) return;
    SDL_GameController* c = SDL_GameControllerOpen(index);
    if (!c) return;
    SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c));
    // A pad already in the map was opened a second time just above. SDL counts opens, so this
    // close gives back only the extra one.
    if (pads_.count(id)) {
        SDL_GameControllerClose(c);
        return;
    }
    pads_[id].controller = c;
}

void DesktopInput::close_pad(SDL_JoystickID id) {
    auto it = pads_.find(id);
    if (it == pads_.end()) return;
    // Lets go of whatever this pad was holding, since no button-up will come from it any more. The
    // colon ends the number: "pad1:" does not match the sources of pad 10.
    keys_.holds().release_source_prefix("pad" + std::to_string(id) + ":");
    SDL_GameControllerClose(it->second.controller);
    pads_.erase(it);
}

void DesktopInput::pad_button(const SDL_ControllerButtonEvent& e, bool down) {
    auto it = pads_.find(e.which);
    if (it == pads_.end()) return;
    if (down) touched_ = false;
    if (e.button == SDL_CONTROLLER_BUTTON_DPAD_LEFT) it->second.left = down;
    if (e.button == SDL_CONTROLLER_BUTTON_DPAD_RIGHT) it->second.right = down;
    const char* k = pad_button_key(e.button);
    // Only presses stop here. A release goes on, so a key held since before the advert is still
    // let go.
    if (k && adverts_.showing() && down) {
        if (std::string(k) == "escape" || std::string(k) == keys::Block) adverts_.close();
        return;
    }
    if (down && in_menu(game_)) {
        // A chooses and B goes back in a menu; neither reaches the paused hero.
        int b = e.button;
        if (b == SDL_CONTROLLER_BUTTON_A && menu_choose()) return;
        if (b == SDL_CONTROLLER_BUTTON_B || b == SDL_CONTROLLER_BUTTON_BACK) {
            // Both halves are sent on the press, so going back is one tap however long the button
            // stays down.
            escape(true);
            escape(false);
            return;
        }
        if (b == SDL_CONTROLLER_BUTTON_DPAD_UP && menu_move(0, 1)) return;
        if (b == SDL_CONTROLLER_BUTTON_DPAD_DOWN && menu_move(0, -1)) return;
        if (b == SDL_CONTROLLER_BUTTON_DPAD_LEFT && menu_move(-1, 0)) return;
        if (b == SDL_CONTROLLER_BUTTON_DPAD_RIGHT && menu_move(1, 0)) return;
    }
    if (!k) return;
    if (std::string(k) == "escape") return escape(down);
    // The source names the pad and the button, such as "pad0:b2", which lets close_pad find a
    // pad's holds by prefix.
    keys_.key("pad" + std::to_string(e.which) + ":b" + std::to_string(e.button), k, down);
}

void DesktopInput::pad_axis(const SDL_ControllerAxisEvent& e) {
    auto it = pads_.find(e.which);
    if (it == pads_.end()) return;
    float v = stick_value(e.value);
    std::string pad = "pad" + std::to_string(e.which) + ":";
    if (e.axis == SDL_CONTROLLER_AXIS_LEFTX) {
        it->second.stick_x = v;
        if (in_menu(game_)) stick_menu(v, stick_y_);
    } else if (e.axis == SDL_CONTROLLER_AXIS_LEFTY) {
        stick_y_ = v;
        if (in_menu(game_)) stick_menu(it->second.stick_x, v);
        // Down is positive on a stick.
        keys_.key(pad + "stick", keys::ClimbUp, v < -stick_climb_threshold);
        keys_.key(pad + "stick", keys::ClimbDown, v > stick_climb_threshold);
    } else if (e.axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT || e.axis == SDL_CONTROLLER_AXIS_TRIGGERRIGHT) {
        bool left = e.axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT;
        bool& held = left ? it->second.left_trigger : it->second.right_trigger;
        bool now = v > trigger_threshold;
        // A trigger sends a stream of values; only crossing the threshold counts as a press or a
        // release.
        if (now == held) return;
        held = now;
        keys_.key(pad + (left ? "lt" : "rt"), left ? pad_left_trigger_key : pad_right_trigger_key, now);
    }
}

void DesktopInput::key(const SDL_KeyboardEvent& k, bool down) {
    // A held arrow therefore moves the highlight one step, not one per repeat.
    if (k.repeat) return;
    SDL_Keycode code = k.keysym.sym;
    // Takes the touch controls off the screen again, unless the setting keeps them there.
    if (down) touched_ = false;
    if (down) {
        // Asked before the advert and the menus, so these keys work over both.
        if (own_key_(code)) return;
        if (adverts_.showing()) {
            if (code == SDLK_ESCAPE) adverts_.close();
            return;  // the advert has the screen: the game gets no presses
        }
        if (code == SDLK_ESCAPE) return escape(true);
        if (code == SDLK_UP && menu_move(0, 1)) return;
        if (code == SDLK_DOWN && menu_move(0, -1)) return;
        if (code == SDLK_LEFT && menu_move(-1, 0)) return;
        if (code == SDLK_RIGHT && menu_move(1, 0)) return;
        if ((code == SDLK_RETURN || code == SDLK_KP_ENTER || code == SDLK_SPACE) && menu_choose()) return;
        keys_.key("keyboard", key_name(code), true);
    } else {
        if (code == SDLK_ESCAPE) return escape(false);
        // Releases skip the advert and menu checks, so a key held when either came up does not
        // stay down.
        keys_.key("keyboard", key_name(code), false);
    }
}

bool DesktopInput::menu_move(int dx, int dy) { return focus_.move(game_, view_, dx, dy); }

// True whenever a menu is up, even with no button to click, so the key does not fall through to
// the hero.
bool DesktopInput::menu_choose() {
    Object* chosen = nullptr;
    if (!focus_.choose(game_, view_, chosen)) return false;
    if (chosen) click(chosen);
    return true;
}

// The argument is evaluated first, so the press comes before the release, and both carry the same
// pointer number over the same object.
void DesktopInput::click(Object* o) { release(o, press(o)); }

// Every press takes a fresh number, so mouse, fingers and keys can hold objects at once without
// mixing up their releases.
int DesktopInput::press(Object* o) {
    int pointer = next_pointer_++;
    press(o, pointer);
    return pointer;
}

// A null object makes no sound but is still recorded and passed on, so its release has a press to
// match.
void DesktopInput::press(Object* o, int pointer) {
    if (const Button* button = o ? o->get<Button>() : nullptr; button && button->interactable && !plays_sound(*button))
        sound_.click();
    held_[pointer] = ObjectRef(o);
    play_.pointer_down(o, pointer);
}

// The object is the one under the pointer at the end, which may differ from the one pressed or be
// null.
void DesktopInput::release(Object* o, int pointer) {
    held_.erase(pointer);
    play_.pointer_up(o, pointer);
}

// Escape goes back: the shown `back` button when there is one; otherwise it stands for
// the pause key, which opens and closes the pause menu in a level and the quit question in the
// main menu.
void DesktopInput::escape(bool down) {
    // The back button gets its whole click on the way down and the pause key is not held at all.
    if (down && in_menu(game_)) {
        if (Object* back = back_choice(menu_choices(game_, view_))) return click(back);
    }
    if (down) keys_.holds().hold("escape", keys::Pause);
    else keys_.holds().release("escape", keys::Pause);
}

// The stick moves the highlight once per push past the threshold, like a d-pad press.
void DesktopInput::stick_menu(float x, float y) {
    int dx = x > stick_climb_threshold ? 1 : x < -stick_climb_threshold ? -1 : 0;
    int dy = y > stick_climb_threshold ? -1 : y < -stick_climb_threshold ? 1 : 0;  // down is positive on a stick
    // A push right gives (1, 0) and moves once; further events with the same pair do nothing until
    // the stick returns to the middle or changes direction.
    if ((dx || dy) && (dx != stick_dx_ || dy != stick_dy_)) menu_move(dx, dy);
    stick_dx_ = dx;
    stick_dy_ = dy;
}

void DesktopInput::update_axes() {
    Input& in = game_.input();
    bool menu = keys_.frame_start();
    float axis = 0;
    if (keys_.holds().held("right") || keys_.holds().held("d")) axis += 1;
    if (keys_.holds().held("left") || keys_.holds().held("a")) axis -= 1;
    for (auto& [id, p] : pads_) {
        // The d-pad overrides its own pad's stick. A pad then replaces the axis only when it is
        // strictly stronger: with the right key held (1), a stick at -0.6 changes nothing, but
        // with left and right both held (0) it wins.
        float pad = p.right ? 1.0f : p.left ? -1.0f : p.stick_x;
        if (std::fabs(pad) > std::fabs(axis)) axis = pad;
    }
    in.set_axis("Horizontal", menu ? 0 : axis);
    in.set_touch_axis("Horizontal", controls_.horizontal());
    float pause = controls_.pause();
    in.set_touch_axis("Pause", pause);
    // The pause button also stands for the P key, so it pauses a level as well as the menus.
    bool down = pause > 0;
    // Acts on the change only, so a button held for many frames is one key press.
    if (down != pause_button_down_) {
        if (down) in.key_down(keys::Pause);
        else if (!keys_.holds().held(keys::Pause)) in.key_up(keys::Pause);
        pause_button_down_ = down;
    }
    // Comes after both the horizontal and the pause values have been read for this frame.
    controls_.frame_read();
}

// The screen is tried before the world. A hit on the hidden canvas counts as a miss, so undrawn
// action buttons do not block the world behind them.
Object* DesktopInput::hit(Vec2 v) const {
    if (Object* o = pick_on_screen(game_, v); o && canvas_of(*o) != hidden_) return o;
    return pick(game_, view_.to_world(v));
}

void DesktopInput::pointer_down(long long id, Vec2 v) {
    if (adverts_.showing()) {
        Vec2 c = Renderer::advert_close_centre();
        if (std::fabs(v.x - c.x) <= Renderer::advert_close_half && std::fabs(v.y - c.y) <= Renderer::advert_close_half)
            adverts_.close();
        return;
    }
    if (controls_.pointer_down(id, v)) return;
    Object* o = hit(v);
    // A second press with an id already down is ignored, keeping the pointer number its release
    // will need.
    if (!o || game_pointers_.count(id)) return;
    int pointer = next_pointer_++;
    game_pointers_[id] = pointer;
    press(o, pointer);
}

void DesktopInput::pointer_up(long long id, Vec2 at) {
    if (controls_.pointer_up(id)) return;
    auto it = game_pointers_.find(id);
    // A press that found no object, or that the advert took, left no entry, so its release ends
    // here.
    if (it == game_pointers_.end()) return;
    int pointer = it->second;
    game_pointers_.erase(it);
    // The object is looked up afresh, so a pointer dragged off its button is released over
    // whatever lies there now.
    release(hit(at), pointer);
}

}  // namespace saga::desktop
