#pragma once
#include "platform/object.h"


namespace saga {

// The main menu's switch: the first new-game button on a fresh install, the continue button and
// the second new-game button once a game was started.
class Start_handler : public Behaviour {
    SAGA_CLASS(Start_handler, Behaviour)
public:
    static void bind(ClassBuilder<Start_handler>& c);
    int newGameState = 0;
    ObjectRef continueBtn;
    ObjectRef newGame;
    ObjectRef newGame2;

    void start() override;
    void gameStarted();
};

}  // namespace saga
