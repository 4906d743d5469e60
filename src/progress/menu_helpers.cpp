/*
 * Small independent behaviours for menus and screens: some check a condition every frame, others
 * act once at start or when an op is called. Those that stop or restore time write the same
 * game-wide scale, so the last write wins.
 */
#include "progress/menu_helpers.h"

#include "common/keys.h"
#include "economy/purse.h"
#include "platform/class_builder.h"
#include "platform/game.h"

namespace saga {

// Set every frame in both directions, so the blocker returns when gold is spent: 999 shows it,
// 1000 hides it.
void ContinueLogic::update() { Blocker->set_active(game().values<CoinCounter>().Amount < 1000); }

void TestForPause::update() {
    if (!game().input().went_up(keys::Block)) return;
    Test->set_active(false);
    game().log().write("Should Work!");
}

// Flips the current state, so a second call undoes the first.
void TurnOffUI::SetOfUI() { CANVAS->enabled = !CANVAS->enabled; }

// Time stays stopped until something else sets the scale, such as SetNormalTime, MainMenu::load or
// Loader::start.
void StopTime::start() { game().set_time_scale(0); }

void TimeManager::TimeFreeze() { game().set_time_scale(0); }

void TimeManager::SetNormalTime() { game().set_time_scale(1); }

void HideTimer::start() { Timer = SetTimerTime; }

void HideTimer::update() {
    Timer -= game().delta_time();
    if (Timer > 0) return;
    // The countdown restarts at once and keeps running while the object is hidden. With a period
    // of 2, an object shown again 1.5 seconds into a cycle is hidden about 0.5 seconds later.
    Timer = SetTimerTime;
    HideThis->set_active(false);
}

void Ex_link::open_link() { game().open_url(URL); }

void ContinueLogic::bind(ClassBuilder<ContinueLogic>& c) {
    c.field("Blocker", &ContinueLogic::Blocker, "shown while the purse holds under 1000 gold");
}

void TestForPause::bind(ClassBuilder<TestForPause>& c) {
    c.field("Test", &TestForPause::Test, "hidden when the block key is released");
}

void TurnOffUI::bind(ClassBuilder<TurnOffUI>& c) {
    c.field("CANVAS", &TurnOffUI::CANVAS, "the canvas SetOfUI switches on or off")
        .op("SetOfUI", &TurnOffUI::SetOfUI);
}

void TimeManager::bind(ClassBuilder<TimeManager>& c) {
    c.op("TimeFreeze", &TimeManager::TimeFreeze)
        .op("SetNormalTime", &TimeManager::SetNormalTime);
}

void HideTimer::bind(ClassBuilder<HideTimer>& c) {
    c.field("Timer", &HideTimer::Timer, "time left before HideThis is hidden, seconds")
        .field("SetTimerTime", &HideTimer::SetTimerTime, "how long HideThis stays before it is hidden, seconds (then the timer starts again)")
        .field("HideThis", &HideTimer::HideThis, "hidden each time the timer runs out");
}

void Ex_link::bind(ClassBuilder<Ex_link>& c) {
    c.field("URL", &Ex_link::URL, "the address open_link opens")
        .op("open_link", &Ex_link::open_link);
}

}  // namespace saga
