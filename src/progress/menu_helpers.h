#pragma once

#include <string>

#include "platform/canvas.h"
#include "platform/object.h"

namespace saga {

// Covers a control that needs 1000 gold while the purse holds less.
class ContinueLogic : public Behaviour {
    SAGA_CLASS(ContinueLogic, Behaviour)
public:
    static void bind(ClassBuilder<ContinueLogic>& c);
    ObjectRef Blocker;

    void update() override;
};

// Releasing O hides a test object.
class TestForPause : public Behaviour {
    SAGA_CLASS(TestForPause, Behaviour)
public:
    static void bind(ClassBuilder<TestForPause>& c);
    ObjectRef Test;

    void update() override;
};

class TurnOffUI : public Behaviour {
    SAGA_CLASS(TurnOffUI, Behaviour)
public:
    static void bind(ClassBuilder<TurnOffUI>& c);
    Ref<Canvas> CANVAS;

    void SetOfUI();
};

// On a panel: showing the panel the first time pauses the game.
class StopTime : public Behaviour {
    SAGA_CLASS(StopTime, Behaviour)
public:
    void start() override;
};

class TimeManager : public Behaviour {
    SAGA_CLASS(TimeManager, Behaviour)
public:
    static void bind(ClassBuilder<TimeManager>& c);
    void TimeFreeze();
    void SetNormalTime();
};

// Hides an object every `SetTimerTime` seconds of game time.
class HideTimer : public Behaviour {
    SAGA_CLASS(HideTimer, Behaviour)
public:
    static void bind(ClassBuilder<HideTimer>& c);
    float Timer = 0;
    float SetTimerTime = 0;
    ObjectRef HideThis;

    void start() override;
    void update() override;
};

// Opens an address, set in the scene, in the browser.
class Ex_link : public Behaviour {
    SAGA_CLASS(Ex_link, Behaviour)
public:
    static void bind(ClassBuilder<Ex_link>& c);
    std::string URL;

    void open_link();
};

// Marks the death panel.
class Of_UI_DeadPanel : public Behaviour {
    SAGA_CLASS(Of_UI_DeadPanel, Behaviour)
};

}  // namespace saga
