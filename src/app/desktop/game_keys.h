#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>

namespace saga {
class Game;
class Input;
class Object;
}

namespace saga::desktop {

struct View;

// A key can be held by several sources at once (the keyboard and a pad's button); the game sees
// it go down with the first and up with the last.
class KeyHolds {
public:
    explicit KeyHolds(Input& input) : input_(input) {}
    void hold(const std::string& source, const std::string& key);
    void release(const std::string& source, const std::string& key);
    void release_source_prefix(const std::string& prefix);
    void release_key(const std::string& key);  // from every source
    bool held(const std::string& key) const { return holders_.count(key) != 0; }

private:
    Input& input_;
    std::map<std::string, std::set<std::string>> holders_;
};

// The keys the keyboard and the pads send, by the names the game knows them by: the game's own
// keys, held for it; and the desktop's keys for the on-screen buttons that have none (the spear,
// Odin's spear, the satchel, the keys card), the interact key, and W and S taking a ladder. In a
// menu or a panel the hero hears none of them.
class GameKeys {
public:
    // Presses an object as a pointer would, returning the press's pointer number; lets go of it.
    using Press = std::function<int(Object*)>;
    using Release = std::function<void(int pointer)>;
    GameKeys(Game& game, const View& view, Press press, Release release);

    void key(const std::string& source, const std::string& key, bool down);
    // Once a frame, before the game's: true while a menu or a panel is up. One coming up lets go
    // of the hero: a run, a block or a climb held into it stops.
    bool frame_start();
    KeyHolds& holds() { return holds_; }

private:
    void click(Object* o) { release_(press_(o)); }

    Game& game_;
    const View& view_;
    Press press_;
    Release release_;
    KeyHolds holds_;
    bool was_in_menu_ = false;
    std::map<std::string, int> buttons_held_;  // by source and key: the pointer pressing the button
};

// The interact key: speaks, takes, climbs, enters (app/desktop/controls_menu.h's interaction).
inline constexpr const char* interact_key = "e";

}  // namespace saga::desktop
