#include "progress/main_menu.h"

#include "common/keys.h"
#include "common/save_keys.h"
#include "platform/class_builder.h"
#include "platform/game.h"
#include "platform/sprite.h"
#include "progress/game_master.h"

namespace saga {

void MainMenu::start() { nameOfLastScena = game().store().get_string(save_keys::LastScena); }

void MainMenu::update() {
    if (game().input().went_down(keys::Pause)) OPEN->set_active(true);
    if (game().input().touch_axis("Pause") > 0) OPEN->set_active(true);
}

void MainMenu::look(const SpriteLook& look) {
    Ref<Sprite> sprite(object().get<Sprite>());
    sprite->look = look;
}

void MainMenu::on_pointer_down() { look(BUTTON_2); }

void MainMenu::on_pointer_up() { look(BUTTON); }

void MainMenu::on_pointer_click() {
    if (action == "New Game") load("Valley");
    else if (action == "Main Menu") load("MainMenu");
    else if (action == "exit") CLOSE->set_active(true);
}

// A menu may be reached from a paused game: every load it makes runs at normal speed.
void MainMenu::load(const std::string& scene) {
    game().load_scene(scene);
    game().set_time_scale(1);
}

void MainMenu::Play() {
    // A game started but never saved at a checkpoint has no last scene: it goes on from the
    // first level.
    if (nameOfLastScena.empty()) {
        load("Valley");
        return;
    }
    // The hub may still hold a position of this run in another scene (a level exit's entrance):
    // continuing resumes at the saved checkpoint, as it does after a restart of the game.
    if (Ref<Hub> gm = find_hub(game())) {
        SaveStore& store = game().store();
        gm->lastCheckPointPose = {store.get_float(save_keys::xPosition), store.get_float(save_keys::yPosition)};
    }
    load(nameOfLastScena);
}

void MainMenu::PlayKingsValley() { load("Valley"); }

void MainMenu::LevelMenu() { load("LevelScena"); }

void MainMenu::OpenMainMenu() { load("MainMenu"); }

void MainMenu::ExitGame() {
    game().log().write("Bye!");
    game().quit();
}

void MainMenu::continueFunction() {
    load("Valley");
    // The load happens at the end of the frame: this names the scene still running.
    game().log().write("Active scene is '" + game().active_scene() + "'.");
}

void MainMenu::bind(ClassBuilder<MainMenu>& c) {
    c.field("BUTTON", &MainMenu::BUTTON, "its look when not pressed")
        .field("BUTTON_2", &MainMenu::BUTTON_2, "its look while pressed")
        .field("action", &MainMenu::action, "what a click does: \"New Game\", \"Main Menu\" or \"exit\"")
        .field("CLOSE", &MainMenu::CLOSE, "shown by a click when the action is \"exit\"")
        .field("OPEN", &MainMenu::OPEN, "shown when the pause key or button is pressed")
        .field("nameOfLastScena", &MainMenu::nameOfLastScena, "the scene Play continues in, read from \"LastScena\" when it starts")
        .op("Play", &MainMenu::Play)
        .op("PlayKingsValley", &MainMenu::PlayKingsValley)
        .op("LevelMenu", &MainMenu::LevelMenu)
        .op("OpenMainMenu", &MainMenu::OpenMainMenu)
        .op("ExitGame", &MainMenu::ExitGame)
        .op("continueFunction", &MainMenu::continueFunction);
}

}  // namespace saga
