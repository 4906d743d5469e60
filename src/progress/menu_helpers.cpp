#include "progress/menu_helpers.h"

#include "economy/purse.h"
#include "progress/registration.h"

namespace saga {

void ContinueLogic::update() { Blocker->set_active(CoinCounter::Amount < 1000); }

void TestForPause::update() {
    if (!game().input().went_up("o")) return;
    Test->set_active(false);
    game().log().write("Should Work!");
}

void TurnOffUI::SetOfUI() { CANVAS->enabled = !CANVAS->enabled; }

void StopTime::start() { game().set_time_scale(0); }

void TimeManager::TimeFreeze() { game().set_time_scale(0); }

void TimeManager::SetNormalTime() { game().set_time_scale(1); }

void HideTimer::start() { Timer = SetTimerTime; }

void HideTimer::update() {
    Timer -= game().delta_time();
    if (Timer > 0) return;
    Timer = SetTimerTime;
    HideThis->set_active(false);
}

void Ex_link::open_link() { game().open_url(URL); }

void register_menu_helpers(Registry& registry) {
    registry.add<ContinueLogic>("ContinueLogic").field("Blocker", &ContinueLogic::Blocker);
    registry.add<TestForPause>("TestForPause").field("Test", &TestForPause::Test);
    registry.add<TurnOffUI>("TurnOffUI").field("CANVAS", &TurnOffUI::CANVAS).op("SetOfUI", &TurnOffUI::SetOfUI);
    registry.add<StopTime>("StopTime");
    registry.add<TimeManager>("TimeManager")
        .op("TimeFreeze", &TimeManager::TimeFreeze)
        .op("SetNormalTime", &TimeManager::SetNormalTime);
    registry.add<HideTimer>("HideTimer")
        .field("Timer", &HideTimer::Timer)
        .field("SetTimerTime", &HideTimer::SetTimerTime)
        .field("HideThis", &HideTimer::HideThis);
    registry.add<Ex_link>("Ex_link").field("URL", &Ex_link::URL).op("open_link", &Ex_link::open_link);
    registry.add<Of_UI_DeadPanel>("Of_UI_DeadPanel");
}

}  // namespace saga
