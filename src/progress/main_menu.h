#pragma once

#include <string>

#include "platform/object.h"
#include "platform/sprite_look.h"

namespace saga {

// A main-menu button: a sprite with a click area, and the menu's scene actions.
class MainMenu : public Behaviour {
    SAGA_CLASS(MainMenu, Behaviour)
public:
    static void bind(ClassBuilder<MainMenu>& c);
    SpriteLook BUTTON;
    SpriteLook BUTTON_2;
    std::string action;
    ObjectRef CLOSE;
    ObjectRef OPEN;
    std::string nameOfLastScena;

    void start() override;
    void update() override;
    void on_pointer_down() override;
    void on_pointer_up() override;
    void on_pointer_click() override;

    void Play();
    void PlayKingsValley();
    void LevelMenu();
    void OpenMainMenu();
    void ExitGame();
    void continueFunction();

private:
    void load(const std::string& scene);
    void look(const SpriteLook& look);
};

}  // namespace saga
