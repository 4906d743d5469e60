#include "app/desktop/game_keys.h"

#include "app/desktop/controls_menu.h"
#include "common/keys.h"
#include "platform/game.h"

namespace saga::desktop {

void KeyHolds::hold(const std::string& source, const std::string& key) {
    auto& s = holders_[key];
    if (!s.insert(source).second) return;
    if (s.size() == 1) input_.key_down(key);
}

void KeyHolds::release(const std::string& source, const std::string& key) {
    auto it = holders_.find(key);
    if (it == holders_.end() || !it->second.erase(source)) return;
    if (it->second.empty()) {
        holders_.erase(it);
        input_.key_up(key);
    }
}

void KeyHolds::release_source_prefix(const std::string& prefix) {
    std::vector<std::pair<std::string, std::string>> gone;
    for (auto& [key, sources] : holders_)
        for (auto& s : sources)
            if (s.rfind(prefix, 0) == 0) gone.emplace_back(s, key);
    for (auto& [s, key] : gone) release(s, key);
}

void KeyHolds::release_key(const std::string& key) {
    auto it = holders_.find(key);
    if (it == holders_.end()) return;
    holders_.erase(it);
    input_.key_up(key);
}

namespace {

// Keys for the on-screen buttons the game reads no key for: each holds its button down while
// held.
struct ButtonKey {
    const char* key;
    const char* button;  // as shown_button names it
};
constexpr ButtonKey button_keys[] = {{"q", "Spear"}, {"r", "OdinSpear"}, {"i", "Satchel/Open"}, {"h", "HUD/Help"}};

// In a menu or a panel the game hears only the pause key (which also closes the pause menu and
// opens the main menu's question) and the block key (which also leaves a panel): the hero and
// the keys for on-screen buttons none.
bool heard_in_menu(const std::string& key) { return key == keys::Pause || key == keys::Block; }

}  // namespace

GameKeys::GameKeys(Game& game, const View& view, Press press, Release release)
    : game_(game), view_(view), press_(std::move(press)), release_(std::move(release)), holds_(game.input()) {}

void GameKeys::key(const std::string& source, const std::string& key, bool down) {
    if (down && in_menu(game_) && !heard_in_menu(key)) return;
    for (const ButtonKey& b : button_keys) {
        if (key != b.key) continue;
        std::string hold = source + "/" + key;
        auto it = buttons_held_.find(hold);
        if (down && it == buttons_held_.end()) {
            if (Object* button = shown_button(game_, b.button)) buttons_held_[hold] = press_(button);
        } else if (!down && it != buttons_held_.end()) {
            release_(it->second);
            buttons_held_.erase(it);
        }
        return;
    }
    if (key == interact_key) {
        if (Object* o = down ? interaction(game_, view_) : nullptr) click(o);
        return;
    }
    // W and S take the ladder the hero stands at, as its climb icon does, and climb it.
    if (down && (key == keys::ClimbUp || key == keys::ClimbDown) && !holds_.held(key))
        if (Object* icon = shown_button(game_, "ClimbIcon")) click(icon);
    if (down) holds_.hold(source, key);
    else holds_.release(source, key);
}

bool GameKeys::frame_start() {
    bool menu = in_menu(game_);
    if (menu && !was_in_menu_)
        for (std::string_view key : keys::all)
            if (key != keys::Pause && key != keys::Block) holds_.release_key(std::string(key));
    was_in_menu_ = menu;
    return menu;
}

}  // namespace saga::desktop
