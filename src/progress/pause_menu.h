#pragma once

#include <string>

#include "hero/ivor.h"
#include "platform/object.h"

namespace saga {

// The in-level pause menu; the death panel's restart and leave buttons use it too.
class Pause_Menu : public Behaviour {
    SAGA_CLASS(Pause_Menu, Behaviour)
public:
    static void bind(ClassBuilder<Pause_Menu>& c);
    ObjectRef pauseMenu;
    bool isShown = false;
    std::string levelName;
    Ref<ivor> Ivor;

    void start() override;
    void update() override;

    void ShowPauseMenu();
    void Continue();
    void NewGame();
    void GoToMainMenu();
    void LoadSomeLevel(const std::string& levelName);
    void Message(const std::string& message);

private:
    void take_back_random_gold();
};

}  // namespace saga
