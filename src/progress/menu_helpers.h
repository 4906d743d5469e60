#pragma once

#include <string>

#include "platform/game.h"
#include "platform/ui.h"

namespace saga {

// Covers a control that needs 1000 gold while the purse holds less.
class ContinueLogic : public Behaviour {
public:
    ObjectRef Blocker;

    void update() override;
};

// Releasing O hides a test object.
class TestForPause : public Behaviour {
public:
    ObjectRef Test;

    void update() override;
};

class TurnOffUI : public Behaviour {
public:
    Ref<Canvas> CANVAS;

    void SetOfUI();
};

// On a panel: showing the panel the first time pauses the game.
class StopTime : public Behaviour {
public:
    void start() override;
};

class TimeManager : public Behaviour {
public:
    void TimeFreeze();
    void SetNormalTime();
};

// Hides an object every `SetTimerTime` seconds of game time.
class HideTimer : public Behaviour {
public:
    float Timer = 0;
    float SetTimerTime = 0;
    ObjectRef HideThis;

    void start() override;
    void update() override;
};

// Opens an address, set in the scene, in the browser.
class Ex_link : public Behaviour {
public:
    std::string URL;

    void open_link();
};

// Marks the death panel.
class Of_UI_DeadPanel : public Behaviour {};

}  // namespace saga
