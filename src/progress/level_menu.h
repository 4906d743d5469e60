#pragma once
#include "platform/object.h"


namespace saga {

// The level menu: a level's button is free once the hero has reached that level.
class LeveSavelController : public Behaviour {
    SAGA_CLASS(LeveSavelController, Behaviour)
public:
    static void bind(ClassBuilder<LeveSavelController>& c);
    ObjectRef Blocker1;
    int Level = 0;
    bool LevelOne = false;
    bool LevelTwo = false;
    bool LevelThree = false;

    void start() override;
    void OpenLevel();
};

}  // namespace saga
